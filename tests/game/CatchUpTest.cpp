#include "GameFixture.h"

#include "core/FileController.h"
#include "core/GameSettings.h"
#include "engine/UserDefault.h"

#include <climits>

namespace {

TEST(CatchUpWait, PeriodicWaitsRewardAndRestartThePeriod) {
    const struct {
        int wait, count;
        int64_t span;
        int period, cap;
        int newWait, newCount;
    } cases[] = {
        {300, 97, 250, 1200, 99, 50, 97},
        {300, 20, 300, 1200, 99, 1200, 21},
        {300, 20, 1000, 1200, 99, 500, 21},
        {300, 20, 3000, 1200, 99, 900, 23},
        {10, 98, 10 + 4 * 1200, 1200, 99, 1200, 99}, // five touches earned, capped
        {10, 4, 8000, 3600, 5, 2810, 5},             // three bubbles earned, capped
        {30, 0, 40, 1200, 99, 1190, 1},              // a scene of 40 s against a wait of 30
        {0, 3, 0, 1200, 99, 1200, 4},                // a wait already due pays at once
        {-50, 3, 10, 1200, 99, 1140, 4},
        {INT_MAX, 0, 1, 1200, 99, INT_MAX - 1, 0},
        {1, 0, int64_t{1} << 40, 1200, 99, 1200 - static_cast<int>(((int64_t{1} << 40) - 1) % 1200), 99},
    };
    for (const auto& c : cases) {
        const auto r = GameSettings::catchUpWait(c.wait, c.count, c.span, c.period, c.cap);
        EXPECT_EQ(r.wait, c.newWait) << c.wait << " " << c.span;
        EXPECT_EQ(r.count, c.newCount) << c.wait << " " << c.span;
        EXPECT_EQ(r.rewarded, c.wait - c.span <= 0) << c.wait << " " << c.span;
    }
}

class CatchUpTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        settings()->setTutorialMain(true);
    }
    GameSettings* settings() { return GameSettings::sharedSettings(); }
    engine::UserDefault* store() { return engine::UserDefault::getInstance(); }

    // The game was last seen `ago` seconds before now.
    void lastSeen(int64_t ago) { FileController::setPreviousTime(static_cast<uint64_t>(kNow - ago)); }
    void setWaits(int touches, int touchWait, int bubbles, int bubbleWait, int fever) {
        settings()->setLeftTouches(touches);
        settings()->setTmpTouchTime(touchWait);
        settings()->setTmpNumOfBubbles(bubbles);
        settings()->setTmpBubbleTime(bubbleWait);
        settings()->setTmpFeverTime(fever);
    }
};

TEST_F(CatchUpTest, AbsenceCatchesUpTouchesBubblesAndFever) {
    setWaits(20, 300, 4, 10, 100);
    lastSeen(8000);
    settings()->setAfterTime();
    // R = 7,700 after the touch wait: seven touches, 500 s into the next period (700 s to go).
    EXPECT_EQ(settings()->getLeftTouches(), 27);
    EXPECT_EQ(settings()->getTmpTouchTime(), 1200 - 7700 % 1200);
    EXPECT_EQ(settings()->getTmpNumOfBubbles(), 5);
    EXPECT_EQ(settings()->getTmpBubbleTime(), 2810);
    EXPECT_EQ(settings()->getTmpFeverTime(), 0);
    EXPECT_EQ(FileController::getPreviousTime(), static_cast<uint64_t>(kNow));
    // Only the touch count reaches the store; the waits stay in memory.
    EXPECT_EQ(store()->getIntegerForKey("TouchTimeKey"), 1200);
    EXPECT_EQ(store()->getIntegerForKey("NumOfBubblesKey"), 0);

    // A later catch-up leaves a finished fever wait at 0.
    sys::test::advanceClock(1000);
    settings()->setAfterTime();
    EXPECT_EQ(settings()->getTmpFeverTime(), 0);
    EXPECT_EQ(settings()->getTmpTouchTime(), 900);
    restartProcess();
    EXPECT_EQ(settings()->getLeftTouches(), 28) << "touches reach the store at once";
}

TEST_F(CatchUpTest, OnlySpansOfOneSecondToJustUnderAHundredDaysCount) {
    const struct {
        int64_t ago;
        bool caughtUp;
    } cases[] = {{0, false},      {-5, false},      {1, true},
                 {8639999, true}, {8640000, false}, {INT64_C(1) << 40, false}};
    for (const auto& c : cases) {
        setWaits(10, 1200, 0, 3600, 1800);
        lastSeen(c.ago);
        const uint64_t before = FileController::getPreviousTime();
        settings()->setAfterTime();
        EXPECT_EQ(FileController::getPreviousTime(), c.caughtUp ? static_cast<uint64_t>(kNow) : before)
            << c.ago;
        EXPECT_EQ(settings()->getTmpFeverTime() != 1800, c.caughtUp) << c.ago;
        if (c.ago == 8639999) {
            EXPECT_EQ(settings()->getLeftTouches(), 99);
        }
    }
    // A last-seen time far in the future (a corrupted file) is a clock set back.
    FileController::setPreviousTime(UINT64_MAX);
    setWaits(10, 1200, 0, 3600, 1800);
    settings()->setAfterTime();
    EXPECT_EQ(settings()->getTmpTouchTime(), 1200);
}

