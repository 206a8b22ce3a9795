// The home screen: its scene codes, the stroke accounting, bubbles, the timer group, the
// tutorial's set-up and pointers, its end and the share screenshot.

#include "MainSceneFixture.h"

#include "core/FileController.h"
#include "core/GameSettings.h"
#include "core/SceneExit.h"
#include "core/Util.h"
#include "engine/EventDispatcher.h"
#include "engine/FileUtils.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/UserDefault.h"
#include "main/BubbleTimeSprite.h"
#include "main/FukidashiSprite.h"
#include "main/GameBackSprite.h"
#include "main/GameLayer.h"
#include "main/HeartSprite.h"
#include "main/TouchTimeSprite.h"
#include "main/TutorialHandSprite.h"
#include "main/TutorialRectSprite.h"

#include <filesystem>

namespace {

// Picks children by type and by z order together, since the home screen puts several kinds of
// effect on the same layer: hearts, bubbles and particle effects at 9, coins at 10. Derived types
// match too. The order of getChildren is kept, so among children of equal z the last one added
// comes last.
template <class T> std::vector<T*> childrenOf(const engine::Node* node, int z) {
    std::vector<T*> out;
    for (engine::Node* child : node->getChildren()) {
        if (auto* t = dynamic_cast<T*>(child); t && child->getLocalZOrder() == z) {
            out.push_back(t);
        }
    }
    return out;
}

// The idle balloon's, gauge's, touch counter's and bubble countdown's timers.
std::vector<bool> timersRunning(const GameLayer* home) {
    return {home->getIdleBalloon()->isTimerRunning(), home->getFeel()->isTimerRunning(),
            home->getTouchTime()->isTimerRunning(), home->getBubbleTime()->isTimerRunning()};
}

// Enters the real home screen through its scene and drives its handlers directly. What the screen
// does on entry depends on the settings, so a test sets the tutorial state and stored counts
// before entering, and changes running values after it.
class HomeTest : public MainSceneFixture {
protected:
    void SetUp() override {
        MainSceneFixture::SetUp();
        writeHomePackage();
        writeTitlePackage();
        settings = GameSettings::sharedSettings();
    }
    GameLayer* enterHome() {
        runScene(GameLayer::createScene());
        // While the transition runs, the running scene is the transition itself, so it has to
        // finish before the home layer can be fetched.
        finishTransition();
        return runningLayer<GameLayer>();
    }
    GameLayer* enterHomeAfterTutorial() {
        // Must come before the scene is built: the home screen decides on entry whether to create
        // the tutorial dialog and whether to start its timers.
        finishTutorials();
        return enterHome();
    }
    GameSettings* settings = nullptr;
};

TEST_F(HomeTest, BuiltUnderItsTagWithItsWidgetsInPlaceAndItsTimersRunning) {
    GameLayer* home = enterHomeAfterTutorial();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->getTag(), SceneTag::Home);
    EXPECT_EQ(audio()->getBackgroundMusic(), "bgm_main.mp3");
    EXPECT_TRUE(audio()->isEffectPreloaded("main_022.mp3"));
    EXPECT_EQ(home->getTouchPower(), kTouchPower);
    EXPECT_EQ(home->getQuesPower(), kQuesPower);
    EXPECT_EQ(hostCallCount("showBannerJni"), 1);
    EXPECT_EQ(home->getTutorialDialog(), nullptr);
    EXPECT_FALSE(home->isTimerStopped());
    EXPECT_EQ(timersRunning(home), std::vector<bool>(4, true));
    EXPECT_FALSE(home->isAnswerBalloonVisible());
    EXPECT_FALSE(home->isIdleBalloonVisible());
    EXPECT_FALSE(home->isQuesDialogVisible());
    EXPECT_TRUE(home->getFeel()->isVisible());
    EXPECT_EQ(home->getFeel()->getPosition(), engine::Vec2(320 * 0.54f, 480 - 25));
    EXPECT_EQ(home->getBackground()->getLocalZOrder(), -5);
    EXPECT_TRUE(home->getBackground()->isFrameDisplayed(
        engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("back_main")));
    ASSERT_NE(home->getGlow(), nullptr);
    EXPECT_FALSE(home->getGlow()->isVisible());
}

