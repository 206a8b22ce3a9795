// Every main chapter played through on the sample pack, as a player taps it with a step back now
// and then, so that every hook runs (some twice): where it leads, what it stores, how the music
// stands as it leaves, the backlog, how long any line stays locked, and no asset it names is
// missing from the pack.

#include "StoryDriver.h"

#include "core/GameSettings.h"
#include "core/SceneExit.h"
#include "engine/SimpleAudioEngine.h"
#include "story/StoryChapter.h"
#include "story/StoryLayer00.h"
#include "story/StoryLayer01.h"
#include "story/StoryLayer02.h"
#include "story/StoryLayer03.h"
#include "story/StoryLayer04.h"
#include "story/StoryLayer05.h"
#include "story/StoryLayer06.h"
#include "story/StoryLayer07.h"
#include "story/StoryLayer08.h"
#include "story/StoryLayer09.h"
#include "story/StoryLayer10.h"
#include "story/StoryLayer11.h"
#include "story/StoryLayer12.h"
#include "system/System.h"

#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

// How the music stands when the chapter hands over to the next scene.
enum class Leaving {
    Stopped,      // the player's teardown stopped it
    StillPlaying, // the chapter's own goes on
    Restarted,    // the chapter started its own once more just before it left
};

// No line stays locked longer than the longest staging effect and a little.
constexpr double kLongestLock = 3.0;

struct Chapter {
    const char* name;
    const char* script;
    SceneFactory create;
    int tag;
    const char* next;
    Leaving music;
    // What plays as it leaves (unless stopped).
    const char* playing = "bgm_story01.mp3";
    double longestLock = kLongestLock;
};

void PrintTo(const Chapter& chapter, std::ostream* out) {
    *out << chapter.name;
}

const Chapter kChapters[] = {
    {"StoryLayer00", "novel00", &StoryLayer00::createScene, 11, "GameLayer", Leaving::Stopped},
    {"StoryLayer01", "novel01", &StoryLayer01::createScene, 12, "MovieLayer", Leaving::StillPlaying},
    {"StoryLayer02", "novel02", &StoryLayer02::createScene, 13, "MovieLayer", Leaving::StillPlaying},
    {"StoryLayer03", "novel03", &StoryLayer03::createScene, 14, "MovieLayer", Leaving::StillPlaying},
    {"StoryLayer04", "novel04", &StoryLayer04::createScene, 15, "MovieLayer", Leaving::StillPlaying},
    {"StoryLayer05", "novel05", &StoryLayer05::createScene, 16, "MovieLayer", Leaving::Restarted},
    {"StoryLayer06", "novel06", &StoryLayer06::createScene, 17, "MovieLayer", Leaving::Restarted},
    {"StoryLayer07", "novel07", &StoryLayer07::createScene, 18, "MovieLayer", Leaving::Restarted},
    // Its last music step started the story music, which its finish leaves alone; its flash
    // holds line 37 for 6.5 s.
    {"StoryLayer08", "novel08", &StoryLayer08::createScene, 19, "MovieLayer", Leaving::StillPlaying,
     "bgm_story01.mp3", StoryLayer08::kFlash + 0.1},
    {"StoryLayer09", "novel09", &StoryLayer09::createScene, 20, "MovieLayer", Leaving::Restarted},
    {"StoryLayer10", "novel10", &StoryLayer10::createScene, 21, "MovieLayer", Leaving::Restarted},
    {"StoryLayer11", "novel11", &StoryLayer11::createScene, 22, "StoryLayer12", Leaving::StillPlaying,
     "bgm_sad.mp3"},
    {"StoryLayer12", "novel12", &StoryLayer12::createScene, 23, "MovieLayer", Leaving::StillPlaying,
     "bgm_title.mp3"},
};

// A step back at every line index ending in this digit, once.
constexpr int kBackEvery = 10;
constexpr int kBackAt = 7;

class ChapterRunThroughTest : public StoryDriver, public ::testing::WithParamInterface<Chapter> {
protected:
    void SetUp() override {
        StoryDriver::SetUp();
        useSamplePack();
        // Play time counts only once the home's tutorial is done.
        settings()->setTutorialMain(true);
        sys::clearLog();
    }
    static GameSettings* settings() { return GameSettings::sharedSettings(); }

