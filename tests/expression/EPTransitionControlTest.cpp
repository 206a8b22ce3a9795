/*
 * Moves values and angles toward commanded targets and checks where they stand after given frames.
 * Both controls share the same command rules: a command replaces the running one or queues behind
 * it, epProcess advances whatever is due, and epSkip jumps to the final target.
 * EPTransitionControl does this for several channels at once; EPRotateControl handles one angle,
 * turns it the shorter way and keeps its output within one turn.
 */
#include "expression/EPTransitionControl.h"
#include "CountingAllocator.h"
#include "expression/EPRotateControl.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using expression::EPRotateControl;
using expression::EPTransitionControl;

const float kTwoPi = 6.2831855f;

float step(EPTransitionControl& c, float dt) {
    return c.epProcess(dt);
}

// The -1 lies outside the range of a normalised angle, so an output left unwritten fails the range
// checks.
float step(EPRotateControl& c, float dt) {
    float out = -1;
    c.epProcess(out, dt);
    return out;
}

TEST(EPTransitionControl, LinearCommandPassesTheMidpointAndLandsExactly) {
    EPTransitionControl c(2);
    const float target[2] = {100, -40};
    c.epSetCommand(target, 10, 1, false);
    EXPECT_TRUE(c.epRunning());
    float out[2];
    c.epProcess(out, 5);
    EXPECT_FLOAT_EQ(out[0], 50);
    EXPECT_FLOAT_EQ(out[1], -20);
    // 10 frames are more than the 5 remaining; the value stops on the target, which is why the
    // comparison is exact.
    c.epProcess(out, 10);
    EXPECT_EQ(out[0], 100);
    EXPECT_EQ(out[1], -40);
    EXPECT_FALSE(c.epRunning());
}

TEST(EPTransitionControl, ExponentShapesTheCurve) {
    struct Case {
        float easing, expectedAtHalf;
    } cases[] = {{0, 0.5f}, {1, 0.25f}, {2, 0.125f}, {-1, std::sqrt(0.5f)}};
    // Easing 2 becomes exponent 3, and half the duration then gives 0.5 cubed, 0.125. Negative
    // easing gives an exponent below 1, which is ahead of linear at half time.
    for (const Case& k : cases) {
        EPTransitionControl c(1);
        c.epSetCommand(1.0f, 10, expression::Easing2Exponent(k.easing), false);
        EXPECT_NEAR(step(c, 5), k.expectedAtHalf, 1e-6) << "easing " << k.easing;
    }
}

TEST(EPTransitionControl, EasingToExponent) {
    struct Case {
        float easing, exponent;
    } cases[] = {{0, 1}, {2, 3}, {0.5f, 1.5f}, {-1, 0.5f}, {-3, 0.25f}};
    // From 0 up the exponent is easing + 1; below 0 it is 1 / (1 - easing), so -3 gives 1/4. It
    // thus stays positive.
    for (const Case& k : cases)
        EXPECT_FLOAT_EQ(expression::Easing2Exponent(k.easing), k.exponent) << k.easing;
}

TEST(EPTransitionControl, RepeatingTheRunningTarget) {
    // Same target, longer than the 6 frames still needed: ignored; shorter: restarts from where it stands.
    struct Case {
        float frames;
        float after2;
    } cases[] = {{20, 60}, {3, 40 + 60 * (2.0f / 3)}};
    for (const Case& k : cases) {
        EPTransitionControl c(1);
        c.epSetCommand(100.0f, 10, 1, false);
        EXPECT_FLOAT_EQ(step(c, 4), 40);
        // The value is 40 here. Ignoring the 20-frame repeat leaves the old pace of 10 a frame, so
        // 60 after two more; the 3-frame one covers two thirds of the remaining 60, so 80.
        c.epSetCommand(100.0f, k.frames, 1, false);
        EXPECT_NEAR(step(c, 2), k.after2, 1e-4) << k.frames;
    }
    // Another target always restarts.
    EPTransitionControl c(1);
    c.epSetCommand(100.0f, 10, 1, false);
    step(c, 5);
    c.epSetCommand(0.0f, 10, 1, false);
    // The restart begins at 50, so half of its 10 frames leads to 25.
    EXPECT_FLOAT_EQ(step(c, 5), 25);
}