TEST_F(HomeTest, AboveStoryLevelTenTheGaugeHidesButStillCounts) {
    // Level 11 is the lowest at which the gauge is hidden. The stroke below still raises the value
    // from 0 to kTouchPower.
    settings->setStoryLevel(11);
    GameLayer* home = enterHomeAfterTutorial();
    EXPECT_FALSE(home->getFeel()->isVisible());
    home->humanTapped(engine::Vec2(160, 370), 1);
    EXPECT_EQ(settings->getTmpCurrExp(), kTouchPower);
}

TEST_F(HomeTest, EachSceneCodeLeavesThroughTheCurtainAndASecondOfWhite) {
    struct Code {
        int code;
        const char* next;
        // The music once the next screen is up. Just the work and title screens change it; the
        // others let the home music play on.
        const char* musicAfter;
        // Leaving for the movie or the title screen shows no interstitial; the other four
        // destinations show one.
        int interstitials;
    };
    const Code codes[] = {
        {GameLayer::kMovie, "MovieLayer", "bgm_main.mp3", 0},
        {GameLayer::kWork, "WorkLayer", "bgm_work.mp3", 1},
        {GameLayer::kShop, "ShopLayer", "bgm_main.mp3", 1},
        {GameLayer::kAlbum, "HistoryLayer", "bgm_main.mp3", 1},
        {GameLayer::kCollection, "CompLayer", "bgm_main.mp3", 1},
        {GameLayer::kTitle, "TitleLayer", "bgm_title.mp3", 0},
    };
    finishTutorials();
    for (const Code& c : codes) {
        SCOPED_TRACE(c.next);
        GameLayer* home = enterHome();
        // Entering the home screen makes a banner call of its own. The records are cleared so that
        // the one counted below, with argument 0, belongs to the exit.
        activity.clearRecords();
        audio()->clearCalls();
        home->changeNextScene(c.code);
        EXPECT_TRUE(home->isLeaving());
        EXPECT_EQ(soundCalls("playEffect"), std::vector<std::string>{"se_select.mp3"});
        ASSERT_EQ(hostCallCount("showBannerJni"), 1);
        EXPECT_EQ(activity.callsTo("showBannerJni")[0].args[0], host::HostValue(0));
        // The curtain fades in and holds before the scene is replaced, so the fade to the next
        // scene is not running until both times have passed.
        advance(SceneExit::kCurtainFadeIn + SceneExit::kCurtainHold + 0.05);
        EXPECT_EQ(runningLayerName(), "TransitionFade");
        EXPECT_EQ(transitionDuration(), GameLayer::kExitFade);
        // Going to the title stops the home music before the fade has finished. The work screen's
        // music also differs, but no stop has been made for it at this point.
        EXPECT_EQ(soundCalls("stopBackgroundMusic").size(), c.code == GameLayer::kTitle ? 1u : 0u);
        finishTransition();
        EXPECT_EQ(runningLayerName(), c.next);
        EXPECT_EQ(audio()->getBackgroundMusic(), c.musicAfter);
        EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
        EXPECT_EQ(interstitialCount(), c.interstitials);
        // The next case enters the home screen straight from here: with no music on, it starts
        // its own.
        audio()->stopBackgroundMusic();
    }
}

TEST_F(HomeTest, TwoQuickChangesMakeOneAndUnknownCodesNone) {
    GameLayer* home = enterHomeAfterTutorial();
    // An unknown code must leave the screen usable: if it set the leaving state, the taps below
    // would be ignored.
    home->changeNextScene(12);
    EXPECT_FALSE(home->isLeaving()) << "not a scene code";
    // The first tap wins. It sets the leaving state, and the two after it, for other destinations,
    // are dropped, which is why the work screen comes up.
    home->button1Tapped();
    home->button2Tapped();
    home->titleTapped();
    advance(2.1);
    finishTransition();
    EXPECT_EQ(runningLayerName(), "WorkLayer");
}

