// Question time: the floating bubbles (their drift and bounce, their life, a tap), the bubble
// countdown of the heads-up display, and the question dialog (its phrases, its bar, a pick and
// a close).

#include "HomeWidgetFixture.h"

#include "EngineHarness.h"
#include "core/FileController.h"
#include "core/GameSettings.h"
#include "core/Util.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Label.h"
#include "engine/MenuItemSprite.h"
#include "engine/ParticleSystem.h"
#include "engine/ProgressTimer.h"
#include "engine/UserDefault.h"
#include "main/BubbleSprite.h"
#include "main/BubbleTimeSprite.h"
#include "main/QuesDialog.h"
#include "main/TimerSprite.h"

#include <set>
#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

// Finds the middle of a node's content box in world coordinates. Going through convertToWorldSpace
// takes in the position, anchor and scale of the node and its parents, so a tap there hits a
// button nested in a moved dialog as well as a node placed directly on the screen.
engine::Vec2 worldCentre(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}

// Runs a fake home in place of the real home screen. The widgets call into it as they would into
// the home layer, and it records each call as text. takeCalls() hands the record over and empties
// it, so each expectation covers only what happened since the last one.
class QuestionTimeTest : public HomeWidgetFixture {
protected:
    // The base fixture is set up first, because the settings singleton and the fake home are used
    // on top of it.
    void SetUp() override {
        HomeWidgetFixture::SetUp();
        settings = GameSettings::sharedSettings();
        home = runFakeHome();
    }
    void tapOn(const engine::Node* node) {
        const engine::Vec2 at = worldCentre(node);
        tap(at.x, at.y);
    }
    GameSettings* settings = nullptr;
    FakeHome* home = nullptr;
};

// ---- Bubbles ----

class BubbleTest : public QuestionTimeTest {
protected:
    // Puts a bubble on the home screen and starts it one of two ways: startAnimation() for an
    // ordinary bubble that ages, startTutorialAnimation() for one that waits. The half second
    // afterwards lets the pop-in finish, so tests start from full scale with the bubble still
    // where it was put.
    BubbleSprite* bubbleAt(float x, float y, bool tutorial = false) {
        BubbleSprite* bubble = BubbleSprite::create();
        bubble->setPosition(x, y);
        home->addChild(bubble, 9);
        if (tutorial) {
            bubble->startTutorialAnimation();
        } else {
            bubble->startAnimation();
        }
        quarterSteps(0.5); // popped in
        return bubble;
    }
    // The bubbles on the home screen (a bubble that has gone is freed).
    size_t bubbles() const {
        // The children are counted by type instead of asking a stored pointer, since a bubble that
        // has faded out is freed and its pointer must not be used again.
        size_t n = 0;
        for (engine::Node* child : home->getChildren()) {
            n += dynamic_cast<BubbleSprite*>(child) != nullptr;
        }
        return n;
    }
    // A bubble that has popped in and stands still where it was put.
    BubbleSprite* stillBubbleAt(float x, float y) {
        // The steps are drawn at random on creation, so they are zeroed here to keep the bubble
        // under the fixed points that the tests tap.
        BubbleSprite* bubble = bubbleAt(x, y);
        bubble->setSteps(0, 0);
        return bubble;
    }
};

