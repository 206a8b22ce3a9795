// The reward-movie scene played as a player would: the heroine's entry and line 0, the question
// with its two answers, agreeing (hearts, the movie, the host's report, the gauge) or declining
// (the sad picture), and the way home; the reports it takes and the taps it refuses.

#include "SampleHeroine.h"
#include "StoryDriver.h"

#include "core/AdController.h"
#include "core/GameSettings.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "expression-node/ExpressionNode.h"
#include "engine/MenuItem.h"
#include "story/MovieLayer.h"
#include "story/NovelExpressionRender.h"
#include "story/StoryBackSprite.h"

#include <fstream>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class MovieLayerTest : public StoryDriver {
protected:
    void SetUp() override {
        StoryDriver::SetUp();
        writeSampleSheet("Main_Main.plist");
        writeParticle("particle_coin.plist");
        writeParticle("particle_heart.plist");
        // The gauge's maximum: more than a reward, so that the gauge counts rather than fills.
        writePackageFile("shop_keyitem.plist", {{"maxCount", 11}, {"value000", "300"}});
        const std::vector<unsigned char> model = samples::sampleHeroineFile();
        // Written in binary mode, so that no byte of the model is changed on its way to the file.
        std::ofstream(package + MovieLayer::kModel, std::ios::binary)
            .write(reinterpret_cast<const char*>(model.data()), static_cast<std::streamsize>(model.size()));
        // As the sample pack has it: Vod's four lines, the decline's without a voice.
        Script script = sampleScript("movie", 4);
        const int voices[] = {300, 301, 302, 0};
        for (size_t i = 0; i < script.lines.size(); ++i) {
            script.lines[i].voice = voices[i];
            script.lines[i].speaker = 2;
        }
        writeScript("movie", script);
        settings()->setTutorialMain(true);
    }

    static GameSettings* settings() { return GameSettings::sharedSettings(); }
    MovieLayer* movie() const { return runningLayer<MovieLayer>(); }

    // The scene after its entry: the heroine has faded in and line 0 shows.
    void enter() {
        startStory(MovieLayer::createScene());
        // A failed ASSERT returns only from this helper, not from the test that called it, so the
        // test goes on and may report further failures.
        ASSERT_NE(movie(), nullptr);
        ASSERT_TRUE(runUntilUnlocked());
    }
    // Line 0 tapped: the answers have faded in.
    void toQuestion() {
        enter();
        tapWindow();
        // Two frames beyond the fade, so that its end has been handled and the answers take taps.
        advance(MovieLayer::kAnswerFadeIn + 2 * kFrame);
    }
    void answer(int which) {
        engine::MenuItem* button = movie()->getAnswerButton(which);
        ASSERT_NE(button, nullptr);
        tapNode(button);
    }
    // Through the answer's blink: its line shows.
    void answered(int which) {
        toQuestion();
        answer(which);
        // The blink must be over before the answer's line appears. After kWatch this is where the
        // hearts begin, after kNoWatch where the sad picture starts to fade in.
        advance(MovieLayer::kAnswerBlink + 2 * kFrame);
    }
    std::string line(int n) const { return "movie line " + std::to_string(n); }
    int movieRequests() const { return hostCallCount("showMovieJni"); }
};

TEST_F(MovieLayerTest, EntryFadesTheHeroineInThenShowsLineZeroWithoutATitleCard) {
    startStory(MovieLayer::createScene());
    MovieLayer* scene = movie();
    ASSERT_NE(scene, nullptr);
    // The scene keeps the layer under tag 24, so a lookup by that tag must give this very layer.
    EXPECT_EQ(scene->getParent()->getChildByTag(24), scene);
    EXPECT_TRUE(inputLocked());
    EXPECT_FALSE(talkWindow()->isVisible());
    EXPECT_TRUE(talkWindow()->isBackLocked());
    advance(NovelExpressionRender::kFade + 2 * kFrame);
    EXPECT_FALSE(inputLocked());
    EXPECT_TRUE(talkWindow()->isVisible());
    EXPECT_EQ(talkWindow()->getOpacity(), 255);
    EXPECT_EQ(scene->getHeroine()->getPictureOpacity(), 255);
    EXPECT_EQ(text(), line(0));
    EXPECT_EQ(backlog(), std::vector<std::string>{line(0)});
    EXPECT_EQ(bannerRequests(), std::vector<int>{1});
    EXPECT_TRUE(soundCalls("playBackgroundMusic").empty()) << "no music of its own";
}

