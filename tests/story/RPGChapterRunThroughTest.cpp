// Every RPG chapter played through on the sample pack from the state its callers leave, as a
// player taps it with a step back now and then (the tutorial answered "no", then "yes"): where
// it leads, the stages, game level, keys and party it stores, the play time, the backlog, how
// long any line stays locked, the music on the way out, and no asset it names is missing.

#include "StoryDriver.h"

#include "core/FileController.h"
#include "core/GameSettings.h"
#include "core/RPGGameSettings.h"
#include "core/SceneExit.h"
#include "core/SoundController.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "story/RPGStoryChapter.h"
#include "story/RPGStoryLayer00.h"
#include "story/RPGStoryLayer01.h"
#include "story/RPGStoryLayer02.h"
#include "story/RPGStoryLayer03.h"
#include "story/RPGStoryLayer04.h"
#include "story/RPGStoryLayer05.h"
#include "story/RPGStoryLayer06.h"
#include "story/RPGStoryLayer07.h"
#include "story/RPGStoryLayer08.h"
#include "system/System.h"

#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

struct Keys {
    bool prologue, tutorial, shop;
};

struct Entry {
    const char* name;
    SceneFactory create;
    const char* script;
    // What the caller left: the current stage level, the game level, the RPG keys.
    int stage;
    int gameLevel;
    Keys before;
    // Where it leads, and what it stored: stages 0 to `cleared`, the game level, the keys, the
    // party size, the current stage level afterwards.
    const char* next;
    int cleared;
    int gameLevelAfter;
    Keys after;
    int party;
    int stageAfter;
};

void PrintTo(const Entry& run, std::ostream* out) {
    *out << run.name;
}

constexpr Keys kNone{false, false, false};
constexpr Keys kPrologue{true, false, false};
constexpr Keys kTutorial{true, true, false};
constexpr Keys kAll{true, true, true};
// The party before Vod joins.
constexpr int kTwo = 2;

const Entry kEntries[] = {
    // From the title the first time (the stage level is the default 1).
    {"Prologue_FromTheTitle", &RPGStoryLayer00::createScene, "rpg_novel00", 1, 0, kNone, "RPGStoryLayer01", 1, 1,
     kPrologue, kTwo, 2},
    // From the map, the tutorial done.
    {"Prologue_FromTheMap", &RPGStoryLayer00::createScene, "rpg_novel00", 1, 4, kAll, "RPGMapLayer", 1, 4, kAll, kTwo,
     1},
    // After the title's restart: its own stage, 2, all the same.
    {"Tutorial", &RPGStoryLayer01::createScene, "rpg_novel01", 1, 1, kPrologue, "RPGStoryLayer02", 2, 2, kTutorial,
     kTwo, 2},
    {"Tutorial_ShopSeen", &RPGStoryLayer01::createScene, "rpg_novel01", 1, 1, kAll, "RPGMapLayer", 2, 2, kAll, kTwo, 2},
    // From the map's shop dialog.
    {"Shop", &RPGStoryLayer02::createScene, "rpg_novel02", 2, 2, kTutorial, "RPGShopLayer", 2, 2, kAll, kTwo, 2},
    // From the map's icons (index + 1): the game level rises only to a stage above it.
    {"Chapter03", &RPGStoryLayer03::createScene, "rpg_novel03", 5, 4, kAll, "RPGMapLayer", 5, 5, kAll, kTwo, 5},
    {"Chapter04", &RPGStoryLayer04::createScene, "rpg_novel04", 6, 9, kAll, "RPGMapLayer", 6, 9, kAll, kTwo, 6},
    {"Chapter05", &RPGStoryLayer05::createScene, "rpg_novel05", 7, 6, kAll, "RPGMapLayer", 7, 7, kAll, kTwo, 7},
    {"Chapter06", &RPGStoryLayer06::createScene, "rpg_novel06", 8, 7, kAll, "RPGMapLayer", 8, 8, kAll, 3, 8},
    {"Chapter07", &RPGStoryLayer07::createScene, "rpg_novel07", 9, 10, kAll, "RPGMapLayer", 9, 10, kAll, kTwo, 9},
    {"Chapter08", &RPGStoryLayer08::createScene, "rpg_novel08", 10, 9, kAll, "RPGMapLayer", 10, 10, kAll, kTwo, 10},
};