TEST_F(HomeTest, TheTVButtonSpendsATicketButNeverGoesBelowNone) {
    // Number of tickets before and after. With none left the button still leads to the movie
    // screen; the count stays at 0 and does not become -1.
    for (const auto& [before, after] : {std::pair<int, int>{3, 2}, {0, 0}}) {
        SCOPED_TRACE(before);
        settings->setNumOfWatches(before);
        GameLayer* home = enterHomeAfterTutorial();
        home->tvTapped();
        // Read from the user defaults and not from the settings object, to show that the new count
        // is stored during the tap.
        EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("NumOfWatchesKey"), after);
        home->tvTapped();
        EXPECT_EQ(settings->getNumOfWatches(), after) << "nothing more once leaving";
        advance(2.1);
        finishTransition();
        EXPECT_EQ(runningLayerName(), "MovieLayer");
    }
}

class StrokeTest : public HomeTest {
protected:
    const engine::Vec2 face{160, 370};
    int hearts(GameLayer* home) const { return static_cast<int>(childrenOf<HeartSprite>(home, 9).size()); }
    int combos(GameLayer* home) const {
        // An answer's hearts effect is also a particle system at z 9, so this counts combos only
        // in tests that give no answer.
        return static_cast<int>(childrenOf<engine::ParticleSystem>(home, 9).size());
    }
};

TEST_F(StrokeTest, EachStrokeSpendsAStoredTouchAndTheTenthOfAFingerDownIsTheCombo) {
    settings->setLeftTouches(30);
    GameLayer* home = enterHomeAfterTutorial();
    for (int count = 1; count <= 9; ++count) {
        // The second argument is the number of the stroke within one finger down, counted by the
        // caller. The home screen picks the combo by this number.
        home->humanTapped(face, count);
    }
    // Nine strokes take the 30 touches to 21, before a frame has passed.
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("NumTouchKey"), 21) << "stored at once";
    EXPECT_EQ(hearts(home), 9);
    EXPECT_EQ(combos(home), 0);
    EXPECT_EQ(settings->getTmpCurrExp(), 9 * kTouchPower);
    EXPECT_FALSE(home->getHuman()->isComboPlaying());

    // The tenth stroke adds kComboPower in place of kTouchPower and a particle effect in place of
    // the heart.
    home->humanTapped(face, 10);
    EXPECT_EQ(hearts(home), 9) << "no heart on the tenth";
    ASSERT_EQ(combos(home), 1);
    // The effect sits 20 below the stroked point: 370 - 20 = 350.
    EXPECT_EQ(childrenOf<engine::ParticleSystem>(home, 9)[0]->getPosition(), engine::Vec2(160, 350));
    EXPECT_EQ(settings->getTmpCurrExp(), 9 * kTouchPower + GameLayer::kComboPower);
    EXPECT_TRUE(home->getHuman()->isComboPlaying());

    // The eleventh is an ordinary stroke again, so the heart and kTouchPower return: ten normal
    // strokes plus one combo.
    home->humanTapped(face, 11);
    EXPECT_EQ(hearts(home), 10);
    ASSERT_EQ(childrenOf<HeartSprite>(home, 9).back()->getPosition(), face);
    EXPECT_EQ(childrenOf<HeartSprite>(home, 9).back()->getScale(), 0.4f);
    EXPECT_EQ(settings->getTmpCurrExp(), 10 * kTouchPower + GameLayer::kComboPower);
    // The combo counts as a tap and spends a touch like the others: 11 taps, and 30 - 11 = 19
    // touches left.
    EXPECT_EQ(settings->getTmpMaxTap(), 11u);
    EXPECT_EQ(settings->getLeftTouches(), 19);

    advance(HeartSprite::kLife + 0.1);
    EXPECT_EQ(hearts(home), 0) << "hearts go by themselves";
}

TEST_F(StrokeTest, TheLastTouchIsSpentAndTheNextStrokeOfTheSameFingerDownDoesNothing) {
    settings->setLeftTouches(1);
    GameLayer* home = enterHomeAfterTutorial();
    home->humanTapped(face, 1);
    EXPECT_EQ(settings->getLeftTouches(), 0);
    EXPECT_EQ(hearts(home), 1);
    // With no touches left a stroke has no effect at all: no heart, no tap counted, nothing for
    // the gauge. The finger still being down from a paid stroke makes no difference.
    home->humanTapped(face, 2);
    EXPECT_EQ(hearts(home), 1);
    EXPECT_EQ(settings->getTmpMaxTap(), 1u);
    EXPECT_EQ(settings->getTmpCurrExp(), kTouchPower);
}

