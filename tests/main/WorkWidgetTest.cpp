// The work scene's widgets on a stand-in scene: the running dogs (their runs, their catches and
// their draws), the running heroine, the fever button and the result dialog.

#include "WorkSceneFixture.h"

#include "core/GameSettings.h"
#include "core/NumberLabel.h"
#include "core/Util.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/SpriteFrameCache.h"
#include "main/TimerNumberSprite.h"
#include "main/TimerSprite.h"
#include "main/WorkRareSprite.h"
#include "main/WorkVodSprite.h"

#include <filesystem>

namespace {

// The design size in points. Runs end beyond 0 or kW, and the open dialog is centred at (160,
// 240).
constexpr float kW = 320;
constexpr float kH = 480;

// Compares with the frame cached under that name, so the sheets must be loaded first; runFakeWork
// sees to that in SetUp.
bool showsFrame(const engine::Sprite* sprite, const std::string& frame) {
    return sprite->isFrameDisplayed(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame));
}

class WorkWidgetTest : public WorkSceneFixture {
protected:
    void SetUp() override {
        WorkSceneFixture::SetUp();
        work = runFakeWork();
    }
    // The dog joins the layer without a run. Each test starts one itself, so it can choose the
    // direction and time or prepare the draws.
    CatSprite* addDog(int kind) {
        CatSprite* dog = CatSprite::create(kind);
        work->addChild(dog, CatSprite::kBaseZ);
        return dog;
    }
    // Counts only the dogs among the layer's children, whatever other widgets are there. Tests ask
    // this to learn whether a dog has removed itself, since its pointer may no longer be valid by
    // then.
    size_t dogCount() const {
        size_t n = 0;
        for (engine::Node* child : work->getChildren()) {
            n += dynamic_cast<CatSprite*>(child) != nullptr;
        }
        return n;
    }
    // Half the dog's width on screen: where it waits off an edge.
    static float offEdge() { return kDogWidth * CatSprite::kScale; }

    FakeWork* work = nullptr;
};

// Crossing and leaving are separate moments. In both cases the dog stays d × d seconds: with d = 5
// it reaches the far edge at 5 s, is still a child at 24.9 s and is gone by 25.1 s. Direction 0
// runs from the left, 1 from the right.
TEST_F(WorkWidgetTest, AStraightRunCrossesInItsTimeButItsAnimationKeepsTheDogFor) {
    struct Case {
        float d;
        int direction;
        float stays;
    };
    for (const Case& c : {Case{2, 0, 4}, Case{5, 1, 25}}) {
        SCOPED_TRACE(c.d);
        CatSprite* dog = addDog(3);
        dog->startFeverTime(c.d, 200, c.direction);
        const bool fromLeft = c.direction == 0;
        EXPECT_EQ(dog->getPattern(), fromLeft ? CatSprite::kFromLeft : CatSprite::kFromRight);
        EXPECT_EQ(dog->isFlippedX(), fromLeft) << "facing the way it runs";
        EXPECT_EQ(dog->getPosition(), engine::Vec2(fromLeft ? -offEdge() : kW + offEdge(), 200));
        advance(c.d);
        EXPECT_EQ(dog->getPosition(), engine::Vec2(fromLeft ? kW + offEdge() : -offEdge(), 200));
        advance(c.stays - c.d - 0.1);
        EXPECT_EQ(dogCount(), 1u) << "off-screen, still animating";
        advance(0.2);
        EXPECT_EQ(dogCount(), 0u);
    }
}