TEST_F(MovieLayerTest, QuestionHidesTheWindowAndPutsLineOneOnlyInTheBacklog) {
    enter();
    tapWindow();
    MovieLayer* scene = movie();
    EXPECT_TRUE(scene->isBusy());
    EXPECT_FALSE(talkWindow()->isVisible());
    EXPECT_FALSE(scene->hasTouch());
    EXPECT_EQ(scene->getAnswerMenu()->getPosition(), engine::Vec2(160, 480 * 0.54f));
    EXPECT_EQ(text(), line(0)) << "line 1 comes once the answers are up";
    advance(MovieLayer::kAnswerFadeIn + 2 * kFrame);
    EXPECT_FALSE(scene->isBusy());
    EXPECT_EQ(scene->getAnswerMenu()->getOpacity(), 255);
    EXPECT_EQ(backlog(), (std::vector<std::string>{line(0), line(1)}));
    EXPECT_FALSE(player()->getTextLabel()->isVisible());
    EXPECT_TRUE(inputLocked());
    EXPECT_EQ(effectsPlayed().back(), "vod_301.mp3");
    // Answers are refused while the answers fade in: see AnswerTapsAreRefusedWhileBusy.
}

TEST_F(MovieLayerTest, AgreeingShowsLineTwoAndAsksForTheMovieFourSecondsLater) {
    toQuestion();
    answer(MovieLayer::kWatch);
    MovieLayer* scene = movie();
    EXPECT_EQ(scene->getAnswer(), MovieLayer::kWatch);
    EXPECT_TRUE(scene->isBusy());
    double blink = 0.0;
    for (; text() != line(2) && blink < 2.0; blink += kFrame) {
        advance(kFrame);
    }
    EXPECT_NEAR(blink, MovieLayer::kAnswerBlink, 2 * kFrame);
    EXPECT_FALSE(scene->isBusy());
    EXPECT_EQ(scene->getLineIndex(), 4);
    EXPECT_TRUE(scene->hasTouch());
    EXPECT_FALSE(scene->getAnswerMenu()->isVisible());
    EXPECT_TRUE(scene->getEffectPicture()->isVisible());
    EXPECT_EQ(scene->getBackground()->getScale(), 2.0f);
    EXPECT_TRUE(inputLocked());

    // The hearts: a tap in their midst does nothing, and the movie is asked for 4 s on.
    advance(1.0);
    tapWindow();
    double hearts = 1.0 + 2 * kFrame;
    for (; movieRequests() == 0 && hearts < 6.0; hearts += kFrame) {
        advance(kFrame);
    }
    EXPECT_NEAR(hearts, MovieLayer::kHeartsBeforeMovie, 2 * kFrame);
    EXPECT_EQ(movieRequests(), 1);
    EXPECT_EQ(text(), line(2));
    EXPECT_TRUE(scene->isWaitingForMovie());
    EXPECT_FALSE(scene->getEffectPicture()->isVisible());
    EXPECT_EQ(scene->getBackground()->getScale(), 1.0f);
    EXPECT_TRUE(inputLocked());
    EXPECT_EQ(backlog(), (std::vector<std::string>{line(0), line(1), line(2)}));
}