TEST_F(StrokeTest, TheTapTotalStopsAtItsCapAndAStrokeClosesTheSlideMenu) {
    GameLayer* home = enterHomeAfterTutorial();
    // Set after entry, to put the running total right at its cap. The next stroke must leave it
    // there and not count past it.
    settings->setTmpMaxTap(Util::kMaxNumber);
    home->getSlideMenu()->buttonTapped();
    // The menu has to finish sliding before it counts as open; otherwise the closing below would
    // not be tested.
    advance(SlideMenuButton::kSlideTime + 0.1);
    ASSERT_TRUE(home->getSlideMenu()->isOpen());
    home->humanTapped(face, 1);
    EXPECT_EQ(settings->getTmpMaxTap(), Util::kMaxNumber);
    EXPECT_FALSE(home->getSlideMenu()->isOpen());
}

TEST_F(StrokeTest, AStrokeRestartsTheIdleCountOnlyWhileTheTimersRun) {
    GameLayer* home = enterHomeAfterTutorial();
    // With the timer group stopped, lifting the finger must not start the idle balloon by itself,
    // or it would speak while a dialog is up.
    home->stopAllTimer();
    home->humanTapped(face, 1);
    home->humanTouchEnd();
    EXPECT_FALSE(home->getIdleBalloon()->isTimerRunning()) << "no idle line over a dialog";
    home->startAllTimer();
    // With the group running, a finger down halts the idle count and lifting it starts the count
    // again.
    home->humanTouchBegin();
    EXPECT_FALSE(home->getIdleBalloon()->isTimerRunning());
    home->humanTouchEnd();
    EXPECT_TRUE(home->getIdleBalloon()->isTimerRunning());
}

TEST_F(StrokeTest, ABustOrLegsTapShowsCoinsUnlessABalloonOrTheQuestionsShow) {
    GameLayer* home = enterHomeAfterTutorial();
    home->humanBustLegTapped(engine::Vec2(160, 230));
    ASSERT_EQ(childrenOf<engine::ParticleSystem>(home, 10).size(), 1u);
    // The balloon and the question dialog are shown one at a time, so that either alone is seen to
    // block the coins. No frame is stepped between the taps: the first effect is still there, and
    // a count of 1 means no other was added.
    home->getAnswerBalloon()->setVisible(true);
    home->humanBustLegTapped(engine::Vec2(160, 230));
    home->getAnswerBalloon()->setVisible(false);
    home->getQuesDialog()->setVisible(true);
    home->humanBustLegTapped(engine::Vec2(160, 230));
    EXPECT_EQ(childrenOf<engine::ParticleSystem>(home, 10).size(), 1u);
}

TEST_F(HomeTest, AnAnswerShowsTheBalloonAndTheShopBackdropForSixSecondsAndFillsTheGauge) {
    GameLayer* home = enterHomeAfterTutorial();
    // Tapping a bubble stops the timers and opens the questions; choosing one starts the timers
    // again and shows the answer. The two calls belong together in this order.
    home->bubbleTapped();
    EXPECT_TRUE(home->isTimerStopped());
    EXPECT_TRUE(home->isQuesDialogVisible());
    home->questionTapped(0, "an answer", "ki01");
    EXPECT_FALSE(home->isTimerStopped());
    EXPECT_TRUE(home->isAnswerBalloonVisible());
    EXPECT_EQ(settings->getTmpCurrExp(), kQuesPower);
    EXPECT_TRUE(home->getGlow()->isVisible());
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    EXPECT_TRUE(home->getBackground()->isFrameDisplayed(frames->getSpriteFrameByName("back_shop")));
    // The shop backdrop is drawn at double scale. Both the frame and the scale have to be put back
    // when the glow ends, or the main backdrop would stay enlarged.
    EXPECT_EQ(home->getBackground()->getScale(), 2.0f);
    EXPECT_EQ(childrenOf<engine::ParticleSystem>(home, 9).size(), 1u) << "the hearts effect";
    advance(GameLayer::kAnswerGlow + 0.1);
    EXPECT_FALSE(home->getGlow()->isVisible());
    EXPECT_TRUE(home->getBackground()->isFrameDisplayed(frames->getSpriteFrameByName("back_main")));
    EXPECT_EQ(home->getBackground()->getScale(), 1.0f);
}

