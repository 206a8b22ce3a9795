// The own rows of chapters 07 to 12 on the sample pack: chapter 07's late fade-out, chapter 08's
// white flash, its mood music and the sound switch that follows it, the zooms and blows of its
// picture, chapter 09's room behind the black and its draw order, chapter 10's turn to the sad
// music, chapter 11's music into chapter 12, and chapter 12's blossoms.

#include "StoryDriver.h"

#include "core/SoundController.h"
#include "engine/Label.h"
#include "engine/SimpleAudioEngine.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "story/NovelCharaSprite.h"
#include "story/NovelExpressionRender.h"
#include "story/StoryBackSprite.h"
#include "story/StoryLayer07.h"
#include "story/StoryLayer08.h"
#include "story/StoryLayer09.h"
#include "story/StoryLayer10.h"
#include "story/StoryLayer11.h"
#include "story/StoryLayer12.h"
#include "story/StoryTitleCard.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Each helper looks the chapter up again through the running layer, so a test must have started a
// scene before it calls one. The lookups search direct children only and return the first match,
// or null when nothing fits.
class LastChaptersTest : public StoryDriver {
protected:
    void SetUp() override {
        StoryDriver::SetUp();
        useSamplePack();
    }

    StoryChapter* chapter() const { return runningLayer<StoryChapter>(); }
    NovelExpressionRender* hero() const { return chapter() ? chapter()->getHeroine() : nullptr; }
    bool showing(const int line) const {
        const std::string shown = std::string(chapter()->getInfo().script) + " line " + std::to_string(line);
        return text().rfind(shown, 0) == 0;
    }
    // Seconds of the frame loop.
    static double clock() { return engine::SimpleAudioEngine::getFrameTime(); }
    // The music started from now on, by file.
    std::vector<std::string> musicStarted() const { return soundCalls("playBackgroundMusic"); }
    // The sound switched off and on from the story menu.
    void switchSoundOffAndOn() {
        chapter()->volumeTapped(0);
        // Clearing between the two taps leaves in the log only what switching the sound on starts,
        // so musicStarted() afterwards is the answer to the second tap alone.
        audio()->clearCalls();
        chapter()->volumeTapped(1);
    }

    // The chapter's first child of class T that `frame` (when given) shows.
    template <class T> T* child(const char* frame = nullptr) const {
        // A name that the cache does not know gives null here, and the test on `f` below then lets
        // nothing match. Without a name the first child of class T is taken, whatever it shows.
        engine::SpriteFrame* f =
            frame ? engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame) : nullptr;
        for (engine::Node* node : chapter()->getChildren()) {
            // Two casts, because T need not be a sprite: a ParticleSystem is found by its class
            // alone, while the comparison of frames needs the node as a Sprite.
            auto* found = dynamic_cast<T*>(node);
            auto* sprite = dynamic_cast<engine::Sprite*>(node);
            if (found && (frame == nullptr || (sprite && f && sprite->isFrameDisplayed(f)))) {
                return found;
            }
        }
        return nullptr;
    }
    // An overlay of Util: the white frame, tinted or not.
    engine::Sprite* overlay(const engine::Color3B& colour) const {
        // The overlays share this one frame, so only their colour tells them apart: WHITE finds
        // chapter 08's flash and BLACK finds chapter 09's blackout.
        engine::SpriteFrame* f = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("back_white");
        for (engine::Node* node : chapter()->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(node);
            if (sprite && sprite->isFrameDisplayed(f) && sprite->getColor() == colour) {
                return sprite;
            }
        }
        return nullptr;
    }
    // False as well when the chapter has no background sprite, so a true result proves both that
    // it exists and that it shows the frame.
    bool backgroundShows(const char* frame) const {
        auto* back = child<StoryBackSprite>();
        return back && back->isFrameDisplayed(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame));
    }
    // The CG character, whose body is the picture `body`.
    NovelCharaSprite* picture(const char* body) const { return child<NovelCharaSprite>(body); }
};

// ---- Chapter 07 ----

TEST_F(LastChaptersTest, Chapter07Line40LingersHalfASecondBeforeSheFadesOut) {
    startStory(StoryLayer07::createScene());
    playTo(40);
    tapWindow();
    // The two waits stand on either side of the half second: 0.45 s is just short of it, and 0.75
    // s after the tap is about a quarter of a second into the fade. The unlock must then come
    // within another 0.3 s.
    advance(0.45);
    EXPECT_EQ(hero()->getPictureOpacity(), 255) << "still lingering";
    EXPECT_TRUE(inputLocked());
    advance(0.3);
    EXPECT_LT(hero()->getPictureOpacity(), 255) << "fading";
    EXPECT_TRUE(runUntilUnlocked(0.3)) << "her fade's end unlocks";
    EXPECT_EQ(hero()->getPictureOpacity(), 0);
}