// The whole run lasts 1 s to the stop, 1 to 3 s standing and 4 s onwards. The stop is at 0.2 × 320
// = 64 from the left edge for both directions, so a dog from the right covers most of the width in
// its first second.
TEST_F(WorkWidgetTest, AStoppingDogStandsAtItsPartOfTheWidthFromTheLeftWhicheverSideItCameFrom) {
    for (bool fromLeft : {true, false}) {
        SCOPED_TRACE(fromLeft);
        CatSprite* dog = addDog(2);
        // Rewinding before the start makes the standing time the first draw; rewinding again after
        // it lets the test draw the same number.
        reseed();
        // Run time 5 s: 0.2 of it to the stop, 0.8 on.
        if (fromLeft) {
            dog->startFromLeftWaitHalf(200, 0.2f, 0.8f);
        } else {
            dog->startFromRightWaitHalf(200, 0.2f, 0.8f);
        }
        reseed();
        const int stand = roll(1, 3);
        advance(1.0);
        EXPECT_FLOAT_EQ(dog->getPositionX(), 0.2f * kW);
        EXPECT_TRUE(showsFrame(dog, CatSprite::frameName(2, 3)));
        EXPECT_EQ(dog->isFlippedX(), fromLeft);
        advance(stand - 0.1);
        EXPECT_FLOAT_EQ(dog->getPositionX(), 0.2f * kW) << "standing";
        // Halfway through the rest of its run, on to the far edge.
        advance(0.1 + 2.0);
        const float edge = fromLeft ? kW + offEdge() : -offEdge();
        // Two of the remaining four seconds have passed, so the dog is at the midpoint between its
        // stop and the off-screen edge.
        EXPECT_NEAR(dog->getPositionX(), (0.2f * kW + edge) / 2, 0.01);
        // Stops one 60 Hz frame short of the end, so the two counts pin the removal to the last
        // frame.
        advance(2.0 - 1.0 / 60.0);
        EXPECT_EQ(dogCount(), 1u);
        advance(1.0 / 60.0);
        EXPECT_EQ(dogCount(), 0u) << "gone at the end of its run";
    }
}

// The draws must be replayed in the order the dog makes them, with the same ranges, as one extra
// or missing draw shifts all that follow. A higher lane is lower on the screen and further in
// front: lane 3 gives y = 240 − 60 = 180 and z = kBaseZ + 3.
TEST_F(WorkWidgetTest, AnOrdinaryRunDrawsLanePatternStopAndTimeInThatOrder) {
    for (int pattern = CatSprite::kFromLeft; pattern <= CatSprite::kFromRightWaitHalf; ++pattern) {
        SCOPED_TRACE(pattern);
        // The lane is drawn and dropped to reach the pattern, which is the second draw. The
        // pattern constants must lie in 0 to 3, or no seed can match.
        seedSoThat([pattern] {
            roll(0, 7);
            return roll(0, 3) == pattern;
        });
        CatSprite* dog = addDog(4);
        const int z = dog->startAction();
        reseed();
        const int lane = roll(0, 7);
        // The pattern is already known; this draw only keeps the sequence in step.
        roll(0, 3);
        // Drawn for straight runs too, although they make no stop; skipping it there would put the
        // run time out of step.
        const float part = roll(2, 8) / 10.0f;
        const bool straight = pattern == CatSprite::kFromLeft || pattern == CatSprite::kFromRight;
        // A straight run takes 2 to 5 s, a stopping one 3 to 5 s.
        const int d = roll(straight ? 2 : 3, 5);
        EXPECT_EQ(z, CatSprite::kBaseZ + lane);
        EXPECT_EQ(dog->getPattern(), pattern);
        EXPECT_EQ(dog->getRunTime(), d);
        EXPECT_EQ(dog->getPositionY(), 240 - 20 * lane);
        if (!straight) {
            // With part 0.4 and d = 5 the dog reaches its stop after 2 s, at x = 0.4 × 320 = 128.
            advance(part * d);
            EXPECT_NEAR(dog->getPositionX(), part * kW, 0.01) << "a stop at a tenth, not at the left edge";
        }
        dog->finishGame();
    }
}

