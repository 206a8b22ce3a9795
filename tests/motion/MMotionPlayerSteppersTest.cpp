/*
 * Checks what single layer types work out from their frames: clip rectangles, hit shapes, anchor
 * shifts, the camera and stencil links. Each test builds one motion, hands it to start() and reads
 * the results from the layer records or the player's getters. Children are numbered before the
 * next sibling, and the root is record 0.
 */
#include "MotionTestSupport.h"

#include <gtest/gtest.h>

using namespace motiontest;
using namespace psbtest;

namespace {

struct StepperFixture : ::testing::Test, OneMotion {};

FrameContent at(float x, float y) {
    FrameContent c;
    c.coord(x, y);
    return c;
}

TEST_F(StepperFixture, NestedClipsIntersectAndHiddenClipsPassThrough) {
    Layer outer("outer", LAYER_CLIP);
    outer.frame(0, FRAME_KEY, at(0, 0));
    Layer inner("inner", LAYER_CLIP);
    inner.frame(0, FRAME_KEY, at(10, 4));
    Layer hidden("hidden", LAYER_CLIP);
    hidden.emptyFrame(0);
    // An empty frame hides this clip, so the leaf has to receive the clip of the nearest shown
    // one, the very same array.
    Layer leaf("leaf");
    leaf.frame(0, FRAME_KEY, at(1, 1));
    hidden.child(leaf);
    inner.child(hidden);
    outer.child(inner);
    MMotionPlayer& p = start(Motion().lastTime(10).layer(outer));
    // ids: outer 1, inner 2, hidden 3, leaf 4
    const float* clip = p.layers[4].clip;
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip, p.layers[2].clip);
    // Each clip reaches 16 to every side of its layer. The outer one covers -16..16 on both axes,
    // the inner one -6..26 by -12..20; their overlap is -6, -12, 16, 16.
    const float expect[4] = {-6, -12, 16, 16};
    for (int k = 0; k < 4; ++k)
        EXPECT_FLOAT_EQ(clip[k], expect[k]) << k;
    EXPECT_EQ(p.layers[0].clip, nullptr);
}

TEST_F(StepperFixture, ShapesFollowTheirLayer) {
    FrameContent big = at(3, 4);
    big.zoom(2, 1);
    Motion m;
    m.lastTime(10)
        .layer(Layer("circle", LAYER_SHAPE).set("shape", wv(1)).frame(0, FRAME_KEY, big))
        .layer(Layer("rect", LAYER_SHAPE).set("shape", wv(2)).frame(0, FRAME_KEY, big));
    MMotionPlayer& p = start(m);
    const auto* circle = p.GetShapeParam(1);
    EXPECT_FLOAT_EQ(circle->values[0], 3);
    EXPECT_FLOAT_EQ(circle->values[2], 16);
    const auto* rect = p.GetShapeParam(2);
    // An unzoomed rectangle reaches 8 to each side. Zoom 2 by 1 makes that 16 and 8 around (3, 4),
    // which gives -13..19 and -4..12.
    const float expect[4] = {-13, -4, 19, 12};
    for (int k = 0; k < 4; ++k)
        EXPECT_FLOAT_EQ(rect->values[k], expect[k]);
    // (3, 19) is 15 below the centre: outside the rectangle but inside the circle of radius 16. At
    // 17 below, both miss.
    EXPECT_TRUE(p.Contains(3, 19, false));
    EXPECT_FALSE(p.Contains(3, 21, false));
}

TEST_F(StepperFixture, AnchorsShiftTheWholeMotion) {
    // The motion moves by minus the anchor's x. Mode 2 acts only on an anchor left of the root, so
    // x = 7 does nothing; mode 0 shifts for one on the right. Mode 1 applies whatever the side and
    // replaces what earlier anchors gave: -3 and not 5.
    struct Case {
        std::vector<std::pair<int, float>> anchors; // mode, x
        bool flip;
        float shiftX;
    } cases[] = {
        {{{2, -5}, {2, -12}}, false, 12}, // both left of the root: the larger gap wins
        {{{2, -5}, {1, 3}}, false, -3},   // an equal anchor overrides
        {{{0, 4}}, false, -4},
        {{{0, -4}}, true, 4}, // flipped: mode 0 acts as 2
        {{{2, 7}}, false, 0},
    };
    for (const Case& c : cases) {
        Motion m;
        m.lastTime(10).layer(Layer("body").frame(0, FRAME_KEY, at(0, 0)));
        int i = 0;
        for (auto [mode, x] : c.anchors) {
            FrameContent f = at(x, 0);
            if (c.flip)
                f.flip(true, false);
            m.layer(Layer("a" + std::to_string(i++), LAYER_ANCHOR)
                        .set("anchor", wv(mode))
                        .frame(0, FRAME_KEY, f));
        }
        MMotionPlayer& p = start(m);
        // The body was placed at 0 and is declared first, so its x is the shift itself.
        EXPECT_FLOAT_EQ(p.layers[1].frameParam.x, c.shiftX);
        EXPECT_EQ(p.rebuildAll, c.shiftX != 0); // the next build recomputes every layer
    }
}

TEST_F(StepperFixture, CameraTargetsFallBackToTheCamera) {
    PSBWriterValue camera;
    camera["fov"] = 40.0f;
    // No layer has this name, so the camera's own position serves as the target and the offset is
    // its negative: (-5, -6).
    camera["target"] = "nobody";
    FrameContent f = at(5, 6);
    f.set("camera", camera, CONTENT_CAMERA);
    Motion m;
    m.lastTime(10).layer(Layer("cam", LAYER_CAMERA).frame(0, FRAME_KEY, f));
    MMotionPlayer& p = start(m);
    EXPECT_TRUE(p.IsCameraAlive());
    EXPECT_FLOAT_EQ(p.CameraPosition()[0], 5);
    EXPECT_FLOAT_EQ(p.CameraOffset()[0], -5);
    EXPECT_FLOAT_EQ(p.CameraOffset()[1], -6);
    EXPECT_FLOAT_EQ(p.CameraFOV(), 40);

    start(Motion().lastTime(10).layer(Layer("cam", LAYER_CAMERA).emptyFrame(0)));
    // Reads through player, since p belongs to the earlier start().
    EXPECT_FALSE(player->IsCameraAlive());
}

TEST_F(StepperFixture, StencilChainsLinkToTheNearestActiveMask) {
    FrameContent shown = at(0, 0);
    shown.source("blank", "4:4:0:0");
    Layer mask("mask", LAYER_STENCIL);
    mask.set("stencilType", wv(1)).frame(0, FRAME_KEY, shown);
    Layer inside("inside");
    inside.frame(0, FRAME_KEY, shown);
    mask.child(inside);
    MMotionPlayer& p = start(Motion().lastTime(10).layer(mask));
    EXPECT_TRUE(p.layers[1].stencilActive);
    // The child links to the mask above it but isn't an active mask itself, being an ordinary
    // layer.
    EXPECT_EQ(p.layers[2].stencilChain, &p.layers[1]);
    EXPECT_FALSE(p.layers[2].stencilActive);
}

} // namespace