// A step that would pass an edge is mirrored back into the 320 x 480 window and its sign flips.
// From 319 with step 3 the sum is 322, two past the right edge, so the result is 318 and the step
// becomes -3. Landing exactly on an edge, as 317 + 3 = 320 does, keeps the position but flips the
// step too.
TEST_F(BubbleTest, EachAxisStepsByItsStepAndBouncesOffTheWindowsEdges) {
    BubbleSprite* bubble = stillBubbleAt(160, 240);
    struct Case {
        const char* why;
        bool vertical;
        int at;
        float step;
        int next;
        float stepAfter;
    };
    const Case cases[] = {
        {"inside", false, 100, 2, 102, 2},
        {"over the right edge", false, 319, 3, 318, -3},
        {"onto the right edge", false, 317, 3, 320, -3},
        {"over the left edge", false, 1, -3, 2, 3},
        {"onto the left edge", false, 3, -3, 0, 3},
        {"over the top", true, 479, 3, 478, -3},
        {"over the bottom", true, 2, -3, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Both steps are set again for each case, because the check below may have turned the sign
        // in the case before. The axis not under test gets 0.
        bubble->setSteps(c.vertical ? 0 : c.step, c.vertical ? c.step : 0);
        // checkX() and checkY() return the next position and also change the stored step, so the
        // step is read only after the call.
        EXPECT_EQ(c.vertical ? bubble->checkY(c.at) : bubble->checkX(c.at), c.next);
        EXPECT_EQ(c.vertical ? bubble->getStepY() : bubble->getStepX(), c.stepAfter);
    }
    // One frame of drift from a position between pixels.
    bubble->setPosition(100.9f, 200.2f);
    // The fraction is cut off before the step is added: 100.9 becomes 100 and then 102, and 200.2
    // becomes 200 and then 197. Rounding to the nearest pixel would give 103 on the x axis.
    bubble->setSteps(2, -3);
    engine::test::step();
    EXPECT_EQ(bubble->getPosition(), engine::Vec2(102, 197));
}

// Sixty bubbles give 120 draws for six possible values, so with even chances a missing value is
// practically ruled out. Zero must not turn up, as a bubble with a zero step would stand still on
// that axis.
TEST_F(BubbleTest, ItsStepsAreOneToThreeEitherWay) {
    std::set<float> steps;
    for (int n = 0; n < 60; ++n) {
        BubbleSprite* bubble = BubbleSprite::create();
        steps.insert(bubble->getStepX());
        steps.insert(bubble->getStepY());
        EXPECT_EQ(bubble->getLife(), BubbleSprite::kLife);
        EXPECT_TRUE(bubble->isTappable());
    }
    EXPECT_EQ(steps, (std::set<float>{-3, -2, -1, 1, 2, 3}));
}

// The life falls by one each second and reaches 0 after 60, but the bubble can still be tapped
// then. Only the next tick ends it.
TEST_F(BubbleTest, LeftAloneItGoesSixtyOneSecondsAfterPoppingInAndTakesOneFromTheCount) {
    settings->setTmpNumOfBubbles(3);
    BubbleSprite* bubble = stillBubbleAt(160, 240);
    EXPECT_EQ(bubble->getScale(), BubbleSprite::kScale);
    EXPECT_EQ(bubble->getOpacity(), 255);
    quarterSteps(60.0);
    EXPECT_TRUE(bubble->isTappable());
    EXPECT_EQ(bubble->getLife(), 0);
    quarterSteps(1.0);
    EXPECT_FALSE(bubble->isTappable()) << "the 61st second";
    // The count falls as soon as the fade starts, while the node is still on the screen. The later
    // check after the fade shows that removing the node does not lower the count a second time.
    EXPECT_EQ(settings->getTmpNumOfBubbles(), 2);
    EXPECT_EQ(bubbles(), 1u);
    quarterSteps(0.5);
    EXPECT_EQ(bubbles(), 0u) << "faded and gone";
    EXPECT_EQ(settings->getTmpNumOfBubbles(), 2);
}

TEST_F(BubbleTest, TheTutorialsBubbleDriftsAndWaitsForItsTap) {
    BubbleSprite* bubble = bubbleAt(160, 240, true);
    // The wait of 200 seconds is far beyond the 61 that end an ordinary bubble. Its life timer
    // never runs, so its life stays full while it goes on drifting.
    quarterSteps(200.0);
    EXPECT_TRUE(bubble->isTappable());
    EXPECT_TRUE(bubble->isDrifting());
    EXPECT_FALSE(bubble->isTimerRunning());
    EXPECT_EQ(bubble->getLife(), BubbleSprite::kLife);
}

// The same tap leads to a different call on the home screen depending on whether the main tutorial
// is done. Either way the count drops from 2 to 1 at the tap, not at the end of the fade.
TEST_F(BubbleTest, ATapOpensQuestionTimeOnceAndLowersTheCountOnce) {
    struct Case {
        bool tutorialDone;
        const char* call;
    };
    for (const Case& c : {Case{true, "bubble"}, Case{false, "tutorial bubble"}}) {
        SCOPED_TRACE(c.call);
        settings->setTutorialMain(c.tutorialDone);
        settings->setTmpNumOfBubbles(2);
        BubbleSprite* bubble = stillBubbleAt(160, 240);
        home->takeCalls();
        audio()->clearCalls();
        // This point lies off the bubble's centre on purpose, 10 to the right and 10 up, so the
        // hit area is tested and not just its middle.
        tap(170, 250);
        EXPECT_EQ(home->takeCalls(), Calls{c.call});
        EXPECT_EQ(settings->getTmpNumOfBubbles(), 1);
        EXPECT_EQ(soundCalls("stopAllEffects").size(), 1u) << "her voice stops";
        tap(170, 250);
        EXPECT_EQ(home->takeCalls(), Calls{}) << "fading";
        EXPECT_EQ(settings->getTmpNumOfBubbles(), 1);
        // With the count forced to 0, ending a bubble that is already fading must leave it at 0. A
        // second decrement would show here as -1.
        settings->setTmpNumOfBubbles(0);
        bubble->endAnimation();
        EXPECT_EQ(settings->getTmpNumOfBubbles(), 0) << "the count never goes below none, nor twice for one";
        // The fade is played out so that the first case's bubble is gone before the second case
        // puts its own on the same spot.
        quarterSteps(1.0);
    }
}

// While either balloon shows, the bubble takes the touch but does not act on it. Nothing behind it
// reacts, and the bubble stays tappable with the count unchanged.
TEST_F(BubbleTest, ATapWhileABalloonShowsIsHeldAndDoesNothing) {
    int below = 0;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // The expression counts the touch and claims it in one go, since the count is above 0 after
    // every increment.
    listener->onTouchBegan = [&below](engine::Touch*, engine::Event*) { return ++below > 0; };
    // The listener sits on the home node itself, behind its child the bubble, so it hears a touch
    // only when the bubble lets it through.
    home->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, home);
    settings->setTmpNumOfBubbles(1);
    BubbleSprite* bubble = stillBubbleAt(160, 240);
    // Each balloon flag is raised for just one tap and lowered again, so the two are tested
    // separately and the last tap in this test finds neither set.
    for (bool* balloon : {&home->answerBalloon, &home->idleBalloon}) {
        *balloon = true;
        tap(160, 240);
        *balloon = false;
    }
    EXPECT_EQ(below, 0) << "swallowed";
    EXPECT_EQ(home->takeCalls(), Calls{});
    EXPECT_TRUE(bubble->isTappable());
    EXPECT_EQ(settings->getTmpNumOfBubbles(), 1);
    // The counter has to move for a tap away from the bubble. Otherwise the zero above could
    // simply mean that the listener never works.
    tap(20, 20);
    EXPECT_EQ(below, 1) << "a tap beside it is not its own";
}

