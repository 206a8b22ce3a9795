/*
 * Runs timelines through the expression player and checks how they start, loop, end and fade. One
 * model holds a timeline for each shape of loop, length and track, and each test wraps its own
 * copy in a Rig, so playing state does not carry over. A test starts timelines, steps time with
 * CalcLayerFrameInfo and then reads two places: Variable() gives the buffered value,
 * motionVariable() the value that reached the motion. The two differ while a difference timeline
 * adds its offset.
 */
#include "ExpressionPlayerSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace xtest;

namespace {

const float kAbsent = NAN;

// The three numbers after a label are loop begin, loop end and length. A loop begin of -1 means no
// loop, and a length of -1 falls back on the tracks, so "ki00" lasts 20 frames because its track
// closes with gap(20). The trailing true makes "nod" a difference timeline.
psbtest::ModelBuilder timelineModel() {
    psbtest::ModelBuilder model = baseModel();
    PSBWriterValue& m = model.metadata();
    m["instantVariableList"] = strings({"inst"});
    m["transitionControl"] = array({object({{"enabled", value(true)}, {"label", value("blush")}})});
    m["timelineControl"] = array({
        timeline("raku05", 10, 40, 60,
                 {track("loopvar", {key(0, 0), key(10, 10), key(20, 20), key(30, 30), key(40, 40), gap(60)}),
                  track("loopmark", {gap(0), key(38, 1), gap(50)}),
                  track("loopedge", {gap(0), key(40, 5), gap(50)})}),
        timeline("wave", 0, 20, 20, {track("wavevar", {key(0, 0), key(10, 1), gap(20)})}),
        timeline("ki00", -1, kAbsent, -1, {track("kivar", {key(0, 1), key(10, 5), gap(20)})}),
        timeline("nod", -1, 0, 30,
                 {track("tilt", {key(0, 0), key(10, 10), gap(20)}), track("inst", {key(0, 3), gap(5)})},
                 true),
        timeline("noloop", kAbsent, kAbsent, kAbsent, {track("nlvar", {key(0, 1), key(3, 2), gap(9)})}),
        timeline("last", -1, 0, 10, {track("blush", {key(0, 0), key(5, 7)})}),
        timeline("single", -1, 0, 5, {track("only", {key(0, 9)}), track("none", {})}),
        // A repeated label is listed again but keeps the first record.
        timeline("raku05", -1, 0, 99, {}),
    });
    return model;
}

float timeOf(const Rig& rig, const char* label) {
    return rig->FindTimeline(label)->time;
}

TEST(ExpressionTimeline, ListsKeepDefinitionOrderAndRepeatedLabelsKeepTheFirstRecord) {
    Rig rig(timelineModel());
    ASSERT_EQ(rig->CountMainTimelines(), 7u);
    EXPECT_EQ(rig->MainTimelineLabelAt(0), "raku05");
    EXPECT_EQ(rig->MainTimelineLabelAt(6), "raku05");
    EXPECT_EQ(rig->MainTimelineLabelAt(7), "");
    ASSERT_EQ(rig->CountDiffTimelines(), 1u);
    EXPECT_EQ(rig->DiffTimelineLabelAt(0), "nod");
    EXPECT_EQ(rig->DiffTimelineLabelAt(1), "");
    EXPECT_EQ(rig->PlayingTimelineLabelAt(0), "");
    EXPECT_EQ(rig->PlayingTimelineFlagsAt(0), 0u);

    // Loop and length answer the same before and after the first play.
    struct {
        const char* label;
        bool loop;
        float total;
    } cases[] = {{"raku05", true, 0},
                 {"ki00", false, 20},
                 {"nod", false, 30},
                 {"noloop", true, 0},
                 {"missing", false, 0}};
    // The first pass asks about each label before playing it, the second after. A total of 0 is
    // the answer for a loop as well as for an undefined label.
    for (int pass = 0; pass < 2; ++pass) {
        for (auto c : cases) {
            EXPECT_EQ(rig->IsLoopTimeline(c.label), c.loop) << c.label;
            EXPECT_EQ(rig->TimelineTotalFrameCount(c.label), c.total) << c.label;
            rig->PlayTimeline(c.label, 1);
        }
    }
}

// Bit 0 of the flags lets a timeline play beside the running ones; without it they are dropped
// first. That holds for an unknown label too, so "nothing" with 0 empties the list and with 1
// changes nothing. An empty label asks whether anything is playing.
TEST(ExpressionTimeline, NewMainTimelineReplacesThePlayingOneAndUnknownLabelsFollowTheFlags) {
    Rig rig(timelineModel());
    rig->PlayTimeline("raku05", 0);
    rig->CalcLayerFrameInfo(12);
    EXPECT_EQ(rig->Variable("loopvar"), 10);

    rig->PlayTimeline("ki00", 0);
    ASSERT_EQ(rig->CountPlayingTimelines(), 1u);
    EXPECT_EQ(rig->PlayingTimelineLabelAt(0), "ki00");
    EXPECT_EQ(timeOf(rig, "ki00"), 0);
    EXPECT_EQ(rig->Variable("kivar"), 1); // the key at 0 applies on cue
    EXPECT_FALSE(rig->IsTimelinePlaying("raku05"));
    EXPECT_TRUE(rig->IsTimelinePlaying(""));

    rig->PlayTimeline("wave", 1);
    EXPECT_EQ(rig->CountPlayingTimelines(), 2u);
    rig->PlayTimeline("nothing", 1);
    EXPECT_EQ(rig->CountPlayingTimelines(), 2u);
    // Replaying with bit 0 restarts in place.
    rig->CalcLayerFrameInfo(5);
    rig->PlayTimeline("ki00", 1);
    EXPECT_EQ(rig->PlayingTimelineLabelAt(0), "ki00");
    EXPECT_EQ(timeOf(rig, "ki00"), 0);
    rig->PlayTimeline("nothing", 0);
    EXPECT_EQ(rig->CountPlayingTimelines(), 0u);
    EXPECT_FALSE(rig->IsTimelinePlaying(""));
}

// raku05 goes to 35 + 10 = 45, past its loop end of 40, and falls back by the loop's 30 frames to
// 15. wave goes to 25 and falls back by 20 to 5. Keys before the loop end are still played in that
// step, then the loop begin is cued.
TEST(ExpressionTimeline, LoopWrapsAcrossAStepAndTwoLoopsAdvanceByTheWholeStep) {
    Rig rig(timelineModel());
    rig->PlayTimeline("raku05", 0);
    rig->PlayTimeline("wave", 1);
    rig->CalcLayerFrameInfo(35);
    EXPECT_EQ(timeOf(rig, "raku05"), 35);
    EXPECT_EQ(timeOf(rig, "wave"), 15);
    EXPECT_EQ(rig->Variable("loopvar"), 30);

    rig->CalcLayerFrameInfo(10);
    EXPECT_EQ(timeOf(rig, "raku05"), 15);
    EXPECT_EQ(timeOf(rig, "wave"), 5);
    EXPECT_EQ(rig->Variable("loopvar"), 10); // re-cued at 10
    EXPECT_EQ(rig->Variable("loopmark"), 1); // the key at 38 before the wrap
    EXPECT_EQ(rig->Variable("loopedge"), 0); // the key at the loop end is not applied
    EXPECT_EQ(rig.motionVariable("loopvar"), 10);
    EXPECT_EQ(rig->CountPlayingTimelines(), 2u);
}

TEST(ExpressionTimeline, ANonFiniteStepIsTakenAsZero) {
    Rig rig(timelineModel());
    rig->PlayTimeline("raku05", 0);
    rig->CalcLayerFrameInfo(5);
    for (float bad : {NAN, INFINITY, -INFINITY})
        rig->CalcLayerFrameInfo(bad);
    EXPECT_EQ(timeOf(rig, "raku05"), 5);
    rig->CalcLayerFrameInfo(10);
    EXPECT_EQ(timeOf(rig, "raku05"), 15);
    EXPECT_EQ(rig->Variable("loopvar"), 10);
    EXPECT_EQ(rig.motionVariable("loopvar"), 10);
}

TEST(ExpressionTimeline, LoopWithoutACycleDoesNotWrap) {
    Rig rig(timelineModel());
    rig->PlayTimeline("noloop", 0);
    rig->CalcLayerFrameInfo(5);
    EXPECT_EQ(timeOf(rig, "noloop"), 5);
    EXPECT_EQ(rig->Variable("nlvar"), 2);
    rig->CalcLayerFrameInfo(100);
    EXPECT_EQ(timeOf(rig, "noloop"), 105);
    EXPECT_TRUE(rig->IsTimelinePlaying("noloop"));
}

// The end counts as reached when the time equals the length: at 19 the timeline plays, at 19 + 1 =
// 20 it is gone, and its variable keeps the 5 from the key at 10.
TEST(ExpressionTimeline, MainTimelineEndsAtItsLastTimeAndKeepsItsValues) {
    Rig rig(timelineModel());
    rig->PlayTimeline("ki00", 0);
    rig->CalcLayerFrameInfo(19);
    EXPECT_TRUE(rig->IsTimelinePlaying("ki00"));
    rig->CalcLayerFrameInfo(1);
    EXPECT_FALSE(rig->IsTimelinePlaying("ki00"));
    EXPECT_EQ(rig->Variable("kivar"), 5);
    EXPECT_EQ(rig->TimelineBlendRatio("ki00"), 1); // main timelines never update it
    EXPECT_EQ(rig->TimelineBlendRatio("missing"), 0);
}

TEST(ExpressionTimeline, LastKeyWithAValueLandsAtOnceAndASingleKeyIsNeverApplied) {
    Rig rig(timelineModel());
    rig->PlayTimeline("last", 0);
    rig->PlayTimeline("single", 1);
    rig->CalcLayerFrameInfo(5);
    EXPECT_EQ(rig.motionVariable("blush"), 7);
    EXPECT_EQ(rig->VariableBuffer().count("only"), 0u);
}

// The motion gets the base plus the track value times the blend ratio. At full blend that is 1 +
// 10 * 1 = 11, halfway through the fade 1 + 10 * 0.5 = 6, and after the fade just the base, 1. The
// fade is over at time 20, ahead of the length of 30.
TEST(ExpressionTimeline, DifferenceTimelineAddsWeightedOffsetsAndFadesOut) {
    Rig rig(timelineModel());
    rig->SetVariable("tilt", 1, 0, 0);
    rig->PlayTimeline("nod", 3);
    EXPECT_EQ(rig->PlayingTimelineFlagsAt(0), 3u);
    rig->CalcLayerFrameInfo(10);
    EXPECT_EQ(rig.motionVariable("tilt"), 11);
    EXPECT_EQ(rig->Variable("tilt"), 1); // the buffer holds the base value
    EXPECT_EQ(rig->Variable("inst"), 3); // instant variables are set, not offset
    EXPECT_EQ(rig->TimelineBlendRatio("nod"), 1);

    rig->FadeOutTimeline("nod", 10, 0);
    rig->CalcLayerFrameInfo(5);
    EXPECT_TRUE(rig->IsTimelinePlaying("nod"));
    EXPECT_FLOAT_EQ(rig->TimelineBlendRatio("nod"), 0.5f);
    EXPECT_FLOAT_EQ(rig.motionVariable("tilt"), 6);
    rig->CalcLayerFrameInfo(5);
    EXPECT_FALSE(rig->IsTimelinePlaying("nod"));
    EXPECT_EQ(rig.motionVariable("tilt"), 1);
}

TEST(ExpressionTimeline, FadeInStartsADifferenceTimelineAtZeroBlend) {
    Rig rig(timelineModel());
    rig->SetVariable("tilt", 0, 0, 0);
    rig->FadeInTimeline("nod", 20, 0);
    EXPECT_EQ(rig->PlayingTimelineFlagsAt(0), 3u);
    rig->CalcLayerFrameInfo(10);
    EXPECT_FLOAT_EQ(rig->TimelineBlendRatio("nod"), 0.5f);
    EXPECT_FLOAT_EQ(rig.motionVariable("tilt"), 5);
}

// Three steps of 5 outlast the 10 frame fade but stop at 15, short of the length of 20, so still
// playing means the fade had no effect. The last step only gets to 16, so there the fade of 0
// frames is what ends it.
TEST(ExpressionTimeline, FadeOutOfAMainTimelineOnlyEndsItWithZeroFrames) {
    Rig rig(timelineModel());
    rig->PlayTimeline("ki00", 0);
    rig->FadeOutTimeline("ki00", 10, 0);
    for (int i = 0; i < 3; ++i)
        rig->CalcLayerFrameInfo(5);
    EXPECT_TRUE(rig->IsTimelinePlaying("ki00"));
    rig->FadeOutTimeline("ki00", 0, 0);
    rig->CalcLayerFrameInfo(1);
    EXPECT_FALSE(rig->IsTimelinePlaying("ki00"));
}

TEST(ExpressionTimeline, StopSkipAndPass) {
    Rig rig(timelineModel());
    rig->PlayTimeline("raku05", 0);
    rig->PlayTimeline("ki00", 1);
    rig->StopTimeline("raku05");
    EXPECT_FALSE(rig->IsTimelinePlaying("raku05"));
    EXPECT_TRUE(rig->IsTimelinePlaying("ki00"));

    // Skip ends a main timeline on its last keys and leaves loops playing.
    rig->PlayTimeline("raku05", 1);
    rig->Skip();
    EXPECT_EQ(rig->Variable("kivar"), 5);
    ASSERT_EQ(rig->CountPlayingTimelines(), 1u);
    EXPECT_EQ(rig->PlayingTimelineLabelAt(0), "raku05");

    // Pass sends a main timeline's remaining keys and drops it; a difference timeline fades.
    rig->PlayTimeline("ki00", 0);
    rig->PlayTimeline("nod", 3);
    rig->Pass();
    // Playing ki00 again cued its key at 0 and put the variable back to 1, so this 5 comes from
    // Pass and not from the earlier Skip.
    EXPECT_EQ(rig->Variable("kivar"), 5);
    ASSERT_EQ(rig->CountPlayingTimelines(), 1u);
    EXPECT_EQ(rig->PlayingTimelineFlagsAt(0), 7u);
    // Twenty frames are short of nod's length of 30, so the fade begun by Pass is what removes it.
    rig->CalcLayerFrameInfo(20);
    EXPECT_FALSE(rig->IsTimelinePlaying("nod"));
}

} // namespace