TEST_F(HomeTest, ANewBubbleComesUntilFiveWaitAndNotUnderTheSettingsDialog) {
    struct Case {
        int waiting;
        bool dialogUp;
        int waitingAfter;
        size_t bubblesAdded;
    };
    // Four waiting leaves room for a fifth; five is the limit, so nothing is added. With the
    // dialog up, two waiting stay two although there is room.
    const Case cases[] = {{0, false, 1, 1}, {4, false, 5, 1}, {5, false, 5, 0}, {2, true, 2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.waiting);
        // Entry creates a bubble for each one stored. Entering with none and setting the count
        // afterwards means that the bubbles found later come from makeBubble alone, even where
        // four are said to be waiting.
        settings->setTmpNumOfBubbles(0);
        GameLayer* home = enterHomeAfterTutorial();
        settings->setTmpNumOfBubbles(c.waiting);
        if (c.dialogUp) {
            home->getMenuDialog()->showDialog();
            advance(GameMenuDialog::kZoomTime + 0.1);
        }
        home->makeBubble();
        EXPECT_EQ(settings->getTmpNumOfBubbles(), c.waitingAfter);
        // A new bubble's timer stays off until it has popped in, so the check waits for that.
        advance(BubbleSprite::kAppear + 0.1);
        const auto added = childrenOf<BubbleSprite>(home, 9);
        ASSERT_EQ(added.size(), c.bubblesAdded);
        if (!added.empty()) {
            EXPECT_TRUE(added[0]->isTimerRunning()) << "started once it has popped in";
        }
    }
}

TEST_F(HomeTest, BubblesAreDrawnXThenYBothEndsIncludedAndAtMostFiveWait) {
    settings->setTmpNumOfBubbles(7);
    finishTutorials();
    const uint32_t seed = 4242;
    // Dropping the shared Util makes the next use build its generator anew, from the seed fixed on
    // the next line. Both must happen before the scene is entered, because the bubbles are placed
    // during entry.
    Util::end();
    sys::test::fixSeed(seed);
    GameLayer* home = enterHome();
    const auto bubbles = childrenOf<BubbleSprite>(home, 9);
    ASSERT_EQ(bubbles.size(), 5u) << "the stored count is capped";
    // The same draws: each bubble draws its drift (four draws), then the home screen its place,
    // half a bubble (72 x 72) inside the window.
    Util::end();
    sys::test::fixSeed(seed);
    Util* util = Util::sharedUtil();
    for (BubbleSprite* bubble : bubbles) {
        for (int drift = 0; drift < 4; ++drift) {
            // The values are thrown away; the calls just move the generator past the bubble's own
            // draws. A change in the number or order of draws in a bubble would shift the places
            // expected below.
            util->getRandInt(0, 1);
        }
        // Half of 72 is 36, so x runs from 36 to 284 and y from 36 to 444. The two draws are
        // separate statements because C++ leaves the order in which call arguments are evaluated
        // open, and x has to be drawn first.
        const int x = util->getRandInt(36, 320 - 36);
        const int y = util->getRandInt(36, 480 - 36);
        EXPECT_EQ(bubble->getPosition(), engine::Vec2(x, y));
    }
}

TEST_F(HomeTest, TheTimerGroupStopsAndStartsTogetherOnlyOnceTheTutorialIsDone) {
    GameLayer* tutorial = enterHome();
    // During the tutorial the stop is ignored and the stopped flag stays false.
    tutorial->stopAllTimer();
    EXPECT_FALSE(tutorial->isTimerStopped()) << "so the foreground refresh still runs";
    EXPECT_FALSE(tutorial->getFeel()->isTimerRunning()) << "not started in the tutorial";

    GameLayer* home = enterHomeAfterTutorial();
    // Gives the group a bubble, to show that the timers of bubbles on the screen stop and start
    // along with the four widgets.
    home->makeBubble();
    home->stopAllTimer();
    EXPECT_TRUE(home->isTimerStopped());
    BubbleSprite* bubble = childrenOf<BubbleSprite>(home, 9)[0];
    EXPECT_EQ(timersRunning(home), std::vector<bool>(4, false));
    EXPECT_FALSE(bubble->isTimerRunning());
    home->startAllTimer();
    EXPECT_FALSE(home->isTimerStopped());
    EXPECT_EQ(timersRunning(home), std::vector<bool>(4, true));
    EXPECT_TRUE(bubble->isTimerRunning());
    // The dialog uses the same group: opening it stops the timers and closing it starts them.
    home->showSNSDialog();
    EXPECT_TRUE(home->isTimerStopped());
    home->closeSNSDialog();
    EXPECT_FALSE(home->isTimerStopped());
}

