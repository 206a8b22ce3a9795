/*
 * Checks what happens to a variable between SetVariable and the motion. The model's metadata
 * registers presets, transition variables, clamp pairs and mirror labels; a set value goes into
 * the buffer, and CalcLayerFrameInfo sends it on, folded by its clamp and negated by the mirror
 * where they apply. The tests compare Variable() with motionVariable(), because clamping and
 * mirroring must leave the buffered value as it was set.
 */
#include "ExpressionPlayerSupport.h"

#include <gtest/gtest.h>

using namespace xtest;

namespace {

PSBWriterValue preset(const char* label, std::initializer_list<std::pair<const char*, float>> frames) {
    PSBWriterValue list;
    list.toArray();
    for (const auto& f : frames)
        list.append(object({{"label", value(f.first)}, {"frame", value(f.second)}}));
    return object({{"label", value(label)}, {"frameList", list}});
}

PSBWriterValue clamp(bool enabled, int type, const char* lr, const char* ud, float min, float max) {
    return object({{"enabled", value(enabled)},
                   {"type", value(type)},
                   {"var_lr", value(lr)},
                   {"var_ud", value(ud)},
                   {"min", value(min)},
                   {"max", value(max)}});
}

PSBWriterValue transition(bool enabled, const char* label) {
    return object({{"enabled", value(enabled)}, {"label", value(label)}});
}

// The mirror flag is the one thing that varies. The match list is present either way, so with the
// flag off the tests also show that a listed label alone does not negate anything.
psbtest::ModelBuilder variableModel(bool mirror) {
    psbtest::ModelBuilder model = baseModel();
    PSBWriterValue& m = model.metadata();
    m["mirror"] = mirror;
    m["variableList"] = array({preset("face", {{"smile", 10}, {"sad", 20}}), preset("hand", {{"open", 1}}),
                               preset("face", {{"angry", 30}})});
    m["transitionControl"] = array({transition(true, "blush"), transition(false, "pale"),
                                    transition(true, "cheek"), transition(true, "cheek")});
    m["clampControl"] =
        array({clamp(true, 1, "headX", "headY", -30, 30), clamp(true, 0, "bodyX", "bodyY", -1, 1),
               clamp(false, 1, "offX", "offY", 0, 1), clamp(true, 1, "flatX", "flatY", 5, 5)});
    m["mirrorControl"] = object({{"variableMatchList", strings({"_lr", "headX"})}});
    return model;
}

// The second "face" entry does not add a variable: its frames go in front of those already there,
// giving angry, smile, sad. Indexes past the end answer with an empty label or 0, and removing
// "face" takes the merged entry out, which moves "hand" to index 0.
TEST(ExpressionVariables, PresetsMergeInFrontOfTheirNamesake) {
    Rig rig(variableModel(false));
    ASSERT_EQ(rig->CountVariables(), 2u);
    EXPECT_EQ(rig->VariableLabelAt(0), "face");
    ASSERT_EQ(rig->CountVariableFrameAt(0), 3u);
    const char* labels[] = {"angry", "smile", "sad"};
    const float frames[] = {30, 10, 20};
    for (unsigned j = 0; j < 3; ++j) {
        EXPECT_EQ(rig->VariableFrameLabelAt(0, j), labels[j]);
        EXPECT_EQ(rig->VariableFrameValueAt(0, j), frames[j]);
    }
    EXPECT_EQ(rig->VariableLabelAt(2), "");
    EXPECT_EQ(rig->CountVariableFrameAt(2), 0u);
    EXPECT_EQ(rig->VariableFrameLabelAt(0, 3), "");
    EXPECT_EQ(rig->VariableFrameValueAt(1, 1), 0);
    rig->RemoveVariable("face");
    ASSERT_EQ(rig->CountVariables(), 1u);
    EXPECT_EQ(rig->VariableLabelAt(0), "hand");
}

TEST(ExpressionVariables, RoutingByTheRegistry) {
    Rig rig(variableModel(false));
    {
        expression::control_type_t type;
        unsigned index = 99;
        ASSERT_TRUE(rig->FindControl("cheek", &type, &index));
        EXPECT_EQ(type, expression::control_type_t::TransitionVariable);
        EXPECT_EQ(index, 1u); // the position among enabled entries; the first registration wins
        EXPECT_FALSE(rig->FindControl("pale", &type, &index));
    }
    // Both "cheek" entries are kept here although the label resolves to the first; only the
    // disabled "pale" is left out.
    ASSERT_EQ(rig->TransitionVariables().size(), 3u);

    // An unregistered label takes its value at once, whatever the duration.
    rig->SetVariable("pale", 3, 60, 2);
    EXPECT_EQ(rig->Variable("pale"), 3);
    EXPECT_EQ(rig->Variable("unknown"), 0);

    // A transition variable moves over its frames.
    rig->SetVariable("blush", 10, 10, 0);
    rig->CalcLayerFrameInfo(5);
    EXPECT_FLOAT_EQ(rig->Variable("blush"), 5);
    EXPECT_FLOAT_EQ(rig.motionVariable("blush"), 5);
    EXPECT_EQ(rig.motionVariable("pale"), 3);
    // Transition variables are buffered from the first step, at 0 until commanded.
    EXPECT_EQ(rig->VariableBuffer().count("cheek"), 1u);
}

// Type 1 maps the range to -1..1 and pulls a point outside the unit circle back along its own
// direction: (30, 30) becomes (1, 1), is divided by its length 1.4142 and returns as 21.2132. (15,
// 15) has length 0.707 and stays. A range of 5 to 5 has no width to scale by, so its pair passes
// through. Three clamps are counted because the disabled one is not kept.
TEST(ExpressionVariables, ClampsFoldThePairIntoACircle) {
    Rig rig(variableModel(false));
    ASSERT_EQ(rig->Clamps().size(), 3u);
    struct {
        const char* lr;
        const char* ud;
        float x, y;
        float outX, outY;
    } cases[] = {
        {"headX", "headY", 30, 30, 21.2132f, 21.2132f}, // (1, 1) onto the unit circle
        {"headX", "headY", 0, 0, 0, 0},                 // the middle of the range
        {"headX", "headY", 30, 0, 30, 0},               // one axis at the middle: unchanged
        {"headX", "headY", 15, 15, 15, 15},             // inside the circle
        {"bodyX", "bodyY", 1, 1, 0.70711f, 0.70711f},   // square corner onto the disc
        {"bodyX", "bodyY", 1, 0.001f, 1, 0.001f},       // near an axis: nearly unchanged
        {"flatX", "flatY", 7, 9, 7, 9},                 // an empty range: unchanged
    };
    for (auto c : cases) {
        rig->SetVariable(c.lr, c.x, 0, 0);
        rig->SetVariable(c.ud, c.y, 0, 0);
        // A step of 0 frames is enough to send the values on to the motion.
        rig->CalcLayerFrameInfo(0);
        EXPECT_NEAR(rig.motionVariable(c.lr), c.outX, 1e-3) << c.lr << " " << c.x << "," << c.y;
        EXPECT_NEAR(rig.motionVariable(c.ud), c.outY, 1e-3) << c.ud << " " << c.x << "," << c.y;
        EXPECT_EQ(rig->Variable(c.lr), c.x);
    }
}

// eye_lr matches through its "_lr" part and headX through its full name, while the two up-down
// labels match nothing in the list. headX is clamped as well as negated, so 30 arrives as
// -21.2132.
TEST(ExpressionVariables, MirrorNegatesMatchingLabelsOnTheWayToTheMotion) {
    struct {
        bool mirror;
        float eye, headX;
    } cases[] = {{false, 0.3f, 21.2132f}, {true, -0.3f, -21.2132f}};
    for (auto c : cases) {
        Rig rig(variableModel(c.mirror));
        EXPECT_EQ(rig->MainMotion()->FlipX(), c.mirror);
        EXPECT_FALSE(rig->Mirror()); // the user's mirror
        rig->SetVariable("eye_lr", 0.3f, 0, 0);
        rig->SetVariable("eye_ud", 0.4f, 0, 0);
        rig->SetVariable("headX", 30, 0, 0);
        rig->SetVariable("headY", 30, 0, 0);
        rig->CalcLayerFrameInfo(0);
        EXPECT_FLOAT_EQ(rig.motionVariable("eye_lr"), c.eye);
        EXPECT_FLOAT_EQ(rig->Variable("eye_lr"), 0.3f);
        EXPECT_FLOAT_EQ(rig.motionVariable("eye_ud"), 0.4f);
        EXPECT_NEAR(rig.motionVariable("headX"), c.headX, 1e-3);
        EXPECT_NEAR(rig.motionVariable("headY"), 21.2132f, 1e-3); // the up-down side is never negated

        // The user's mirror toggles against the model's.
        rig->SetMirror(true);
        // The flip is on when exactly one of the two mirrors is on, so setting both cancels out.
        EXPECT_EQ(rig->MainMotion()->FlipX(), !c.mirror);
    }
}

} // namespace
