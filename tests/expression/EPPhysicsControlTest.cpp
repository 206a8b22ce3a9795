/*
 * Steps the spring-driven bust control and the two-segment pendulum by hand-computed amounts and
 * compares their outputs and internal state. Tests often read the state with epGetInternal,
 * displace a point, write it back with epSetInternal and take one step, so that a single effect
 * shows. Expected outputs pass through the same soft clamp as the controls' own, while internal
 * positions and velocities are compared raw.
 */
#include "CountingAllocator.h"
#include "expression/EPBustControl.h"
#include "expression/EPPendControl.h"
#include "expression/EPPrimitive.h"
#include "expression/EPUtil.h"
#include "expression/EPWindControl.h"
#include "expression/Randomizer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using expression::EPBustControl;
using expression::EPPendControl;
using expression::EPUtil;

// Lets expectations be written as raw displacements; the shape of the curve itself is checked in
// the EPUtil tests.
float clamp(float x) {
    return EPUtil::epCollectValue(x);
}

// Overwrites the state with a default one, so only ofs differs between callers. ofs is the rest
// displacement that is subtracted from the vertical output.
EPBustControl bust(float gravity, float spring, float friction, float ofs = 0) {
    EPBustControl b(EPBustControl::PresentParam{gravity, spring, friction, 1, 1});
    EPBustControl::InternalParam rest;
    rest.ofs = ofs;
    b.epSetInternal(&rest);
    return b;
}

TEST(EPBustControl, StepsFollowTheAnchorWithSpringGravityAndDamping) {
    EPBustControl b = bust(0.5f, 0.1f, 0.2f);
    float lr, ud;
    // The first step captures the anchor offset: the anchor stays at the file's (0, 0).
    b.epProcess(10, 0, lr, ud, 0, 0, 1, 1, 0);
    EXPECT_EQ(lr, 0);
    EXPECT_FLOAT_EQ(ud, clamp(0.4f)); // pv.y = 0.5 damped by 0.2
    // Then the anchor moves with the base, kept at the captured offset.
    b.epProcess(12, 0, lr, ud, 0, 0, 1, 1, 0);
    // The anchor is now 2 to the right. Sideways the spring adds 0.1 * 2, damped to 0.16, and the
    // output is 0.16 - 2 = -1.84. Vertically the velocity is (0.4 + 0.5 - 0.1 * 0.4) * 0.8 =
    // 0.688, added to the old position 0.4.
    EPBustControl::InternalParam s;
    b.epGetInternal(&s);
    EXPECT_FLOAT_EQ(s.op.x, 2);
    EXPECT_FLOAT_EQ(s.pv.x, 0.16f);
    EXPECT_FLOAT_EQ(s.pv.y, 0.688f);
    EXPECT_FLOAT_EQ(s.p.y, 1.088f);
    EXPECT_FLOAT_EQ(lr, clamp(-1.84f));
    EXPECT_FLOAT_EQ(ud, clamp(1.088f));

    // Skip re-captures: a base far away does not yank the anchor.
    b.epSkip();
    b.epProcess(500, 500, lr, ud, 0, 0, 1, 1, 0);
    b.epGetInternal(&s);
    EXPECT_FLOAT_EQ(s.op.x, 2);
}

TEST(EPBustControl, ForceGravityAngleAndScale) {
    struct Case {
        const char* name;
        float fx, fy, scale, angle, ofs;
        float lr, ud;
    } cases[] = {
        {"gravity only", 0, 0, 1, 0, 0, 0, clamp(0.8f)},
        {"turned a quarter: gravity pulls sideways", 0, 0, 1, 1.5707964f, 0, clamp(0.8f), 0},
        {"outer force", 1, 0, 1, 0, 0, clamp(0.8f), clamp(0.8f)},
        {"scale 0", 1, 0, 0, 0, 3, 0, clamp(-3)},
        {"scale doubles", 1, 0, 2, 0, 0, clamp(1.6f), clamp(1.6f)},
    };
    // With no spring, one step moves the point by the force times 0.8, the part that friction
    // leaves. Scale multiplies both gravity and the outer force, so scale 0 leaves only the rest
    // offset: 0 - 3 = -3.
    for (const Case& k : cases) {
        EPBustControl b = bust(1, 0, 0.2f, k.ofs);
        float lr, ud;
        b.epProcess(0, 0, lr, ud, k.fx, k.fy, 1, k.scale, k.angle);
        EXPECT_NEAR(lr, k.lr, 1e-5) << k.name;
        EXPECT_NEAR(ud, k.ud, 1e-5) << k.name;
    }
}