TEST_F(CatchUpTest, NothingIsCaughtUpOrCountedBeforeTheHomeTutorial) {
    settings()->setTutorialMain(false);
    setWaits(10, 300, 0, 100, 100);
    lastSeen(5000);
    settings()->setAfterTime();
    settings()->updatePlayTime(static_cast<uint64_t>(kNow - 5000), true, true);
    EXPECT_EQ(settings()->getLeftTouches(), 10);
    EXPECT_EQ(settings()->getTmpTouchTime(), 300);
    EXPECT_EQ(settings()->getTmpBubbleTime(), 100);
    EXPECT_EQ(settings()->getTmpFeverTime(), 100);
    EXPECT_EQ(settings()->getPlayTime(), 0.0);
    EXPECT_EQ(store()->getIntegerForKey("TouchTimeKey"), 1200);
    EXPECT_EQ(FileController::getPreviousTime(), static_cast<uint64_t>(kNow - 5000));
}

TEST_F(CatchUpTest, SceneEndAddsPlayTimeAndWritesTheWaitsItCaughtUp) {
    setWaits(20, 30, 2, 3000, 100);
    settings()->setPlayTime(1000.0);
    settings()->updatePlayTime(static_cast<uint64_t>(kNow - 40), true, true);
    EXPECT_EQ(settings()->getPlayTime(), 1040.0);
    EXPECT_EQ(settings()->getLeftTouches(), 21);
    EXPECT_EQ(settings()->getTmpTouchTime(), 1190);
    EXPECT_EQ(store()->getIntegerForKey("TouchTimeKey"), 1190);
    EXPECT_EQ(settings()->getTmpBubbleTime(), 2960);
    EXPECT_EQ(store()->getIntegerForKey("BubbleTimeKey"), 2960);
    EXPECT_EQ(settings()->getTmpFeverTime(), 60);
    EXPECT_EQ(store()->getIntegerForKey("FeverTimeKey"), 60);
    // The bubble count stays in memory.
    EXPECT_EQ(store()->getIntegerForKey("NumOfBubblesKey"), 0);
    restartProcess();
    EXPECT_EQ(settings()->getPlayTime(), 1040.0) << "flushed";
}

TEST_F(CatchUpTest, SceneEndFlagsChooseTheWaits) {
    const struct {
        bool fever, touch;
        int feverAfter, touchWaitAfter, storedFever;
    } cases[] = {
        {false, true, 100, 1160, 555}, // the work mini-game ticks its fever live
        {true, false, 60, 1200, 60},
        {false, false, 100, 1200, 555},
    };
    for (const auto& c : cases) {
        setWaits(20, 1200, 0, 3600, 100);
        store()->setIntegerForKey("FeverTimeKey", 555);
        settings()->updatePlayTime(static_cast<uint64_t>(kNow - 40), c.fever, c.touch);
        EXPECT_EQ(settings()->getTmpFeverTime(), c.feverAfter);
        EXPECT_EQ(settings()->getTmpTouchTime(), c.touchWaitAfter);
        EXPECT_EQ(store()->getIntegerForKey("FeverTimeKey"), c.storedFever);
    }
    // A fever wait already at 0 is neither changed nor written.
    setWaits(20, 1200, 0, 3600, 0);
    store()->setIntegerForKey("FeverTimeKey", 555);
    settings()->updatePlayTime(static_cast<uint64_t>(kNow - 40), true, true);
    EXPECT_EQ(settings()->getTmpFeverTime(), 0);
    EXPECT_EQ(store()->getIntegerForKey("FeverTimeKey"), 555);
}

TEST_F(CatchUpTest, PlayTimeIsCappedAndAClockSetBackAddsNothing) {
    setWaits(20, 1200, 0, 3600, 100);
    settings()->setPlayTime(35999990.0);
    settings()->updatePlayTime(static_cast<uint64_t>(kNow - 40), true, true);
    EXPECT_EQ(settings()->getPlayTime(), 35999999.0);

    settings()->setPlayTime(10.0);
    setWaits(20, 1200, 0, 3600, 100);
    for (uint64_t start : {static_cast<uint64_t>(kNow + 500), static_cast<uint64_t>(kNow), UINT64_MAX}) {
        settings()->updatePlayTime(start, true, true);
        EXPECT_EQ(settings()->getPlayTime(), 10.0);
        EXPECT_EQ(settings()->getTmpTouchTime(), 1200);
        EXPECT_EQ(settings()->getTmpFeverTime(), 100);
    }
    // A scene whose start was never recorded runs "since 1970": caps hold, nothing wraps.
    settings()->updatePlayTime(0, true, true);
    EXPECT_EQ(settings()->getPlayTime(), 35999999.0);
    EXPECT_EQ(settings()->getLeftTouches(), 99);
    EXPECT_EQ(settings()->getTmpNumOfBubbles(), 5);
    EXPECT_EQ(settings()->getTmpFeverTime(), 0);
    EXPECT_GT(settings()->getTmpTouchTime(), 0);
}