// stopTimer() halts the drift, the ageing and the taps together, and startTimer() resumes them
// without refilling the life. Once the fade has begun, startTimer() must not bring the bubble
// back.
TEST_F(BubbleTest, StoppedItNeitherMovesAgesNorTakesATapAndAFadingOneIsNotStartedAgain) {
    BubbleSprite* bubble = bubbleAt(160, 240);
    // The steps must not be zero here, or an unchanged position would prove nothing about the
    // stop.
    bubble->setSteps(2, 2);
    bubble->stopTimer();
    quarterSteps(100.0);
    EXPECT_EQ(bubble->getPosition(), engine::Vec2(160, 240));
    EXPECT_EQ(bubble->getLife(), BubbleSprite::kLife);
    tap(160, 240);
    EXPECT_EQ(home->takeCalls(), Calls{});
    bubble->startTimer();
    quarterSteps(1.0);
    EXPECT_EQ(bubble->getLife(), BubbleSprite::kLife - 1) << "it ages on from where it stopped";

    bubble->endAnimation();
    // The start comes after the end on purpose: this order would keep a fading bubble alive if
    // startTimer() did not respect the fade.
    bubble->startTimer();
    quarterSteps(1.0);
    EXPECT_EQ(bubbles(), 0u) << "it fades away all the same";
}

// ---- The bubble countdown ----

class BubbleCountdownTest : public QuestionTimeTest {
protected:
    // The wait is stored before the sprite is created, because the sprite shows the stored value
    // from the start, before any tick.
    BubbleTimeSprite* countdownFrom(int wait) {
        settings->setTmpBubbleTime(wait);
        BubbleTimeSprite* countdown = BubbleTimeSprite::create();
        home->addChild(countdown, 10);
        return countdown;
    }
    // Makes n frames of one full second, so a timer with a period of one second fires once per
    // frame.
    static void ticks(int n) { engine::test::step(n, 1.0f); }
};

