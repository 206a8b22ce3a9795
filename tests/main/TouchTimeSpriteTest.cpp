// The touch counter (its countdown, its grants and its pulse) and the digit sprites it is made
// of: the two-digit number and the minutes-and-seconds display in both digit sets.

#include "HomeWidgetFixture.h"

#include "EngineHarness.h"
#include "core/GameSettings.h"
#include "engine/SpriteFrameCache.h"
#include "engine/UserDefault.h"
#include "main/NumberSprite.h"
#include "main/TimerNumberSprite.h"
#include "main/TimerSprite.h"
#include "main/TouchTimeSprite.h"

#include <string>

namespace {

// One frame per second: every one-second timer fires once a frame.
void ticks(int n) {
    engine::test::step(n, 1.0f);
}

// Compares with the frame the cache holds now, so the sheet with that name must be loaded when
// this is called.
bool showsFrame(const engine::Sprite* sprite, const std::string& frame) {
    return sprite->isFrameDisplayed(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame));
}

class DigitTest : public HomeWidgetFixture {};

TEST_F(DigitTest, ANumberShowsItsTensOnlyWhenTheyAreNotZeroAndCentresALoneDigit) {
    struct Case {
        int n;
        bool tensShown;
        int tens;
        int units;
        engine::Vec2 unitsAt;
    };
    const float w = kDigitWidth;
    // Two digits stand at 0 and w, and a lone one halfway between, at w / 2. One sprite goes
    // through the rows in this order, so 10 after 7 must bring the tens back and 0 after 10 must
    // hide them again.
    const Case cases[] = {
        {7, false, 0, 7, {w * 0.5f, 0}},
        {10, true, 1, 0, {w, 0}},
        {0, false, 0, 0, {w * 0.5f, 0}},
        {99, true, 9, 9, {w, 0}},
    };
    runPlainLayer();
    NumberSprite* number = NumberSprite::create();
    ASSERT_NE(number, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        number->setNumber(c.n);
        EXPECT_EQ(number->getTens()->isVisible(), c.tensShown);
        // The tens digit is set even while hidden: for 7 it is 0, not what the number before left
        // there.
        EXPECT_EQ(number->getTens()->getDigit(), c.tens);
        EXPECT_EQ(number->getUnits()->getDigit(), c.units);
        EXPECT_TRUE(showsFrame(number->getUnits(), TimerNumberSprite::frameName(c.units, false)));
        EXPECT_EQ(number->getUnits()->getPosition(), c.unitsAt);
        if (c.tensShown) {
            EXPECT_EQ(number->getTens()->getPosition(), engine::Vec2(0, 0));
        }
    }
}

TEST_F(DigitTest, MinutesAndSecondsShowTwoDigitsEachAndNothingBelowZero) {
    struct Case {
        int total;
        const char* text;
    };
    // Minutes are not carried into hours, so 3600 shows as 60:00; 61 splits into 1 and 1, and a
    // total below zero shows as zero.
    const Case totals[] = {{3600, "60:00"}, {59, "00:59"}, {-5, "00:00"}, {0, "00:00"}, {1200, "20:00"}, {61, "01:01"}};
    for (int white : {0, 1}) {
        TimerSprite* timer = TimerSprite::create(white);
        ASSERT_NE(timer, nullptr);
        for (const Case& c : totals) {
            SCOPED_TRACE(std::to_string(white) + " " + c.text);
            timer->setTimeNumber(c.total);
            EXPECT_EQ(shown(timer), c.text);
            const int units = timer->getSprite(TimerSprite::kSecondUnits)->getDigit();
            EXPECT_TRUE(showsFrame(timer->getSprite(TimerSprite::kSecondUnits),
                                   TimerNumberSprite::frameName(units, white != 0)));
        }
        // Here minutes and seconds are given apart and each is held at zero by itself: -3 minutes
        // become 00 and the 7 seconds stay.
        timer->setTimeNumber(-3, 7);
        EXPECT_EQ(shown(timer), "00:07") << "each part on its own";
        EXPECT_TRUE(showsFrame(timer->getSprite(TimerSprite::kColon), white ? "wnumber_com" : "number_com"));
    }
}

