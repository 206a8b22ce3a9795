// How a chapter ends in each skin: the teardown (music, the RPG stage, play time once) and the
// finish into the next scene; and the prologue as it stands for now, from the script to home.

#include "StoryDriver.h"
#include "TestChapter.h"

#include "core/FileController.h"
#include "core/GameSettings.h"
#include "core/RPGGameSettings.h"
#include "core/SceneExit.h"
#include "core/SoundController.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "story/StoryBacklog.h"
#include "story/StoryLayer00.h"
#include "story/StoryPlayer.h"
#include "story/StoryTitleCard.h"

namespace {

// Scripts for both skins are written and music is already playing before a test starts its
// chapter, so each test can tell whether the end stopped that music or left it alone.
class StoryEndTest : public StoryDriver {
protected:
    void SetUp() override {
        StoryDriver::SetUp();
        writeScript("novel05", sampleScript("novel05", 3));
        writeScript("rpg_novel05", sampleScript("rpg_novel05", 3));
        // Play time counts from the end of the main tutorial on.
        settings()->setTutorialMain(true);
        SoundController::startRPGStoryBGM();
    }
    GameSettings* settings() const { return GameSettings::sharedSettings(); }
    RPGGameSettings* rpg() const { return RPGGameSettings::sharedSettings(); }
    // Reads the log of calls, not the state of the player, so any stop since the log was last
    // cleared counts.
    bool musicStopped() const { return !soundCalls("stopBackgroundMusic").empty(); }
    // The layer's children at the curtain's z, other than its own panels.
    int curtains() const {
        int n = 0;
        StoryPlayer* story = player();
        for (engine::Node* child : story->getChildren()) {
            // The panels are compared as Node pointers, the type of the children. They are left
            // out because they may lie at the curtain's z too.
            const bool panel = child == static_cast<engine::Node*>(story->getBacklog()) ||
                               child == static_cast<engine::Node*>(story->getTitleCard());
            // The conditional binds last, so 1 is added only if the z matches and the child is no
            // panel.
            n += child->getLocalZOrder() == SceneExit::kCurtainZ && !panel ? 1 : 0;
        }
        return n;
    }
};

TEST_F(StoryEndTest, TheMainEndStopsTheMusicAndAddsThePlayTimeOnce) {
    startStory(NovelChapter::createScene("novel05"));
    advance(7.0);
    const double before = settings()->getPlayTime();
    player()->end();
    EXPECT_TRUE(musicStopped());
    EXPECT_DOUBLE_EQ(settings()->getPlayTime(), before + 7.0);
    EXPECT_EQ(bannerRequests().back(), 0) << "the story banner is hidden";
    EXPECT_EQ(FileController::getRPGStage(0), 0) << "no RPG stage is stored";
    // The skin's sheet is dropped with the chapter, so its frames cannot be used after end().
    EXPECT_EQ(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("talk_dialog"), nullptr);

    const size_t hostCalls = hostMethods().size();
    // Lets time pass between the two ends, so that counting play time again would show as 5 more
    // seconds.
    advance(5.0);
    player()->end();
    EXPECT_DOUBLE_EQ(settings()->getPlayTime(), before + 7.0) << "a second end adds nothing";
    EXPECT_EQ(hostMethods().size(), hostCalls);
}

TEST_F(StoryEndTest, TheRPGEndKeepsTheMusicAndStoresTheStage) {
    struct Case {
        int stage;
        int gameLevel;
        int gameLevelAfter;
    };
    // The game level rises to the stage (1 becomes 3) but is not lowered by an earlier one (5
    // stays 5); stage 0 leaves it at 0.
    const Case cases[] = {{3, 1, 3}, {3, 5, 5}, {0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        restartProcess();
        // Set again for each case, after the restart and before the chapter starts, or the play
        // time checked below would not count.
        settings()->setTutorialMain(true);
        FileController::createStageFile();
        rpg()->setCurrentStageLevel(c.stage);
        rpg()->setGameLevel(c.gameLevel);
        startStory(RPGChapter::createScene("rpg_novel05"));
        advance(4.0);
        // Cleared after the start, so that only stops made by end() are seen.
        audio()->clearCalls();
        const double before = settings()->getPlayTime();
        player()->end();
        player()->end();
        EXPECT_FALSE(musicStopped());
        EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
        // All stages up to the current one are stored, and the one after it is not: for stage 3,
        // stages 0 to 3 read 1 and stage 4 reads 0.
        for (int stage = 0; stage <= c.stage + 1; ++stage) {
            EXPECT_EQ(FileController::getRPGStage(stage), stage <= c.stage ? 1 : 0) << stage;
        }
        EXPECT_EQ(rpg()->getGameLevel(), c.gameLevelAfter);
        EXPECT_DOUBLE_EQ(settings()->getPlayTime(), before + 4.0);
    }
}

TEST_F(StoryEndTest, TheMainFinishEndsThenFadesTwoSecondsThroughWhiteToTheMovie) {
    startStory(NovelChapter::createScene("novel05"));
    auto* record = dynamic_cast<ChapterRecord*>(player());
    next();
    next();
    // The script has three lines: two steps reach the last one, and this tap goes past it and
    // finishes the chapter.
    tapWindow();
    EXPECT_EQ(record->finishes, 1);
    EXPECT_EQ(record->ends, 1) << "at once, before the fade";
    EXPECT_TRUE(musicStopped());
    // The transition shows as the running scene only after the next frame.
    advance(1.0 / 60);
    EXPECT_EQ(runningLayerName(), "TransitionFade");
    EXPECT_EQ(transitionDuration(), 2.0f);
    tap(160, 125);
    EXPECT_EQ(record->finishes, 1) << "a tap during the fade goes nowhere";
    finishTransition();
    EXPECT_EQ(runningLayerName(), "MovieLayer");
}

TEST_F(StoryEndTest, TheRPGFinishDrawsTheCurtainThenEndsAndFadesOneSecondToTheMap) {
    startStory(RPGChapter::createScene("rpg_novel05"));
    auto* record = dynamic_cast<ChapterRecord*>(player());
    next();
    next();
    tapWindow();
    EXPECT_EQ(record->finishes, 1);
    // 1.9 s and then 0.2 s more bracket the curtain's 2 s: the chapter's end must wait until it
    // has closed.
    advance(1.9);
    EXPECT_EQ(curtains(), 1);
    EXPECT_EQ(record->ends, 0) << "the curtain is still coming in";
    EXPECT_FALSE(musicStopped());
    advance(0.2);
    EXPECT_EQ(record->ends, 1);
    // end() itself leaves the RPG music playing, so the stop comes from the finish that called it.
    EXPECT_TRUE(musicStopped()) << "after end(), which keeps it";
    advance(1.0 / 60);
    EXPECT_EQ(runningLayerName(), "TransitionFade");
    EXPECT_EQ(transitionDuration(), 1.0f);
    finishTransition();
    EXPECT_EQ(runningLayerName(), "RPGMapLayer");
}

TEST_F(StoryEndTest, TheProloguePlaysItsScriptThenStoresItselfSeenAndGoesHome) {
    Script script = sampleScript("novel00", 4);
    script.titleCard = true;
    writeScript("novel00", script);
    advance(3.0);
    startStory(StoryLayer00::createScene());
    ASSERT_NE(player(), nullptr);
    EXPECT_EQ(player()->getTag(), 11);
    EXPECT_EQ(text(), "novel00 line 0");
    const double before = settings()->getPlayTime();
    // Plays all four lines of the script and on into the next scene, so the checks after it see
    // the finished state.
    EXPECT_EQ(playThrough(), 4);
    EXPECT_EQ(runningLayerName(), "GameLayer");
    EXPECT_TRUE(settings()->isPrologueDone());
    EXPECT_GT(settings()->getPlayTime(), before);
    EXPECT_TRUE(musicStopped());
}

TEST_F(StoryEndTest, TheBuildDropsEveryFrameThenLoadsTheSkinsSheetAndThenTheChaptersOwn) {
    writeSheet("Ooya_Ooya.plist", {{"ooya_body", 64, 96}});
    writeScript("novel00", sampleScript("novel00", 2));
    // Stands for a frame left by an earlier scene; it must be in the cache before the build, which
    // is what clears it.
    addFrames({{"left_from_before", 8, 8}});
    engine::Scene* scene = StoryLayer00::createScene();
    auto* frames = engine::SpriteFrameCache::getInstance();
    EXPECT_EQ(frames->getSpriteFrameByName("left_from_before"), nullptr);
    EXPECT_NE(frames->getSpriteFrameByName("talk_dialog"), nullptr);
    EXPECT_NE(frames->getSpriteFrameByName("ooya_body"), nullptr) << "the chapter's load comes after";
    EXPECT_EQ(frames->getSpriteFrameByName("rpg_talk_dialog"), nullptr) << "the other skin's sheet is not loaded";
    // Run only after the checks, so what they saw came from the build and not from entering the
    // scene.
    runScene(scene);
}

TEST_F(StoryEndTest, TheProloguesSoundSwitchTurnsTheSoundOffAndOn) {
    writeScript("novel00", sampleScript("novel00", 2));
    startStory(StoryLayer00::createScene());
    // 0 switches the sound off and 1 switches it on. Switching off has to stop both the music,
    // which the set-up started, and the effects.
    player()->volumeTapped(0);
    EXPECT_FALSE(settings()->getSound());
    EXPECT_TRUE(musicStopped());
    EXPECT_EQ(soundCalls("stopAllEffects").size(), 1u);
    player()->volumeTapped(1);
    EXPECT_TRUE(settings()->getSound());
    // The select sound is the last effect after switching on, so the player hears at once that
    // sound is back.
    EXPECT_EQ(soundCalls("playEffect").back(), "se_select.mp3");
}

} // namespace
