/*
 * Plays lists of value ramps in a loop and checks the value after given frame counts. loopOf turns
 * ramps (start value, end value, length in frames) into a control, and the tests read what
 * epProcess writes and returns. The position in the cycle lives in the control.
 */
#include "expression/EPLoopControl.h"
#include "CountingAllocator.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

using expression::EPLoopControl;

EPLoopControl loopOf(std::initializer_list<EPLoopControl::Transition> ramps) {
    EPLoopControl::PresentParam p;
    p.transitions.assign(ramps.begin(), ramps.end());
    return EPLoopControl(p);
}

TEST(EPLoopControl, RampsCycle) {
    struct Case {
        float dt;
        int calls;
        float value;
    } cases[] = {
        {10, 1, 5},  {10, 2, 10},
        {10, 3, 5},  {10, 4, 0},
        {10, 5, 5},  {20, 1, 10},                          // a ramp's end is the next one's start
        {130, 1, 5}, {1.1f, 100, 10 - (110 - 100) * 0.5f}, // whole ramps skipped in one call
    };
    // A cycle is 40 frames. 130 frames leave 10 after three cycles, half way up the first ramp: 5.
    // A hundred steps of 1.1 make 110, which is 10 frames into a falling ramp: 5 again.
    for (const Case& k : cases) {
        EPLoopControl loop = loopOf({{0, 10, 20}, {10, 0, 20}});
        float out = -1;
        for (int i = 0; i < k.calls; ++i)
            EXPECT_TRUE(loop.epProcess(&out, k.dt));
        EXPECT_NEAR(out, k.value, 1e-3) << k.dt << " x " << k.calls;
    }
}

TEST(EPLoopControl, RampsWithoutLengthAreSkipped) {
    EPLoopControl loop = loopOf({{7, 7, 0}, {0, 10, 10}, {5, 5, 0}, {10, 0, -3}, {10, 0, 10}});
    float out = -1;
    // Only ramps 1 and 4 have a positive length, so a cycle is 20 frames. The last call spends 10
    // of its 15 frames on ramp 4 and 5 on ramp 1.
    loop.epProcess(&out, 5);
    EXPECT_FLOAT_EQ(out, 5);
    loop.epProcess(&out, 5);
    EXPECT_FLOAT_EQ(out, 10);
    EXPECT_EQ(loop.Index(), 4u);
    loop.epProcess(&out, 15);
    EXPECT_FLOAT_EQ(out, 5);
    EXPECT_EQ(loop.Index(), 1u);
}

TEST(EPLoopControl, NothingToPlayIsInert) {
    for (EPLoopControl loop : {loopOf({}), loopOf({{0, 1, 0}, {1, 2, -1}})}) {
        float out = 42;
        EXPECT_FALSE(loop.epProcess(&out, 1));
        EXPECT_EQ(out, 42);
    }
}

TEST(EPLoopControl, HugeTimesFinish) {
    EPLoopControl loop = loopOf({{0, 10, 20}, {10, 0, 20}});
    float out = -1;
    EXPECT_TRUE(loop.epProcess(&out, 1e12f));
    EXPECT_GE(out, 0);
    EXPECT_LE(out, 10);
    EXPECT_LT(loop.Time(), 20);
}

TEST(EPLoopControl, TeardownReturnsEverything) {
    testsupport::CountingAllocator counting;
    EPLoopControl::PresentParam p;
    p.transitions.push_back({0, 1, 2});
    delete new EPLoopControl(p);
    // The vector's own storage is counted too, so it has to go before live() is read.
    p.transitions.clear();
    p.transitions.shrink_to_fit();
    EXPECT_EQ(testsupport::CountingAllocator::live(), 0);
}

} // namespace