TEST_F(HomeTest, TheSettingsDialogHidesAnIdleLineAtOnce) {
    GameLayer* home = enterHomeAfterTutorial();
    FukidashiQuesSprite* idle = home->getIdleBalloon();
    // Turns until one is a line (a pose keeps the balloon clear).
    for (int turn = 0; turn < 30 && idle->getOpacity() == 0; ++turn) {
        // 31.5 s is enough for one idle turn. Whether it brings a line or a pose is left to
        // chance, so up to 30 turns are tried; after a pose another 4 s pass before the next try.
        advance(31.5);
        if (idle->getOpacity() == 0) {
            advance(4.0);
        }
    }
    ASSERT_GT(idle->getOpacity(), 0);
    ASSERT_TRUE(home->isIdleBalloonVisible());
    home->showSNSDialog();
    // Checked without stepping a frame, so the line must vanish in the call itself and not through
    // a fade. The 10 s below show that nothing still pending brings it back.
    EXPECT_FALSE(home->isIdleBalloonVisible());
    advance(10.0);
    EXPECT_FALSE(home->isIdleBalloonVisible());
    home->closeSNSDialog();
    EXPECT_TRUE(idle->isTimerRunning()) << "counting from 0 again";
    EXPECT_EQ(idle->getIdleTicks(), 0);
}

TEST_F(HomeTest, EveryEntryBeforeTheTutorialIsDoneStartsWithThirtyTouchesAndAnEmptyGauge) {
    // Leaving halfway does not mark the tutorial as done, so the second round has to reset the
    // same values again.
    for (int entry = 0; entry < 2; ++entry) {
        SCOPED_TRACE(entry);
        // Touches, gauge and release flag are all given values that differ from the expected
        // start, so that a reset left out would show.
        settings->setLeftTouches(4);
        settings->setTmpCurrExp(55.0);
        FileController::setWant(settings->getStoryLevel(), 1);
        GameLayer* home = enterHome();
        EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("NumTouchKey"), 30);
        EXPECT_EQ(settings->getTmpCurrExp(), 0.0);
        EXPECT_EQ(FileController::getWant(settings->getStoryLevel()), 0);
        // Touches reach the figure through an event listener, and none is registered for it yet;
        // tutorialTouchStart adds it.
        EXPECT_TRUE(home->getEventDispatcher()->getListenersForTarget(home->getHuman()).empty())
            << "no strokes until the stroking exercise";
        ASSERT_NE(home->getTutorialDialog(), nullptr);
        EXPECT_EQ(home->getTutorialDialog()->getLocalZOrder(), 20);
        EXPECT_EQ(home->getTutorialDialog()->getKind(), 0);
        EXPECT_TRUE(home->getTutorialDialog()->isVisible()) << "shown once the scene has entered";
        EXPECT_FALSE(home->getIdleBalloon()->isTimerRunning());
        // Goes on to the work screen so that the next round enters the home screen from another
        // scene.
        home->changeNextScene(GameLayer::kWork);
        advance(2.1);
        finishTransition();
    }
}