// No line stays locked longer than the longest staging effect (chapter 06's 4 s pause) and a
// little.
constexpr double kLongestLock = 4.5;
constexpr double kLockSlack = 0.1;
constexpr double kCard = RPGStoryLayer06::kClosingFadeIn + RPGStoryLayer06::kClosingHold +
                         RPGStoryLayer06::kCardFadeIn + RPGStoryLayer06::kCardHold;
// A step back at every line index ending in this digit, once.
constexpr int kBackEvery = 10;
constexpr int kBackAt = 7;

class RPGChapterRunThroughTest : public StoryDriver, public ::testing::WithParamInterface<Entry> {
protected:
    void SetUp() override {
        StoryDriver::SetUp();
        useSamplePack();
        // Play time counts only once the home's tutorial is done.
        GameSettings::sharedSettings()->setTutorialMain(true);
        const Entry& run = GetParam();
        RPGGameSettings* rpg = settings();
        rpg->setCurrentStageLevel(run.stage);
        rpg->setGameLevel(run.gameLevel);
        rpg->setPrologue(run.before.prologue);
        rpg->setTutorialMain(run.before.tutorial);
        rpg->setShopMain(run.before.shop);
        sys::clearLog();
    }
    static RPGGameSettings* settings() { return RPGGameSettings::sharedSettings(); }

    void collectMissingAssets() {
        for (const std::string& line : missingAssetLines()) {
            missing.push_back(line);
        }
    }

    // The tutorial's question, when it is up and takes an answer: "no" the first time, then
    // "yes". True when it took the turn.
    bool answerTheQuestion(RPGStoryLayer01* tutorial) {
        if (tutorial == nullptr || talkWindow()->isVisible()) {
            return false;
        }
        if (!tutorial->isAnswerLocked() && tutorial->getAnswerMenu()->getOpacity() == 255) {
            tapNode(tutorial->getAnswerButton(answers++ == 0 ? RPGStoryLayer01::kNo : RPGStoryLayer01::kYes));
        }
        return true;
    }

    // The first row of a backlog entry.
    static std::string firstRow(const std::string& text) { return text.substr(0, text.find('\n')); }

    std::vector<std::string> missing;
    int answers = 0;
};

INSTANTIATE_TEST_SUITE_P(RPGChapters, RPGChapterRunThroughTest, ::testing::ValuesIn(kEntries),
                         [](const ::testing::TestParamInfo<Entry>& info) { return std::string(info.param.name); });