TEST(EPBustControl, OutputsStayInsideTheSoftClamp) {
    // Without spring or friction the point runs away under constant force, so only the soft clamp
    // bounds the outputs. The sideways force is negative to cover that side as well.
    EPBustControl b = bust(50, 0, 0);
    float lr = 0, ud = 0;
    for (int i = 0; i < 50; ++i)
        b.epProcess(0, 0, lr, ud, -80, 0, 1.1f, 1, 0);
    EXPECT_LT(std::fabs(lr), 40);
    EXPECT_LT(std::fabs(ud), 40);
    EXPECT_GT(ud, 39);
}

TEST(EPBustControl, ConvergeSettlesAtRest) {
    EPBustControl b = bust(0.5f, 0.1f, 0.2f);
    // Converging stores the equilibrium displacement in ofs, 0.5 / 0.1 = 5, so that the hanging
    // position then reads as roughly 0.
    b.epConverge();
    EPBustControl::InternalParam s;
    b.epGetInternal(&s);
    EXPECT_NEAR(s.ofs, 5, 0.05f); // gravity / spring
    float lr, ud;
    b.epProcess(0, 0, lr, ud, 0, 0, 1, 1, 0);
    EXPECT_NEAR(ud, 0, 0.05f);
    EXPECT_NEAR(lr, 0, 1e-6);
    expression::EPPrimitive shapes;
    b.epRenderDebug(&shapes);
    EXPECT_EQ(shapes.lines.size(), 4u);
}

// Two segments of length 10 at unit scale. Fields not set here keep the defaults of PresentParam,
// and udEft picks the segment that the up-down output is measured on.
EPPendControl::PresentParam pendParam(int udEft = 1) {
    EPPendControl::PresentParam p;
    p.ud_eft = udEft;
    p.length[0] = p.length[1] = 10;
    p.scale_x[0] = p.scale_x[1] = 1;
    p.scale_y[0] = p.scale_y[1] = 1;
    return p;
}

struct PendOut {
    float middle, tip, ud;
};

// Takes one step with the base fixed at the origin. The -99 start values lie outside the soft
// clamp's range, so an output that was never written cannot pass for a real one.
PendOut stepPend(EPPendControl& c, float e = 1, float scale = 1, float fx = 0) {
    PendOut o{-99, -99, -99};
    c.epProcess(0, 0, o.middle, o.tip, o.ud, fx, 0, e, scale, 0);
    return o;
}

TEST(EPPendControl, StartsHangingAtRest) {
    EPPendControl c(pendParam());
    EPPendControl::InternalParam s;
    c.epGetInternal(&s);
    // Rest positions add up along the chain: the joint at 10, the tip at 10 + 10 = 20.
    EXPECT_EQ(s.bp[0].y, 10);
    EXPECT_EQ(s.bp[1].y, 20);
    EXPECT_EQ(s.p[1].y, 20);
    PendOut o = stepPend(c);
    EXPECT_EQ(o.middle, 0);
    EXPECT_EQ(o.tip, 0);
    EXPECT_EQ(o.ud, 0);
}

TEST(EPPendControl, UpDownComesFromTheNamedSegment) {
    // The tip is pushed 2 up and the joint 1 sideways; no forces, no damping.
    struct Case {
        int udEft;
        float ud;
    } cases[] = {{0, 0}, {1, clamp(-2)}, {2, 0}, {-1, 0}};
    // Up-down is a difference in y, not in length: the joint's sideways move stretches segment 0
    // yet gives 0, and the tip at 18 instead of 20 gives -2 for segment 1. Indices 2 and -1 name
    // no segment and give 0.
    for (const Case& k : cases) {
        EPPendControl c(pendParam(k.udEft));
        EPPendControl::InternalParam s;
        c.epGetInternal(&s);
        s.p[0].x = 1;
        s.p[1].y = 18;
        c.epSetInternal(&s);
        PendOut o = stepPend(c);
        EXPECT_FLOAT_EQ(o.ud, k.ud) << k.udEft;
        EXPECT_FLOAT_EQ(o.middle, clamp(1)) << k.udEft;
    }
}

TEST(EPPendControl, StretchedSegments) {
    EPPendControl::PresentParam p = pendParam();
    p.b_rate = 0.5f;
    struct Case {
        const char* name;
        float length1, p0y, p1y;
        float p0yAfter, p1yAfter;
    } cases[] = {
        {"joint pulled back by velocity, then the tip follows", 10, 14, 24, 12, 22},
        {"tip put back on its segment", 10, 10, 30, 10, 20},
        {"too short to correct", 0, 10, 10.01f, 10, 10.01f},
    };
    // First case: the joint is 4 too far out and b_rate 0.5 takes back 2, giving 12; the tip is
    // then set one length further, 12 + 10 = 22. In the last case the points are only 0.01 apart,
    // and the tip stays where it is.
    for (const Case& k : cases) {
        p.length[1] = k.length1;
        EPPendControl c(p);
        EPPendControl::InternalParam s;
        c.epGetInternal(&s);
        s.p[0].y = k.p0y;
        s.p[1].y = k.p1y;
        c.epSetInternal(&s);
        stepPend(c);
        c.epGetInternal(&s);
        EXPECT_FLOAT_EQ(s.p[0].y, k.p0yAfter) << k.name;
        EXPECT_FLOAT_EQ(s.p[1].y, k.p1yAfter) << k.name;
    }
}