TEST_F(HomeTest, TheTutorialPointsAtWhatEachPageExplains) {
    struct Page {
        int page;
        int kind; // -1: no rectangle
        engine::Vec2 at;
    };
    // Every rectangle of the test's sheet is 120 x 80.
    const Page pages[] = {
        {1, -1, {}},
        {2, 1, {320 * 0.54f - 10, 440}},
        {3, 7, {160, 480 * 0.79f}},
        {6, 7, {160, 480 * 0.79f}},
        {7, 2, {260, 440}},
        {9, 2, {260, 440}},
        {10, 0, {60, 440}},
        {14, 0, {60, 440}},
        {15, -1, {}},
        {25, 8, {260, 90}},
    };
    GameLayer* home = enterHome();
    for (const Page& p : pages) {
        SCOPED_TRACE(p.page);
        home->setTutorialSprite(p.page);
        // The cast gives null both for a missing child and for one of another type, so the null
        // check covers the pages without a rectangle.
        auto* rect = dynamic_cast<TutorialRectSprite*>(home->getChildByTag(GameLayer::kTutorialRectTag));
        if (p.kind < 0) {
            // Page 15 follows page 14, which has a rectangle, so this also shows that moving on
            // removes the one before.
            EXPECT_EQ(rect, nullptr) << "the last page's rectangle is gone";
            continue;
        }
        ASSERT_NE(rect, nullptr);
        EXPECT_EQ(rect->getKind(), p.kind);
        EXPECT_EQ(rect->getPosition(), p.at);
        EXPECT_EQ(rect->getLocalZOrder(), 19);
        EXPECT_TRUE(rect->isAnimating()) << "pulsing";
    }
    EXPECT_EQ(home->getTutorialDialog()->getPosition(), engine::Vec2(160, 240)) << "page 25 centres the dialog";
    // Called while page 25's rectangle is still up. The end has to remove it, store that the
    // tutorial is done and start the timers that entry left off.
    home->tutorialDone();
    EXPECT_EQ(home->getChildByTag(GameLayer::kTutorialRectTag), nullptr);
    EXPECT_TRUE(settings->isTutorialMainDone());
    EXPECT_TRUE(home->getBubbleTime()->isTimerRunning());
}

TEST_F(HomeTest, TheHandShowsWhereToStrokeUntilTheGaugeHasFilled) {
    GameLayer* home = enterHome();
    // Looks the hand up afresh on each call. It is removed and added again during the exercise, so
    // a pointer kept from before could refer to a deleted node.
    const auto hand = [home] { return dynamic_cast<TutorialHandSprite*>(home->getChildByTag(GameLayer::kTutorialHandTag)); };
    // Opens the exercise: the figure gets its one touch listener and the hand appears, at 480 *
    // 0.81 = 388.8.
    home->tutorialTouchStart();
    EXPECT_EQ(home->getEventDispatcher()->getListenersForTarget(home->getHuman()).size(), 1u);
    ASSERT_NE(hand(), nullptr);
    EXPECT_EQ(hand()->getPosition(), engine::Vec2(160, 480 * 0.81f));
    EXPECT_EQ(hand()->getScale(), 0.5f);
    home->humanTouchBegin();
    EXPECT_EQ(hand(), nullptr);
    home->humanTouchEnd();
    EXPECT_NE(hand(), nullptr) << "back after the finger is up";
    // Opening and closing the dialog in the middle of the exercise must not keep it from ending
    // properly.
    home->showSNSDialog();
    home->closeSNSDialog();
    // In play this call comes from the gauge when it first fills on level 0. It tells the dialog,
    // removes the hand and keeps later finger lifts from bringing it back.
    home->tutorialTouchDone();
    EXPECT_TRUE(home->getTutorialDialog()->isStrokeDone());
    EXPECT_EQ(hand(), nullptr);
    home->humanTouchEnd();
    EXPECT_EQ(hand(), nullptr) << "the exercise is over";
}

TEST_F(HomeTest, AFailedBubbleExerciseReopensTheTutorialOnItsRetryLines) {
    GameLayer* home = enterHome();
    TutorialDialog* dialog = home->getTutorialDialog();
    // The dialog is paused while the player does the exercise; the restart below has to make it
    // visible again.
    dialog->pauseDialog();
    home->tutorialBubbleStart();
    advance(BubbleSprite::kAppear + 0.1);
    // The access by at() throws if no bubble was made, where an index would read past the end.
    BubbleSprite* bubble = childrenOf<BubbleSprite>(home, 9).at(0);
    EXPECT_TRUE(bubble->isDrifting());
    EXPECT_FALSE(bubble->isTimerRunning()) << "the tutorial bubble does not age";
    EXPECT_EQ(settings->getTmpNumOfBubbles(), 0) << "the tutorial bubble is not counted";
    home->tutorialBubbleRestart(1);
    EXPECT_TRUE(dialog->isRetryMode());
    EXPECT_EQ(dialog->getRetryLine(), 1) << "from line 0, now on display";
    EXPECT_EQ(dialog->getRetryReason(), 1);
    EXPECT_TRUE(dialog->isVisible());
    // A new attempt ends retry mode, so the dialog is back in its normal course whatever happened
    // before.
    home->tutorialBubbleStart();
    EXPECT_FALSE(dialog->isRetryMode());
}