TEST(EPTransitionControl, QueuedCommandsFinishInOneCall) {
    EPTransitionControl c(1);
    c.epSetCommand(1.0f, 1, 1, true);
    c.epSetCommand(2.0f, 1, 1, true);
    // The first command ends inside the call and the second, also 1 frame long, starts and ends in
    // it too.
    EXPECT_EQ(step(c, 2), 2);
    EXPECT_FALSE(c.epRunning());

    // A queued command waits behind the running one and, starting inside a call, gets its whole dt.
    c.epSetCommand(10.0f, 10, 1, false);
    c.epSetCommand(-10.0f, 10, 1, true);
    // From 2 toward 10, half way is 6. The next call ends that command at 10 and gives its full 5
    // frames to the queued one, half way from 10 to -10: 0.
    EXPECT_FLOAT_EQ(step(c, 5), 6);
    EXPECT_FLOAT_EQ(step(c, 5), 0);
    // A duration of 0 drops the queue and applies at once.
    c.epSetCommand(7.0f, 4, 1, true);
    c.epSetCommand(3.0f, 0, 1, true);
    EXPECT_FALSE(c.epRunning());
    // A long step afterwards still reads 3, so the queued 7 is really gone.
    EXPECT_EQ(step(c, 100), 3);
}

TEST(EPTransitionControl, SkipLandsOnWhatIsPending) {
    EPTransitionControl c(1);
    c.epSetCommand(5.0f, 10, 1, false);
    c.epSetCommand(6.0f, 10, 1, true);
    c.epSetCommand(7.0f, 10, 1, true);
    // Goes straight to the last queued target; 5 and 6 are passed over.
    c.epSkip();
    EXPECT_FALSE(c.epRunning());
    EXPECT_EQ(c.epGet(), 7);
    EXPECT_EQ(step(c, 1), 7);

    c.epSetCommand(9.0f, 10, 1, false);
    step(c, 2);
    // Nothing is queued now, so skip lands on the target of the running command.
    c.epSkip();
    EXPECT_EQ(c.epGet(), 9);
    c.epSkip(); // idle: nothing
    EXPECT_EQ(step(c, 0), 9);
}

TEST(EPTransitionControl, InternalStateCarriesOverMatchingChannels) {
    EPTransitionControl a(4), b(2);
    const float target[4] = {4, 8, 12, 16};
    a.epSetCommand(target, 4, 1, false);
    a.epSetCommand(target, 4, 1, true);
    float out[4];
    a.epProcess(out, 1);
    EPTransitionControl::InternalParam snapshot;
    a.epGetInternal(&snapshot);
    EXPECT_EQ(snapshot.current.size(), 4u);
    EXPECT_EQ(snapshot.queue.size(), 1u);
    // The snapshot has four channels and b two, so b takes the first two. They stand at 1 and 2
    // after one frame of four, and another frame brings 2 and 4.
    b.epSetInternal(&snapshot);
    EXPECT_TRUE(b.epRunning());
    b.epProcess(out, 1);
    EXPECT_FLOAT_EQ(out[0], 2);
    EXPECT_FLOAT_EQ(out[1], 4);

    // A snapshot with fewer channels leaves the others alone.
    EPTransitionControl::InternalParam shortOne;
    shortOne.current.assign(1, 42.0f);
    a.epSetInternal(&shortOne);
    a.epGet(out);
    EXPECT_EQ(out[0], 42);
    // Channel 3 keeps the 4 it had reached, a quarter of the way to 16.
    EXPECT_FLOAT_EQ(out[3], 4);
}

TEST(EPTransitionControl, EverythingComesBackThroughTheHook) {
    testsupport::CountingAllocator counting;
    {
        EPTransitionControl* c = new EPTransitionControl(4);
        const float v[4] = {1, 2, 3, 4};
        for (int i = 0; i < 50; ++i)
            c->epSetCommand(v, 1, 1, true);
        // Shows that queued commands do take memory; otherwise the zero after the delete would
        // prove little.
        EXPECT_GT(testsupport::CountingAllocator::live(), 4);
        delete c;
    }
    EXPECT_EQ(testsupport::CountingAllocator::live(), 0);
}