// Kinds 3 and 13 are ordinary here, 14 and 15 rare: a rare dog shows a blinking arrow while it
// runs and no woof mark when caught. The woof mark's position is in the dog's own unscaled
// coordinates, near the right edge for a dog from the left and at the left edge for one from the
// right.
TEST_F(WorkWidgetTest, ACaughtDogStandsWoofsUnlessRareAndFadesAway) {
    struct Case {
        int kind;
        int direction;
        bool woofs;
    };
    for (const Case& c : {Case{3, 0, true}, Case{13, 1, true}, Case{14, 0, false}, Case{15, 1, false}}) {
        SCOPED_TRACE(c.kind);
        CatSprite* dog = addDog(c.kind);
        dog->setBounty(70);
        ASSERT_NE(dog->getRareArrow(), nullptr);
        EXPECT_EQ(dog->getRareArrow()->isVisible(), !c.woofs);
        EXPECT_EQ(dog->getRareArrow()->getNumberOfRunningActions(), c.woofs ? 0u : 1u) << "blinking";
        dog->startFeverTime(4, 200, c.direction);
        // Half of the 4 s run puts the dog in the middle of the screen, where a tap can reach it.
        advance(2.0);
        tapOn(dog);
        EXPECT_EQ(work->calls, (std::vector<std::string>{"catch " + std::to_string(c.kind) + " for 70"}));
        EXPECT_TRUE(dog->isCaught());
        EXPECT_TRUE(showsFrame(dog, CatSprite::frameName(c.kind, 3)));
        EXPECT_TRUE(dog->isFlippedX() || c.direction != 0) << "a dog from the left faces right";
        EXPECT_EQ(dog->getWoofMark()->isVisible(), c.woofs);
        EXPECT_EQ(dog->getWoofMark()->getPosition(), c.direction == 0
                                                         ? engine::Vec2(kDogWidth - 10, kDogHeight - 10)
                                                         : engine::Vec2(0, kDogHeight));
        EXPECT_EQ(dog->getRareArrow()->getNumberOfRunningActions(), 0u) << "the arrow stops";
        const engine::Vec2 caughtAt = dog->getPosition();
        tapOn(dog);
        EXPECT_EQ(work->calls.size(), 1u) << "caught once";
        // The caught dog holds its place for at least 1.1 s and is removed by 1.25 s, counted from
        // the catch.
        advance(1.1);
        EXPECT_EQ(dog->getPosition(), caughtAt);
        advance(0.15);
        EXPECT_EQ(dogCount(), 0u);
        // The next case compares the whole list of calls, so this catch must not remain in it.
        work->calls.clear();
    }
}

// The layer's own listener counts the touches that get past the dog. With scene graph priority the
// dog, drawn above its parent, is asked first, so a count of 0 means that it swallowed the tap.
TEST_F(WorkWidgetTest, AfterTheFeverATapIsClaimedByTheDogButCatchesNothing) {
    int below = 0;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&below](engine::Touch*, engine::Event*) {
        ++below;
        return true;
    };
    work->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, work);
    work->feverFinished = true;
    CatSprite* dog = addDog(5);
    dog->startFeverTime(4, 200, 0);
    advance(2.0);
    tapOn(dog);
    EXPECT_FALSE(dog->isCaught());
    EXPECT_TRUE(work->calls.empty());
    EXPECT_EQ(below, 0) << "the dog swallows the tap";
    EXPECT_GT(dog->getNumberOfRunningActions(), 0u) << "it runs on";
    // A tap away from the dog does reach the layer, which proves that the listener works and that
    // the 0 above was the dog's doing.
    tap(10, 10);
    EXPECT_EQ(below, 1);
}

// stopTimer must hold both the movement and the touch handling, and startTimer must resume the
// same run: x grows again from where it stood, as the dog came from the left.
TEST_F(WorkWidgetTest, APausedDogNeitherMovesNorTakesATap) {
    CatSprite* dog = addDog(1);
    dog->startFeverTime(4, 200, 0);
    advance(2.0);
    dog->stopTimer();
    const engine::Vec2 at = dog->getPosition();
    advance(1.0);
    EXPECT_EQ(dog->getPosition(), at);
    tapOn(dog);
    EXPECT_FALSE(dog->isCaught());
    dog->startTimer();
    advance(0.5);
    EXPECT_GT(dog->getPositionX(), at.x);
}

