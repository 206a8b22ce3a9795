/*
 * Checks how layers under a bezier patch get their point grids, how a patch moves or scales its
 * children, and how vertex colours spread over a grid; model and feedback layers are tested here
 * too. The layer tests build a motion, pass it to start() and read the player's internal state,
 * where layers[1] is the first authored layer and its children follow. CalcLayerFrameInfo advances
 * time by a number of frames, so values read after it depend on the steps before. The MeshMath
 * tests call the static maths directly and need no motion.
 */
#include "MotionTestSupport.h"

#include <gtest/gtest.h>

using namespace motiontest;
using namespace psbtest;

namespace {

using Point = MMotionPlayer::Point;

// A motion on an archive with one 30 x 10 image "img"/"i".
struct MeshFixture : ::testing::Test, OneMotion {
    MeshFixture() { base.solidSource("img", "i", 30, 10, 0xFFFFFFFF); }
};

FrameContent image(float x, float y) {
    FrameContent c;
    c.coord(x, y).source("img", "i");
    return c;
}

// The undeformed patch with every point scaled by k around the corner (0, 0).
PSBWriterValue patchPoints(float k) {
    // Writes 16 control points row by row as x, y pairs. The integer division i / 4 picks the row
    // and i % 4 the column: with k = 2, point 7 is column 3 of row 1 and lands at (2, 0.667).
    PSBWriterValue bp;
    bp.toArray();
    for (int i = 0; i < 16; ++i) {
        bp.append(wv(k * static_cast<float>(i % 4) / 3));
        bp.append(wv(k * static_cast<float>(i / 4) / 3));
    }
    PSBWriterValue mesh;
    mesh["bp"] = bp;
    return mesh;
}

// The patch sits in a single key frame, so it does not change over time. syncMask decides which
// properties of the children follow the patch, as ChildSynchronisation shows; division sets how
// finely grids are cut.
Layer patchLayer(float scale, int syncMask, int division = 4) {
    FrameContent c = image(0, 0);
    c.set("mesh", patchPoints(scale), CONTENT_MESH);
    Layer l("patch");
    l.set("meshTransform", wv(1)).set("meshSyncChildMask", wv(syncMask)).set("meshDivision", wv(division));
    l.frame(0, FRAME_KEY, c);
    return l;
}

constexpr int kInheritAll = 0x1fc;
// Added to inheritMask, this bit sends a layer's own grid points through the patch above it.
// Without it the layer is only carried along and keeps its size.
constexpr int kBent = 0x2000000;

void expectNear(Point a, Point b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-3) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3) << what;
}

TEST_F(MeshFixture, GridCountsAndUndeformedPoints) {
    // A plain layer outside any chain: its four corners.
    MMotionPlayer& plain = start(Motion().lastTime(10).layer(Layer("a").frame(0, FRAME_KEY, image(5, 7))));
    const auto* cache = plain.layers[1].meshCache;
    ASSERT_NE(cache, nullptr);
    // One cell has two points per side, stored row by row as TL, TR, BL, BR. The 30 x 10 image at
    // (5, 7) ends at (35, 17).
    EXPECT_EQ(cache->columns, 1u);
    EXPECT_EQ(cache->rows, 1u);
    const Point corners[4] = {{5, 7}, {35, 7}, {5, 17}, {35, 17}};
    ASSERT_EQ(cache->points.size(), 4u);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(cache->points[k], corners[k]) << k;
    // The bounding box is not worked out with the points. minX still holds the largest float, from
    // which a search for the minimum can only go down.
    EXPECT_FALSE(cache->boundsValid);
    EXPECT_EQ(cache->minX, 3.4028235e38f);

    // Under a default patch: own division, or the patch's division spread by size; points stay.
    Layer root = patchLayer(1, 0x8);
    root.child(Layer("divided")
                   .set("meshTransform", wv(2))
                   .set("meshDivision", wv(8))
                   .set("inheritMask", wv(kInheritAll | kBent))
                   .frame(0, FRAME_KEY, image(0, 0)));
    root.child(Layer("plain").set("inheritMask", wv(kInheritAll | kBent)).frame(0, FRAME_KEY, image(0, 0)));
    MMotionPlayer& p = start(Motion().lastTime(10).layer(root));
    ASSERT_TRUE(p.layers[1].meshActive);
    // The counts fit size * division / (width + height), cut to a whole number, plus one.
    // "divided": 30 * 8 / 40 = 6 gives 7 columns and 10 * 8 / 40 = 2 gives 3 rows. "plain" sets no
    // division and takes the patch's 4, giving 3 + 1 columns and 1 + 1 rows.
    struct Case {
        unsigned id, columns, rows;
    } cases[] = {{1, 4, 2}, {2, 7, 3}, {3, 4, 2}}; // 30 * 8 / 40 = 6; 40 * 4 / 40 = 4
    for (const Case& c : cases) {
        const auto* m = p.layers[c.id].meshCache;
        ASSERT_NE(m, nullptr) << c.id;
        EXPECT_EQ(m->columns, c.columns) << c.id;
        EXPECT_EQ(m->rows, c.rows) << c.id;
        ASSERT_EQ(m->points.size(), (c.columns + 1) * (c.rows + 1)) << c.id;
        for (unsigned j = 0; j <= c.rows; ++j)
            for (unsigned i = 0; i <= c.columns; ++i)
                expectNear(m->points[j * (c.columns + 1) + i],
                           Point(30.0f * i / c.columns, 10.0f * j / c.rows), "grid point");
    }
    EXPECT_EQ(p.layers[2].meshChain, &p.layers[1]);
}

