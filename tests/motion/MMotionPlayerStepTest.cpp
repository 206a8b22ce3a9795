/*
 * Steps motions through time and checks where the time ends up, which events fire and in what
 * order. Tests add their motions to the builder, then start() opens the archive and plays one of
 * them with a recording listener attached. The first CalcLayerFrameInfo after Play or SetTickCount
 * is a cue step: it fires the events of the place it lands on but does not advance, so tests spend
 * one step on it before measuring. take() drains the recorded events, which keeps each expectation
 * to what happened since the last call.
 */
#include "MotionTestSupport.h"

#include <gtest/gtest.h>

using namespace motiontest;
using namespace psbtest;

namespace {

struct StepFixture : ::testing::Test {
    void add(const std::string& name, const Motion& m) { builder.motion("hero", name, m); }
    // Motions have to be added before this call, since the archive is made from the builder here.
    // The listener is registered before Play so that nothing fired from the start on is missed.
    MMotionPlayer& start(const std::string& name) {
        archive = open(builder);
        manager.RegisterArchive(archive.get());
        player = std::make_unique<MMotionPlayer>(&manager, "hero");
        player->RegisterEventListener(&events);
        player->Play(name, 0);
        return *player;
    }
    std::vector<std::string> take() {
        auto out = events.events;
        events.events.clear();
        return out;
    }
    // The player is declared last and so destroyed first, while the listener, manager and archive
    // it refers to still exist.
    ModelBuilder builder;
    std::unique_ptr<PSBObject> archive;
    FakeManager manager;
    RecordingListener events;
    std::unique_ptr<MMotionPlayer> player;
};

// Tags at 10, 32, 50, 98 with actions named after their times.
Motion looping(float loopTime, float lastTime) {
    Motion m;
    m.lastTime(lastTime).loopTime(loopTime);
    for (float t : {10.0f, 32.0f, 50.0f, 98.0f})
        m.tag(t, "t", false, false, std::to_string(static_cast<int>(t)));
    return m;
}

TEST_F(StepFixture, LoopWrapsForwardsAndBackwards) {
    // The loop runs from 30 to 100. Forwards, 95 + 10 is 5 past the end and becomes 35: 98 is
    // crossed, the cue at 30 lies in the frame of tag 10, then 32 is crossed. Backwards, 40 - 15
    // is 5 short of the start and becomes 95: crossing 32 enters the frame of 10, the cue at 100
    // lies in that of 98, and crossing 98 enters that of 50. From 20 to 25 no tag is crossed.
    struct Case {
        float speed, from, step, endTick;
        std::vector<std::string> fired;
        bool playing;
    } cases[] = {
        // The cue at the loop's far end lands inside a tag frame and fires its action too.
        {1, 95, 10, 35, {"action::98", "action::10", "action::32"}, true},
        {-1, 40, 15, 95, {"action::10", "action::98", "action::50"}, true},
        {1, 20, 5, 25, {}, true},
    };
    add("loop", looping(30, 100));
    MMotionPlayer& p = start("loop");
    for (const Case& c : cases) {
        p.SetSpeed(c.speed);
        p.SetTickCount(c.from);
        p.CalcLayerFrameInfo(0); // the cue step holds the time
        // Drops the events of the cue step, which would otherwise be counted with those of the
        // measured step.
        take();
        p.CalcLayerFrameInfo(c.step);
        EXPECT_FLOAT_EQ(p.TickCount(), c.endTick) << c.from;
        EXPECT_FLOAT_EQ(p.currentTime, c.endTick) << c.from;
        EXPECT_EQ(take(), c.fired) << c.from;
        EXPECT_EQ(p.IsPlaying(), c.playing);
    }
}

TEST_F(StepFixture, NonLoopingEndStopsAfterFiringTheLastEvents) {
    add("once", looping(-1, 100));
    MMotionPlayer& p = start("once");
    p.SetTickCount(90);
    p.CalcLayerFrameInfo(0);
    take();
    // 90 + 30 would be 120; the time stops at 100, but the tag at 98 on the way still fires before
    // the player stops.
    p.CalcLayerFrameInfo(30);
    EXPECT_FALSE(p.IsPlaying());
    EXPECT_EQ(p.currentTime, 100.0f);
    EXPECT_EQ(take(), (std::vector<std::string>{"action::98"}));
    p.CalcLayerFrameInfo(5); // stopped: nothing more
    EXPECT_TRUE(take().empty());
}

TEST_F(StepFixture, ALoopWithoutLengthPinsAtItsStart) {
    // Start and end are both 50, so there is no length to wrap by. Time sticks at 50 in both
    // directions, and the motion still counts as playing.
    add("flat", looping(50, 50));
    MMotionPlayer& p = start("flat");
    p.CalcLayerFrameInfo(1);
    p.CalcLayerFrameInfo(70);
    EXPECT_EQ(p.TickCount(), 50.0f);
    EXPECT_TRUE(p.IsPlaying());
    p.SetSpeed(-1);
    p.SetTickCount(10);
    p.CalcLayerFrameInfo(0);
    p.CalcLayerFrameInfo(30);
    EXPECT_EQ(p.TickCount(), 50.0f);
}

TEST_F(StepFixture, HugeStepsDoNotSpinTheLoop) {
    add("loop", looping(30, 100));
    MMotionPlayer& p = start("loop");
    p.CalcLayerFrameInfo(0);
    // The loop is 70 long, so wrapping one lap at a time would take about 14 million turns. A
    // float near 1e9 moves in steps of 64, so only the range of the result is checked, not its
    // exact value.
    p.CalcLayerFrameInfo(1e9f);
    EXPECT_GE(p.TickCount(), 30.0f);
    EXPECT_LT(p.TickCount(), 100.0f);
}

TEST_F(StepFixture, AlignPinsTheTimeAndSyncFreezesIt) {
    Motion m;
    // The two flags of a tag are align, then sync.
    m.lastTime(100)
        .tag(0, "start")
        .tag(10, "a", true, false, "aligned")
        .tag(20, "s", false, true, "synced")
        .tag(40, "late", false, false, "late");
    add("m", m);
    MMotionPlayer& p = start("m");
    p.CalcLayerFrameInfo(8); // first step after Play holds at 0
    EXPECT_EQ(p.TickCount(), 0.0f);
    p.CalcLayerFrameInfo(8);
    EXPECT_EQ(p.TickCount(), 8.0f);
    take();
    // 8 + 4 would be 12, but the align tag at 10 holds the time there and the remaining 2 are
    // dropped. It holds for one step only: the next one goes on from 10 to 15.
    p.CalcLayerFrameInfo(4);
    EXPECT_EQ(p.TickCount(), 10.0f);
    EXPECT_EQ(take(), (std::vector<std::string>{"action::aligned"}));
    p.CalcLayerFrameInfo(5);
    EXPECT_EQ(p.TickCount(), 15.0f);
    // 15 + 30 would be 45; the sync tag stops it at 20 and reports the sync before its action.
    // Later steps neither move the time nor fire again until ReleaseSyncWait.
    p.CalcLayerFrameInfo(30);
    EXPECT_EQ(p.TickCount(), 20.0f);
    EXPECT_TRUE(p.IsSyncWaiting());
    EXPECT_EQ(take(), (std::vector<std::string>{"sync", "action::synced"}));
    p.CalcLayerFrameInfo(30);
    p.CalcLayerFrameInfo(30);
    EXPECT_EQ(p.TickCount(), 20.0f);
    EXPECT_TRUE(take().empty());
    p.ReleaseSyncWait();
    p.CalcLayerFrameInfo(25);
    EXPECT_EQ(p.TickCount(), 45.0f);
    EXPECT_EQ(take(), (std::vector<std::string>{"action::late"}));
}

TEST_F(StepFixture, CuesFireSyncAndActionButAlignOnlyExactly) {
    Motion m;
    m.lastTime(100).tag(0, "start", false, false, "begin").tag(10, "a", true, false, "x").tag(30, "e");
    add("m", m);
    MMotionPlayer& p = start("m");
    p.CalcLayerFrameInfo(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"action::begin"}));
    // 15 lies inside the frame of the align tag at 10, so the cue fires its action. The time is
    // not pulled back to 10, because a cue aligns only when it lands on the tag itself.
    p.SetTickCount(15);
    p.CalcLayerFrameInfo(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"action::x"}));
    EXPECT_FALSE(p.aligned);
    EXPECT_EQ(p.TickCount(), 15.0f);
}

