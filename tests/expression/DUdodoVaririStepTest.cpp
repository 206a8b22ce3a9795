/*
 * Checks how the expression player advances: how a step is split for its controls, when a step of
 * zero frames does any work, and how skipped calls are made up. Further tests look at a newly
 * built player, the spreading of variables over stereo screens, the release of memory and hit
 * tests on shape layers. Each test builds a Rig from baseModel(), adding metadata where needed,
 * sends commands and calls CalcLayerFrameInfo(frames) before reading results, because commands
 * reach the motion players during a step.
 */
#include "CountingAllocator.h"
#include "ExpressionPlayerSupport.h"
#include "expression/Randomizer.h"

#include <gtest/gtest.h>

using namespace xtest;

namespace {

float coordX(const Rig& rig) {
    float x = 0, y = 0;
    rig->Coord(&x, &y);
    return x;
}

// In C++ a virtual call made from a base constructor runs the base version. Finding a TestMotion,
// with `generated` at 1, therefore shows that the main motion was made through the override, and
// made once.
TEST(ExpressionPlayer, FreshPlayerFromTheMostDerivedFactory) {
    for (unsigned flags : {0u, 1u}) {
        Rig rig(baseModel(), flags);
        EXPECT_EQ(rig->generated, 1);
        EXPECT_NE(dynamic_cast<TestMotion*>(rig->MainMotion()), nullptr);
        ASSERT_EQ(rig->MotionPlayers().size(), 1u);
        EXPECT_EQ(rig->MainMotion()->PlayingId(), "base");
        EXPECT_EQ(rig->MainMotion()->factorCache != nullptr, flags == 1); // private caches
        EXPECT_EQ(rig->CountPlayingTimelines(), 0u);
        rig->CalcLayerFrameInfo(0);
        EXPECT_EQ(rig->Color(), 0x808080FFu);
        EXPECT_EQ(rig->Scale(), 1);
        EXPECT_EQ(rig->Rot(), 0);
        EXPECT_EQ(coordX(rig), 0);
        EXPECT_EQ(rig->InverseTotalScale(), 1);
    }
}

// The result is 1 / (model scale * scale control), for example 1 / (2 * 4) = 0.125. When either
// factor is 0 the answer is 1 instead of a division by zero, and a model without a usable scale
// reads as 0 and takes the same way out.
TEST(ExpressionPlayer, InverseTotalScaleFollowsModelAndScaleControl) {
    struct {
        bool hasScale;
        float modelScale, scale, inverse;
    } cases[] = {
        {true, 2, 1, 0.5f}, {true, 2, 4, 0.125f}, {true, 0, 1, 1}, {false, 0, 1, 1}, {true, 1, 0, 1}};
    for (auto c : cases) {
        psbtest::ModelBuilder model = baseModel();
        if (c.hasScale)
            model.metadata()["scale"] = c.modelScale;
        else
            model.metadata()["scale"] = PSBWriterValue();
        Rig rig(model);
        EXPECT_EQ(rig->ModelScale(), c.modelScale);
        rig->SetScale(c.scale, 0, 0);
        rig->CalcLayerFrameInfo(0);
        EXPECT_FLOAT_EQ(rig->InverseTotalScale(), c.inverse) << c.modelScale << " x " << c.scale;
        EXPECT_EQ(rig->Scale(), c.scale);
    }
}

TEST(ExpressionStep, CoordinateTransitionMovesEveryMotionPlayer) {
    Rig rig(baseModel());
    rig->SetCoord(100, 0, 10, 0);
    rig->CalcLayerFrameInfo(5);
    EXPECT_FLOAT_EQ(coordX(rig), 50); // the position reached, not the target
    EXPECT_FLOAT_EQ(rig->MainMotion()->Coord().x, 50);
    rig->CalcLayerFrameInfo(5);
    EXPECT_FLOAT_EQ(coordX(rig), 100);
}

// Controls take sub-steps of at most 1.1 frames; timelines, motion players and physics take the
// whole step once.
TEST(ExpressionStep, ControlsSubStepWhileTimelinesStepOnce) {
    psbtest::ModelBuilder model = baseModel();
    model.metadata()["transitionControl"] =
        array({object({{"enabled", value(true)}, {"label", value("blush")}})});
    model.metadata()["timelineControl"] =
        array({timeline("ramp", -1, 0, 20, {track("blush", {key(0, 0), key(4, 10), gap(20)})})});
    Rig rig(model);

    // A queued command starts inside a sub-step and gets that sub-step's whole time: with steps
    // of 1.1, 1.1, 1.1, 1.1 and 0.6 the second command has run 3.9 of its 10 frames.
    rig->SetQueuing(true);
    rig->SetCoord(2, 0, 2, 0);
    rig->SetCoord(12, 0, 10, 0);
    rig->SetQueuing(false);
    rig->PlayTimeline("ramp", 0);
    float tickBefore = rig->MainMotion()->TickCount();
    rig->CalcLayerFrameInfo(5);
    // The first command ends at x = 2 during the second sub-step, and the second adds 10 * 3.9 /
    // 10, which makes 5.9. Passing on just the time left over in that sub-step would give 5.0.
    EXPECT_NEAR(coordX(rig), 5.9f, 1e-4);
    // The timeline applied its key at 4 once, at time 5: 10 over 20 - 5 - 1 frames, of which the
    // controls then ran 5.
    EXPECT_NEAR(rig.motionVariable("blush"), 10.0f * 5 / 14, 1e-4);
    EXPECT_FLOAT_EQ(rig->MainMotion()->TickCount() - tickBefore, 5);
}

TEST(ExpressionStep, ZeroStepsRunTheControlsOnlyAfterACommand) {
    Rig rig(baseModel());
    // Clears the change mark a new player may carry, so that the loop sees marks set by its own
    // commands.
    rig->CalcLayerFrameInfo(0);
    EXPECT_FALSE(rig->changedSinceStep);

    struct {
        const char* name;
        void (*command)(TestPlayer&);
        bool changes;
    } cases[] = {
        {"coord", [](TestPlayer& p) { p.SetCoord(1, 2, 0, 0); }, true},
        {"scale", [](TestPlayer& p) { p.SetScale(2, 0, 0); }, true},
        {"rot", [](TestPlayer& p) { p.SetRot(1, 0, 0); }, true},
        {"color", [](TestPlayer& p) { p.SetColor(0x10203040, 0, 0); }, true},
        {"variable", [](TestPlayer& p) { p.SetVariable("v", 1, 0, 0); }, true},
        {"outer force", [](TestPlayer& p) { p.SetOuterForce("bust", 1, 1, 0, 0); }, false},
    };
    // The rows share one player, so the effects pile up and the checks after the loop can verify
    // all of them together. An outer force sets no mark, since forces advance with time and a step
    // of 0 has nothing to do for them.
    for (auto c : cases) {
        c.command(*rig);
        EXPECT_EQ(rig->changedSinceStep, c.changes) << c.name;
        rig->CalcLayerFrameInfo(0);
        EXPECT_FALSE(rig->changedSinceStep) << c.name;
    }
    // Each immediate command reached the motion player in its zero step.
    EXPECT_EQ(rig->Color(), 0x10203040u);
    EXPECT_FLOAT_EQ(rig->Scale(), 2);
    EXPECT_FLOAT_EQ(rig->Rot(), 1);
    EXPECT_EQ(rig.motionVariable("v"), 1);
}

TEST(ExpressionStep, SkipLandsEveryTransition) {
    Rig rig(baseModel());
    rig->SetScale(2, 60, 0);
    rig->SetCoord(30, 40, 60, 0);
    rig->Skip();
    // Zero frames are enough here: Skip() completes the transitions, and this step carries the
    // final values to the motion player.
    rig->CalcLayerFrameInfo(0);
    EXPECT_FLOAT_EQ(rig->Scale(), 2);
    EXPECT_FLOAT_EQ(coordX(rig), 30);
}

TEST(ExpressionStep, OuterForcesByLabelStepOnlyWithTime) {
    Rig rig(baseModel());
    rig->SetOuterForce("hair", 4, 8, 10, 0);
    rig->SetOuterForce("wind", 4, 8, 0, 0);
    // Starting at -1 shows that the call itself writes the 0 into both outputs.
    float x = -1, y = -1;
    rig->OuterForce("wind", &x, &y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    // Five of ten frames bring the force (4, 8) to (2, 4).
    rig->CalcLayerFrameInfo(5);
    rig->OuterForce("hair", &x, &y);
    EXPECT_FLOAT_EQ(x, 2);
    EXPECT_FLOAT_EQ(y, 4);
    // The coordinate command makes the following zero step run the controls, yet the force must
    // stay at 2 because no time has passed.
    rig->SetCoord(1, 0, 0, 0);
    rig->CalcLayerFrameInfo(0);
    rig->OuterForce("hair", &x, &y);
    EXPECT_FLOAT_EQ(x, 2);
    rig->OuterForce("bust", &x, &y);
    EXPECT_EQ(x, 0);
}

// Counting calls from 1, a period of 2 runs those whose number modulo 2 equals the phase. Phase 0
// skips the first call and does all 10 frames in the second, giving 0 then 100; phase 1 runs the
// first and holds the second back, giving 50 twice. Periods 0 and 1 run each call.
TEST(ExpressionStep, RoundRobinAccumulatesSkippedCalls) {
    struct {
        unsigned period, phase;
        float after1, after2;
    } cases[] = {{1, 0, 50, 100}, {0, 0, 50, 100}, {2, 0, 0, 100}, {2, 1, 50, 50}};
    for (auto c : cases) {
        Rig rig(baseModel());
        rig->SetRoundRobin(c.period, c.phase);
        rig->SetCoord(100, 0, 10, 0);
        rig->CalcLayerFrameInfo(5);
        EXPECT_FLOAT_EQ(coordX(rig), c.after1) << c.period << "/" << c.phase;
        rig->CalcLayerFrameInfo(5);
        EXPECT_FLOAT_EQ(coordX(rig), c.after2) << c.period << "/" << c.phase;
    }
}

// ---- Stereovision ----

psbtest::ModelBuilder stereoModel() {
    psbtest::ModelBuilder model = baseModel();
    // Just one of the three names is meant to join: "flat" does not vary, and "missing" is not a
    // variable of the model.
    model.metadata()["stereovisionControl"] =
        object({{"variableMatchList", strings({"depth", "flat", "missing"})}});
    return model;
}

TEST(ExpressionStereovision, ScreensSpreadTheRangeAndOnlyVaryingVariablesJoin) {
    Rig rig(stereoModel());
    // The windows exist before stereovision is enabled, so the layout can be checked without a
    // second player.
    const auto& variables = rig->StereovisionVariables();
    ASSERT_EQ(variables.size(), 1u);
    const auto& depth = variables.begin()->second;
    EXPECT_EQ(variables.begin()->first, "depth");
    ASSERT_EQ(depth.screens.size(), 2u);
    EXPECT_FLOAT_EQ(depth.screens[0].scale, 0.8f);
    EXPECT_FLOAT_EQ(depth.screens[0].offset, 20);
    EXPECT_FLOAT_EQ(depth.screens[1].scale, 0.8f);
    EXPECT_FLOAT_EQ(depth.screens[1].offset, 0);
    EXPECT_EQ(rig->VariableBuffer().count("depth"), 1u); // reset to 0
    EXPECT_EQ(rig->VariableBuffer().count("flat"), 0u);
}

TEST(ExpressionStereovision, EnablingAddsAScreenPlayerThatGetsItsOwnWindow) {
    Rig rig(stereoModel());
    rig->SetStereovisionEnabled(true);
    rig->SetVariable("depth", 50, 0, 0);
    rig->SetVariable("other", 3, 0, 0);
    rig->SetColor(0x10203040, 0, 0);
    rig->CalcLayerFrameInfo(0);
    ASSERT_EQ(rig->MotionPlayers().size(), 2u);
    EXPECT_EQ(rig->duplicated, 1);
    MMotionPlayer* second = rig->MotionPlayers()[1];
    // Each player gets value * scale + offset of its screen: 50 * 0.8 + 20 = 60 on the first and
    // 50 * 0.8 + 0 = 40 on the second. Variables outside the match list, and the colour, arrive
    // unchanged on both.
    EXPECT_FLOAT_EQ(rig.motionVariable("depth"), 60);
    EXPECT_FLOAT_EQ(second->Variable("depth"), 40);
    EXPECT_EQ(second->Variable("other"), 3);
    EXPECT_EQ(second->ColorWeight(), 0x10203040u);

    // A volume change is taken up at the next step.
    rig->SetStereovisionVolume(0.5f);
    rig->CalcLayerFrameInfo(0);
    // At half volume each value lies midway between the plain 50 and its full-volume result: 55
    // from 60, and 45 from 40.
    EXPECT_FLOAT_EQ(rig.motionVariable("depth"), 55);
    EXPECT_FLOAT_EQ(second->Variable("depth"), 45);

    // This drops the player `second` points to, so the checks further down fetch the extra player
    // again. Enabling once more makes another copy, which raises `duplicated` to 2.
    rig->SetStereovisionEnabled(false);
    rig->CalcLayerFrameInfo(0);
    EXPECT_EQ(rig->MotionPlayers().size(), 1u);
    rig->SetStereovisionEnabled(true);
    rig->CalcLayerFrameInfo(0);
    EXPECT_EQ(rig->MotionPlayers().size(), 2u);
    EXPECT_EQ(rig->duplicated, 2);

    // One screen has no windows to spread over: the value goes to every player as it is.
    rig->screenCount = 1;
    // The volume call comes after the change of screenCount, so the next step works the windows
    // out again with the new count. The extra player stays and receives the plain value.
    rig->SetStereovisionVolume(1);
    rig->SetVariable("depth", 50, 0, 0);
    rig->CalcLayerFrameInfo(0);
    EXPECT_TRUE(rig->StereovisionVariables().begin()->second.screens.empty());
    EXPECT_EQ(rig.motionVariable("depth"), 50);
    EXPECT_EQ(rig->MotionPlayers()[1]->Variable("depth"), 50);
}

// ---- Teardown ----

TEST(ExpressionPlayer, TeardownReturnsEveryAllocation) {
    expression::Randomizer::instance()->Seed(3);
    psbtest::ModelBuilder model = stereoModel();
    PSBWriterValue& m = model.metadata();
    m["transitionControl"] = array({object({{"enabled", value(true)}, {"label", value("blush")}})});
    m["clampControl"] = array({object({{"enabled", value(true)},
                                       {"type", value(1)},
                                       {"var_lr", value("a")},
                                       {"var_ud", value("b")},
                                       {"min", value(-1.0f)},
                                       {"max", value(1.0f)}})});
    m["mirrorControl"] = object({{"variableMatchList", strings({"a"})}});
    m["instantVariableList"] = strings({"inst"});
    m["timelineControl"] = array(
        {timeline("diff", -1, 0, 30,
                  {track("blush", {key(0, 1), key(10, 2), gap(20)}), track("inst", {key(0, 1), gap(3)})},
                  true),
         timeline("loop", 0, 10, 10, {track("x", {key(0, 1), gap(10)})})});
    testsupport::CountingAllocator counting;
    {
        Rig rig(model);
        rig->SetStereovisionEnabled(true);
        rig->PlayTimeline("diff", 3);
        rig->PlayTimeline("loop", 1);
        rig->SetVariable("a", 0.5f, 0, 0);
        rig->SetCoord(3, 4, 20, 1);
        rig->SetQueuing(true);
        // The second rotation waits behind the first. After 4 * 7 = 28 frames the first, 20 frames
        // long, is over and the second is under way; "diff" is 28 frames into its 30 and "loop"
        // has wrapped around.
        rig->SetRot(2, 20, 0);
        rig->SetRot(4, 20, 0);
        for (int i = 0; i < 4; ++i)
            rig->CalcLayerFrameInfo(7);
        // Proves that the counter sees the player's memory; without this the final 0 could also
        // come from counting nothing.
        EXPECT_GT(testsupport::CountingAllocator::live(), 0);
    }
    EXPECT_EQ(testsupport::CountingAllocator::live(), 0);
}

} // namespace

namespace {

TEST(ExpressionPlayer, ContainsTestsTheNamedShapeLayer) {
    using namespace psbtest;
    // The deduced return type is a plain Layer, not a reference, so what the chained calls on the
    // temporary produce is returned by value.
    auto shape = [](const char* label, int kind, float x, float y) {
        return Layer(label, LAYER_SHAPE)
            .set("shape", value(kind))
            .frame(0, FRAME_KEY, FrameContent().coord(x, y));
    };
    Motion motion;
    motion.layer(shape("point", 0, 0, 0))
        .layer(shape("circle", 1, 0, 0))
        .layer(shape("rect", 2, 100, 0))
        .layer(shape("quad", 3, 200, 0))
        .layer(Layer("plain"));
    ModelBuilder model = baseModel();
    // Registered under the id the player starts with, so these layers are the ones being tested.
    model.motion("chara", "base", motion);
    Rig rig(model);
    // The layers need one step to get their positions before a point can be tested against them.
    rig->CalcLayerFrameInfo(1);
    struct {
        const char* layer;
        float x, y;
        bool inside;
    } cases[] = {
        {"circle", 5, 5, true},  {"circle", 8, 0, true},   {"circle", 6, 6, false},  {"rect", 92, -8, true},
        {"rect", 108, 0, false}, {"rect", 99, 7.9f, true}, {"quad", 200, 0, true},   {"quad", 210, 0, false},
        {"point", 0, 0, false},  {"plain", 0, 0, false},   {"missing", 0, 0, false},
    };
    for (auto c : cases)
        EXPECT_EQ(rig->Contains(c.layer, c.x, c.y), c.inside) << c.layer << " " << c.x << "," << c.y;
}

} // namespace