TEST(EPRotateControl, TurnsTheShortWayAndStaysInRange) {
    struct Case {
        float from, to;
        float midway; // after half the frames
    } cases[] = {
        {0.1f, 6.2f, 0.1f + (6.2f - kTwoPi - 0.1f) / 2},          // backwards toward 0
        {6.2f, 0.1f, 6.2f + (0.1f + kTwoPi - 6.2f) / 2 - kTwoPi}, // forwards through 0
        {1.0f, 2.0f, 1.5f},
        {3.0f, 0.5f, 1.75f},
    };
    // From 0.1 to 6.2 the direct way is 6.1, more than half a turn, so the angle goes down to 6.2
    // - 2 pi = -0.083 instead, and its midpoint is about 0.008. From 3.0 to 0.5 is only 2.5, so
    // that one runs directly.
    for (const Case& k : cases) {
        EPRotateControl c;
        c.epSetCommand(k.from, 0, 1, false);
        c.epSetCommand(k.to, 10, 1, false);
        for (int i = 1; i <= 10; ++i) {
            float out = step(c, 1);
            EXPECT_GE(out, 0) << k.from << " -> " << k.to;
            EXPECT_LT(out, kTwoPi) << k.from << " -> " << k.to;
            if (i == 5) {
                EXPECT_NEAR(out, k.midway, 1e-5) << k.from << " -> " << k.to;
            }
        }
        EXPECT_NEAR(step(c, 0), k.to, 1e-6);
        EXPECT_FALSE(c.epRunning());
    }
    EPRotateControl c;
    c.epSetCommand(0.1f, 0, 1, false);
    c.epSetCommand(6.2f, 10, 1, false);
    step(c, 0);
    EPRotateControl::InternalParam p;
    c.epGetInternal(&p);
    // Internally the target is kept unwrapped and may be negative; only the output is brought back
    // into range.
    EXPECT_NEAR(p.target, -0.0831855f, 1e-6);
}

TEST(EPRotateControl, AnglesAreNormalised) {
    struct Case {
        float in, out;
    } cases[] = {{-1.5707964f, 4.712389f}, {kTwoPi, 0}, {7.0f, 7.0f - kTwoPi}, {-20.0f, -20.0f + 4 * kTwoPi}};
    // The range includes 0 but not a full turn, so 2 pi becomes 0. -20 needs four turns added and
    // ends near 5.13.
    for (const Case& k : cases) {
        EPRotateControl c;
        c.epSetCommand(k.in, 0, 1, false);
        EXPECT_NEAR(step(c, 0), k.out, 1e-5) << k.in;
    }
    // Far-off and infinite angles finish (the latter as NaN, harmless).
    EXPECT_GE(EPRotateControl::Normalize(1e30f), 0);
    EXPECT_LT(EPRotateControl::Normalize(-1e30f), kTwoPi);
    EXPECT_TRUE(std::isnan(EPRotateControl::Normalize(-INFINITY)));
}

TEST(EPRotateControl, QueueRepeatAndSkip) {
    EPRotateControl c;
    c.epSetCommand(1.0f, 1, 1, true);
    c.epSetCommand(2.0f, 1, 1, true);
    EXPECT_FLOAT_EQ(step(c, 2), 2);

    c.epSetCommand(3.0f, 10, 1, false);
    step(c, 5);                        // 2.5, 5 frames left
    c.epSetCommand(3.0f, 8, 1, false); // the same angle, longer: ignored
    EXPECT_FLOAT_EQ(step(c, 1), 2.6f);
    c.epSetCommand(0.5f, 10, 1, true);
    c.epSetCommand(0.7f, 10, 1, true);
    // Skips past the running 3.0 and the queued 0.5 to the last angle, 0.7.
    c.epSkip();
    EXPECT_FLOAT_EQ(step(c, 0), 0.7f);
    EXPECT_FALSE(c.epRunning());

    c.epSetCommand(1.0f, 10, 1, false);
    step(c, 1);
    EPRotateControl::InternalParam p;
    c.epGetInternal(&p);
    EPRotateControl copy;
    copy.epSetInternal(&p);
    // The copy received the running command with the state, so its skip finds the target 1.0.
    copy.epSkip();
    EXPECT_FLOAT_EQ(step(copy, 0), 1.0f);
}

} // namespace