TEST_F(MeshFixture, BentAndRigidlyCarriedLayers) {
    Layer root = patchLayer(2, 0x8); // doubles everything around (0, 0)
    root.child(Layer("bent").set("inheritMask", wv(kInheritAll | kBent)).frame(0, FRAME_KEY, image(3, 2)));
    root.child(Layer("rigid").set("inheritMask", wv(kInheritAll)).frame(0, FRAME_KEY, image(3, 2)));
    MMotionPlayer& p = start(Motion().lastTime(10).layer(root));
    // The far edges tell the two modes apart. Bent: 3 + 30 = 33 doubles to 66, and 2 + 10 = 12
    // doubles to 24. Rigid: only the origin moves, from (3, 2) to (6, 4), and the unscaled size is
    // added, giving 36 and 14.
    const auto& bent = p.layers[2].meshCache->points;
    const auto& rigid = p.layers[3].meshCache->points;
    EXPECT_FALSE(p.layers[2].meshFollow);
    EXPECT_TRUE(p.layers[3].meshFollow);
    // columns 4, rows 2: corners at 0, 4, 10 and 14.
    expectNear(bent[0], {6, 4}, "bent TL");
    expectNear(bent[4], {66, 4}, "bent TR");
    expectNear(bent[14], {66, 24}, "bent BR");
    expectNear(rigid[0], {6, 4}, "rigid TL");
    expectNear(rigid[4], {36, 4}, "rigid TR");
    expectNear(rigid[14], {36, 14}, "rigid BR");

    // A step that changes nothing keeps the grids.
    const Point before = bent[4];
    p.CalcLayerFrameInfo(1);
    EXPECT_FALSE(p.layers[2].touched);
    EXPECT_EQ(p.layers[2].meshCache->points[4], before);
}

TEST_F(MeshFixture, ChildSynchronisation) {
    // Bit 0x1 lets the patch move the child, from (6, 3) to (12, 6) at scale 2; bit 0x4 lets it
    // scale the zoom as well, from 1.5 to 3. Mask 0 leaves the child as authored. The angle stays
    // 10 because an even scale turns nothing.
    struct Case {
        float scale;
        int mask;
        float x, y, angle, zoom;
    } cases[] = {
        {1, 0xF, 6, 3, 10, 1.5f}, // default patch: nothing moves
        {2, 0x1, 12, 6, 10, 1.5f},
        {2, 0x5, 12, 6, 10, 3.0f},
        {2, 0x0, 6, 3, 10, 1.5f},
    };
    for (const Case& c : cases) {
        FrameContent f = image(6, 3);
        f.angle(10).zoom(1.5f, 1.5f);
        Layer root = patchLayer(c.scale, c.mask);
        root.child(Layer("child").set("inheritMask", wv(0x70)).frame(0, FRAME_KEY, f)); // angle, zoom
        MMotionPlayer& p = start(Motion().lastTime(10).layer(root));
        const auto& fp = p.layers[2].frameParam;
        EXPECT_NEAR(fp.x, c.x, 1e-3) << c.mask;
        EXPECT_NEAR(fp.y, c.y, 1e-3) << c.mask;
        EXPECT_NEAR(fp.angle, c.angle, 0.02) << c.mask; // float differences over 2e-4
        EXPECT_NEAR(fp.zoomX, c.zoom, 2e-3) << c.mask;
    }
}

TEST(MeshMath, DefaultPatchIsIdentity) {
    MMotionPlayer::PointList unit(gUnitPatchPoints, gUnitPatchPoints + 16);
    for (Point uv : {Point(0, 0), Point(0.25f, 0.75f), Point(1, 0.5f)})
        expectNear(MMotionPlayer::calcBezierPatch(unit, uv), uv, "uv");
}