TEST_F(CatchUpTest, BackgroundInsideASceneIsCaughtUpOnce) {
    // A scene starts; 100 s later the game goes to the background for 300 s; the scene ends 60 s
    // after the foreground. The background was caught up for the waits at foreground, so the
    // scene's end takes 160 s off them; the play time counts the whole 460 s.
    setWaits(20, 1000, 0, 3600, 1000);
    settings()->setPlayTime(0.0);
    const uint64_t start = static_cast<uint64_t>(kNow);
    sys::test::fixClock(kNow + 100);
    settings()->updateAllTickData();
    settings()->setPreviousLoginTime();
    sys::test::fixClock(kNow + 400);
    settings()->setAfterTime();
    EXPECT_EQ(settings()->getTmpTouchTime(), 700);
    sys::test::fixClock(kNow + 460);
    settings()->updatePlayTime(start, true, true);
    EXPECT_EQ(settings()->getPlayTime(), 460.0);
    EXPECT_EQ(settings()->getTmpTouchTime(), 1000 - 460);
    EXPECT_EQ(settings()->getTmpFeverTime(), 1000 - 460);
    EXPECT_EQ(settings()->getTmpBubbleTime(), 3600 - 460);

    // The next scene starts after the span and sees none of it.
    const uint64_t next = static_cast<uint64_t>(kNow + 460);
    sys::test::fixClock(kNow + 500);
    settings()->updatePlayTime(next, true, true);
    EXPECT_EQ(settings()->getPlayTime(), 500.0);
    EXPECT_EQ(settings()->getTmpTouchTime(), 1000 - 500);
}

TEST_F(CatchUpTest, EveryTripToTheBackgroundInsideOneSceneIsCaughtUpOnce) {
    // 70 trips of 10 s to the background, 5 s apart, some of them straight after the last;
    // then the scene ends. Each wait runs down by the real time exactly once.
    setWaits(0, 5000, 0, 5000, 5000);
    settings()->setPlayTime(0.0);
    const uint64_t start = static_cast<uint64_t>(kNow);
    int64_t now = kNow;
    for (int trip = 0; trip < 70; ++trip) {
        now += trip % 3 == 0 ? 0 : 5;
        sys::test::fixClock(now);
        settings()->setPreviousLoginTime();
        now += 10;
        sys::test::fixClock(now);
        settings()->setAfterTime();
    }
    now += 7;
    sys::test::fixClock(now);
    settings()->updatePlayTime(start, true, true);
    const int64_t elapsed = now - kNow;
    EXPECT_EQ(settings()->getPlayTime(), static_cast<double>(elapsed));
    EXPECT_EQ(settings()->getTmpTouchTime(), 5000 - elapsed);
    EXPECT_EQ(settings()->getTmpBubbleTime(), 5000 - elapsed);
    EXPECT_EQ(settings()->getTmpFeverTime(), 5000 - elapsed);
}

TEST_F(CatchUpTest, TickValuesAreWrittenBackToBothStores) {
    settings()->setStoryLevel(4);
    settings()->setTmpNumOfCoins(7000000000ull);
    settings()->setTmpMaxCoins(8000000000ull);
    settings()->setTmpMaxTap(123);
    settings()->setTmpCurrExp(55.25);
    setWaits(20, 11, 3, 22, 33);
    settings()->updateAllTickData();
    const engine::ValueMap file = readSaveFile();
    EXPECT_EQ(file["NumOfCoins"], engine::Value("7000000000"));
    EXPECT_EQ(file["maxCoins"], engine::Value("8000000000"));
    EXPECT_EQ(file["maxTap"], engine::Value("123"));
    EXPECT_EQ(file["exp004"], engine::Value(55.25));
    EXPECT_EQ(file["exp000"], engine::Value(0));

    restartProcess();
    EXPECT_EQ(settings()->getTmpNumOfCoins(), 7000000000ull);
    EXPECT_EQ(settings()->getTmpMaxCoins(), 8000000000ull);
    EXPECT_EQ(settings()->getTmpMaxTap(), 123u);
    EXPECT_EQ(settings()->getTmpCurrExp(), 55.25);
    EXPECT_EQ(settings()->getTmpTouchTime(), 11);
    EXPECT_EQ(settings()->getTmpNumOfBubbles(), 3);
    EXPECT_EQ(settings()->getTmpBubbleTime(), 22);
    EXPECT_EQ(settings()->getTmpFeverTime(), 33);
}

} // namespace