TEST_P(RPGChapterRunThroughTest, PlaysItsScriptToTheEndAndLeadsOn) {
    const Entry& run = GetParam();
    const double playTimeBefore = GameSettings::sharedSettings()->getPlayTime();
    startStory(run.create());
    auto* story = runningLayer<RPGStoryChapter>();
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(story->getTag(), 11);
    auto* tutorial = dynamic_cast<RPGStoryLayer01*>(story);
    // (The chapter goes with its scene: what is asked of it afterwards is asked now.)
    const bool isTutorial = tutorial != nullptr;
    const bool closingCard = dynamic_cast<RPGStoryLayer06*>(story) != nullptr;
    const int lastLine = tutorial ? RPGStoryLayer01::kEnd - 1 : story->getLastLine();
    const int64_t start = story->getStartSecond();
    int64_t finish = 0;
    std::set<int> backedAt;
    std::vector<int> tappedAt;
    std::vector<std::string> backlogAtTheEnd;

    const int taps = playThrough(600.0, [&] {
        collectMissingAssets();
        if (answerTheQuestion(tutorial)) {
            return true;
        }
        const int index = story->getLineIndex();
        const bool backShown = talkWindow()->getButtonMenu()->isVisible();
        if (backShown && index % kBackEvery == kBackAt && backedAt.count(index) == 0) {
            if (!staging(story)) {
                backedAt.insert(index);
                press(StoryTalkWindow::Button::Back);
            }
            return true;
        }
        tappedAt.push_back(index);
        if (index > lastLine) {
            // The tap that finishes: what stands before it.
            backlogAtTheEnd = backlog();
            finish = sys::nowSeconds();
            audio()->clearCalls();
        }
        return false;
    });
    collectMissingAssets();

    EXPECT_EQ(runningLayerName(), run.next);
    // Chapter 06's card keeps the last line locked until the curtain comes.
    EXPECT_LE(longestLock(), closingCard ? kCard + kLockSlack : kLongestLock);
    EXPECT_EQ(missing, std::vector<std::string>{});

    // The lines told, in the order first told, each once in the backlog.
    std::vector<int> told;
    for (int line = 0; line <= lastLine; ++line) {
        told.push_back(line);
    }
    if (isTutorial) {
        // No step back here. "No" tells lines 100 to 102, then 15 to 27 again; "yes" goes on
        // from 28 to the end at 35.
        told.insert(told.begin() + RPGStoryLayer01::kQuestion + 1, {100, 101, 102});
        std::vector<int> expected;
        for (int i = 1; i <= RPGStoryLayer01::kQuestion; ++i) {
            expected.push_back(i);
        }
        expected.insert(expected.end(), {101, 102, 103});
        for (int i = RPGStoryLayer01::kExplanation + 1; i <= RPGStoryLayer01::kQuestion; ++i) {
            expected.push_back(i);
        }
        for (int i = RPGStoryLayer01::kQuestion + 2; i <= RPGStoryLayer01::kEnd; ++i) {
            expected.push_back(i);
        }
        EXPECT_EQ(tappedAt, expected) << "the line index at each tap";
        EXPECT_EQ(answers, 2);
        EXPECT_TRUE(backedAt.empty());
    } else {
        EXPECT_FALSE(backedAt.empty());
        EXPECT_EQ(taps, lastLine + 1 + static_cast<int>(backedAt.size()));
    }
    ASSERT_EQ(backlogAtTheEnd.size(), told.size());
    for (size_t i = 0; i < told.size(); ++i) {
        EXPECT_EQ(firstRow(backlogAtTheEnd[i]), std::string(run.script) + " line " + std::to_string(told[i]));
    }

    // What it stored.
    for (int stage = 0; stage <= run.cleared + 1; ++stage) {
        EXPECT_EQ(FileController::getRPGStage(stage), stage <= run.cleared ? 1 : 0) << "stage " << stage;
    }
    EXPECT_EQ(settings()->getGameLevel(), run.gameLevelAfter);
    EXPECT_EQ(settings()->isPrologueDone(), run.after.prologue);
    EXPECT_EQ(settings()->isTutorialMainDone(), run.after.tutorial);
    EXPECT_EQ(settings()->isShopMainDone(), run.after.shop);
    EXPECT_EQ(settings()->getNumOfCharactors(), run.party);
    EXPECT_EQ(settings()->getCurrentStageLevel(), run.stageAfter);
    // The play time, added once when the curtain is down (chapter 06's card comes before it).
    const double closing = SceneExit::kCurtainFadeIn + SceneExit::kCurtainHold + (closingCard ? kCard : 0.0);
    EXPECT_NEAR(GameSettings::sharedSettings()->getPlayTime(),
                playTimeBefore + static_cast<double>(finish - start) + closing, 1.0);

    // The way out stopped the story's music; only the next scene's own may play.
    EXPECT_FALSE(soundCalls("stopBackgroundMusic").empty());
    for (const std::string& played : soundCalls("playBackgroundMusic")) {
        EXPECT_NE(played, "rpg_story.mp3");
    }
}

TEST_P(RPGChapterRunThroughTest, EndLeavesTheMusicOnAndRunsOnce) {
    startStory(GetParam().create());
    auto* story = runningLayer<RPGStoryChapter>();
    ASSERT_NE(story, nullptr);
    SoundController::startRPGStoryBGM();
    advance(1.0);
    story->end();
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
    const double playTime = GameSettings::sharedSettings()->getPlayTime();
    advance(2.0);
    story->end();
    EXPECT_DOUBLE_EQ(GameSettings::sharedSettings()->getPlayTime(), playTime) << "added once";
}

} // namespace