TEST_F(DigitTest, TheFiveSpritesSitAtWholeUnitsFromTheirNeighboursWidths) {
    // Odd widths, so that the halves and the truncation show.
    struct Set {
        int white;
        const char* digit;
        float digitWidth;
        const char* colon;
        float colonWidth;
        float x[5];
    };
    // The digits of a pair stand one digit width apart, for the minutes from 0 to 33 and for the
    // seconds from 84 to 117. The narrower second set moves every place after the first.
    const Set sets[] = {
        {0, "number_spr00", 33, "number_com", 15, {0, 33, 59, 84, 117}},
        {1, "wnumber_spr00", 27, "wnumber_com", 9, {0, 27, 50, 69, 96}},
    };
    for (const Set& s : sets) {
        SCOPED_TRACE(s.digit);
        // The frames must be in the cache before the timer is created, since the places are worked
        // out from their widths.
        addFrames({{s.digit, s.digitWidth, 40}, {s.colon, s.colonWidth, 40}});
        TimerSprite* timer = TimerSprite::create(s.white);
        ASSERT_NE(timer, nullptr);
        EXPECT_EQ(timer->getWhite(), s.white);
        for (int place = 0; place < TimerSprite::kPlaces; ++place) {
            TimerNumberSprite* sprite = timer->getSprite(static_cast<TimerSprite::Place>(place));
            EXPECT_EQ(sprite->getPosition(), engine::Vec2(s.x[place], 0)) << place;
            EXPECT_EQ(sprite->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
            EXPECT_EQ(sprite->getUnique(), s.white);
        }
    }
}

TEST_F(DigitTest, AMissingDigitFrameLeavesTheSpriteAsItWas) {
    TimerNumberSprite* digit = TimerNumberSprite::create("number_spr04");
    ASSERT_NE(digit, nullptr);
    // There is no single digit 12 and so no frame for it; the sprite keeps showing the 4.
    digit->updateLabel(12);
    EXPECT_TRUE(showsFrame(digit, "number_spr04"));
    EXPECT_EQ(TimerNumberSprite::create("number_spr42"), nullptr);
    // Emptying the cache comes last because the checks above need its frames. Both composite
    // sprites then refuse to be created instead of coming up without digits.
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    EXPECT_EQ(NumberSprite::create(), nullptr);
    EXPECT_EQ(TimerSprite::create(0), nullptr);
}

class CounterTest : public HomeWidgetFixture {
protected:
    void SetUp() override {
        HomeWidgetFixture::SetUp();
        settings = GameSettings::sharedSettings();
    }
    // The settings are filled first because the counter reads its touches and its wait from them
    // as it is created. It is put into a running layer so that the steps reach its timers.
    TouchTimeSprite* counterOf(int touches, int wait) {
        settings->setLeftTouches(touches);
        settings->setTmpTouchTime(wait);
        engine::Layer* layer = runPlainLayer();
        TouchTimeSprite* counter = TouchTimeSprite::create();
        layer->addChild(counter);
        return counter;
    }
    int count(const TouchTimeSprite* counter) const {
        const NumberSprite* n = counter->getCount();
        // Hidden tens count as zero, so the result is the number a player sees.
        return (n->getTens()->isVisible() ? n->getTens()->getDigit() * 10 : 0) + n->getUnits()->getDigit();
    }
    GameSettings* settings = nullptr;
};

TEST_F(CounterTest, ShowsTheStoredTouchesAndTheWaitAndWaitsForItsStart) {
    TouchTimeSprite* counter = counterOf(17, 75);
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(count(counter), 17);
    EXPECT_EQ(shown(counter->getCountdown()), "01:15");
    EXPECT_EQ(counter->getScale(), TouchTimeSprite::kScale);
    // 140 * 0.4 is 56, so the number sits at (60, 56).
    EXPECT_EQ(counter->getCount()->getPosition(), engine::Vec2(4 + 140 * 0.4f, 140 * 0.4f));
    EXPECT_EQ(counter->getCount()->getScale(), 0.7f);
    const engine::Node* plate = counter->getCountdown()->getParent();
    // The plate goes to (84, -15), and the countdown inside it to (24, 20) in the plate's own
    // space.
    EXPECT_EQ(plate->getPosition(), engine::Vec2(140 * 0.6f, -(40 * 0.5f - 5)));
    EXPECT_EQ(plate->getScale(), 1.2f);
    EXPECT_EQ(counter->getCountdown()->getPosition(), engine::Vec2(120 * 0.2f, 40 * 0.5f));
    // Five seconds pass without a call to startTimer, and the wait must still be 75 after them.
    ticks(5);
    EXPECT_FALSE(counter->isTimerRunning());
    EXPECT_EQ(settings->getTmpTouchTime(), 75) << "not counting yet";
}

TEST_F(CounterTest, ATouchComesOnTheTickAfterZeroSoEveryTwelveHundredAndOneTicks) {
    TouchTimeSprite* counter = counterOf(4, GameSettings::kTouchPeriod);
    counter->startTimer();
    // 1200 ticks bring the wait down to 0 without a grant. The tick after that gives the touch and
    // sets the wait back to 1200, so a full round takes 1201.
    ticks(GameSettings::kTouchPeriod);
    EXPECT_EQ(shown(counter->getCountdown()), "00:00");
    EXPECT_EQ(settings->getTmpTouchTime(), 0);
    EXPECT_EQ(settings->getLeftTouches(), 4);
    ticks(1);
    // Read from the store itself, so a grant kept only in memory would fail here.
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("NumTouchKey"), 5) << "stored";
    EXPECT_EQ(count(counter), 5);
    EXPECT_EQ(shown(counter->getCountdown()), "20:00");
    EXPECT_EQ(settings->getTmpTouchTime(), GameSettings::kTouchPeriod);
    ticks(GameSettings::kTouchPeriod + 1);
    EXPECT_EQ(settings->getLeftTouches(), 6);
}