// The stored setting holds the wait, and the sprite only displays it. Each tick takes one from the
// setting's current value, so a change made elsewhere is picked up on the next tick.
TEST_F(BubbleCountdownTest, ShowsTheStoredWaitUnderItsCaptionAndCountsItDownInMemory) {
    BubbleTimeSprite* countdown = countdownFrom(75);
    ASSERT_NE(countdown, nullptr);
    EXPECT_EQ(countdown->getScale(), 0.7f);
    EXPECT_EQ(shown(countdown->getCountdown()), "01:15");
    EXPECT_EQ(countdown->getCountdown()->getScale(), 0.4f);
    EXPECT_EQ(countdown->getCountdown()->getPosition(), engine::Vec2(120 * 0.2f, 120 * 0.5f));
    // These ticks pass before startTimer() and must leave the 75 alone. The next three then give
    // 72, shown as 01:12.
    ticks(3);
    EXPECT_EQ(settings->getTmpBubbleTime(), 75) << "not before its start";
    countdown->startTimer();
    ticks(3);
    EXPECT_EQ(shown(countdown->getCountdown()), "01:12");
    settings->setTmpBubbleTime(10); // a catch-up
    ticks(1);
    // The tick counts on from the 10 just stored, giving 9. A sprite that kept a private count
    // would show 71 seconds here.
    EXPECT_EQ(countdown->getSecondsLeft(), 9);
    EXPECT_EQ(shown(countdown->getCountdown()), "00:09");
}

// Reaching zero does not yet ask for a bubble; the following tick does. From 1, the first tick
// shows 00:00 and the second makes the call. A wait that is already negative, such as -50, asks on
// its first tick and for one bubble only, however far below zero it is.
TEST_F(BubbleCountdownTest, TheTickAfterZeroAsksForOneBubbleAndStartsOverAtAnHour) {
    for (int wait : {1, -50}) {
        SCOPED_TRACE(wait);
        BubbleTimeSprite* countdown = countdownFrom(wait);
        countdown->startTimer();
        if (wait == 1) {
            ticks(1);
            EXPECT_EQ(shown(countdown->getCountdown()), "00:00");
            EXPECT_EQ(home->takeCalls(), Calls{});
        }
        ticks(1);
        EXPECT_EQ(home->takeCalls(), Calls{"make bubble"});
        EXPECT_EQ(settings->getTmpBubbleTime(), GameSettings::kBubblePeriod);
        // A full period reads 60:00, as the minutes run past 59 instead of turning into an hour.
        EXPECT_EQ(shown(countdown->getCountdown()), "60:00");
        ticks(1);
        EXPECT_EQ(settings->getTmpBubbleTime(), GameSettings::kBubblePeriod - 1);
        EXPECT_EQ(home->takeCalls(), Calls{});
        // The sprite stays a child of the home screen, so it must be ended here. Left running, it
        // would count the next round's setting down as well.
        countdown->end();
    }
}

// The pulse comes on the tick after kPulseTicks quiet ones, so kPulseTicks is 15 and a full round
// is 16 ticks. The wait of 900 keeps the countdown well away from zero throughout.
TEST_F(BubbleCountdownTest, ItPulsesOnEverySixteenthTick) {
    BubbleTimeSprite* countdown = countdownFrom(900);
    countdown->startTimer();
    ticks(BubbleTimeSprite::kPulseTicks);
    EXPECT_EQ(countdown->getNumberOfRunningActions(), 0u);
    ticks(1);
    ASSERT_EQ(countdown->getNumberOfRunningActions(), 1u) << "the 16th tick";
    // After a quarter of a second the sprite is partly through its first swell, so its scale must
    // be above the resting one.
    engine::test::advanceExact(0.25);
    EXPECT_GT(countdown->getScale(), BubbleTimeSprite::kScale);
    engine::test::advanceExact(1.75);
    EXPECT_EQ(countdown->getScale(), BubbleTimeSprite::kScale) << "twice up and back in 2 s";
    ticks(BubbleTimeSprite::kPulseTicks);
    EXPECT_EQ(countdown->getNumberOfRunningActions(), 0u);
    ticks(1);
    EXPECT_EQ(countdown->getNumberOfRunningActions(), 1u);
}