TEST(EPPendControl, ScaleZeroSilencesTheOutputs) {
    EPPendControl c(pendParam());
    EPPendControl::InternalParam s;
    c.epGetInternal(&s);
    s.p[0].x = 3;
    s.p[1].y = 15;
    c.epSetInternal(&s);
    PendOut o = stepPend(c, 1, 0);
    EXPECT_EQ(o.middle, 0);
    EXPECT_EQ(o.tip, 0);
    EXPECT_EQ(o.ud, 0);
}

TEST(EPPendControl, WindPushesTheJointsItCovers) {
    // The fixed seed makes the wind's random course repeat from run to run.
    expression::Randomizer::instance()->Seed(2);
    expression::EPWindControl wind(-3, 100);
    wind.epStartWind(3, 3, 0.001f);
    // The wind takes some time to reach position 0. The loop is bounded, and the assertion after
    // it stops the test if nothing arrives, since the pendulum check needs a push of exactly 3.
    for (int i = 0; i < 1000 && wind.epWind(0) == 0; ++i)
        wind.epProcess(1);
    ASSERT_EQ(wind.epWind(0), 3);
    EPPendControl c(pendParam());
    c.epUpdateWind(&wind);
    PendOut o = stepPend(c, 0.5f);
    EXPECT_FLOAT_EQ(o.middle, clamp(1.5f)); // the push is added whole, the move scaled by the step
    c.epUpdateWind(nullptr);
    EPPendControl still(pendParam());
    EXPECT_EQ(stepPend(still, 0.5f).middle, 0);
}

TEST(EPPendControl, SwingBuildsWhileUpDownIsLargeAndDecays) {
    EPPendControl::PresentParam p = pendParam();
    p.bend_spd = 1;
    p.bend_vol = 2;
    EPPendControl c(p);
    EPPendControl::InternalParam s;
    c.epGetInternal(&s);
    s.ofs = 100; // ud = clamp(100), above 28
    c.epSetInternal(&s);
    for (int i = 1; i <= 40; ++i) {
        PendOut o = stepPend(c);
        c.epGetInternal(&s);
        // The swing strength rises by 1/32 a step and stops at 1: step 16 gives 0.5, steps 32 to
        // 40 give 1.
        EXPECT_FLOAT_EQ(s.bendS, std::fmin(1.0f, i / 32.0f)) << i;
        EXPECT_GE(s.bendR, 0);
        EXPECT_LT(s.bendR, 6.2831855f);
        // The phase stays within one turn, and joint and tip swing in opposite directions. The
        // expectation is unclamped, so the swing is added after the soft clamp.
        float w = std::sin(s.bendR) * s.bendS * 2;
        EXPECT_NEAR(o.tip, w, 1e-5) << i;
        EXPECT_NEAR(o.middle, -w, 1e-5) << i;
    }
    // The state read last still has full strength, so the decay starts from 1 and reaches 0 at
    // step 32.
    s.ofs = 0;
    c.epSetInternal(&s);
    for (int i = 1; i <= 40; ++i) {
        stepPend(c);
        c.epGetInternal(&s);
        EXPECT_FLOAT_EQ(s.bendS, std::fmax(0.0f, 1 - i / 32.0f)) << i;
    }
}

TEST(EPPendControl, ConvergeAndDebugShapes) {
    EPPendControl::PresentParam p = pendParam(0);
    p.gravity = 0.5f;
    p.b_rate = 0.3f;
    p.friction_x = p.friction_y = 0.2f;
    EPPendControl c(p);
    c.epConverge();
    EPPendControl::InternalParam s;
    c.epGetInternal(&s);
    // Up-down is taken from the first segment here, and the stored offset cancels the stretch, so
    // the next step reads about 0.
    EXPECT_LT(s.ofs, -0.1f); // gravity stretches the first segment
    EXPECT_NEAR(stepPend(c).ud, 0, 0.05f);
    expression::EPPrimitive shapes;
    c.epRenderDebug(&shapes);
    EXPECT_EQ(shapes.lines.size(), 8u);
}

TEST(EPPhysicsControls, TeardownReturnsEverything) {
    testsupport::CountingAllocator counting;
    delete new EPBustControl(EPBustControl::PresentParam{});
    delete new EPPendControl(pendParam());
    EXPECT_EQ(testsupport::CountingAllocator::live(), 0);
    // The two allocations are the two new expressions themselves: the constructors take no further
    // memory.
    EXPECT_EQ(testsupport::CountingAllocator::allocations(), 2);
}

} // namespace