// She counts whole seconds and runs on the 11th tick. After 10.95 s the count is 10 and nothing
// runs; at 11.05 s the run is under way, and its 4 s are over at 15.05 s. Her frame is 300 wide,
// so at scale 0.25 she waits 75 points beyond an edge, at −75 or 395.
TEST_F(WorkWidgetTest, TheHeroineRunsElevenSecondsAfterStartingAndAcrossInFour) {
    WorkVodSprite* heroine = WorkVodSprite::create();
    ASSERT_NE(heroine, nullptr);
    heroine->setScale(0.25f);
    work->addChild(heroine);
    // Draws her direction in advance, then rewinds so that she draws the same one.
    reseed();
    const bool fromRight = roll(0, 1) == 1;
    reseed();
    heroine->startAnimation();
    const float off = 300 * 0.25f;
    advance(10.95);
    EXPECT_EQ(heroine->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(heroine->getSecondsCounted(), 10);
    advance(0.1);
    EXPECT_EQ(heroine->getNumberOfRunningActions(), 1u) << "the 11th tick";
    EXPECT_EQ(heroine->isLastRunFromRight(), fromRight);
    EXPECT_EQ(heroine->isFlippedX(), !fromRight);
    advance(4.0);
    EXPECT_EQ(heroine->getPosition(), engine::Vec2(fromRight ? -off : kW + off, 240));
    EXPECT_EQ(heroine->getNumberOfRunningActions(), 0u) << "waiting again";

    // The stopped flag is what keeps the later startAnimation from leading to a run; 12 s would
    // otherwise be enough to pass the 11th tick.
    heroine->setStopped(true);
    heroine->stopAnimation();
    EXPECT_EQ(heroine->getPositionX(), fromRight ? kW + off : -off) << "back where her last run began";
    heroine->startAnimation();
    advance(12.0);
    EXPECT_EQ(heroine->getNumberOfRunningActions(), 0u) << "stopped for the fever";
}

// The wait takes one tick more than its number: the first tick goes from 00:01 to 00:00, and only
// the second makes the button ready.
TEST_F(WorkWidgetTest, AFeverWaitOfOneSecondShowsZeroForASecondThenTheButtonIsReady) {
    GameSettings* settings = GameSettings::sharedSettings();
    // Set before the button is created, because its display shows the stored wait from the start.
    settings->setTmpFeverTime(1);
    WorkFeverSprite* button = WorkFeverSprite::create();
    ASSERT_NE(button, nullptr);
    button->setPosition(200, 300);
    work->addChild(button);
    EXPECT_EQ(shown(button->getWaitDisplay()), "00:01");
    advance(1.0);
    EXPECT_EQ(shown(button->getWaitDisplay()), "00:00");
    EXPECT_FALSE(button->isReady());
    advance(1.0);
    EXPECT_TRUE(button->isReady());
    EXPECT_EQ(settings->getTmpFeverTime(), 0);
    EXPECT_FALSE(button->getWaitDisplay()->isVisible());
    EXPECT_EQ(button->getTapCaption()->getOpacity(), 255);
    EXPECT_EQ(button->getTapCaption()->getNumberOfRunningActions(), 1u) << "blinking";

    work->menuShowing = true;
    // The button is ready by now, so only the open menu can be what holds the tap back.
    tapOn(button);
    EXPECT_TRUE(work->calls.empty()) << "not under the settings dialog";
    work->menuShowing = false;
    tapOn(button);
    EXPECT_EQ(work->calls, std::vector<std::string>{"start fever"});
}

// The display reads 30 minus the ticks: 00:06 at 24 s without blinking, 00:05 at 25 s with it,
// 00:00 at 30 s. The fever ends one tick later, when the button tells its owner, stores the full
// waiting period and shows its display steadily again.
TEST_F(WorkWidgetTest, TheFeverCountsDownItsThirtySecondsAndEndsOnThe31stTick) {
    GameSettings* settings = GameSettings::sharedSettings();
    settings->setTmpFeverTime(0);
    WorkFeverSprite* button = WorkFeverSprite::create();
    work->addChild(button);
    button->startFever();
    EXPECT_FALSE(button->isReady());
    EXPECT_EQ(shown(button->getWaitDisplay()), "00:30");
    advance(24.0);
    EXPECT_EQ(button->getWaitDisplay()->getNumberOfRunningActions(), 0u);
    advance(1.0);
    EXPECT_EQ(shown(button->getWaitDisplay()), "00:05");
    EXPECT_EQ(button->getWaitDisplay()->getNumberOfRunningActions(), 1u) << "the last seconds blink";
    advance(5.0);
    EXPECT_EQ(shown(button->getWaitDisplay()), "00:00");
    EXPECT_TRUE(work->calls.empty());
    advance(1.0);
    EXPECT_EQ(work->calls, std::vector<std::string>{"end fever"});
    EXPECT_EQ(settings->getTmpFeverTime(), GameSettings::kFeverPeriod);
    EXPECT_FALSE(button->isFeverCounting());
    EXPECT_TRUE(button->getWaitDisplay()->isVisible());
    EXPECT_EQ(button->getWaitDisplay()->getNumberOfRunningActions(), 0u);
}

// The five paused seconds are not made up for afterwards: two seconds after resuming, the wait is
// 100 − 2 = 98.
TEST_F(WorkWidgetTest, ThePausedButtonCountsNothing) {
    GameSettings* settings = GameSettings::sharedSettings();
    settings->setTmpFeverTime(100);
    WorkFeverSprite* button = WorkFeverSprite::create();
    work->addChild(button);
    button->stopTimerForSNS();
    advance(5.0);
    EXPECT_EQ(settings->getTmpFeverTime(), 100);
    button->startTimerForSNS();
    advance(2.0);
    EXPECT_EQ(settings->getTmpFeverTime(), 98);
}

class ResultDialogTest : public WorkWidgetTest {
protected:
    // The bonus has to be set before showDialog, which multiplies the sum by it and pays the total
    // at once.
    WorkResultDialog* addDialog(int bonus) {
        WorkResultDialog* dialog = WorkResultDialog::create();
        dialog->setBonus(bonus);
        work->addChild(dialog, 15);
        return dialog;
    }
};

// The sum already holds the doubled catches, 12 × 50 × 2 = 1200, and the dialog doubles it again
// to 2400. Both the coins held and the maximum grow by that total: 500 becomes 2900 and 700
// becomes 3100. Only the sum label groups its digits with a comma.
TEST_F(ResultDialogTest, TwelveCatchesOfFiftyInABonusVisitShowTheirSumTheBonusAndPayTwice) {
    GameSettings* settings = GameSettings::sharedSettings();
    settings->setTmpNumOfCoins(500);
    settings->setTmpMaxCoins(700);
    WorkResultDialog* dialog = addDialog(2);
    // Each catch was paid 50 × 2 into the sum.
    dialog->showDialog(12, 1200);
    EXPECT_EQ(textOf(dialog->getCatchLabel()), "12H");
    EXPECT_EQ(textOf(dialog->getSumLabel()), "1,200");
    EXPECT_EQ(textOf(dialog->getBonusLabel()), "2");
    EXPECT_EQ(textOf(dialog->getTotalLabel()), "1200x2=2400");
    EXPECT_EQ(settings->getTmpNumOfCoins(), 2900u);
    EXPECT_EQ(settings->getTmpMaxCoins(), 3100u);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->getPosition(), engine::Vec2(kW / 2, kH / 2));
    advance(0.25);
    EXPECT_FLOAT_EQ(dialog->getScale(), 1.0f);
}

