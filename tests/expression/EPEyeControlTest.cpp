/*
 * Drives the eye and eyebrow controls frame by frame and compares their output with tables worked
 * out by hand. epSetCommand gives a target, a duration and whether to queue; epProcess advances by
 * a time step and writes the output, following a route over the lines and crosses of an EPGraph.
 * The eye lays a blink over that movement, so the movement tests switch blinking off, and the
 * blink tests place the eye with a 0 frame command first. Blink waits come from a shared random
 * generator unless minimum and maximum are equal.
 */
#include "expression/EPEyeControl.h"
#include "CountingAllocator.h"
#include "expression/EPEyebrowControl.h"
#include "expression/Randomizer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <vector>

namespace {

using expression::EPEyebrowControl;
using expression::EPEyeControl;
using expression::EPGraph;

EPGraph::PresentParam graphOf(std::initializer_list<EPGraph::Line> lines,
                              std::initializer_list<std::initializer_list<float>> crosses = {}) {
    EPGraph::PresentParam g;
    g.lines.assign(lines.begin(), lines.end());
    for (auto c : crosses)
        g.crosses.emplace_back(c.begin(), c.end());
    return g;
}

// Equal minimum and maximum waits take the randomness out of the blink, which is what lets the
// tests expect exact steps.
EPEyeControl::PresentParam eyeParam(int begin, int end, float wait, float blinkFrames, bool blink,
                                    EPGraph::PresentParam graph) {
    EPEyeControl::PresentParam p;
    p.beginFrame = begin;
    p.endFrame = end;
    p.blinkIntervalMin = p.blinkIntervalMax = wait;
    p.blinkFrameCount = blinkFrames;
    p.blinkEnabled = blink ? 1.0f : 0.0f;
    p.graph = graph;
    return p;
}

// An eye that never blinks, so its output is its commanded value.
EPEyeControl stillEye(EPGraph::PresentParam graph, int begin = 0) {
    return EPEyeControl(eyeParam(begin, begin + 10, 0, 10, false, graph));
}

// Works for either control, as it needs nothing but epProcess. The -1 lies outside the expected
// outputs, so a step that writes nothing shows up as a mismatch.
template <class Control> std::vector<float> run(Control& c, int steps, float dt = 1) {
    std::vector<float> out;
    for (int i = 0; i < steps; ++i) {
        float v = -1;
        c.epProcess(v, dt);
        out.push_back(v);
    }
    return out;
}

void expectNear(const std::vector<float>& got, const std::vector<float>& want, const char* what) {
    ASSERT_EQ(got.size(), want.size()) << what;
    for (size_t i = 0; i < got.size(); ++i)
        EXPECT_NEAR(got[i], want[i], 1e-4) << what << " step " << i + 1;
}

TEST(EPEyeControl, SlidesAlongOneLine) {
    EPEyeControl eye = stillEye(graphOf({{0, 10}}));
    eye.epSetCommand(10, 10, 1, false);
    for (int i = 1; i <= 10; ++i) {
        EXPECT_TRUE(eye.epRunning()) << i;
        float out = -1;
        eye.epProcess(out, 1);
        EXPECT_NEAR(out, static_cast<float>(i), 1e-4) << i;
    }
    EXPECT_EQ(eye.Value(), 10);
    EXPECT_FALSE(eye.epRunning());
}

struct Command {
    float value, frames;
    bool queued;
};

// The route from 5 to 28 is 5 to 10 and then 25 to 28, 8 units in 8 frames, so one unit a frame.
// The fifth frame would land on 10, but it crosses the junction and shows 26. In the queued case
// the fifth frame ends at 5 and already takes the first step back, which gives 4, and 5 is not
// seen.
TEST(EPEyeControl, FollowsRoutesAndQueues) {
    struct Case {
        const char* name;
        EPGraph::PresentParam graph;
        float start;
        std::vector<Command> commands;
        std::vector<float> values; // after each frame
    } cases[] = {
        // One easing curve over the whole route; after the jump the step restarts from the
        // distance before it, so the route ends a frame early.
        {"through a junction",
         graphOf({{0, 10}, {20, 30}}, {{10, 25}}),
         5,
         {{28, 8, false}},
         {6, 7, 8, 9, 26, 27, 28, 28}},
        {"unreachable target jumps", graphOf({{0, 10}, {20, 30}}), 5, {{28, 8, false}}, {28, 28}},
        {"two queued commands share the frame where the first ends",
         graphOf({{0, 10}}),
         0,
         {{5, 5, true}, {0, 5, true}},
         {1, 2, 3, 4, 4, 3, 2, 1, 0, 0}},
        {"unqueued command replaces the queue",
         graphOf({{0, 10}}),
         0,
         {{5, 5, true}, {2, 2, false}},
         {1, 2, 2}},
        {"duration 0 jumps anywhere", graphOf({{0, 10}}), 0, {{4, 4, true}, {99, 0, false}}, {99, 99}},
    };
    for (const Case& k : cases) {
        EPEyeControl eye = stillEye(k.graph);
        // This command is not queued and so would clear a queue; it has to come before the
        // commands under test.
        eye.epSetCommand(k.start, 0, 1, false);
        for (const Command& c : k.commands)
            eye.epSetCommand(c.value, c.frames, 1, c.queued);
        expectNear(run(eye, static_cast<int>(k.values.size())), k.values, k.name);
        EXPECT_FALSE(eye.epRunning()) << k.name;
    }
}

TEST(EPEyeControl, RepeatingTheFinalTarget) {
    // 5 frames of 10 left: a longer repeat is ignored, a shorter one restarts from where it stands.
    struct Case {
        float frames;
        std::vector<float> values;
    } cases[] = {{8, {6, 7, 8, 9, 10}}, {2, {7.5f, 10}}};
    // Half of the way is done after 5 steps, so the eye stands at 5. The 2 frame repeat covers the
    // other 5 units at 2.5 a frame.
    for (const Case& k : cases) {
        EPEyeControl eye = stillEye(graphOf({{0, 10}}));
        eye.epSetCommand(10, 10, 1, false);
        run(eye, 5);
        eye.epSetCommand(10, k.frames, 1, false);
        expectNear(run(eye, static_cast<int>(k.values.size())), k.values, "repeat");
        EXPECT_FALSE(eye.epRunning());
    }
}

TEST(EPEyeControl, SkipLandsOnWhatIsPending) {
    EPEyeControl eye = stillEye(graphOf({{0, 10}, {20, 30}}, {{10, 25}}));
    eye.epSetCommand(5, 0, 1, false);
    eye.epSetCommand(28, 8, 1, false);
    run(eye, 2);
    eye.epSkip();
    EXPECT_EQ(eye.Value(), 28); // the end of the route, not of the line in progress
    EXPECT_FALSE(eye.epRunning());

    eye.epSetCommand(26, 4, 1, true);
    eye.epSetCommand(21, 4, 1, true);
    EXPECT_TRUE(eye.epRunning());
    // Two commands are waiting, and a single skip goes straight to the target of the last one. The
    // skip after it finds nothing pending and changes nothing.
    eye.epSkip();
    EXPECT_EQ(eye.Value(), 21);
    eye.epSkip();
    EXPECT_EQ(eye.Value(), 21);
}

// The wait of 3 runs out in the third step, and closing starts within that same step. With the eye
// commanded to 3 and closed at 10, the output is 3 + (10 - 3) * blink / 10, so a blink value of
// 2.5 gives 4.75 and a full blink gives 10.
TEST(EPEyeControl, BlinkSequence) {
    EPEyeControl eye(eyeParam(0, 10, 3, 10, true, graphOf({{0, 10}})));
    EXPECT_EQ(eye.BlinkCounter(), 3);
    eye.epSetCommand(3, 0, 1, false);
    std::vector<float> blink, out;
    for (int i = 0; i < 12; ++i) {
        float v;
        eye.epProcess(v, 1);
        blink.push_back(eye.BlinkValue());
        out.push_back(v);
    }
    // Closed for one step only; the next wait counts from the step that reopens the eye.
    expectNear(blink, {0, 0, 2.5f, 5, 7.5f, 10, 7.5f, 5, 2.5f, 0, 0, 2.5f}, "blink");
    // The blink closes the commanded opening proportionally toward the closed frame.
    for (size_t i = 0; i < out.size(); ++i)
        EXPECT_NEAR(out[i], 3 + 0.7f * blink[i], 1e-5) << i;
    EXPECT_FLOAT_EQ(out[5], 10);
}

// The wait of 0 starts a blink at once, so the 8 steps cover a closed eye. A commanded value
// outside begin to end, or a range without width, has to come out unchanged instead of being
// scaled.
TEST(EPEyeControl, OutputOutsideTheBlinkRange) {
    struct Case {
        const char* name;
        int begin, end;
        bool blink;
        float value;
    } cases[] = {
        {"blinking off", 0, 10, false, 3},
        {"value above the range", 0, 10, true, 12},
        {"value below the range", 5, 10, true, 2},
        {"begin equals end", 5, 5, true, 5},
    };
    for (const Case& k : cases) {
        EPEyeControl eye(eyeParam(k.begin, k.end, 0, 10, k.blink, graphOf({{0, 20}})));
        eye.epSetCommand(k.value, 0, 1, false);
        for (float v : run(eye, 8))
            EXPECT_EQ(v, k.value) << k.name;
    }
}

// A blink of 0 frames closes and opens at once; steps of no time move nothing.
TEST(EPEyeControl, ABlinkOfNoFramesNeverTurnsTheOutputIntoNaN) {
    struct Case {
        const char* name;
        int begin, end;
    } cases[] = {{"a range", 0, 10}, {"no range", 5, 5}};
    for (const Case& k : cases) {
        EPEyeControl eye(eyeParam(k.begin, k.end, 0, 0, true, graphOf({{0, 10}})));
        eye.epSetCommand(5, 0, 1, false);
        // A step of 0 in a blink of 0 frames is where a time ratio would become 0 / 0, so zero
        // steps come before, between and after the real ones.
        for (float dt : {0.0f, 1.0f, 0.0f, 0.5f, 1.0f, 0.0f}) {
            float out = -1;
            eye.epProcess(out, dt);
            EXPECT_TRUE(std::isfinite(eye.BlinkValue())) << k.name << " dt " << dt;
            EXPECT_TRUE(std::isfinite(out)) << k.name << " dt " << dt;
        }
    }
}

// The wait is minimum + (maximum - minimum) * draw. Seeding has to come before construction, since
// the constructor takes the first draw, about 18.31 frames; SetBlinkCounter takes the second,
// about 11.88. Another draw in between would shift both.
TEST(EPEyeControl, BlinkWaitIsDrawnFromTheSharedGenerator) {
    expression::Randomizer::instance()->Seed(1);
    EPEyeControl::PresentParam p = eyeParam(0, 10, 0, 10, true, graphOf({{0, 10}}));
    p.blinkIntervalMin = 10;
    p.blinkIntervalMax = 20;
    EPEyeControl eye(p);
    EXPECT_FLOAT_EQ(eye.BlinkCounter(), 10 + 10 * 0.8307629823684692f);
    EXPECT_FLOAT_EQ(eye.SetBlinkCounter(), 10 + 10 * 0.18767786026000977f);
}

// The snapshot is taken in the middle of a route with a command still queued, and b must carry on
// through both to end at 20. b's own wait of 50 outlasts the 9 steps while a's wait of 2 does not,
// so the blink values part unless the copy brings the blink along.
TEST(EPEyeControl, CopyTakesTheMovementButNotTheBlink) {
    EPEyeControl a(eyeParam(0, 10, 2, 10, true, graphOf({{0, 10}, {20, 30}}, {{10, 25}})));
    EPEyeControl b(eyeParam(0, 10, 50, 10, true, graphOf({{0, 10}, {20, 30}}, {{10, 25}})));
    a.epSetCommand(28, 8, 1, false);
    a.epSetCommand(20, 4, 1, true);
    run(a, 3);
    EPEyeControl::InternalParam snapshot;
    a.epGetInternal(&snapshot);
    b.epSetInternal(&snapshot);
    EXPECT_EQ(b.Value(), a.Value());
    EXPECT_TRUE(b.epRunning());
    bool blinkDiffered = false;
    for (int i = 0; i < 9; ++i) {
        run(a, 1);
        run(b, 1);
        EXPECT_EQ(a.Value(), b.Value()) << i;
        blinkDiffered = blinkDiffered || a.BlinkValue() != b.BlinkValue();
    }
    EXPECT_EQ(b.Value(), 20);
    EXPECT_FALSE(b.epRunning());
    EXPECT_TRUE(blinkDiffered);
}

TEST(EPEyebrowControl, FollowsTheRouteWithoutBlinking) {
    EPEyebrowControl::PresentParam p;
    p.beginFrame = 5;
    p.graph = graphOf({{0, 10}, {20, 30}}, {{10, 25}});
    EPEyebrowControl brow(p);
    EXPECT_EQ(brow.Value(), 5);
    brow.epSetCommand(28, 8, 1, false);
    expectNear(run(brow, 8), {6, 7, 8, 9, 26, 27, 28, 28}, "eyebrow");
    brow.epSetCommand(20, 5, 1, true);
    brow.epSkip();
    EXPECT_EQ(run(brow, 1)[0], 20);
}

TEST(EPEyeControl, TeardownReturnsEverything) {
    // Called before counting begins, so that anything the generator's first use allocates is not
    // taken for a leak of the eye.
    expression::Randomizer::instance();
    testsupport::CountingAllocator counting;
    {
        EPEyeControl* eye =
            new EPEyeControl(eyeParam(0, 10, 2, 10, true, graphOf({{0, 10}, {20, 30}}, {{10, 25}})));
        eye->epSetCommand(28, 8, 1, false);
        run(*eye, 2);
        delete eye;
    }
    EXPECT_EQ(testsupport::CountingAllocator::live(), 0);
}

} // namespace