    void collectMissingAssets() {
        for (const std::string& line : missingAssetLines()) {
            missing.push_back(line);
        }
    }

    std::vector<std::string> missing;
};

INSTANTIATE_TEST_SUITE_P(MainChapters, ChapterRunThroughTest, ::testing::ValuesIn(kChapters),
                         [](const ::testing::TestParamInfo<Chapter>& info) { return std::string(info.param.name); });

TEST_P(ChapterRunThroughTest, PlaysItsScriptToTheEndAndLeadsOn) {
    const Chapter& c = GetParam();
    const bool prologueBefore = settings()->isPrologueDone();
    const double playTimeBefore = settings()->getPlayTime();
    startStory(c.create());
    auto* story = runningLayer<StoryChapter>();
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(story->getTag(), c.tag);
    const int lastLine = story->getLastLine();
    const int64_t start = story->getStartSecond();
    int64_t finish = 0;
    std::set<int> backedAt;
    std::vector<std::string> backlogAtTheEnd;

    const int taps = playThrough(600.0, [&] {
        collectMissingAssets();
        const int index = story->getLineIndex();
        if (index % kBackEvery == kBackAt && backedAt.count(index) == 0) {
            // A step back waits for the stage to settle, as a player reads the line first.
            // Stepping back into a row whose effects still run starts them again, and the
            // earlier run's U unlocks the line early (the first effect to end unlocks); tapped
            // on at once to the end, the new effect could outlive the chapter and name a frame
            // that the next scene has already dropped.
            if (!staging(story)) {
                backedAt.insert(index);
                press(StoryTalkWindow::Button::Back);
            }
            return true;
        }
        if (index > lastLine) {
            // The tap that finishes: what stands before it.
            backlogAtTheEnd = story->getBacklog() ? backlog() : std::vector<std::string>{};
            finish = sys::nowSeconds();
            audio()->clearCalls();
        }
        return false;
    });
    collectMissingAssets();

    EXPECT_EQ(runningLayerName(), c.next);
    EXPECT_EQ(taps, lastLine + 1 + static_cast<int>(backedAt.size()));
    EXPECT_FALSE(backedAt.empty());
    EXPECT_LE(longestLock(), c.longestLock);
    EXPECT_EQ(missing, std::vector<std::string>{});

    // The backlog holds each line once, in order, a step back or not.
    ASSERT_EQ(backlogAtTheEnd.size(), static_cast<size_t>(lastLine + 1));
    for (int line = 0; line <= lastLine; ++line) {
        const std::string expected = std::string(c.script) + " line " + std::to_string(line);
        EXPECT_EQ(backlogAtTheEnd[static_cast<size_t>(line)].substr(0, expected.size()), expected);
    }

    // What it stored: the prologue as seen and its play time once; the others nothing.
    const bool prologue = c.next == std::string("GameLayer");
    EXPECT_EQ(settings()->isPrologueDone(), prologue || prologueBefore);
    if (prologue) {
        // Added once, at the finishing tap (which takes a frame, so the clock may just tick).
        EXPECT_NEAR(settings()->getPlayTime(), playTimeBefore + static_cast<double>(finish - start), 1.0);
    } else {
        EXPECT_DOUBLE_EQ(settings()->getPlayTime(), playTimeBefore);
    }

    const std::vector<std::string> played = soundCalls("playBackgroundMusic");
    switch (c.music) {
    case Leaving::Stopped:
        EXPECT_FALSE(soundCalls("stopBackgroundMusic").empty());
        break;
    case Leaving::StillPlaying:
        EXPECT_EQ(played, std::vector<std::string>{});
        break;
    case Leaving::Restarted:
        EXPECT_EQ(played, std::vector<std::string>{c.playing});
        break;
    }
    if (c.music != Leaving::Stopped) {
        EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
        EXPECT_EQ(audio()->getBackgroundMusic(), c.playing);
    }
}

} // namespace
