/*
 * Checks the shared helpers beneath the controls: the soft clamp, float to int conversion,
 * splitting a time step, snapping to zero, random numbers, vector maths, debug shapes and control
 * kinds. These are mostly plain calls compared with known results. The random generator is one
 * shared instance, so its test sets the state before drawing.
 */
#include "expression/EPUtil.h"
#include "expression/EPCommand.h"
#include "expression/EPControlType.h"
#include "expression/EPPrimitive.h"
#include "expression/EPVec.h"
#include "expression/Randomizer.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

namespace {

using expression::EPUtil;

TEST(EPUtil, CollectValueIsAnOddSoftClamp) {
    EXPECT_EQ(EPUtil::epCollectValue(0), 0);
    // Near 0 the curve rises by about 1.15 per unit, then flattens toward a limit below 40. At 10
    // it is already under the straight line's 11.5, and at 1000 it lies between 39.4 and 40.
    EXPECT_NEAR(EPUtil::epCollectValue(1), 1.15f, 0.001f);
    EXPECT_NEAR(EPUtil::epCollectValue(0.001f) / 0.001f, 1.15f, 1e-4);
    for (float x : {10.0f, 40.0f, 1000.0f}) {
        float y = EPUtil::epCollectValue(x);
        EXPECT_GT(y, 0) << x;
        EXPECT_LT(y, 40) << x;
        EXPECT_EQ(EPUtil::epCollectValue(-x), -y) << x;
    }
    EXPECT_GT(EPUtil::epCollectValue(1000), 39.4f);
    EXPECT_LT(EPUtil::epCollectValue(10), 11.5f);
}

TEST(EPUtil, TruncateTowardZeroWithinRange) {
    struct Case {
        float in;
        int out;
    } cases[] = {{2.7f, 2},        {-2.7f, -2},       {0.99f, 0},         {NAN, 0},
                 {1e20f, INT_MAX}, {-1e20f, INT_MIN}, {INFINITY, INT_MAX}};
    // NaN becomes 0 and values too large for an int stop at its limits. A plain C++ cast of such
    // values would be undefined.
    for (const Case& k : cases)
        EXPECT_EQ(EPUtil::epTruncate(k.in), k.out) << k.in;
}

struct Taken {
    float x, y, frames;
};

// Records what the callback receives while the anchor slides from (0, 0) to (10, 20). first is
// passed by reference because the call also clears it.
std::vector<Taken> subSteps(bool& first, float t) {
    std::vector<Taken> taken;
    const float base[2] = {10, 20}, last[2] = {0, 0};
    EPUtil::epSubSteps(first, t, base, last, [&](float x, float y, float s) { taken.push_back({x, y, s}); });
    return taken;
}

TEST(EPUtil, SubStepsSlideTheAnchor) {
    bool first = false;
    std::vector<Taken> taken = subSteps(first, 2.5f);
    ASSERT_EQ(taken.size(), 3u);
    // 2.5 frames split into 1.1, 1.1 and the remaining 0.3. The anchor follows the share of time
    // used so far: 1.1 / 2.5 = 0.44, 2.2 / 2.5 = 0.88, then 1.
    const float frames[3] = {1.1f, 1.1f, 0.3f}, share[3] = {0.44f, 0.88f, 1.0f};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(taken[i].frames, frames[i], 1e-6) << i;
        EXPECT_NEAR(taken[i].x, 10 * share[i], 1e-5) << i;
        EXPECT_NEAR(taken[i].y, 20 * share[i], 1e-5) << i;
    }
    // The first step after creation or skip is whole, at the new base.
    first = true;
    taken = subSteps(first, 7.0f);
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].frames, 7.0f);
    EXPECT_EQ(taken[0].x, 10);
    EXPECT_FALSE(first);
    // Exactly 1.1 is one step; a vanishing time is none.
    EXPECT_EQ(subSteps(first, 1.1f).size(), 1u);
    EXPECT_EQ(subSteps(first, 1e-7f).size(), 0u);
    EXPECT_EQ(subSteps(first, 0).size(), 0u);
}

TEST(EPUtil, SubStepsStopWhenTheSumNoLongerMoves) {
    bool first = false;
    long count = 0;
    const float base[2] = {0, 0};
    // A float sum growing by 1.1 stops changing at 2^25, where neighbouring values are 4 apart.
    // Splitting has to end there, after some tens of millions of steps, and the call still returns
    // true.
    EXPECT_TRUE(EPUtil::epSubSteps(first, 1e12f, base, base, [&](float, float, float) { ++count; }));
    EXPECT_GT(count, 1000000);
    EXPECT_LT(count, 100000000);
    count = 0;
    // An infinite time can never be reached by adding steps, so only the stalled sum ends this
    // call.
    EPUtil::epSubSteps(first, INFINITY, base, base, [&](float, float, float) { ++count; });
    EXPECT_LT(count, 100000000);
}

