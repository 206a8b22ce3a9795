/*
 * Drives a whole expression player, through the Rig fixture, against one model that carries an
 * entry for each kind of control. The helpers build metadata entries, controlModel() assembles
 * them, and each test issues commands, advances time with CalcLayerFrameInfo(frames) and then
 * compares what the player reports with what reached its motion player. Commands take effect in a
 * step, so a value read before the next step is still the old one. The tests cover label routing,
 * skipping, physics and wind, copying state between players, the animation check and the release
 * of memory. Many expected numbers follow from the constants in controlModel(), so changing one
 * there shifts results in several tests.
 */
#include "CountingAllocator.h"
#include "ExpressionPlayerSupport.h"
#include "expression/EPUtil.h"
#include "expression/Randomizer.h"

#include <gtest/gtest.h>

#include <memory>

using namespace xtest;
using expression::control_type_t;

namespace {

PSBWriterValue vec(float x, float y, float z = 0) {
    return object({{"x", value(x)}, {"y", value(y)}, {"z", value(z)}});
}

// Inside this namespace a bare `pair` means this helper, which is why the parameter list of
// enabled() below spells out std::pair.
PSBWriterValue pair(float a, float b) {
    return array({value(a), value(b)});
}

// The numbers must stay equal to the PresentParam of the reference control in
// BustFollowsItsShapeLayerWithSlidingSubSteps, which replays this entry by hand. The prefix yields
// the two output labels, so "bust" gives "bust_lr" and "bust_ud".
PSBWriterValue bustEntry(bool enabled, const char* prefix) {
    std::string p(prefix);
    return object(
        {{"enabled", value(enabled)},
         {"gravity", value(0.5f)},
         {"spring", value(0.1f)},
         {"friction", value(0.2f)},
         {"scale_x", value(1.0f)},
         {"scale_y", value(1.0f)},
         {"param", object({{"op", vec(0, 0)}, {"p", vec(0, 0)}, {"pv", vec(0, 0)}, {"ofs", value(0.0f)}})},
         {"baseLayer", value("anchor")},
         {"var_lr", value(p + "_lr")},
         {"var_ud", value(p + "_ud")}});
}

// Describes a pendulum of two segments at rest: the points lie at y = 10 and y = 20, which agrees
// with the two lengths of 10, and `p` starts equal to `bp`. Hair and parts both use it with
// different prefixes, and the wind test relies on their numbers being identical.
PSBWriterValue pendEntry(const char* prefix) {
    std::string p(prefix);
    return object({{"enabled", value(true)},
                   {"gravity", value(0.3f)},
                   {"friction_x", value(0.1f)},
                   {"friction_y", value(0.1f)},
                   {"b_rate", value(0.5f)},
                   {"v_bound", value(0.5f)},
                   {"ud_eft", value(1)},
                   {"length", pair(10, 10)},
                   {"scale_x", pair(1, 1)},
                   {"scale_y", pair(1, 1)},
                   {"bend_spd", value(0.1f)},
                   {"bend_vol", value(1.0f)},
                   {"param", object({{"op", vec(0, 0)},
                                     {"bp", array({vec(0, 10), vec(0, 20)})},
                                     {"p", array({vec(0, 10), vec(0, 20)})},
                                     {"pv", array({vec(0, 0), vec(0, 0)})},
                                     {"ofs", value(0.0f)},
                                     {"bendR", value(0.0f)},
                                     {"bendS", value(0.0f)}})},
                   {"baseLayer", value("anchor")},
                   {"var_lr", value(p + "_lr")},
                   {"var_lrm", value(p + "_lrm")},
                   {"var_ud", value(p + "_ud")}});
}

// The flag is written after the other members, so the caller's list does not need to contain it.
// Disabled entries are placed ahead of enabled ones in the model to show that they take no index.
PSBWriterValue enabled(bool on, std::initializer_list<std::pair<const char*, PSBWriterValue>> members) {
    PSBWriterValue entry = object(members);
    entry["enabled"] = on;
    return entry;
}

// One choice of a selector: its variable goes to onValue while the selector's value equals the
// position of the option in the list, and to offValue otherwise.
PSBWriterValue option(const char* label, float off, float on) {
    return object({{"label", value(label)}, {"offValue", value(off)}, {"onValue", value(on)}});
}

// An entry of variableList with no frames, enough to make the label known as a plain variable.
PSBWriterValue preset(const char* label) {
    return object({{"label", value(label)}, {"frameList", array({})}});
}

// Every control kind; the eye's label is named `eyeLabel` so that two models can differ in one
// label.
psbtest::ModelBuilder controlModel(const char* eyeLabel = "eye") {
    using namespace psbtest;
    psbtest::ModelBuilder model;
    Motion moving;
    moving.lastTime(60);
    // This shape layer is the baseLayer named by the bust, hair and parts entries. It travels 30
    // units in x over 30 frames at a constant y, so the physics gets a moving base in one
    // direction while y stays at 20.
    moving.layer(Layer("anchor", LAYER_SHAPE)
                     .set("shape", value(0))
                     .frame(0, FRAME_TWEEN, FrameContent().coord(10, 20))
                     .frame(30, FRAME_KEY, FrameContent().coord(40, 20)));
    model.motion("chara", "base", moving);
    PSBWriterValue& m = model.metadata();
    // Both names must match the motion registered just above, as this entry selects what the
    // player starts with.
    m["base"] = object({{"chara", value("chara")}, {"motion", value("base")}});
    m["scale"] = 1.0f;
    // Two of the three labels are meant to disappear: optA belongs to a selector option and
    // sel_off to a disabled selector. The registry test expects just "keep" to be left.
    m["variableList"] = array({preset("optA"), preset("sel_off"), preset("keep")});
    m["bustControl"] = array({bustEntry(false, "off"), bustEntry(true, "bust")});
    m["hairControl"] = array({pendEntry("hair")});
    m["partsControl"] = array({pendEntry("parts")});
    // Blinking is switched off so that the eye's value depends on commands alone and no random
    // blink disturbs the exact comparisons.
    m["eyeControl"] = array({enabled(true, {{"beginFrame", value(0)},
                                            {"endFrame", value(10)},
                                            {"blinkIntervalMin", value(100.0f)},
                                            {"blinkIntervalMax", value(100.0f)},
                                            {"blinkFrameCount", value(10.0f)},
                                            {"blinkEnabled", value(false)},
                                            {"edge", array({pair(0, 10)})},
                                            {"node", array({})},
                                            {"label", value(eyeLabel)}})});
    // The edges 0-10 and 20-30 do not touch; the node joins 10 to 25, a point within the second
    // edge. A move from 0 to 30 therefore has to run up to 10 and carry on from 25.
    m["eyebrowControl"] = array({enabled(false, {{"label", value("brow0")}}),
                                 enabled(true, {{"beginFrame", value(0)},
                                                {"edge", array({pair(0, 10), pair(20, 30)})},
                                                {"node", array({pair(10, 25)})},
                                                {"label", value("brow")}})});
    // One control answers to two labels, so "mouth" and "talk" are both expected at index 0.
    m["mouthControl"] = array(
        {enabled(true, {{"beginFrame", value(1)}, {"label", value("mouth")}, {"talkLabel", value("talk")}})});
    // The order fixes the indices the registry test checks: optA 0, optB 1, blush 2. The last
    // label repeats one owned by the bust, to test which of the two controls wins.
    m["transitionControl"] =
        array({enabled(true, {{"label", value("optA")}}), enabled(true, {{"label", value("optB")}}),
               enabled(true, {{"label", value("blush")}}), enabled(true, {{"label", value("bust_lr")}})});
    // "nosuch" has no transition entry, so the selector must cope with an option that drives
    // nothing.
    m["selectorControl"] = array(
        {enabled(false, {{"label", value("sel_off")}}),
         enabled(true, {{"label", value("sel")},
                        {"optionList",
                         array({option("optA", 0, 1), option("optB", 0, 1), option("nosuch", 0, 1)})}})});
    // Each inner list reads as start, end and frames: 0 to 10 in 20 frames, then back. Five frames
    // into the first segment the value is 10 * 5 / 20 = 2.5.
    m["loopControl"] =
        array({enabled(true, {{"transitionList", array({array({value(0.0f), value(10.0f), value(20.0f)}),
                                                        array({value(10.0f), value(0.0f), value(20.0f)})})},
                              {"var_loop", value("breath")}})});
    // "idle" loops over frames 0-40 and its tracks hold gaps without keys, so it occupies "eye"
    // and "talk" without giving them values. "once" and "sway" have a loop start of -1 and run to
    // their end. IsAnimatingCases depends on these differences.
    m["timelineControl"] = array({
        timeline("idle", 0, 40, 40, {track("eye", {gap(0), gap(40)}), track("talk", {gap(0), gap(40)})}),
        timeline("once", -1, 0, 20, {track("keep", {key(0, 1), gap(20)})}),
        timeline("sway", -1, 0, 60, {track("blush", {key(0, 0), key(30, 5), gap(60)})}, true),
    });
    return model;
}

// Checks the label table first and then the effect of a command sent through each route. A label
// claimed by two controls goes to the one registered first, and labels of disabled entries are not
// found.
TEST(ExpressionControls, RegistryRoutesEveryKind) {
    Rig rig(controlModel());
    struct {
        const char* label;
        control_type_t type;
        unsigned index;
    } registered[] = {
        {"bust_lr", control_type_t::Bust, 0}, // before the transition of that label
        {"bust_ud", control_type_t::Bust, 0},
        {"hair_lrm", control_type_t::Hair, 0},
        {"parts_ud", control_type_t::Parts, 0},
        {"breath", control_type_t::Loop, 0},
        {"eye", control_type_t::Eye, 0},
        {"brow", control_type_t::Eyebrow, 0}, // the disabled entry before it does not count
        {"mouth", control_type_t::Mouth, 0},
        {"talk", control_type_t::Mouth, 0},
        {"optB", control_type_t::TransitionVariable, 1},
        {"blush", control_type_t::TransitionVariable, 2},
        {"sel", control_type_t::Selector, 0},
    };
    // The lookup is an ASSERT because `type` has no value until FindControl succeeds. The index
    // starts at 99, which no row expects, so an output left untouched is noticed.
    for (auto r : registered) {
        control_type_t type;
        unsigned index = 99;
        ASSERT_TRUE(rig->FindControl(r.label, &type, &index)) << r.label;
        EXPECT_EQ(type, r.type) << r.label;
        EXPECT_EQ(index, r.index) << r.label;
    }
    // Three of these belong to disabled entries, and "keep" is a plain variable with no control
    // behind it.
    for (const char* label : {"off_lr", "brow0", "sel_off", "keep"}) {
        control_type_t type;
        unsigned index;
        EXPECT_FALSE(rig->FindControl(label, &type, &index)) << label;
    }
    // The selector took over its options' variables; the disabled selector only removed its label.
    ASSERT_EQ(rig->CountVariables(), 1u);
    EXPECT_EQ(rig->VariableLabelAt(0), "keep");

    // The arguments are label, target and duration in frames. With durations of 10 and a step of
    // 5, the ramps below are read exactly half way, while a duration of 0 takes full effect in the
    // step.
    rig->SetVariable("eye", 10, 10, 0);
    rig->SetVariable("brow", 10, 10, 0);
    rig->SetVariable("mouth", 2.7f, 0, 0);
    rig->SetVariable("talk", 1, 10, 0);
    rig->SetVariable("sel", 1, 10, 0);
    rig->SetVariable("optA", 0.3f, 0, 0); // driven by the selector only
    rig->SetVariable("blush", 10, 10, 0);
    rig->SetVariable("breath", 99, 0, 0);
    rig->SetVariable("bust_lr", 99, 0, 0);
    rig->SetVariable("hair_lr", 99, 0, 0);
    rig->CalcLayerFrameInfo(5);
    // The mouth keeps the whole part of 2.7. The selector moves from option 0 to option 1, so optA
    // falls from 1 to 0.5 as optB rises from 0 to 0.5, and the direct 0.3 for optA leaves no
    // trace. "sel" itself reports its target 1 at once, not the progress.
    struct {
        const char* label;
        float value;
    } expected[] = {{"eye", 5},     {"brow", 5},    {"mouth", 2}, {"talk", 0.5f},  {"sel", 1},
                    {"optA", 0.5f}, {"optB", 0.5f}, {"blush", 5}, {"breath", 2.5f}};
    // The first check reads the player's own answer and the second what was written to the motion
    // player; a control that computes its value but does not pass it on fails just the second.
    for (auto e : expected) {
        EXPECT_FLOAT_EQ(rig->Variable(e.label), e.value) << e.label;
        EXPECT_FLOAT_EQ(rig.motionVariable(e.label), e.value) << e.label;
    }
    // Physics labels take no commands: the bust owns "bust_lr", so its transition namesake is
    // never commanded and writes its idle 0 before the physics step.
    EXPECT_EQ(rig.motionVariable("bust_lr"), 0);
    EXPECT_NE(rig->Variable("bust_lr"), 99);
    EXPECT_NE(rig->Variable("hair_lr"), 99);
}

// All commands last 60 frames and are 3 frames in when Skip() is called, so the targets found
// after one more frame can only come from the skip. The last argument varies between commands, yet
// the landing value is the plain target in each case.
TEST(ExpressionControls, SkipLandsEveryControl) {
    Rig rig(controlModel());
    rig->SetVariable("eye", 10, 60, 0);
    rig->SetVariable("brow", 30, 60, 0); // across the junction 10 = 25
    rig->SetVariable("talk", 1, 60, 2);
    rig->SetVariable("sel", 1, 60, 0);
    rig->SetVariable("blush", 10, 60, -1);
    rig->SetCoord(100, 50, 60, 0);
    rig->SetOuterForce("parts", 1, 2, 60, 0);
    rig->CalcLayerFrameInfo(3);
    rig->Skip();
    // Skipping also puts the pendulums back to their first-step state, so the next step starts
    // from the new base instead of sweeping over from the old one.
    for (const auto& hair : rig->HairControls())
        EXPECT_TRUE(hair.firstStep);
    rig->CalcLayerFrameInfo(1);
    // Option 1 is selected, hence optA rests at its off value and optB at its on value.
    struct {
        const char* label;
        float value;
    } expected[] = {{"eye", 10}, {"brow", 30}, {"talk", 1},  {"sel", 1},
                    {"optA", 0}, {"optB", 1},  {"blush", 10}};
    for (auto e : expected)
        EXPECT_FLOAT_EQ(rig.motionVariable(e.label), e.value) << e.label;
    float x = 0, y = 0;
    rig->Coord(&x, &y);
    EXPECT_FLOAT_EQ(x, 100);
    rig->OuterForce("parts", &x, &y);
    EXPECT_FLOAT_EQ(y, 2);
}

// Runs a second bust control by hand beside the player's and expects equal output. That pins down
// both the order of work, layer position first and physics after it, and the way a long step is
// cut up.
TEST(ExpressionPhysics, BustFollowsItsShapeLayerWithSlidingSubSteps) {
    using expression::EPBustControl;
    Rig rig(controlModel());
    EPBustControl reference(EPBustControl::PresentParam{0.5f, 0.1f, 0.2f, 1, 1});
    EPBustControl::InternalParam rest;
    reference.epSetInternal(&rest);
    float out[2];
    // Has the signature epSubSteps calls: base x, base y and the length of the sub-step. The
    // result lands in `out`, which keeps the output of the latest sub-step.
    auto step = [&](float x, float y, float s) { reference.epProcess(x, y, out[0], out[1], 0, 0, s, 1, 0); };

    rig->CalcLayerFrameInfo(1);
    float first[2];
    ASSERT_TRUE(rig->FetchPointShape("anchor", &first[0], &first[1]));
    EXPECT_FLOAT_EQ(first[1], 20);
    // A reference into the player's list, so the later checks on `bust` see the state after each
    // new step. Position 0 is the enabled entry, since the disabled one before it is not counted.
    const auto& bust = rig->BustControls().at(0);
    EXPECT_EQ(bust.lastBase[0], first[0]);
    EXPECT_FALSE(bust.firstStep);
    step(first[0], first[1], 1); // the first step is whole, at the new base
    // The expected values are snapped before comparing, because a tiny remainder against an exact
    // 0 would fail a comparison that is relative to the size of the numbers.
    expression::EPUtil::epSnapZero(out, 2);
    EXPECT_FLOAT_EQ(rig->Variable("bust_lr"), out[0]);
    EXPECT_FLOAT_EQ(rig->Variable("bust_ud"), out[1]);

    rig->CalcLayerFrameInfo(15);
    float second[2];
    ASSERT_TRUE(rig->FetchPointShape("anchor", &second[0], &second[1]));
    // The anchor moves about 1 unit per frame, so 15 frames carry it some 15 units, well past the
    // margin of 10.
    EXPECT_GT(second[0], first[0] + 10); // the layer moved
    EXPECT_EQ(bust.lastBase[0], second[0]);
    bool firstStep = false;
    // The new base comes before the old one. The helper slides the base from `first` to `second`
    // over the 15 frames; handing over `second` for the whole time would give the mass one large
    // jerk and a different result.
    expression::EPUtil::epSubSteps(firstStep, 15, second, first, step);
    expression::EPUtil::epSnapZero(out, 2);
    EXPECT_FLOAT_EQ(rig->Variable("bust_lr"), out[0]);
    EXPECT_FLOAT_EQ(rig->Variable("bust_ud"), out[1]);
    EXPECT_NE(out[0], 0); // the mass lags behind the moving anchor

    // The point comes back in unzoomed character units.
    rig->SetScale(2, 0, 0);
    // A step of 0 applies the new zoom without moving the layer, so the earlier point still serves
    // as the expected one. The tolerance allows for rounding when the zoom is multiplied in and
    // divided out again.
    rig->CalcLayerFrameInfo(0);
    float zoomed[2];
    ASSERT_TRUE(rig->FetchPointShape("anchor", &zoomed[0], &zoomed[1]));
    EXPECT_NEAR(zoomed[0], second[0], 1e-3);
    EXPECT_NEAR(zoomed[1], second[1], 1e-3);
    EXPECT_FALSE(rig->FetchPointShape("missing", &zoomed[0], &zoomed[1]));
}

TEST(ExpressionPhysics, WindPushesHairAndPartsPendulums) {
    auto run = [](bool windy, float* hair, float* parts) {
        // Reseeding before each run gives both the same random sequence from the start, which
        // leaves the wind as the one difference in setup.
        expression::Randomizer::instance()->Seed(11);
        Rig rig(controlModel());
        if (windy)
            rig->StartWind(-100, 100, 5, 2, 1);
        for (int i = 0; i < 120; ++i)
            rig->CalcLayerFrameInfo(1);
        *hair = rig->Variable("hair_lr");
        *parts = rig->Variable("parts_lr");
    };
    float calmHair, calmParts, windyHair, windyParts;
    run(false, &calmHair, &calmParts);
    run(true, &windyHair, &windyParts);
    EXPECT_NE(windyHair, calmHair);
    EXPECT_NE(windyParts, calmParts);
    EXPECT_EQ(windyHair, windyParts); // identical pendulums in the same wind
}

// StartWind takes two ends, a speed and a strength range given as maximum, then minimum. It has
// three outcomes: a new wind, the existing object with new settings, or no wind.
TEST(ExpressionPhysics, StartWindKeepsRetunesOrStops) {
    Rig rig(controlModel());
    rig->StartWind(100, -100, -5, 2, 1); // a negative speed swaps the ends
    ASSERT_NE(rig->Wind(), nullptr);
    EXPECT_EQ(rig->Wind()->From(), -100);
    EXPECT_EQ(rig->Wind()->To(), 100);
    EXPECT_EQ(rig->Wind()->Velocity(), 5);
    const expression::EPWindControl* first = rig->Wind();
    rig->StartWind(-100, 100, 7, 3, 1); // same ends: the same gusts, retuned
    // Comparing addresses shows that the running object was kept; a replacement with the same
    // settings would lose the gusts already under way.
    EXPECT_EQ(rig->Wind(), first);
    EXPECT_EQ(rig->Wind()->Velocity(), 7);
    struct {
        float start, goal, speed, max, min;
    } stops[] = {{5, 5, 1, 1, 1}, {0, 10, 0, 1, 1}, {0, 10, 1, 0, 0}};
    // The rows are equal ends, zero speed and zero strength. Each round first starts a proper
    // wind, so that the null afterwards proves the second call stopped it.
    for (auto s : stops) {
        rig->StartWind(-100, 100, 5, 2, 1);
        rig->StartWind(s.start, s.goal, s.speed, s.max, s.min);
        EXPECT_EQ(rig->Wind(), nullptr);
        EXPECT_EQ(rig->windStart, -100); // the stored arguments stay
    }
}

// ---- State copy ----

TEST(ExpressionState, CloneContinuesTimelinesFromTheSourcesPosition) {
    // The source is left in an uneven state on purpose: one looping timeline, one partly faded in,
    // and a wind that was started and stopped again.
    Rig rig(controlModel());
    rig->PlayTimeline("idle", 0);
    rig->FadeInTimeline("sway", 40, 0);
    rig->SetVariable("blush", 0, 0, 0);
    rig->StartWind(-50, 50, 2, 1, 1);
    rig->StopWind();
    rig->CalcLayerFrameInfo(30);

    std::unique_ptr<TestPlayer> clone(new TestPlayer(&*rig));
    EXPECT_EQ(rig->duplicated, 1);
    ASSERT_EQ(clone->CountPlayingTimelines(), 2u);
    EXPECT_EQ(clone->PlayingTimelineLabelAt(0), "idle");
    EXPECT_EQ(clone->PlayingTimelineLabelAt(1), "sway");
    // The flags must survive the copy as they are: 1 for the timeline that was simply started, 3
    // for "sway", which was started by a fade.
    EXPECT_EQ(clone->PlayingTimelineFlagsAt(0), 1u);
    EXPECT_EQ(clone->PlayingTimelineFlagsAt(1), 3u);
    EXPECT_EQ(clone->FindTimeline("idle")->time, 30);
    EXPECT_EQ(clone->FindTimeline("sway")->time, 30);
    EXPECT_NE(clone->wind, nullptr); // restarted from the stored arguments

    rig->CalcLayerFrameInfo(5);
    clone->CalcLayerFrameInfo(5);
    // The fade had run 30 of its 40 frames when copied, and 5 more give 35 / 40 = 0.875 in both
    // players. A clone that restarted the fade would show 5 / 40.
    EXPECT_FLOAT_EQ(clone->TimelineBlendRatio("sway"), rig->TimelineBlendRatio("sway"));
    EXPECT_FLOAT_EQ(clone->TimelineBlendRatio("sway"), 35.0f / 40);
    EXPECT_EQ(clone->FindTimeline("sway")->time, 35);
}

// The two models differ in the eye's label alone, so every other control finds its counterpart by
// name and the eye does not.
TEST(ExpressionState, AssignStateCopiesOnlyNamesakes) {
    Rig source(controlModel("eye"));
    Rig target(controlModel("eye2"));
    source->SetVariable("eye", 10, 10, 0);
    source->SetVariable("brow", 10, 10, 0);
    source->SetVariable("talk", 1, 10, 0);
    source->SetVariable("sel", 1, 10, 0);
    source->SetScale(3, 10, 0);
    source->SetQueuing(true);
    source->CalcLayerFrameInfo(4);

    target->AssignState(&*source);
    EXPECT_TRUE(target->IsQueuing());
    // The transitions were copied 4 frames into 10 and go on from there for 2 more: brow reaches
    // 6, talk and optB 0.6, and scale 1 + 2 * 6 / 10 = 2.2.
    target->CalcLayerFrameInfo(2);
    EXPECT_FLOAT_EQ(target->Variable("brow"), 6);
    EXPECT_FLOAT_EQ(target->Variable("talk"), 0.6f);
    EXPECT_FLOAT_EQ(target->Variable("sel"), 1);
    EXPECT_FLOAT_EQ(target->Variable("optB"), 0.6f);
    EXPECT_FLOAT_EQ(target->Scale(), 2.2f);
    EXPECT_EQ(target->Variable("eye2"), 0); // no namesake: left alone
    // Assigning a player to itself has no check after it; the call just has to return normally.
    target->AssignState(&*target);
}

// ---- Animation check ----

TEST(ExpressionState, IsAnimatingCases) {
    struct Case {
        const char* name;
        void (*setup)(TestPlayer&);
        bool animating;
    };
    const Case cases[] = {
        {"idle player", [](TestPlayer&) {}, false},
        {"looping timeline only", [](TestPlayer& p) { p.PlayTimeline("idle", 0); }, false},
        {"non-looping timeline", [](TestPlayer& p) { p.PlayTimeline("once", 0); }, true},
        {"non-looping timeline ended",
         [](TestPlayer& p) {
             // The step equals the length of "once", so the timeline has reached its end before
             // the shared one-frame step runs.
             p.PlayTimeline("once", 0);
             p.CalcLayerFrameInfo(20);
         },
         false},
        {"colour fade", [](TestPlayer& p) { p.SetColor(0x000000FF, 30, 0); }, false},
        {"outer force", [](TestPlayer& p) { p.SetOuterForce("hair", 3, 3, 30, 0); }, false},
        {"coordinate move", [](TestPlayer& p) { p.SetCoord(3, 3, 30, 0); }, true},
        {"rotation", [](TestPlayer& p) { p.SetRot(1, 30, 0); }, true},
        {"eye command", [](TestPlayer& p) { p.SetVariable("eye", 10, 30, 0); }, true},
        {"eye command under a timeline",
         [](TestPlayer& p) {
             // "idle" has tracks for both "eye" and "talk", so in this case and the talk one below
             // the timeline hides the command from the check.
             p.PlayTimeline("idle", 0);
             p.SetVariable("eye", 10, 30, 0);
         },
         false},
        {"talk", [](TestPlayer& p) { p.SetVariable("talk", 1, 30, 0); }, true},
        {"talk under a timeline",
         [](TestPlayer& p) {
             p.PlayTimeline("idle", 0);
             p.SetVariable("talk", 1, 30, 0);
         },
         false},
        {"selector", [](TestPlayer& p) { p.SetVariable("sel", 1, 30, 0); }, true},
        {"transition variable", [](TestPlayer& p) { p.SetVariable("blush", 1, 30, 0); }, true},
        {"blend fade on a loop", [](TestPlayer& p) { p.FadeInTimeline("idle", 30, 0); }, true},
    };
    for (const Case& c : cases) {
        Rig rig(controlModel());
        // The step of 0 settles a fresh player before setup. The one-frame step afterwards lets
        // the command begin, with 29 of its 30 frames still to go.
        rig->CalcLayerFrameInfo(0);
        c.setup(*rig);
        rig->CalcLayerFrameInfo(1);
        EXPECT_EQ(rig->IsAnimating(), c.animating) << c.name;
    }
}

TEST(ExpressionControls, TeardownReturnsEveryControl) {
    expression::Randomizer::instance()->Seed(5);
    // Built ahead of the counter, so the builder's own memory stays out of the balance.
    psbtest::ModelBuilder model = controlModel();
    testsupport::CountingAllocator counting;
    {
        Rig rig(model);
        rig->StartWind(-100, 100, 5, 2, 1);
        rig->SetVariable("brow", 30, 20, 0);
        // Value 2 picks the option that has no transition entry, so that path is covered by the
        // teardown as well.
        rig->SetVariable("sel", 2, 20, 0);
        rig->PlayTimeline("sway", 3);
        // Thirty frames finish the 20-frame commands but leave "sway", 60 frames long, in
        // progress, so both finished and active objects are present at destruction.
        for (int i = 0; i < 10; ++i)
            rig->CalcLayerFrameInfo(3);
        // Declared after the rig, the clone is destroyed before its source when the block ends.
        std::unique_ptr<TestPlayer> clone(new TestPlayer(&*rig));
        clone->CalcLayerFrameInfo(3);
    }
    EXPECT_EQ(testsupport::CountingAllocator::live(), 0);
}

} // namespace
