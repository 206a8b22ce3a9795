// The prologue's own rows on the sample pack: its music state and the sound switch, and the
// blossoms that a step back brings back.

#include "StoryDriver.h"

#include "core/GameSettings.h"
#include "engine/ParticleSystem.h"
#include "story/StoryLayer00.h"

#include <string>
#include <vector>

namespace {

// Plays StoryLayer00 line by line and compares the music the sound switch starts, and what a
// particle system among the layer's children shows, with the line reached. The sample pack goes in
// after the base class has set itself up. The running layer is looked up again at each call, never
// stored.
class PrologueTest : public StoryDriver {
protected:
    void SetUp() override {
        StoryDriver::SetUp();
        useSamplePack();
    }
    StoryLayer00* prologue() const { return runningLayer<StoryLayer00>(); }
};

TEST_F(PrologueTest, TheSoundSwitchStartsTheMusicTheStoryIsAt) {
    struct Case {
        const char* when;
        int line;
        int state;
        const char* music;
    };
    const Case cases[] = {
        {"before line 37", 30, StoryLayer00::kStoryMusic, "bgm_story01.mp3"},
        {"between 37 and 46, where the hooks stopped it", 40, StoryLayer00::kStoryMusic, "bgm_story01.mp3"},
        {"after 46", 48, StoryLayer00::kTitleMusic, "bgm_title.mp3"},
    };
    runScene(StoryLayer00::createScene());
    EXPECT_EQ(prologue()->getMusicState(), StoryLayer00::kNoMusic);
    EXPECT_EQ(musicAfterTheSwitch(), "") << "during the title card";
    finishTransition();
    runUntilUnlocked();
    // The rows share one run of the scene, so each picks up where the one before stopped: 30, then
    // 40, then 48.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        playTo(c.line);
        EXPECT_EQ(prologue()->getMusicState(), c.state);
        EXPECT_EQ(musicAfterTheSwitch(), c.music);
        EXPECT_TRUE(GameSettings::sharedSettings()->getSound());
    }
}

TEST_F(PrologueTest, AStepBackToLine13BringsTheBlossomsBack) {
    startStory(StoryLayer00::createScene());
    engine::ParticleSystem* sakura = nullptr;
    // Keeps the first particle system among the children; once one is found, later children are
    // not even cast.
    for (engine::Node* child : prologue()->getChildren()) {
        sakura = sakura ? sakura : dynamic_cast<engine::ParticleSystem*>(child);
    }
    ASSERT_NE(sakura, nullptr);
    EXPECT_TRUE(sakura->isActive()) << "emitting from the start";
    playTo(15);
    EXPECT_FALSE(sakura->isVisible());
    EXPECT_FALSE(sakura->isActive());
    press(StoryTalkWindow::Button::Back);
    // The index is one ahead of the line on show, so 15 goes back to 14.
    EXPECT_EQ(prologue()->getLineIndex(), 14) << "line 13 shown again";
    EXPECT_TRUE(sakura->isVisible());
    EXPECT_TRUE(sakura->isActive());
}

} // namespace