// ---- Chapter 08 ----

TEST_F(LastChaptersTest, Chapter08sFlashHidesTheWindowForSixAndAHalfSecondsThenShowsLine37) {
    startStory(StoryLayer08::createScene());
    playTo(37);
    // The nodes are fetched before the tap, while the chapter is at rest, and the same pointers
    // are then watched through the flash, so that each check is about the same node.
    auto* sparkles = child<engine::ParticleSystem>();
    engine::Sprite* white = overlay(engine::Color3B::WHITE);
    engine::Sprite* flash = child<engine::Sprite>("back300");
    NovelCharaSprite* cg = picture("vod_cg_back01");
    ASSERT_TRUE(sparkles && white && flash && cg);
    EXPECT_FALSE(sparkles->isActive()) << "stopped from the start";
    audio()->clearCalls();

    tapWindow();
    // The start is read from the frame loop's own clock, not from wall time, so the length
    // measured below does not depend on how fast the test runs.
    const double tapped = clock();
    EXPECT_TRUE(showing(36)) << "line 37 waits for the flash";
    EXPECT_FALSE(talkWindow()->isVisible());
    EXPECT_FALSE(player()->getTextLabel()->isVisible());
    EXPECT_FALSE(player()->getNameLabel()->isVisible());
    EXPECT_EQ(white->getOpacity(), 255);
    EXPECT_TRUE(flash->isVisible());
    EXPECT_EQ(flash->getOpacity(), 255);
    EXPECT_EQ(cg->getOpacity(), 255);
    EXPECT_TRUE(cg->getNumberOfRunningActions() > 0) << "the picture comes up";
    const std::vector<std::string> effects = soundCalls("playEffect");
    EXPECT_NE(std::find(effects.begin(), effects.end(), "se_shine.mp3"), effects.end());
    EXPECT_EQ(musicStarted(), std::vector<std::string>{});
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying()) << "line 37 stops the music";

    // One frame more than the fade, so that its last step has run before the opacity is read and
    // the sparkles are looked at.
    advance(StoryLayer08::kWhiteFade + kFrame);
    EXPECT_EQ(white->getOpacity(), 0);
    EXPECT_TRUE(sparkles->isActive()) << "the sparkles start as the white has gone";
    // Taps of every kind do nothing during the flash.
    while (clock() - tapped < StoryLayer08::kFlash - 0.5) {
        // Each turn takes at least half a second, so none is begun in the last half second of the
        // flash. The unlock is then left for the wait after the loop to find.
        tapWindow();
        tapOutside();
        press(StoryTalkWindow::Button::Back);
        advance(0.5);
        EXPECT_TRUE(showing(36));
        EXPECT_FALSE(talkWindow()->isVisible());
        EXPECT_EQ(chapter()->getLineIndex(), 37);
    }
    // 6.5 s from the tap: line 37, the window and its labels again, unlocked.
    ASSERT_TRUE(runUntilUnlocked(1.0));
    // The flash can end only on a frame, so the time may be off by about one; the half frame on
    // top allows for rounding.
    EXPECT_NEAR(clock() - tapped, StoryLayer08::kFlash, 1.5 * kFrame);
    EXPECT_TRUE(showing(37));
    EXPECT_EQ(chapter()->getLineIndex(), 38);
    EXPECT_TRUE(talkWindow()->isVisible());
    EXPECT_TRUE(player()->getTextLabel()->isVisible());
    EXPECT_FALSE(flash->isVisible());
    EXPECT_EQ(player()->getBacklog() ? backlog().size() : 0u, 38u) << "line 37 once in the backlog";

    // The sparkles go on to the end of the chapter.
    playTo(60);
    EXPECT_TRUE(sparkles->isActive());
}

// A package of chapter 08 whose talk-dialog sheet lacks the white and the flash.
class FlashWithoutOverlaysTest : public LastChaptersTest {
protected:
    // Calls StoryDriver's SetUp directly and so passes over the parent fixture's useSamplePack().
    // The package is put together from the pieces written here, and the names in braces are the
    // frames left out of the sheet.
    void SetUp() override {
        StoryDriver::SetUp();
        writeSampleSheet(kNovelSheet, {"back_white", "back300"});
        writeSampleAsset("StoryCG08_StoryCG08.plist");
        writeSampleAsset("novel08");
        writeSampleModels();
    }
};