// The cap applies twice: the doubled sum is cut to 999999999, and adding it to the 5 coins already
// held must not push the balance past the same limit.
TEST_F(ResultDialogTest, ATotalBeyondTheCapIsPaidAndPrintedCapped) {
    GameSettings* settings = GameSettings::sharedSettings();
    settings->setTmpNumOfCoins(5);
    WorkResultDialog* dialog = addDialog(2);
    dialog->showDialog(3, Util::kMaxNumber);
    EXPECT_EQ(textOf(dialog->getTotalLabel()), "999999999x2=999999999");
    EXPECT_EQ(settings->getTmpNumOfCoins(), Util::kMaxNumber);
}

// Equalling the best is no record: 12 against 12 leaves the score and hides the mark, while 12
// against 11 stores 12. The score is the catch count, not the coins. The same dialog serves both
// cases, so closing must also reset the mark.
TEST_F(ResultDialogTest, OnlyACountAboveTheBestIsANewRecord) {
    GameSettings* settings = GameSettings::sharedSettings();
    WorkResultDialog* dialog = addDialog(1);
    struct Case {
        int best;
        int count;
        bool record;
    };
    for (const Case& c : {Case{12, 12, false}, Case{11, 12, true}}) {
        SCOPED_TRACE(c.best);
        settings->setScore(c.best);
        dialog->showDialog(c.count, 100);
        EXPECT_EQ(dialog->getNewMark()->isVisible(), c.record);
        EXPECT_EQ(dialog->getNewMark()->getNumberOfRunningActions(), c.record ? 1u : 0u) << "jumping";
        EXPECT_EQ(settings->getScore(), c.record ? c.count : c.best);
        advance(0.25);
        dialog->closeDialog();
        advance(0.25);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_FALSE(dialog->getNewMark()->isVisible());
    }
}

