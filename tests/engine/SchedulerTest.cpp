// Timers, one-shot timers and per-frame updates as the frame loop drives them.
#include "EngineHarness.h"

#include "engine/Layer.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;
using engine::test::step;

namespace {

// Records what the frame loop does to it. tick() stores the director's frame number rather than a
// count, so a test can compare the exact frames on which a timer fired; other() only counts calls,
// and update() keeps the dt of each call, so the size of updates is the number of updates.
class Ticker : public Node {
public:
    static Ticker* create() { return autoreleased(new Ticker()); }
    void tick(float) { ticks.push_back(Director::getInstance()->getTotalFrames()); }
    void other(float) { ++others; }
    void update(float dt) override { updates.push_back(dt); }
    std::vector<uint64_t> ticks;
    std::vector<float> updates;
    int others = 0;
};

class SchedulerTest : public engine::test::EngineTest {
protected:
    // The ticker is attached before the scene runs, so it is inside the running scene by the time
    // it is returned and timers set on it count from the next step.
    Ticker* runTicker() {
        Ticker* ticker = Ticker::create();
        Layer* layer = Layer::create();
        layer->addChild(ticker);
        engine::test::runScene(layer);
        return ticker;
    }
};

TEST_F(SchedulerTest, IntervalTimerFiresOncePerIntervalAtTheRightFrame) {
    struct Case {
        float interval;
        float dt;
        int frames;
        std::vector<uint64_t> expected;
    };
    // The second row uses a step of 1/64 s, which a float holds exactly: 32 steps make 0.5 s, so
    // the timer fires on frames 32, 64 and 96, and the 100 frames end before the next one at 128.
    const Case cases[] = {
        // Sixty frames of 1/60 s make one second, not 0.9999997.
        {1.0f, 1.0f / 60.0f, 185, {60, 120, 180}},
        {0.5f, 1.0f / 64.0f, 100, {32, 64, 96}},
        // At most once per frame, even when one frame spans several intervals.
        {0.1f, 1.0f, 3, {1, 2, 3}},
        // Interval 0: every frame.
        {0.0f, 1.0f / 60.0f, 3, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        // The expected lists count frames from 1 in each case, so each case needs an engine whose
        // frame counter starts again.
        engine::test::EngineScope scope;
        Ticker* ticker = runTicker();
        ticker->schedule(schedule_selector(Ticker::tick), c.interval);
        step(c.frames, c.dt);
        EXPECT_EQ(ticker->ticks, c.expected) << "interval " << c.interval << " dt " << c.dt;
    }
}

TEST_F(SchedulerTest, OneShotRepeatAndDelay) {
    Ticker* ticker = runTicker();
    int once = 0;
    std::vector<uint64_t> repeated;
    ticker->scheduleOnce([&](float) { ++once; }, 0.5f, "once");
    // Three calls in all: after the delay of 1 s, then every 0.25 s.
    ticker->schedule([&](float) { repeated.push_back(Director::getInstance()->getTotalFrames()); }, 0.25f, 2,
                     1.0f, "repeat");
    // At 64 frames a second the one-shot is due on frame 32. The repeating timer waits 64 frames,
    // then fires every 16: 64, 80 and 96. The remaining frames up to 200 would expose an extra
    // call.
    step(200, engine::test::kBinaryFrame);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeated, (std::vector<uint64_t>{64, 80, 96}));
    EXPECT_FALSE(ticker->isScheduled("once"));
    EXPECT_FALSE(ticker->isScheduled("repeat"));
}

TEST_F(SchedulerTest, ReschedulingReplacesAndUpdateTwiceIsHarmless) {
    Ticker* ticker = runTicker();
    ticker->schedule(schedule_selector(Ticker::tick), 0.25f);
    step(8, engine::test::kBinaryFrame); // 1/8 s into the first interval
    // Same selector, new interval: the old entry is replaced and the 8 frames already counted are
    // dropped. The next call comes 64 frames later, on frame 8 + 64 = 72. A surviving 0.25 s timer
    // would have fired on frame 16, and time carried over would have given frame 64.
    ticker->schedule(schedule_selector(Ticker::tick), 1.0f);
    ticker->scheduleUpdate();
    ticker->scheduleUpdate();
    step(64, engine::test::kBinaryFrame);
    EXPECT_EQ(ticker->ticks, (std::vector<uint64_t>{72}));
    // One update per frame although scheduleUpdate() was called twice; two registrations would
    // have given 128.
    EXPECT_EQ(ticker->updates.size(), 64u);
}

TEST_F(SchedulerTest, SomethingScheduledDuringAFrameCountsFromTheNext) {
    Ticker* ticker = runTicker();
    std::vector<uint64_t> inner;
    ticker->scheduleOnce(
        [&](float) {
            // The outer timer fires on frame 60. The inner one starts counting with frame 61, so
            // its 60th frame is 120; counting the frame in which it was scheduled would give 119.
            ticker->scheduleOnce([&](float) { inner.push_back(Director::getInstance()->getTotalFrames()); },
                                 1.0f, "inner");
        },
        1.0f, "outer");
    step(130);
    EXPECT_EQ(inner, (std::vector<uint64_t>{120}));
}

TEST_F(SchedulerTest, NodesOutsideTheRunningSceneWaitAndPauseIsPerNode) {
    Ticker* parent = runTicker();
    Ticker* child = Ticker::create();
    parent->addChild(child);
    Ticker* detached = Ticker::create();
    // No parent holds this node yet and create() returns it autoreleased, so the test keeps its
    // own reference until the release() at the end.
    detached->retain();
    for (Ticker* t : {parent, child, detached}) {
        t->schedule(schedule_selector(Ticker::other), 0.0f);
        t->scheduleUpdate();
    }
    parent->pause();
    step(5);
    EXPECT_EQ(parent->others, 0);
    EXPECT_EQ(child->others, 5); // pausing the parent leaves the child running
    EXPECT_EQ(detached->others, 0);
    EXPECT_TRUE(detached->updates.empty());

    parent->resume();
    parent->addChild(detached); // enters: starts now
    step(2);
    // Two calls for two frames: the five frames spent paused are not made up after resume().
    EXPECT_EQ(parent->others, 2);
    EXPECT_EQ(detached->others, 2);

    detached->removeFromParentAndCleanup(false); // exits: waits again, entries kept
    step(2);
    EXPECT_EQ(detached->others, 2);
    EXPECT_TRUE(detached->isScheduled(schedule_selector(Ticker::other)));
    // Leaving the scene without cleanup only suspends the entries; cleanup() is what deletes them.
    detached->cleanup();
    EXPECT_FALSE(detached->isScheduled(schedule_selector(Ticker::other)));
    detached->release();
}

TEST_F(SchedulerTest, ATimerMayRemoveItsOwnNode) {
    Ticker* ticker = runTicker();
    int calls = 0;
    ticker->schedule(
        [&](float) {
            ++calls;
            // Removes the node from inside its own callback, while the scheduler is still running
            // that timer. With interval 0 the timer would be due in all three frames, so a single
            // call shows that the removal also ended it.
            ticker->removeFromParent();
        },
        0.0f, "suicide");
    step(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(SchedulerTest, QueuedFunctionsRunAtTheStartOfTheNextFrame) {
    Ticker* ticker = runTicker();
    std::vector<std::string> order;
    ticker->schedule([&](float) { order.push_back("timer"); }, 0.0f, "t");
    Director::getInstance()->getScheduler()->performFunctionInMainThread([&] {
        order.push_back("queued");
        // Queued while the queue is being run, so it must wait for the following frame: "later"
        // shows up in the second step, again ahead of that frame's timer.
        Director::getInstance()->getScheduler()->performFunctionInMainThread(
            [&] { order.push_back("later"); });
    });
    step();
    EXPECT_EQ(order, (std::vector<std::string>{"queued", "timer"}));
    step();
    EXPECT_EQ(order, (std::vector<std::string>{"queued", "timer", "later", "timer"}));
}

} // namespace