// end() writes the sprite's own seconds left, unlike a tick, which starts from the stored value.
// After four ticks from 500 it shows 496, and that replaces the 3 stored in between. Ending is
// final: a later startTimer() has no effect.
TEST_F(BubbleCountdownTest, ItsEndWritesTheSecondsLeftBackAndItNeverStartsAgain) {
    BubbleTimeSprite* countdown = countdownFrom(500);
    countdown->startTimer();
    ticks(4);
    settings->setTmpBubbleTime(3);
    countdown->end();
    EXPECT_EQ(settings->getTmpBubbleTime(), 496) << "what it showed";
    countdown->startTimer();
    ticks(10);
    EXPECT_EQ(settings->getTmpBubbleTime(), 496);
    EXPECT_FALSE(countdown->isTimerRunning());
}

// ---- The question dialog ----

class QuesDialogTest : public QuestionTimeTest {
protected:
    // Parked, as the home screen holds it.
    QuesDialog* parkedDialog() {
        QuesDialog* dialog = QuesDialog::create();
        // One dialog width left of the screen edge, which is x = -300 for this dialog. Closing
        // returns it to the same place.
        dialog->setPosition(-dialog->getContentSize().width, 240);
        dialog->setVisible(false);
        home->addChild(dialog, 11);
        return dialog;
    }
    // Shown and zoomed in: the bar runs.
    QuesDialog* openDialog() {
        // The quarter second is the length of the zoom. Until it is over the dialog takes no touch
        // and the bar has not started, so tests that pick or close need it.
        QuesDialog* dialog = parkedDialog();
        dialog->showDialog();
        quarterSteps(0.25);
        return dialog;
    }
    // The close button, at the dialog's top right corner.
    void tapClose() { tap(160 - 150 + 285, 240 - 160 + 320); }
    // Must match the texts in the phrase file that the fixture writes. The second language puts
    // "en " in front of the same text.
    static std::string phraseText(int n) { return "phrase " + std::to_string(n); }
};

// The bar loses a thirtieth each second: 29/30, or about 96.7 percent, after one second and 0
// after thirty. At 0 the dialog still takes touches for one more second. The closing tick sends
// the tutorial's restart at once, and "back" follows when the zoom-out ends.
TEST_F(QuesDialogTest, TheBarRunsThirtyStepsFromFullAndTheThirtyFirstTickClosesIt) {
    for (bool tutorialDone : {true, false}) {
        SCOPED_TRACE(tutorialDone);
        settings->setTutorialMain(tutorialDone);
        QuesDialog* dialog = openDialog();
        EXPECT_EQ(dialog->getPosition(), engine::Vec2(160, 240));
        EXPECT_EQ(dialog->getScale(), 1.0f);
        EXPECT_EQ(dialog->getBarPercent(), 100.0f);
        // A midpoint at x = 0 with a change rate of (1, 0) makes the bar shrink sideways towards
        // its left end while its height stays the same.
        EXPECT_EQ(dialog->getBar()->getMidpoint(), engine::Vec2(0, 0));
        EXPECT_EQ(dialog->getBar()->getBarChangeRate(), engine::Vec2(1, 0));
        quarterSteps(1.0);
        EXPECT_FLOAT_EQ(dialog->getBarPercent(), 29.0f / 30.0f * 100.0f);
        quarterSteps(29.0);
        EXPECT_EQ(dialog->getBarPercent(), 0.0f);
        EXPECT_TRUE(dialog->hasTouch());
        EXPECT_EQ(home->takeCalls(), Calls{});
        quarterSteps(1.0);
        EXPECT_FALSE(dialog->hasTouch()) << "the 31st tick";
        EXPECT_EQ(home->takeCalls(), tutorialDone ? Calls{} : Calls{"restart 1"});
        quarterSteps(0.25);
        EXPECT_EQ(home->takeCalls(), Calls{"back"});
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->getPosition(), engine::Vec2(-300, 240));
        EXPECT_FALSE(dialog->isTimerRunning());
        EXPECT_FALSE(dialog->isClosing());
        // Running out of time must not count as a pick, so every word flag stays 0.
        EXPECT_EQ(FileController::getCompWordList(), std::vector<int>(71, 0)) << "nothing learned";
    }
}

