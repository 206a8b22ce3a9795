/*
 * Checks how a player works out the final values of its layers: tweens between frames, opacity,
 * inheritance from parent layers, visibility and movement. A test builds a small motion, starts
 * it, and reads frameParam and layerMatrix after a recalculation. Changes made through setters or
 * user parameters show up only after the next recalculation, which is why at(0) follows them.
 * Layer ids run depth first from 1, with 0 as the player's root.
 */
#include "MotionTestSupport.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace motiontest;
using namespace psbtest;

namespace {

struct ComposeFixture : ::testing::Test, OneMotion {
    // Places the player at a time and recalculates with a zero step, so the result does not depend
    // on how the time was reached.
    MMotionPlayer& at(float time) {
        player->SetTickCount(time);
        player->CalcLayerFrameInfo(0);
        return *player;
    }
};

TEST_F(ComposeFixture, AngleTweensTakeTheShortWay) {
    // From 350 to 10 the short way is +20 through 0, so halfway is 0 and a quarter of the way is
    // 355. From 0 to 360 there is no turn at all, and the result must still stay below 360.
    struct {
        float from, to, time, expect;
    } cases[] = {{350, 10, 5, 0}, {350, 10, 2.5f, 355}, {0, 360, 5, 0}, {10, 20, 5, 15}, {20, 10, 10, 10}};
    for (auto c : cases) {
        FrameContent a, b;
        a.angle(c.from);
        b.angle(c.to);
        Layer l("L");
        l.frame(0, FRAME_TWEEN, a).frame(10, FRAME_KEY, b).frame(100, FRAME_KEY, b);
        start(Motion().lastTime(100).layer(l));
        float got = at(c.time).layers[1].frameParam.angle;
        EXPECT_NEAR(got, c.expect, 1e-3) << c.from << "->" << c.to << " @" << c.time;
        EXPECT_GE(got, 0.0f);
        EXPECT_LT(got, 360.0f);
    }
}

TEST_F(ComposeFixture, SteppedTweensOpacityRoundingAndCoincidentFrames) {
    FrameContent a, b;
    // With ti at 4 the tween moves only at multiples of 4 ticks. x would rise by 1 per tick, so it
    // is 0 at 3.99, 4 at both 4 and 5, and 8 at 8.5.
    a.coord(0, 0).opacity(0).set("ti", wv(4), CONTENT_STEP);
    b.coord(10, 0).opacity(255);
    FrameContent same;
    same.coord(7, 0);
    Layer stepped("stepped");
    stepped.frame(0, FRAME_TWEEN, a).frame(10, FRAME_KEY, b).frame(100, FRAME_KEY, b);
    FrameContent c;
    c.opacity(0);
    Layer smooth("smooth");
    smooth.frame(0, FRAME_TWEEN, c).frame(10, FRAME_KEY, b).frame(100, FRAME_KEY, b);
    Layer coincident("coincident");
    // The tween from the first frame at 5 to the second has length zero, so a plain division by
    // its length would give NaN or infinity.
    coincident.frame(0, FRAME_KEY, same)
        .frame(5, FRAME_TWEEN, same)
        .frame(5, FRAME_KEY, b)
        .frame(100, FRAME_KEY, b);
    start(Motion().lastTime(100).layer(stepped).layer(smooth).layer(coincident));
    // Tweened opacity is rounded to the nearest integer: at 5 it is 255 * 0.5 = 127.5, which
    // becomes 128, and at 8.5 it is 216.75, which becomes 217.
    struct {
        float time, steppedX;
        unsigned smoothOpacity;
    } cases[] = {{3.99f, 0, 102}, {4, 4, 102}, {5, 4, 128}, {8.5f, 8, 217}};
    for (auto k : cases) {
        MMotionPlayer& p = at(k.time);
        EXPECT_FLOAT_EQ(p.layers[1].frameParam.x, k.steppedX) << k.time;
        EXPECT_EQ(p.layers[2].frameParam.opacity, k.smoothOpacity) << k.time;
    }
    MMotionPlayer& p = at(5);
    EXPECT_TRUE(std::isfinite(p.layers[3].frameParam.x));
}

TEST_F(ComposeFixture, UserOpacityAndRootOpacity) {
    FrameContent full, hundred;
    full.opacity(255);
    hundred.opacity(100);
    start(Motion()
              .lastTime(10)
              .layer(Layer("a").frame(0, FRAME_KEY, full))
              .layer(Layer("b").frame(0, FRAME_KEY, hundred)));
    // User opacity multiplies as a fraction of 255, and the product is cut off, unlike a tweened
    // value: 100 * 128 / 255 = 50.2 gives 50.
    player->GetLayerUserParam(1)->opacity = 128;
    player->GetLayerUserParam(2)->opacity = 128;
    MMotionPlayer& p = at(0);
    EXPECT_EQ(p.layers[1].frameParam.opacity, 128u);
    EXPECT_EQ(p.layers[2].frameParam.opacity, 50u);
    // The player's own opacity comes in as a further factor: 128 * 51 / 255 = 25.6 gives 25.
    p.SetOpacity(51);
    at(0);
    EXPECT_EQ(p.layers[1].frameParam.opacity, 25u);
}

TEST_F(ComposeFixture, InheritanceFullPartialIndependentAndTransparent) {
    FrameContent turned, offset, one, five;
    // The parent stands at (10, 0) turned by 90 degrees, so a child offset of (1, 0) becomes (0,
    // 1) and lands at (10, 1).
    turned.angle(90).coord(10, 0);
    offset.coord(5, 0);
    one.coord(1, 0);
    five.coord(5, 0);
    Layer parent("parent");
    parent.frame(0, FRAME_KEY, turned);
    Layer full("full");
    full.set("inheritMask", wv(0x1fc)).frame(0, FRAME_KEY, one);
    Layer none("none");
    none.frame(0, FRAME_KEY, one);
    Layer see("see");
    see.set("inheritMask", wv(0x400000)).frame(0, FRAME_KEY, five);
    Layer through("through");
    through.frame(0, FRAME_KEY, one);
    see.child(through);
    parent.child(full).child(none).child(see);
    MMotionPlayer& p = start(Motion().lastTime(10).layer(parent));
    // ids: parent 1, full 2, none 3, see 4, through 5
    const auto& f = p.layers[2];
    EXPECT_NEAR(f.frameParam.x, 10.0f, 1e-5);
    EXPECT_NEAR(f.frameParam.y, 1.0f, 1e-5);
    EXPECT_NEAR(f.frameParam.angle, 90.0f, 1e-5);
    EXPECT_NEAR(f.layerMatrix[0], 0.0f, 1e-6);
    EXPECT_NEAR(f.layerMatrix[1], -1.0f, 1e-6);
    EXPECT_NEAR(f.layerMatrix[2], 1.0f, 1e-6);
    // Inheriting nothing: still placed through the parent, its own matrix identity.
    const auto& n = p.layers[3];
    EXPECT_NEAR(n.frameParam.y, 1.0f, 1e-5);
    EXPECT_EQ(n.frameParam.angle, 0.0f);
    EXPECT_NEAR(n.layerMatrix[0], 1.0f, 1e-6);
    // A transparent parent: its child composes with the grandparent.
    const auto& t = p.layers[5];
    // "see" has an offset of 5 of its own, yet none of it shows here: the result is the same (10,
    // 1) as for a direct child of "parent".
    EXPECT_NEAR(t.frameParam.x, 10.0f, 1e-5);
    EXPECT_NEAR(t.frameParam.y, 1.0f, 1e-5);

    // The player's own rotation and flip reach every layer's matrix.
    p.SetAngleDeg(90);
    // The flip is what makes element 2 negative; the rotation by 90 alone would give +1.
    p.SetFlip(true, false);
    at(0);
    EXPECT_NEAR(p.layers[3].layerMatrix[0], 0.0f, 1e-6);
    EXPECT_NEAR(p.layers[3].layerMatrix[2], -1.0f, 1e-6);
    // With this on, a layer that inherits nothing also ignores the player itself: its matrix is
    // the identity again and its opacity stays 255 although the player's is 128.
    p.SetIndependentLayerInherit(true);
    p.SetOpacity(128);
    at(0);
    EXPECT_NEAR(p.layers[3].layerMatrix[0], 1.0f, 1e-6);
    EXPECT_EQ(p.layers[3].frameParam.opacity, 255u);
}

TEST_F(ComposeFixture, EmptyFramesHideTheLayerWhileChildrenFollowTheParent) {
    FrameContent at10, one;
    at10.coord(10, 0);
    one.coord(1, 0);
    Layer gap("gap");
    gap.emptyFrame(0);
    gap.child(Layer("kid").frame(0, FRAME_KEY, one));
    Layer top("top");
    top.frame(0, FRAME_KEY, at10).child(gap);
    MMotionPlayer& p = start(Motion().lastTime(10).layer(top));
    EXPECT_TRUE(p.layers[1].frameParam.visible);
    EXPECT_FALSE(p.layers[2].frameParam.visible);
    // The hidden layer still takes its parent's position, and the kid is placed from there: 10 + 1
    // = 11.
    EXPECT_FLOAT_EQ(p.layers[2].frameParam.x, 10.0f);
    EXPECT_FLOAT_EQ(p.layers[3].frameParam.x, 11.0f);
    EXPECT_TRUE(p.layers[3].frameParam.visible);
    p.Hide();
    at(0);
    EXPECT_FALSE(p.layers[3].frameParam.visible);
}

TEST_F(ComposeFixture, DisplacementIsZeroWhileHeldAndTheMovementOtherwise) {
    FrameContent a, b;
    a.coord(0, 0);
    b.coord(10, 0);
    Layer l("L");
    l.frame(0, FRAME_TWEEN, a).frame(10, FRAME_KEY, b).frame(100, FRAME_KEY, b);
    MMotionPlayer& p = start(Motion().lastTime(100).layer(l));
    // x moves 1 per tick, so a step of 2 gives a displacement of 2.
    p.CalcLayerFrameInfo(2);
    EXPECT_FLOAT_EQ(p.layers[1].displacement[0], 2.0f);
    // Jumping to a time is not movement: x changes from 2 to 5, but the displacement must be 0.
    at(5);
    EXPECT_EQ(p.layers[1].displacement[0], 0.0f);
    // The root velocity is scaled by the step and added to the root's user position: 1.5 * 2 = 3.
    p.rootVelocity[0] = 1.5f;
    p.CalcLayerFrameInfo(2);
    EXPECT_FLOAT_EQ(p.layers[0].userParam.x, 3.0f);
}

} // namespace
