/*
 * Drives a mouth control that holds two values: a shape that changes at once and a talk amount
 * that moves over time. Talk commands either replace the running one or queue behind it, and
 * epProcess advances them and reports both values. The tests cover the curve, the hand-over
 * between queued commands, skipping, and copying the state into another control.
 */
#include "expression/EPMouthControl.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using expression::EPMouthControl;

float talkAfter(EPMouthControl& m, float dt) {
    float mouth, talk;
    m.epProcess(mouth, talk, dt);
    return talk;
}

TEST(EPMouthControl, TalkValues) {
    struct Case {
        float exponent;
        std::vector<float> steps, values;
    } cases[] = {
        {1, {1, 4, 5}, {0.1f, 0.5f, 1}},
        {2, {1, 9}, {0.01f, 1}},
        {0.5f, {2.5f, 7.5f}, {0.5f, 1}},
    };
    // The exponent bends the elapsed share of the duration: 1 of 10 frames with exponent 2 gives
    // 0.1 squared, 0.01, and 2.5 frames with exponent 0.5 give the root of 0.25, 0.5.
    for (const Case& k : cases) {
        EPMouthControl m(0);
        m.epSetTalk(1, 10, k.exponent, false);
        for (size_t i = 0; i < k.steps.size(); ++i)
            EXPECT_NEAR(talkAfter(m, k.steps[i]), k.values[i], 1e-6) << k.exponent << " step " << i;
        EXPECT_EQ(talkAfter(m, 0), 1);
        EXPECT_FALSE(m.epRunning());
    }
}

TEST(EPMouthControl, QueuedTalkStartsInsideTheSubStepWithItsWholeTime) {
    EPMouthControl m(0);
    m.epSetTalk(1, 1, 1, true);
    m.epSetTalk(0, 2, 1, true);
    EXPECT_TRUE(m.epRunning());
    // The first talk needs only 1 of the 1.1 frames, yet the queued one advances by the full 1.1
    // and not by the 0.1 left over: 0.45.
    EXPECT_FLOAT_EQ(talkAfter(m, 1.1f), 1 - 1.1f / 2);
    EXPECT_EQ(talkAfter(m, 1), 0);
    EXPECT_FALSE(m.epRunning());
}

TEST(EPMouthControl, RepeatAndImmediateRules) {
    struct Case {
        float frames, after1;
    } cases[] = {{10, 0.6f}, {2, 0.5f + 0.5f / 2}, {0, 1}};
    for (const Case& k : cases) {
        EPMouthControl m(0);
        m.epSetTalk(1, 10, 1, false);
        talkAfter(m, 5);
        // Talk stands at 0.5 with 5 frames to go. Asking for the same target over 10 frames is
        // ignored, over 2 it restarts from 0.5, and over 0 it jumps to 1.
        m.epSetTalk(1, k.frames, 1, false);
        EXPECT_NEAR(talkAfter(m, 1), k.after1, 1e-6) << k.frames;
    }
}

TEST(EPMouthControl, ShapeIsImmediateAndUntouchedBySkip) {
    EPMouthControl m(4);
    float mouth, talk;
    m.epProcess(mouth, talk, 1);
    EXPECT_EQ(mouth, 4);
    EXPECT_EQ(talk, 0);
    m.epSetMouth(2);
    EXPECT_FALSE(m.epRunning());
    m.epSetTalk(0.5f, 10, 1, false);
    m.epSetTalk(0.8f, 10, 1, true);
    // With commands waiting, skip lands on the last queued target, 0.8; with none, as further
    // down, on the running one.
    m.epSkip();
    m.epProcess(mouth, talk, 0);
    EXPECT_EQ(mouth, 2);
    EXPECT_EQ(talk, 0.8f);

    m.epSetTalk(0.2f, 10, 1, false);
    talkAfter(m, 1);
    m.epSkip();
    EXPECT_EQ(talkAfter(m, 0), 0.2f);
    EXPECT_FALSE(m.epRunning());
}

TEST(EPMouthControl, InternalStateCopies) {
    EPMouthControl a(1), b(7);
    a.epSetMouth(3);
    a.epSetTalk(1, 10, 1, false);
    a.epSetTalk(0, 10, 1, true);
    talkAfter(a, 4);
    EPMouthControl::InternalParam p;
    a.epGetInternal(&p);
    b.epSetInternal(&p);
    float mouth, talk;
    b.epProcess(mouth, talk, 6); // ends the first and runs 6 frames of the queued one
    EXPECT_EQ(mouth, 3);
    EXPECT_FLOAT_EQ(talk, 0.4f);
    EXPECT_EQ(talkAfter(b, 10), 0);
}

} // namespace