TEST_F(MovieLayerTest, TheRewardRaisesTheGaugeByTenOnceAndTheNextTapGoesHome) {
    answered(MovieLayer::kWatch);
    advance(MovieLayer::kHeartsBeforeMovie + kFrame);
    // Read just before the report, so the gauge is compared with its own earlier value and no
    // fixed start is assumed.
    const double before = settings()->getTmpCurrExp();
    AdController::sharedInstance()->callbackReward();
    EXPECT_EQ(settings()->getTmpCurrExp(), before + MovieLayer::kReward);
    // The first report ended the wait, so a second reward and a late "nothing" must both be
    // ignored; otherwise the gauge would rise by 20.
    AdController::sharedInstance()->callbackReward();
    AdController::sharedInstance()->callbackNothing();
    EXPECT_EQ(settings()->getTmpCurrExp(), before + MovieLayer::kReward);
    EXPECT_TRUE(inputLocked());
    // Still locked two frames before the time is up; the three frames after it lead to one frame
    // past, where the lock must be gone.
    advance(MovieLayer::kRewardUnlock - 2 * kFrame);
    EXPECT_TRUE(inputLocked());
    advance(3 * kFrame);
    EXPECT_FALSE(inputLocked());

    EXPECT_EQ(playThrough(), 1);
    EXPECT_EQ(runningLayerName(), "GameLayer");
    EXPECT_EQ(settings()->getTmpCurrExp(), before + MovieLayer::kReward);
}

TEST_F(MovieLayerTest, NoMovieUnlocksAtOnceWithoutTheReward) {
    answered(MovieLayer::kWatch);
    advance(MovieLayer::kHeartsBeforeMovie + kFrame);
    const double before = settings()->getTmpCurrExp();
    AdController::sharedInstance()->callbackNothing();
    // No time is advanced between the report and this check: without a reward there is no delay to
    // wait out.
    EXPECT_FALSE(inputLocked());
    EXPECT_FALSE(movie()->isWaitingForMovie());
    // The wait is over, so a reward that arrives late must not raise the gauge.
    AdController::sharedInstance()->callbackReward();
    EXPECT_EQ(settings()->getTmpCurrExp(), before);
}

TEST_F(MovieLayerTest, ReportsOutsideItsOwnWaitDoNothing) {
    enter();
    const double before = settings()->getTmpCurrExp();
    AdController::sharedInstance()->callbackReward();
    EXPECT_FALSE(inputLocked()) << "line 0 stays open";
    tapWindow();
    advance(MovieLayer::kAnswerFadeIn + 2 * kFrame);
    AdController::sharedInstance()->callbackNothing();
    EXPECT_TRUE(inputLocked()) << "the question stays locked";
    answer(MovieLayer::kWatch);
    // One second into the hearts, well before the four after which the scene asks for the movie. A
    // report counts only once it has asked.
    advance(MovieLayer::kAnswerBlink + 1.0);
    // During the hearts, before the scene has asked.
    AdController::sharedInstance()->callbackReward();
    AdController::sharedInstance()->callbackNothing();
    EXPECT_TRUE(inputLocked());
    EXPECT_EQ(settings()->getTmpCurrExp(), before);
}

TEST_F(MovieLayerTest, DecliningShowsLineThreeWithTheSadPictureAndNeverLineTwo) {
    toQuestion();
    answer(MovieLayer::kNoWatch);
    advance(MovieLayer::kAnswerBlink + 2 * kFrame);
    MovieLayer* scene = movie();
    EXPECT_EQ(text(), line(3));
    EXPECT_EQ(backlog(), (std::vector<std::string>{line(0), line(1), line(3)}));
    EXPECT_EQ(scene->getLineIndex(), 4);
    engine::Sprite* poor = scene->getPoorPicture();
    EXPECT_TRUE(poor->isVisible());
    EXPECT_TRUE(inputLocked());
    // The wait above has already run up to two frames into the fade, so this stops about one frame
    // short of its end. The four frames after it lead past the end, where the input must be open.
    advance(MovieLayer::kPoorFadeIn - 3 * kFrame);
    EXPECT_TRUE(inputLocked());
    EXPECT_LT(poor->getOpacity(), 255);
    advance(4 * kFrame);
    EXPECT_FALSE(inputLocked());
    EXPECT_EQ(poor->getOpacity(), 255);
    EXPECT_EQ(movieRequests(), 0);

    EXPECT_EQ(playThrough(), 1);
    EXPECT_EQ(runningLayerName(), "GameLayer");
    EXPECT_EQ(movieRequests(), 0);
}

