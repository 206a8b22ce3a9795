/*
 * Tests layers that play a motion of their own in a child player: when the child starts and at
 * what time, which tag events it fires, which way it points, and what survives a change of motion.
 * ChildFixture::start builds and registers a "hero" with two inner motions and the motion under
 * test, then plays it. The tests advance the parent with CalcLayerFrameInfo and look at the child
 * player and the recorded events. Reading events through take() also empties them, so each
 * expectation covers just the steps since the previous one.
 */
#include "MotionTestSupport.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace motiontest;
using namespace psbtest;

namespace {

// Inner motions of "hero": tags with actions named after the motion and time.
Motion inner(const std::string& name) {
    Motion m;
    m.lastTime(60)
        .tag(0, "start")
        .tag(2, "t", false, false, name + "2")
        .tag(5, "quiet")
        .tag(10, "t", false, false, name + "10");
    return m;
}

PSBWriterValue motionGroup(int dt, float dofst, float timeOffset, const std::string& target = "") {
    PSBWriterValue g;
    // Bit 0x10 goes together with dtgt: both are written only when a target layer is named.
    g["mask"] = 0x2 | 0x8 | (target.empty() ? 0 : 0x10);
    g["dt"] = dt;
    g["dofst"] = dofst;
    g["timeOffset"] = timeOffset;
    if (!target.empty())
        g["dtgt"] = target;
    return g;
}

// The icon argument carries the name of the inner motion to play.
FrameContent embed(const std::string& icon, float timeOffset = 0, int dt = 0, float dofst = 0) {
    FrameContent c;
    c.source("hero", icon).set("motion", motionGroup(dt, dofst, timeOffset), CONTENT_MOTION);
    return c;
}

struct ChildFixture : ::testing::Test {
    MMotionPlayer& start(const Motion& m, bool hold = false, float at = 0) {
        // Tests may call start repeatedly. The player goes first, then the old archive is
        // unregistered while it still exists, and only then replaced. The builder keeps its
        // motions between calls, so ones added by a test beforehand stay available.
        player.reset();
        if (archive)
            manager.UnregisterArchive(archive.get());
        builder.motion("hero", "inner1", inner("a"))
            .motion("hero", "inner2", inner("b"))
            .motion("hero", "m", m);
        archive = open(builder);
        manager.RegisterArchive(archive.get());
        player = std::make_unique<MMotionPlayer>(&manager, "hero");
        player->RegisterEventListener(&events);
        player->Play("m", 0);
        player->Show();
        // A held player is placed at a time and does not run up to it, which changes how its
        // children start.
        if (hold)
            player->SetTickCount(at);
        // A step of zero applies the state just set up without moving time on.
        player->CalcLayerFrameInfo(0);
        return *player;
    }
    std::vector<std::string> take() {
        auto out = events.events;
        events.events.clear();
        return out;
    }
    // Layer 0 is the player's root, so the motion's first layer has id 1.
    MMotionPlayer* child(unsigned id = 1) { return player->layers[id].childPlayer(); }
    ModelBuilder builder;
    std::unique_ptr<PSBObject> archive;
    FakeManager manager;
    RecordingListener events;
    // Declared last and so destroyed first, while the listener, manager and archive it uses still
    // exist.
    std::unique_ptr<MMotionPlayer> player;
};

Layer slot() {
    Layer l("slot", LAYER_MOTION);
    l.frame(0, FRAME_KEY, embed("inner1"))
        .frame(20, FRAME_KEY, embed("inner2", 3))
        .frame(60, FRAME_KEY, embed("inner2", 3));
    return l;
}

TEST_F(ChildFixture, ChildRestartsAtItsOffsetAndFiresTheSkippedEvents) {
    start(Motion().lastTime(60).layer(slot()));
    ASSERT_TRUE(child()->IsPlaying());
    EXPECT_EQ(child()->PlayingId(), "inner1");
    // Drops whatever the start itself fired.
    take();
    // The child moves from 0 to 10 in one step and fires both tags it passes, the one at exactly
    // 10 included.
    player->CalcLayerFrameInfo(10);
    EXPECT_EQ(take(), (std::vector<std::string>{"action::a2", "action::a10"}));
    // At 24 the frame of 20 names inner2: it restarts at 24 - 20 + 3 and passes its first frames.
    player->CalcLayerFrameInfo(14);
    EXPECT_EQ(child()->PlayingId(), "inner2");
    EXPECT_FLOAT_EQ(child()->TickCount(), 7);
    EXPECT_EQ(take(), (std::vector<std::string>{"action::b2"}));
    player->CalcLayerFrameInfo(5);
    EXPECT_FLOAT_EQ(child()->TickCount(), 12);
    EXPECT_EQ(take(), (std::vector<std::string>{"action::b10"}));
}

TEST_F(ChildFixture, ChildOfAHeldParentStartsDirectlyAtItsTime) {
    // The same parent time and child time as after the jump to 24 in the test above, but here
    // "action::b2" is not fired, because the child is put at 7 without passing 2.
    start(Motion().lastTime(60).layer(slot()), true, 24);
    EXPECT_EQ(child()->PlayingId(), "inner2");
    EXPECT_FLOAT_EQ(child()->TickCount(), 7);
    EXPECT_TRUE(take().empty()); // the tag frame current at 7 has no action
}

TEST_F(ChildFixture, EmptyFramesStopAndEmptyTheChild) {
    Layer l("slot", LAYER_MOTION);
    l.frame(0, FRAME_KEY, embed("inner1")).emptyFrame(10).frame(60, FRAME_KEY, embed("inner1"));
    start(Motion().lastTime(60).layer(l));
    // At 12 the empty frame of 10 is current. The child player object remains, but it has stopped
    // and has only its root layer left.
    player->CalcLayerFrameInfo(12);
    EXPECT_FALSE(child()->IsPlaying());
    EXPECT_EQ(child()->layerCount, 1u);
    EXPECT_EQ(child()->PlayingId(), "");
}

TEST_F(ChildFixture, DirectionModes) {
    struct Case {
        int dt;
        float dofst;
        float expect;
    } cases[] = {
        {1, 10, 40}, // the layer's own angle (30) + dofst
        {4, 5, 95},  // towards the layer straight below: 90 + dofst
        {3, 0, 45},  // along the tween from (0, 0) to (10, 10)
        {0, 10, 0},  // none: the child keeps its angle
    };
    // Each mode gets just the input it needs: an angle for 1, a second position for 3, a target
    // name for 4. The end frame otherwise repeats the first, so nothing else can turn the child.
    for (const Case& c : cases) {
        PSBWriterValue g = motionGroup(c.dt, c.dofst, 0, c.dt == 4 ? "below" : "");
        FrameContent f;
        f.source("hero", "inner1").set("motion", g, CONTENT_MOTION);
        if (c.dt == 1)
            f.angle(30);
        FrameContent end = f;
        if (c.dt == 3)
            end.coord(10, 10);
        Layer l("slot", LAYER_MOTION);
        l.frame(0, FRAME_TWEEN, f).frame(20, FRAME_KEY, end);
        FrameContent b;
        b.coord(0, 10);
        Layer below("below");
        below.frame(0, FRAME_KEY, b);
        start(Motion().lastTime(60).layer(l).layer(below));
        player->CalcLayerFrameInfo(1);
        EXPECT_NEAR(child()->AngleDeg(), c.expect, 1e-2) << c.dt;
        if (c.dt == 1) {
            // The child's root turns by the direction less the layer's own angle.
            const float* m = child()->layers[0].layerMatrix;
            EXPECT_NEAR(m[0], std::cos(40 * M_PI / 180), 1e-5);
            EXPECT_NEAR(m[2], std::sin(40 * M_PI / 180), 1e-5);
        }
    }
}

TEST_F(ChildFixture, JoinsKeepAdaptiveLayersAndReleaseTheOthers) {
    FrameContent at50;
    at50.coord(50, 0);
    FrameContent origin;
    origin.coord(0, 0);
    FrameContent clip;
    clip.coord(5, 5);
    Motion a;
    // Both motions use the same three layer names. "slot" and "obj" keep their type, while "odd"
    // changes from a motion layer to a clip, so it has nothing to carry over.
    a.lastTime(60)
        .layer(Layer("slot", LAYER_MOTION).set("joinTarget", wv(true)).frame(0, FRAME_KEY, embed("inner1")))
        .layer(Layer("obj").set("joinTarget", wv(true)).frame(0, FRAME_KEY, at50))
        .layer(Layer("odd", LAYER_MOTION).set("joinTarget", wv(true)).frame(0, FRAME_KEY, embed("inner2")));
    Motion b;
    b.lastTime(60)
        .layer(Layer("slot", LAYER_MOTION).set("joinTarget", wv(true)).frame(0, FRAME_KEY, embed("inner1")))
        .layer(Layer("obj")
                   .set("joinTarget", wv(true))
                   .frame(0, FRAME_TWEEN, origin)
                   .frame(10, FRAME_KEY, origin))
        .layer(Layer("odd", LAYER_CLIP).set("joinTarget", wv(true)).frame(0, FRAME_KEY, clip));
    builder.motion("hero", "a", a).motion("hero", "b", b);
    // The pass without the join flag is the control: the same steps must then start everything
    // afresh.
    for (bool join : {true, false}) {
        start(Motion().lastTime(60));
        player->Play("a", 0);
        player->CalcLayerFrameInfo(0);
        player->CalcLayerFrameInfo(12);
        MMotionPlayer* running = child();
        ASSERT_FLOAT_EQ(running->TickCount(), 12);
        player->Play("b", join ? unsigned(MMotionPlayer::play_join) : 0u);
        player->CalcLayerFrameInfo(0);
        // Joined, the child runs on from 12; otherwise it restarts at 0.
        EXPECT_EQ(child()->TickCount(), join ? 12.0f : 0.0f) << join;
        EXPECT_FLOAT_EQ(player->layers[2].frameParam.x, join ? 50.0f : 0.0f) << join;
        // "obj" stood at 50 and the new motion tweens to 0 over 10 ticks, so after 5 it is
        // halfway, at 25.
        player->CalcLayerFrameInfo(5); // tweens on from where the old motion stood
        EXPECT_FLOAT_EQ(player->layers[2].frameParam.x, join ? 25.0f : 0.0f) << join;
        EXPECT_FLOAT_EQ(player->layers[3].frameParam.x, 5.0f); // another type: not restored
        // Layers held back for the join must have been restored or released by now.
        EXPECT_TRUE(player->joinLayers.empty());
    }
}

} // namespace