TEST_F(CounterTest, AtNinetyNineAGrantStillBlinksAndLeavesNinetyNine) {
    // A wait of 0 makes the very first tick the one that grants.
    TouchTimeSprite* counter = counterOf(GameSettings::kMaxTouches, 0);
    counter->startTimer();
    ticks(1);
    EXPECT_EQ(settings->getLeftTouches(), GameSettings::kMaxTouches);
    EXPECT_EQ(count(counter), 99);
    EXPECT_EQ(settings->getTmpTouchTime(), GameSettings::kTouchPeriod);
    ASSERT_EQ(counter->getCount()->getNumberOfRunningActions(), 1u) << "the blink";
    int hiddenFrames = 0;
    // The 64 equal steps add up to the blink's whole second, and the number must be hidden in more
    // than 20 of them.
    for (int frame = 0; frame < 64; ++frame) { // 1 s
        engine::test::step(1, engine::test::kBinaryFrame);
        hiddenFrames += !counter->getCount()->isVisible();
    }
    EXPECT_GT(hiddenFrames, 20);
    // One step past the end, so that the blink has finished and left the number visible and fully
    // opaque.
    engine::test::step(1, engine::test::kBinaryFrame);
    EXPECT_TRUE(counter->getCount()->isVisible());
    EXPECT_EQ(counter->getCount()->getOpacity(), 255);
}

TEST_F(CounterTest, EachTickReadsTheWaitKeptInMemorySoACatchUpShowsAtOnce) {
    TouchTimeSprite* counter = counterOf(3, 900);
    counter->startTimer();
    ticks(2);
    EXPECT_EQ(shown(counter->getCountdown()), "14:58");
    // The counter keeps no countdown of its own between ticks: it takes 10 from the settings and
    // shows 9 one tick later, instead of going on from 898.
    settings->setTmpTouchTime(10);
    ticks(1);
    EXPECT_EQ(shown(counter->getCountdown()), "00:09");
    EXPECT_EQ(counter->getSecondsLeft(), 9);
}

TEST_F(CounterTest, ItPulsesEveryTwentyOneTicksAndAStopHoldsThePulseToo) {
    TouchTimeSprite* counter = counterOf(3, 900);
    counter->startTimer();
    ticks(TouchTimeSprite::kPulseTicks);
    EXPECT_EQ(counter->getNumberOfRunningActions(), 0u);
    ticks(1);
    ASSERT_EQ(counter->getNumberOfRunningActions(), 1u) << "the 21st tick";
    // A quarter of a second in, the first swell is under way; 1.75 s more completes the 2 s, and
    // the scale must then be exactly the resting one.
    engine::test::advanceExact(0.25);
    EXPECT_GT(counter->getScale(), TouchTimeSprite::kScale);
    engine::test::advanceExact(1.75);
    EXPECT_EQ(counter->getScale(), TouchTimeSprite::kScale) << "twice up and back in 2 s";
    // The count starts over once the pulse is done: its 2 s do not shorten the wait, and 21 full
    // ticks are needed again.
    ticks(TouchTimeSprite::kPulseTicks);
    EXPECT_EQ(counter->getNumberOfRunningActions(), 0u);
    ticks(1);
    EXPECT_EQ(counter->getNumberOfRunningActions(), 1u) << "21 ticks after the last pulse";

    // Stopped while it pulses: the pulse ends and nothing starts again.
    counter->stopTimer();
    // Sixty ticks would be enough for at least two more pulses. The scale must also be back at
    // rest although the pulse was cut short.
    ticks(60);
    EXPECT_EQ(counter->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(counter->getScale(), TouchTimeSprite::kScale);
    EXPECT_FALSE(counter->isTimerRunning());
}

TEST_F(CounterTest, AfterItsEndNothingStartsAgain) {
    TouchTimeSprite* counter = counterOf(3, 900);
    counter->startTimer();
    counter->end();
    EXPECT_TRUE(counter->isEnded());
    // Once ended, the counter ignores both start calls. Thirty ticks exceed the 21 that a pulse
    // needs, and the wait stays at 900.
    counter->startTimer();
    counter->startHeartTimer();
    ticks(30);
    EXPECT_FALSE(counter->isTimerRunning());
    EXPECT_EQ(settings->getTmpTouchTime(), 900);
    EXPECT_EQ(counter->getNumberOfRunningActions(), 0u);
}

TEST_F(CounterTest, WithoutTheHandFrameThereIsNoCounter) {
    // Only this one frame is taken away; the digits remain, so the null result comes from the hand
    // alone. Whoever creates a counter has to be ready for null.
    engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName("hand");
    EXPECT_EQ(TouchTimeSprite::create(), nullptr);
}

} // namespace