// The test repeats the dialog's random draws from the same seed and compares the results, so it
// fixes the order and the number of draws too. Any extra draw in the dialog before or between
// these three would shift the sequence. Phrases 1 and 3 are marked as learned and must show white,
// the others green.
TEST_F(QuesDialogTest, ThreePhrasesAreDrawnInTurnAndLearnedOnesShowWhite) {
    FileController::setWord(1, 1);
    FileController::setWord(3, 1);
    const uint32_t seed = 2024;
    QuesDialog* dialog = parkedDialog();
    // Ending the singleton makes the next use start a new generator from the fixed seed. This is
    // done again before the replay, as the dialog has used up some of the numbers by then.
    Util::end();
    sys::test::fixSeed(seed);
    dialog->showDialog();
    // The same draws: a; b again until it differs; c from the rest in ascending order.
    Util::end();
    sys::test::fixSeed(seed);
    Util* util = Util::sharedUtil();
    const int a = util->getRandInt(0, 3);
    int b = util->getRandInt(0, 3);
    // A repeat is drawn again, not moved to the next number, so each repeat uses up one more draw.
    while (b == a) {
        b = util->getRandInt(0, 3);
    }
    // The two phrases left over stay in ascending order, since the last draw is an index into
    // them. With a = 2 and b = 0 the rest is {1, 3}, and a draw of 1 gives phrase 3.
    std::vector<int> rest;
    for (int i = 0; i <= 3; ++i) {
        if (i != a && i != b) {
            rest.push_back(i);
        }
    }
    const int c = rest[util->getRandInt(0, 1)];
    const int drawn[] = {a, b, c};
    for (int button = 0; button < 3; ++button) {
        SCOPED_TRACE(button);
        const int phrase = drawn[button];
        EXPECT_EQ(dialog->getPhrase(button), phrase);
        EXPECT_EQ(dialog->getLabel(button)->getString(), phraseText(phrase));
        const bool learned = phrase == 1 || phrase == 3;
        EXPECT_EQ(dialog->getLabel(button)->getColor(), learned ? engine::Color3B(255, 255, 255) : engine::Color3B(0, 255, 0));
    }
}

TEST_F(QuesDialogTest, AListOfThreeAlwaysOffersAllThreeAndTextsComeFromTheLanguagesFile) {
    // The argument is the highest phrase number, so 2 writes three phrases, numbered 0 to 2. With
    // three phrases and three buttons, every draw has to offer each of them once.
    writePhrases(2);
    GameSettings::sharedSettings()->setLanguageNumber(1);
    QuesDialog* dialog = parkedDialog();
    for (int draw = 0; draw < 20; ++draw) {
        // Redraws the three buttons without opening the dialog, so many draws fit into one test.
        dialog->updateLabel();
        std::set<int> offered;
        for (int button = 0; button < 3; ++button) {
            offered.insert(dialog->getPhrase(button));
            EXPECT_EQ(dialog->getLabel(button)->getString(), "en " + phraseText(dialog->getPhrase(button)));
        }
        EXPECT_EQ(offered, (std::set<int>{0, 1, 2}));
    }
}