TEST(EPUtil, SnapZeroTakesAllOrNothing) {
    struct Case {
        float in[3];
        bool snapped;
    } cases[] = {{{0.01f, -0.01f, 0.005f}, true}, {{0.01f, 0.0101f, 0}, false}, {{0, 0, -0.02f}, false}};
    // The limit is a magnitude of 0.01, itself included. A single entry beyond it, such as 0.0101,
    // keeps the whole array unchanged, small entries too.
    for (const Case& k : cases) {
        float v[3] = {k.in[0], k.in[1], k.in[2]};
        EPUtil::epSnapZero(v, 3);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(v[i], k.snapped ? 0.0f : k.in[i]);
    }
}

TEST(Randomizer, XorshiftSequenceAndRange) {
    expression::Randomizer* r = expression::Randomizer::instance();
    EXPECT_EQ(r, expression::Randomizer::instance());
    r->Seed(1);
    const float expected[4] = {0.8307629823684692f, 0.18767786026000977f, 0.698064923286438f,
                               0.6972717046737671f};
    // The comparison is exact: the same seed must give the same floats bit for bit, and the check
    // of w after the four draws pins the integer state behind them.
    for (float e : expected)
        EXPECT_EQ(r->Random(), e);
    EXPECT_EQ(r->w, 0x90594033u);
    // The new w's low 23 bits are zero: 0; all ones: just below 1.
    r->SetState(0, 5, 6, 0);
    EXPECT_EQ(r->Random(), 0.0f);
    // The upper nine bits are all set here and still the result is 0, so they are ignored.
    EXPECT_EQ(expression::Randomizer::FromBits(0xFF800000u), 0.0f);
    EXPECT_LT(expression::Randomizer::FromBits(0xFFFFFFFFu), 1.0f);
    EXPECT_GT(expression::Randomizer::FromBits(0xFFFFFFFFu), 0.99999f);
}

TEST(EPVec, HelpersAndTheGroundTable) {
    using expression::Vec;
    Vec a{3, 0, 4}, b{0, 2, 0}, n, c;
    expression::VECNormalize(&a, &n);
    EXPECT_FLOAT_EQ(n.x, 0.6f);
    EXPECT_FLOAT_EQ(n.z, 0.8f);
    EXPECT_EQ(expression::VECSquareMag(&a), 25);
    EXPECT_EQ(expression::VECMag(&a), 5);
    EXPECT_EQ(expression::VECDotProduct(&a, &b), 0);
    // The order of the operands matters: a x b has x = 0 * 0 - 4 * 2 = -8 and z = 3 * 2 - 0 * 0 =
    // 6, and swapping them flips both signs.
    expression::VECCrossProduct(&a, &b, &c);
    EXPECT_EQ(c.x, -8);
    EXPECT_EQ(c.y, 0);
    EXPECT_EQ(c.z, 6);
    Vec down = expression::GroundDown(), wind = expression::GroundWind(), zero = expression::GroundZero();
    EXPECT_EQ(down.x, 0);
    // Down is positive y, in line with the pendulum, whose joints rest at y 10 and 20.
    EXPECT_EQ(down.y, 1);
    EXPECT_EQ(down.z, 0);
    EXPECT_EQ(wind.x, 1);
    EXPECT_EQ(wind.y, 0);
    EXPECT_EQ(wind.z, 0);
    EXPECT_EQ(zero.x + zero.y + zero.z, 0);
}

TEST(EPPrimitive, CrossesAndCirclesBecomeShapes) {
    expression::EPPrimitive p;
    p.epSetCross({10, 20, 0}, 16, 0xFF0000FFu);
    p.epSetCircle({1, 2, 0}, 3, 0x00FF00FFu);
    p.epSetRect(0, 0, 4, 4, 1);
    ASSERT_EQ(p.lines.size(), 2u);
    // The size is the reach to either side of the centre, not the full width: 10 - 16 = -6 and 10
    // + 16 = 26. The first line is the horizontal one, the second the vertical.
    EXPECT_EQ(p.lines[0].x1, -6);
    EXPECT_EQ(p.lines[0].x2, 26);
    EXPECT_EQ(p.lines[1].y1, 4);
    EXPECT_EQ(p.lines[1].y2, 36);
    ASSERT_EQ(p.ellipses.size(), 1u);
    // A circle is stored as its bounding box: 1 - 3 = -2 on the left, 2 + 3 = 5 at the far y edge.
    EXPECT_EQ(p.ellipses[0].x1, -2);
    EXPECT_EQ(p.ellipses[0].y2, 5);
    EXPECT_EQ(p.ellipses[0].color, 0x00FF00FFu);
    EXPECT_EQ(p.rects.size(), 1u);
}

TEST(ControlType, OnlyCommandKindsTakeCommands) {
    using expression::control_type_t;
    // Pins the numeric value, so inserting a kind before Selector makes this fail.
    EXPECT_EQ(static_cast<unsigned>(control_type_t::Selector), 8u);
    EXPECT_FALSE(expression::AcceptsCommands(control_type_t::Loop));
    EXPECT_TRUE(expression::AcceptsCommands(control_type_t::Eye));
    EXPECT_TRUE(expression::AcceptsCommands(control_type_t::Selector));
}

} // namespace