TEST_F(HomeTest, EndWritesTheTickValuesBackAndAddsNoPlayTime) {
    GameLayer* home = enterHomeAfterTutorial();
    const double playTime = settings->getPlayTime();
    // Four running values are changed in the settings alone. They reach the save file and the user
    // defaults through end().
    settings->setTmpMaxTap(42);
    settings->setTmpNumOfCoins(1234);
    settings->setTmpCurrExp(17.0);
    settings->setTmpBubbleTime(129);
    // Thirty seconds with the timers running take the bubble countdown from 129 to 99, while the
    // play time must stay as it was on entry.
    advance(30.0);
    home->end();
    EXPECT_TRUE(home->isLeaving());
    EXPECT_EQ(settings->getPlayTime(), playTime);
    engine::ValueMap save = readSaveFile();
    EXPECT_EQ(save["maxTap"].asInt(), 42);
    EXPECT_EQ(save["NumOfCoins"].asInt(), 1234);
    // The gauge's value is saved under a key with the story level in three digits, here level 0.
    EXPECT_EQ(save["exp000"].asDouble(), 17.0);
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("BubbleTimeKey"), 99);
    EXPECT_FALSE(audio()->isEffectPreloaded("main_001.mp3")) << "the home voices released";
    EXPECT_TRUE(home->getFeel()->isEnded());
    // After the end a stroke is ignored, so the total stays at the 42 that was saved.
    home->humanTapped(engine::Vec2(160, 370), 1);
    EXPECT_EQ(settings->getTmpMaxTap(), 42u) << "no strokes after the end";
}

TEST_F(HomeTest, AShareSendsTheScreenshotOnceItIsWritten) {
    GameLayer* home = enterHomeAfterTutorial();
    home->twitterTapped();
    // The tap alone does not send anything yet: a frame has to pass for the screenshot to be drawn
    // and written, and the host is called with its path after that.
    advance(1.0 / 60.0);
    ASSERT_EQ(hostCallCount("showTwitterJni"), 1);
    const host::HostCall call = activity.callsTo("showTwitterJni")[0];
    EXPECT_EQ(call.args[0], host::HostValue(writable + GameLayer::kShareFile));
    EXPECT_EQ(call.args[1], host::HostValue(Util::sharedUtil()->getSNSWords()));
    EXPECT_TRUE(std::filesystem::exists(writable + GameLayer::kShareFile));
    // The menu and the figure must be visible again after the picture, the figure at full opacity,
    // and the temporary snapshot node must be gone.
    EXPECT_TRUE(home->getSlideMenu()->isVisible()) << "the chrome is back";
    EXPECT_TRUE(home->getHuman()->isVisible());
    EXPECT_EQ(home->getHuman()->getOpacity(), 255);
    EXPECT_EQ(home->getChildByTag(GameLayer::kSnapshotTag), nullptr);

    home->lineTapped();
    EXPECT_EQ(hostCallCount("showLineJni"), 1);
}

TEST_F(HomeTest, AScreenshotThatCannotBeWrittenSharesNothing) {
    // A directory under the screenshot's own name makes the write fail, since a file cannot be
    // created where a directory of that name exists.
    std::filesystem::create_directories(writable + GameLayer::kShareFile);
    GameLayer* home = enterHomeAfterTutorial();
    home->facebookTapped();
    // Several frames pass, more than the one a successful share needs, so a count of 0 means that
    // the share was dropped and not just late.
    advance(0.1);
    EXPECT_EQ(hostCallCount("showFacebookJni"), 0);
}

} // namespace