// The length of the flash must not hang on the overlays' own actions, since here there is no white
// and no flash picture to run them. The line is still held 0.1 s before the end and must be out
// within 0.1 s after it.
TEST_F(FlashWithoutOverlaysTest, Chapter08sFlashStillHoldsTheLineForItsWholeLength) {
    startStory(StoryLayer08::createScene());
    playTo(37);
    tapWindow();
    advance(StoryLayer08::kFlash - 0.1);
    EXPECT_TRUE(inputLocked());
    EXPECT_FALSE(talkWindow()->isVisible());
    EXPECT_TRUE(runUntilUnlocked(0.2));
    EXPECT_TRUE(showing(37));
    EXPECT_TRUE(talkWindow()->isVisible());
}

TEST_F(LastChaptersTest, Chapter08sLine37PlaysItsFlashAgainAfterAStepBack) {
    startStory(StoryLayer08::createScene());
    playTo(39);
    press(StoryTalkWindow::Button::Back);
    EXPECT_FALSE(talkWindow()->isVisible());
    EXPECT_TRUE(inputLocked());
    EXPECT_TRUE(runUntilUnlocked(StoryLayer08::kFlash + 0.1));
    EXPECT_TRUE(showing(37));
    EXPECT_EQ(chapter()->getLineIndex(), 38);
}