TEST_F(MovieLayerTest, AnswerTapsAreRefusedWhileBusy) {
    enter();
    tapWindow();
    // The answers are still fading in.
    answer(MovieLayer::kWatch);
    // 0 means that no answer has been taken; the early tap must not be kept for later either.
    EXPECT_EQ(movie()->getAnswer(), 0);
    advance(MovieLayer::kAnswerFadeIn + 2 * kFrame);
    answer(MovieLayer::kNoWatch);
    // The pressed button blinks: the other one is refused.
    advance(0.3);
    answer(MovieLayer::kWatch);
    EXPECT_EQ(movie()->getAnswer(), MovieLayer::kNoWatch);
    advance(MovieLayer::kAnswerBlink);
    EXPECT_EQ(text(), line(3));
    EXPECT_EQ(effectsPlayed(), (std::vector<std::string>{"vod_300.mp3", "vod_301.mp3", "se_select.mp3"}));
}

TEST_F(MovieLayerTest, BackNeverWorks) {
    answered(MovieLayer::kNoWatch);
    advance(MovieLayer::kPoorFadeIn + kFrame);
    // Made sure of first, so that Back is refused by its own lock and not merely because all input
    // is locked.
    ASSERT_FALSE(inputLocked());
    press(StoryTalkWindow::Button::Back);
    advance(0.5);
    EXPECT_EQ(text(), line(3));
    EXPECT_EQ(movie()->getLineIndex(), 4);
}

TEST_F(MovieLayerTest, SoundSwitchStartsTheSadMusic) {
    enter();
    movie()->volumeTapped(0);
    EXPECT_FALSE(settings()->getSound());
    movie()->volumeTapped(1);
    EXPECT_TRUE(settings()->getSound());
    // The entry starts no music, so this one call comes from switching the sound on.
    EXPECT_EQ(soundCalls("playBackgroundMusic"), std::vector<std::string>{"bgm_sad.mp3"});
}

TEST_F(MovieLayerTest, LeavingEndsOnceThroughTheCurtainAndAddsThePlayTimeOnce) {
    const double playedBefore = settings()->getPlayTime();
    // Read before the scene is made, so that the seconds spent in it can be worked out once it has
    // ended.
    const int64_t start = settings()->getSecound();
    answered(MovieLayer::kNoWatch);
    advance(MovieLayer::kPoorFadeIn + kFrame);
    MovieLayer* scene = movie();
    // Leaving would otherwise let the layer be freed with its scene, while the checks below still
    // read it and call end() on it. The release() on the last line gives this reference back.
    scene->retain();
    tapWindow();
    EXPECT_TRUE(scene->isLeaving());
    EXPECT_EQ(bannerRequests().back(), 0);
    advance(2.0 + kFrame);
    EXPECT_TRUE(scene->isEnded());
    const int64_t spent = settings()->getSecound() - start;
    EXPECT_EQ(scene->getHeroine()->getHeroine()->player(), nullptr);
    EXPECT_EQ(soundCalls("unloadEffect"), (std::vector<std::string>{"vod_300.mp3", "vod_301.mp3", "vod_302.mp3"}));
    EXPECT_EQ(transitionDuration(), MovieLayer::kHomeFade);
    // A second end() must do nothing. If it ran again, the play time would grow by the seconds
    // spent once more and the sum below would be wrong.
    scene->end();
    finishTransition();
    EXPECT_EQ(runningLayerName(), "GameLayer");
    EXPECT_EQ(settings()->getPlayTime(), playedBefore + static_cast<double>(spent));
    scene->release();
}

} // namespace
