// Every main chapter played through on the sample pack, as a player taps it with a step back now
// and then, so that every hook runs (some twice): where it leads, what it stores, how the music
// stands as it leaves, the backlog, how long any line stays locked, and no asset it names is
// missing from the pack.

#include "StoryDriver.h"

#include "core/GameSettings.h"
#include "core/SceneExit.h"
#include "engine/SimpleAudioEngine.h"
#include "story/StoryLayer00.h"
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

struct Chapter {
    const char* name;
    const char* script;
    SceneFactory create;
    int tag;
    const char* next;
    Leaving music;
};

void PrintTo(const Chapter& chapter, std::ostream* out) {
    *out << chapter.name;
}

const Chapter kChapters[] = {
    {"StoryLayer00", "novel00", &StoryLayer00::createScene, 11, "GameLayer", Leaving::Stopped},
};

// No line stays locked longer than the longest staging effect and a little.
constexpr double kLongestLock = 3.0;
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
        for (const sys::LogLine& line : sys::logLines()) {
            if (line.text.rfind("missing asset ", 0) == 0) {
                missing.push_back(line.text);
            }
        }
        sys::clearLog();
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
    StoryPlayer* story = player();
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
        if (index % kBackEvery == kBackAt && backedAt.insert(index).second) {
            press(StoryTalkWindow::Button::Back);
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
    EXPECT_LE(longestLock(), kLongestLock);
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
        EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
        break;
    case Leaving::Restarted:
        EXPECT_EQ(played, std::vector<std::string>{"bgm_story01.mp3"});
        EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
        break;
    }
}

} // namespace