TEST_F(StepFixture, LayerFramesAdvanceFireActionsAndFollowParameters) {
    FrameContent wave, rest;
    wave.action("wave").coord(1, 0);
    rest.coord(2, 0);
    Layer plain("plain");
    plain.frame(0, FRAME_KEY, rest)
        .frame(10, FRAME_KEY, wave)
        .frame(20, FRAME_KEY, rest)
        .frame(100, FRAME_KEY, rest);
    Layer bound("bound");
    // Index 0 in the motion's parameter list ties this layer to "v", so its frames follow the
    // value of "v" and not the motion's time.
    bound.set("parameterize", wv(0));
    bound.frame(0, FRAME_KEY, rest)
        .frame(5, FRAME_KEY, wave)
        .frame(10, FRAME_KEY, rest)
        .frame(100, FRAME_KEY, rest);
    Motion m;
    m.lastTime(100).layer(plain).layer(bound);
    PSBWriterValue prm;
    prm["id"] = "v";
    prm["rangeBegin"] = 0.0f;
    prm["rangeEnd"] = 10.0f;
    prm["division"] = 10.0f;
    m.set("parameter", motiontest::list({prm}));
    add("m", m);
    MMotionPlayer& p = start("m");
    p.CalcLayerFrameInfo(1);
    // Time 12 falls in the frame that starts at 10. A layer's event carries the layer's name
    // between the colons, where a tag's event has nothing.
    p.CalcLayerFrameInfo(12);
    EXPECT_EQ(p.layers[1].current().index, 1u);
    EXPECT_EQ(take(), (std::vector<std::string>{"action:plain:wave"}));
    EXPECT_FLOAT_EQ(p.layers[1].frameParam.x, 1.0f);
    p.SetSpeed(-1);
    p.CalcLayerFrameInfo(5); // back to 7: frame 0 again
    EXPECT_EQ(p.layers[1].current().index, 0u);
    EXPECT_FLOAT_EQ(p.layers[1].frameParam.x, 2.0f);
    take();
    // With 10 divisions over 0..10 the value is the frame time: 6 lies in the frame starting at 5,
    // 12 is held at 10, and 5 already belongs to the frame that starts there.
    struct {
        float value;
        unsigned index;
    } params[] = {{6, 1}, {12, 2}, {0, 0}, {5, 1}};
    for (auto c : params) {
        p.SetVariable("v", c.value, 0);
        p.CalcLayerFrameInfo(1);
        EXPECT_EQ(p.layers[2].current().index, c.index) << c.value;
    }
    // A stopped player no longer advances, but a bound layer still follows its parameter: 7
    // selects the frame that starts at 5.
    p.Stop();
    p.SetVariable("v", 7, 0);
    p.CalcLayerFrameInfo(1);
    EXPECT_EQ(p.layers[2].current().index, 1u);
    EXPECT_TRUE(take().empty()); // parameter-bound layers fire no actions
}