TEST_F(ResultDialogTest, TheCloseButtonWaitsForTheOpeningAndAsksTheSceneOnce) {
    WorkResultDialog* dialog = addDialog(1);
    dialog->showDialog(1, 10);
    // The button's centre once the dialog has its full size: 160 − 150 + 285 = 295 and 240 − 175 +
    // 350 = 415. During the opening the scale differs, so the early attempt calls the handler
    // directly.
    const engine::Vec2 close(kW / 2 - 150 + 285, kH / 2 - 175 + 350);
    advance(0.05);
    dialog->backTapped(nullptr);
    EXPECT_TRUE(work->calls.empty()) << "still opening";
    advance(0.2);
    tap(close.x, close.y);
    // The second tap finds the close already requested and must not reach the owner again.
    tap(close.x, close.y);
    EXPECT_EQ(work->calls, std::vector<std::string>{"close result"});
    dialog->closeDialog();
    advance(0.25);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->getPosition(), engine::Vec2(-WorkResultDialog::kWidth, kH / 2));
    dialog->showDialog(2, 20);
    EXPECT_FALSE(dialog->isCloseRequested()) << "a new opening takes a close again";
}

// The words carry the catch count 7, not the 70 coins. The Twitter call gets the picture's path
// and the words, the Line call the words as its first argument.
TEST_F(ResultDialogTest, ASharePostsThePictureOfTheDialogWithTheCatchCount) {
    WorkResultDialog* dialog = addDialog(1);
    dialog->showDialog(7, 70);
    advance(0.25);
    dialog->twitterTapped(nullptr);
    // The picture is taken with a frame, so the host is called only after one more has run; the
    // Line share below needs no such wait.
    advance(1.0 / 60.0);
    // A fatal check, because the next line reads the first recorded call and would index an empty
    // list without one.
    ASSERT_EQ(hostCallCount("showTwitterJni"), 1);
    const host::HostCall call = activity.callsTo("showTwitterJni")[0];
    EXPECT_EQ(call.args[0], host::HostValue(writable + ScreenShare::kFileName));
    EXPECT_EQ(call.args[1], host::HostValue(Util::sharedUtil()->getSNSScoreWords(7)));
    EXPECT_TRUE(std::filesystem::exists(writable + ScreenShare::kFileName));
    dialog->lineTapped(nullptr);
    ASSERT_EQ(hostCallCount("showLineJni"), 1);
    EXPECT_EQ(activity.callsTo("showLineJni")[0].args[0], host::HostValue(Util::sharedUtil()->getSNSScoreWords(7)));
}

} // namespace