TEST_F(QuesDialogTest, APickIsLearnedAtTheTapAndAnsweredAfterTheBlink) {
    struct Case {
        int button;
        float effectY; // int(0.36 h) and one button with its gap up or down
    };
    for (const Case& c : {Case{0, 115 + 74}, Case{1, 115}, Case{2, 115 - 74}}) {
        SCOPED_TRACE(c.button);
        QuesDialog* dialog = openDialog();
        const int phrase = dialog->getPhrase(c.button);
        // The word is reset because an earlier round may have drawn and stored the same phrase.
        // Only then does the 1 below prove that this tap stored it.
        FileController::setWord(phrase, 0);
        audio()->clearCalls();
        tapOn(dialog->getButton(c.button));
        EXPECT_EQ(FileController::getWord(phrase), 1) << "stored at the tap";
        EXPECT_EQ(soundCalls("playEffect"), std::vector<std::string>{"se_select.mp3"});
        EXPECT_FALSE(dialog->isTimerRunning());
        std::vector<engine::ParticleSystem*> effects;
        for (engine::Node* child : dialog->getChildren()) {
            if (auto* effect = dynamic_cast<engine::ParticleSystem*>(child)) {
                effects.push_back(effect);
                EXPECT_EQ(child->getLocalZOrder(), 10);
            }
        }
        ASSERT_EQ(effects.size(), 1u);
        // The effect sits at the dialog's middle, x = 150, level with the picked button. The
        // height is int(0.36 * 320) = 115, and 74 is added or taken away for the buttons above and
        // below the middle one.
        EXPECT_EQ(effects[0]->getPosition(), engine::Vec2(150, c.effectY));

        // Taps the next button along while the first one blinks. If this pick were taken, the
        // answer below would name another phrase or come twice.
        tapOn(dialog->getButton((c.button + 1) % 3));
        quarterSteps(1.0);
        EXPECT_EQ(home->takeCalls(), Calls{}) << "blinking; a second pick is not taken";
        quarterSteps(0.25);
        // Indexed by phrase number, not by button: phrase 2 is answered with ki02 whichever button
        // offered it.
        const std::string timelines[] = {"ki01", "ai00", "ki02", "sample_02"};
        EXPECT_EQ(home->takeCalls(),
                  Calls{"answer 0 answer " + std::to_string(phrase) + " " + timelines[phrase]});
        quarterSteps(0.25);
        EXPECT_EQ(home->takeCalls(), Calls{"back"});
        EXPECT_FALSE(dialog->isVisible());
        dialog->removeFromParent();
    }
}

// The tutorial is left unfinished so that the restart call shows when a close has been taken. The
// button sends "back" and "restart 0" at once, while the bar running out sends "restart 1" first
// and "back" only after the zoom.
TEST_F(QuesDialogTest, TheCloseButtonIsNotTakenWhileTheDialogOpensOrCloses) {
    settings->setTutorialMain(false);
    QuesDialog* dialog = parkedDialog();
    dialog->showDialog();
    // One frame is enough to be inside the zoom but not past it, which is when the close button
    // must be ignored.
    engine::test::step(); // zooming in
    tapClose();
    EXPECT_EQ(home->takeCalls(), Calls{});
    quarterSteps(0.25);
    EXPECT_TRUE(dialog->isTimerRunning()) << "open after all";
    tapClose();
    EXPECT_EQ(home->takeCalls(), (Calls{"back", "restart 0"}));
    EXPECT_FALSE(dialog->isTimerRunning());
    tapClose();
    EXPECT_EQ(home->takeCalls(), Calls{}) << "closing";
    quarterSteps(0.25);
    EXPECT_EQ(home->takeCalls(), Calls{"back"}) << "the close's own call, which changes nothing";
    // Forty seconds is longer than the 31 ticks of a full bar, so a timer still running in the
    // hidden dialog would have closed it again by now.
    quarterSteps(40.0);
    EXPECT_EQ(home->takeCalls(), Calls{}) << "no bar ticks on in the hidden dialog";
}

// With a highest number of 1 there are two phrases, with 0 just one. Unused buttons are hidden and
// hold a negative phrase. The single phrase needs its own handling, since drawing again until a
// second phrase differs would never finish.
TEST_F(QuesDialogTest, AShortListOffersThePhrasesThereAreAndHidesTheOtherButtons) {
    for (int maxCount : {1, 0}) {
        SCOPED_TRACE(maxCount);
        writePhrases(maxCount);
        QuesDialog* dialog = openDialog();
        std::set<int> offered;
        for (int button = 0; button < 3; ++button) {
            const bool used = button <= maxCount;
            EXPECT_EQ(dialog->getButton(button)->isVisible(), used);
            EXPECT_EQ(dialog->getPhrase(button) >= 0, used);
            if (used) {
                offered.insert(dialog->getPhrase(button));
            }
        }
        // The set drops duplicates, so its size also proves that no phrase is offered twice.
        EXPECT_EQ(static_cast<int>(offered.size()), maxCount + 1);
        tapOn(dialog->getButton(2));
        // Two seconds is longer than the 1.25 that a taken pick needs for its answer, so a late
        // call would show up here.
        quarterSteps(2.0);
        EXPECT_EQ(home->takeCalls(), Calls{}) << "a hidden button takes no tap";
        EXPECT_TRUE(dialog->isTimerRunning());
        dialog->end();
        dialog->removeFromParent();
    }
}

} // namespace