TEST_F(StepFixture, TimeParameterDrivesTheWholeMotion) {
    Motion m;
    m.lastTime(100).tag(10, "t", false, false, "ten");
    PSBWriterValue prm;
    prm["id"] = "time";
    prm["rangeBegin"] = 0.0f;
    prm["rangeEnd"] = 1.0f;
    // A hundred divisions over 0..1 turn 0.25 into time 25 and 0.05 into time 5.
    prm["division"] = 100.0f;
    m.set("parameter", motiontest::list({prm}));
    // Set on the motion and not on a layer, the index makes the parameter drive the time of the
    // whole motion.
    m.set("parameterize", wv(0));
    add("m", m);
    MMotionPlayer& p = start("m");
    ASSERT_NE(p.timeParameter, nullptr);
    p.CalcLayerFrameInfo(1);
    p.SetVariable("time", 0.25f, 0);
    // The parameter moves the time from 0 to 25 although the step is 1, and the tag at 10 that it
    // passes fires as in normal playback.
    p.CalcLayerFrameInfo(1);
    EXPECT_FLOAT_EQ(p.currentTime, 25.0f);
    EXPECT_EQ(take(), (std::vector<std::string>{"action::ten"}));
    p.SetVariable("time", 0.05f, 0);
    p.CalcLayerFrameInfo(1);
    EXPECT_FLOAT_EQ(p.currentTime, 5.0f);
}

} // namespace