TEST_F(LastChaptersTest, Chapter08sSoundSwitchStartsTheMusicOfItsState) {
    struct Case {
        int after; // the last line whose hook ran
        int state;
        std::vector<std::string> started;
    };
    const Case cases[] = {
        {35, StoryLayer08::kStoryMusic, {"bgm_story01.mp3"}},
        {42, StoryLayer08::kSilence, {}},
        {43, StoryLayer08::kSadMusic, {"bgm_sad.mp3"}},
        {59, StoryLayer08::kTroubleMusic, {"bgm_trouble.mp3"}},
        {78, StoryLayer08::kStoryMusic, {"bgm_story01.mp3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.after);
        // Every row plays a new scene from its beginning, so the state comes from the lines up to
        // `after` and not from the row before.
        startStory(StoryLayer08::createScene());
        playTo(c.after + 1);
        auto* story = runningLayer<StoryLayer08>();
        // Read before the sound is switched, so the state checked is the one that the lines have
        // set.
        EXPECT_EQ(story->getMusicState(), c.state);
        switchSoundOffAndOn();
        EXPECT_EQ(musicStarted(), c.started);
    }
}

TEST_F(LastChaptersTest, Chapter08sMusicStepsStartNothingOverMusicThatPlays) {
    // Lines 36 and 78 start the story music only into silence; the state stays as it was.
    for (const int line : {36, 78}) {
        SCOPED_TRACE(line);
        startStory(StoryLayer08::createScene());
        playTo(line);
        auto* story = runningLayer<StoryLayer08>();
        // Kept to show that the step leaves the state alone: the music that plays and the state
        // that the chapter remembers are separate things.
        const int state = story->getMusicState();
        // Started past the chapter, so that a track plays which its state knows nothing of. The
        // log is cleared afterwards, or this start would be taken for one made by the line.
        SoundController::startTroubleBGM();
        audio()->clearCalls();
        next();
        EXPECT_EQ(musicStarted(), std::vector<std::string>{});
        EXPECT_EQ(audio()->getBackgroundMusic(), "bgm_trouble.mp3");
        EXPECT_EQ(story->getMusicState(), state);
    }
}

TEST_F(LastChaptersTest, Chapter08LeavesWithTheStoryMusicOnlyFromSilence) {
    struct Case {
        const char* name;
        // Sets what is playing at the moment of leaving. It runs after the last line has been
        // shown, so no line of the chapter can change it again.
        void (*before)();
        std::vector<std::string> started;
        const char* playing;
    };
    const Case cases[] = {
        {"silent", &SoundController::stopBackgroundMusic, {"bgm_story01.mp3"}, "bgm_story01.mp3"},
        {"the sad music", &SoundController::startSadBGM, {}, "bgm_sad.mp3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startStory(StoryLayer08::createScene());
        const int last = chapter()->getLastLine();
        // One past the last line means that the last line itself is on screen, so the next tap
        // leaves the chapter.
        playTo(last + 1);
        c.before();
        audio()->clearCalls();
        tapWindow();
        advance(StoryChapter::kLeaveFade + 0.1);
        EXPECT_EQ(runningLayerName(), "MovieLayer");
        EXPECT_EQ(musicStarted(), c.started);
        EXPECT_EQ(audio()->getBackgroundMusic(), c.playing);
        EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
    }
}

TEST_F(LastChaptersTest, Chapter08sPictureZoomsWhereItsRowsSay) {
    startStory(StoryLayer08::createScene());
    playTo(45);
    NovelCharaSprite* cg = picture("vod_cg_back01");
    ASSERT_NE(cg, nullptr);
    struct Zoom {
        float scale, x, y;
    };
    const Zoom zooms[] = {{0.75f, 240.0f, 120.0f}, {1.0f, 270.0f, 50.0f}};
    next(); // line 45: at the centre, at half scale
    EXPECT_EQ(cg->getPosition(), engine::Vec2(160.0f, 240.0f));
    EXPECT_FLOAT_EQ(cg->getScale(), 0.5f);
    for (const Zoom& z : zooms) { // lines 46 and 47
        next();
        EXPECT_FLOAT_EQ(cg->getScale(), z.scale);
        EXPECT_NEAR(cg->getPosition().x, z.x, 1e-3f);
        EXPECT_NEAR(cg->getPosition().y, z.y, 1e-3f);
    }
    next(); // line 48: the black comes
    // Line 49: back from close up, the black goes without its U; a second later the blow.
    const int buzzes = hostCallCount("makeVibrationJni");
    // The count is compared with the one taken just before, because earlier lines may have buzzed
    // too. The buzz comes with the tap, ahead of the shake.
    tapWindow();
    EXPECT_EQ(hostCallCount("makeVibrationJni"), buzzes + 1) << "at once";
    // The layer rests at 0.9 s, is off its place at 1.2 s and is back at 1.6 s, so the blow falls
    // about a second after the tap and is short.
    advance(0.9);
    EXPECT_EQ(chapter()->getPosition(), engine::Vec2(0.0f, 0.0f)) << "not yet";
    advance(0.3);
    EXPECT_NE(chapter()->getPosition(), engine::Vec2(0.0f, 0.0f)) << "the layer shakes";
    advance(0.4);
    EXPECT_EQ(chapter()->getPosition(), engine::Vec2(0.0f, 0.0f));
    EXPECT_FLOAT_EQ(cg->getScale(), 0.75f);
    EXPECT_EQ(cg->getPosition(), engine::Vec2(240.0f, 120.0f));
    EXPECT_FALSE(inputLocked());

    // Line 58: the picture itself shakes, and that unlocks.
    playTo(58);
    // The place of rest. The shake must leave it and come back to it exactly, or later lines would
    // find the picture shifted.
    const engine::Vec2 at = cg->getPosition();
    tapWindow();
    advance(0.25);
    EXPECT_NE(cg->getPosition(), at);
    EXPECT_EQ(chapter()->getPosition(), engine::Vec2(0.0f, 0.0f)) << "the layer stands still";
    EXPECT_TRUE(runUntilUnlocked(0.3));
    EXPECT_EQ(cg->getPosition(), at);
}

// ---- Chapter 09 ----

TEST_F(LastChaptersTest, Chapter09sRoomHasChangedWhenLine14FadesTheBlackOut) {
    startStory(StoryLayer09::createScene());
    playTo(13);
    engine::Sprite* black = overlay(engine::Color3B::BLACK);
    ASSERT_NE(black, nullptr);
    tapWindow(); // line 13: the black comes
    // The black is still coming up, so a change of room at this moment would be seen; the old
    // background must hold until the black is full.
    advance(0.25);
    EXPECT_TRUE(backgroundShows("back103")) << "behind the black only as it ends";
    EXPECT_TRUE(runUntilUnlocked(0.3));
    EXPECT_EQ(black->getOpacity(), 255);
    EXPECT_TRUE(backgroundShows("back200"));
    tapWindow(); // line 14: the black goes
    // Checked right after the tap, before the black has had time to go: the new room must already
    // be there when it first shows through.
    EXPECT_TRUE(backgroundShows("back200"));
    EXPECT_TRUE(runUntilUnlocked(0.6));
    EXPECT_EQ(black->getOpacity(), 0);
}

TEST_F(LastChaptersTest, Chapter09DrawsZudThenTheHeroineThenTheLandladyAtOneDepth) {
    runScene(StoryLayer09::createScene());
    const engine::Node* drawn[] = {picture("zud_body"), hero(), picture("ooya_body")};
    // All three have the same local z-order, so their order among the children decides who is
    // drawn over whom. Sorting first brings the list into drawing order, and the positions in it
    // can then be compared.
    chapter()->sortAllChildren();
    const std::vector<engine::Node*>& children = chapter()->getChildren();
    std::vector<size_t> order;
    for (const engine::Node* node : drawn) {
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->getLocalZOrder(), 1);
        // A node that is not a direct child would get children.size() here. Only hero() could be
        // one, as picture() searches the children, and the second comparison below would then
        // fail.
        order.push_back(static_cast<size_t>(std::find(children.begin(), children.end(), node) - children.begin()));
    }
    EXPECT_LT(order[0], order[1]);
    EXPECT_LT(order[1], order[2]);
}

// ---- Chapter 10 ----

TEST_F(LastChaptersTest, Chapter10TurnsToTheSadMusicAtLine41OnceAndBackAtLine40) {
    startStory(StoryLayer10::createScene());
    auto* story = runningLayer<StoryLayer10>();
    playTo(41);
    audio()->clearCalls();
    next(); // 41
    next(); // 42
    EXPECT_EQ(musicStarted(), std::vector<std::string>{"bgm_sad.mp3"});
    EXPECT_EQ(story->getSadFlag(), 1);

    audio()->clearCalls();
    press(StoryTalkWindow::Button::Back); // 41 again: the sad music plays already
    EXPECT_EQ(musicStarted(), std::vector<std::string>{});
    press(StoryTalkWindow::Button::Back); // 40 again: the story music back
    EXPECT_EQ(musicStarted(), std::vector<std::string>{"bgm_story01.mp3"});
    EXPECT_EQ(story->getSadFlag(), 0);
    next(); // 41: sad once more
    EXPECT_EQ(musicStarted(), (std::vector<std::string>{"bgm_story01.mp3", "bgm_sad.mp3"}));
    EXPECT_EQ(story->getSadFlag(), 1);
}

TEST_F(LastChaptersTest, Chapter10sSoundSwitchStartsTheStoryMusicBeforeLine41AndTheSadMusicAfter) {
    struct Case {
        int upTo;
        const char* started;
    };
    for (const Case& c : {Case{41, "bgm_story01.mp3"}, Case{42, "bgm_sad.mp3"}}) {
        SCOPED_TRACE(c.upTo);
        startStory(StoryLayer10::createScene());
        playTo(c.upTo);
        switchSoundOffAndOn();
        EXPECT_EQ(musicStarted(), std::vector<std::string>{c.started});
    }
}

// ---- Chapters 11 and 12 ----

TEST_F(LastChaptersTest, Chapter11sSadMusicPlaysOnUntilChapter12sTitleCardIsOver) {
    startStory(StoryLayer11::createScene());
    playThrough();
    ASSERT_EQ(runningLayerName(), "StoryLayer12");
    // Cleared once chapter 12 runs, so the list at the end also proves that the sad music was
    // carried over and not started anew.
    audio()->clearCalls();
    auto* last = runningLayer<StoryLayer12>();
    ASSERT_NE(last, nullptr);
    // Goes frame by frame until the track changes, with the card visible before every step. The
    // bound of 600 frames is 10 s; if the music never changes, the check after the loop fails and
    // the test does not hang.
    for (int frames = 0; frames < 600 && audio()->getBackgroundMusic() == "bgm_sad.mp3"; ++frames) {
        EXPECT_TRUE(last->getTitleCard()->isVisible());
        advance(kFrame);
    }
    EXPECT_EQ(musicStarted(), std::vector<std::string>{"bgm_title.mp3"});
    EXPECT_FALSE(last->getTitleCard()->isVisible()) << "once the card has gone";
}

TEST_F(LastChaptersTest, Chapter12sBlossomsFallFromItsFirstFrameToItsEnd) {
    // runScene and not startStory, so that the blossoms can be looked at before finishTransition()
    // is called.
    runScene(StoryLayer12::createScene());
    auto* sakura = child<engine::ParticleSystem>();
    ASSERT_NE(sakura, nullptr);
    EXPECT_TRUE(sakura->isActive()) << "during the title card already";
    finishTransition();
    runUntilUnlocked();
    bool allAlong = true;
    playThrough(600.0, [&] {
        // Looked at again and again while the chapter plays. Once false, allAlong stays false, so
        // a single gap in the blossoms is enough to fail. The callback only watches and always
        // returns false.
        allAlong = allAlong && sakura->isActive() && sakura->isVisible();
        return false;
    });
    EXPECT_TRUE(allAlong);
    EXPECT_EQ(runningLayerName(), "MovieLayer");
}

} // namespace