TEST(MeshMath, VertexColourDivision) {
    // Points are numbered row by row, columns + 1 to a row, and each byte is blended separately
    // and cut down. Index 4 of the 2 x 1 grid is the bottom middle: 255 / 2 gives 127, or 0x7F.
    // Index 2 of the 1 x 4 grid lies a quarter down the left edge: 255 * 3 / 4 gives 0xBF and 255
    // / 4 gives 0x3F.
    struct Case {
        unsigned corners[4]; // TL, TR, BL, BR
        unsigned columns, rows, index, expect;
    } cases[] = {
        {{0x000000FF, 0xFFFFFFFF, 0x000000FF, 0xFFFFFFFF}, 2, 1, 1, 0x7F7F7FFF},
        {{0x000000FF, 0xFFFFFFFF, 0x000000FF, 0xFFFFFFFF}, 2, 1, 4, 0x7F7F7FFF},
        {{0xFF0000FF, 0xFF0000FF, 0x0000FFFF, 0x0000FFFF}, 1, 4, 2, 0xBF003FFF},
        {{0x11223344, 0x11223344, 0x11223344, 0x11223344}, 3, 3, 5, 0x11223344},
        {{0x00000000, 0x000000FF, 0xFF000000, 0xFF0000FF}, 2, 2, 4, 0x7F00007F},
    };
    for (const Case& c : cases) {
        motion::vector<unsigned> out;
        MMotionManager::EvalVertexColorDivision(c.corners, out, c.columns, c.rows);
        ASSERT_EQ(out.size(), (c.columns + 1) * (c.rows + 1));
        EXPECT_EQ(out[c.index], c.expect) << std::hex << c.expect;
        EXPECT_EQ(out.back(), c.corners[3]);
    }
}

TEST_F(MeshFixture, ModelLayersPublishTheirMotionTime) {
    auto model = [](const std::string& icon, float offset) {
        FrameContent c;
        PSBWriterValue group;
        group["timeOffset"] = offset;
        c.source("chara", icon).set("model", group, CONTENT_MODEL);
        return c;
    };
    Layer l("model", LAYER_MODEL);
    l.frame(0, FRAME_KEY, model("walk", 5))
        .frame(10, FRAME_KEY, model("walk", 0))
        .frame(20, FRAME_KEY, model("run", 2))
        .frame(40, FRAME_KEY, model("run", 2));
    MMotionPlayer& p = start(Motion().lastTime(40).layer(l));
    const auto* x = p.layers[1].extAs<MMotionPlayer::ModelParam>();
    EXPECT_TRUE(x->active);
    EXPECT_FLOAT_EQ(x->modelTime, 5);
    // The steps add up to 4, 12 and 23. The frame at 10 names the same motion, so its offset 0 is
    // ignored and the time runs on, 9 + 8 = 17. At 20 "run" begins with offset 2, so 23 gives 2 +
    // 3 = 5.
    struct Step {
        float frames, modelTime;
        const char* name;
    } steps[] = {{4, 9, "walk"}, {8, 17, "walk"}, {11, 5, "run"}};
    for (const Step& s : steps) {
        p.CalcLayerFrameInfo(s.frames);
        EXPECT_FLOAT_EQ(x->modelTime, s.modelTime) << s.frames;
        EXPECT_STREQ(x->motionName, s.name);
    }
}

struct FeedbackManager : FakeManager {
    bool HasFeedbackImage() const override { return true; }
    // The width 7 is a marker: finding it in the layer proves that the picture's data came from
    // this override.
    void FetchFeedbackImage(SourceIconInfo* info) const override { info->width = 7; }
};

TEST_F(MeshFixture, FeedbackLayersDrawNothingWithoutAnImage) {
    PSBWriterValue group;
    group["timespan"] = 1.0f;
    FrameContent f;
    f.coord(60, 0).angle(90).opacity(128).set("feedback", group, CONTENT_FEEDBACK);
    Motion m;
    m.lastTime(10).layer(Layer("fb", LAYER_FEEDBACK).frame(0, FRAME_KEY, f));
    MMotionPlayer& p = start(m);
    p.CalcLayerFrameInfo(1);
    EXPECT_FALSE(p.layers[1].source.found);

    // A back end that has the picture: the layer decays towards rest with k = 1 / 60.
    FeedbackManager fm;
    fm.RegisterArchive(archive.get());
    MMotionPlayer q(&fm, "hero");
    q.Play("m", 0);
    q.Show();
    q.CalcLayerFrameInfo(0);
    q.CalcLayerFrameInfo(1);
    const auto& layer = q.layers[1];
    EXPECT_TRUE(layer.source.found);
    EXPECT_EQ(layer.source.iconInfo.width, 7);
    // One frame covers 1 / 60 of the way from rest to the authored values: 90 / 60 = 1.5 and 60 /
    // 60 = 1. Opacity rests at 255, so 255 - 127 / 60 = 252.88 is cut to 252.
    EXPECT_NEAR(layer.frameParam.angle, 1.5f, 1e-4);
    EXPECT_NEAR(layer.frameParam.x, 1.0f, 1e-4);
    EXPECT_EQ(layer.frameParam.opacity, 252u);
}

} // namespace
