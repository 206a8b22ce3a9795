/*
 * Draws small scenes into a 64-pixel-square frame through the OpenGL motion renderer and compares
 * the pixels read back, along with the renderer's slot table, clip arithmetic, random numbers and
 * draw counters. A typical test makes a texture, which yields a slot number, lays a grid mesh over
 * part of the frame, ties both into a FrameInfo record and hands a list of record pointers to
 * render. A record only points to its mesh, mask shapes and clip rectangle, so these have to
 * outlive the draw. Colours are written as 0xRRGGBBAA, and y runs downwards from the top of the
 * frame.
 */
#include "RendererTestSupport.h"

#include "system/System.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using FrameInfo = MMotionManager::FrameInfo;
using ogltest::channelDistance;
using ogltest::grid;
using ogltest::record;
using Rect = MRectTemplate<float>;

// Adds nothing to the shared fixture; it only gives these tests their own suite name. The
// renderer, the device and helpers such as solid, render and pixel come from the base class.
class MotionRendererTest : public ogltest::RendererTest {};

TEST_F(MotionRendererTest, SlotsGrowByDoublingAndFreedSlotsAreReused) {
    // The texture list belongs to the global OGL base and not to this renderer, so the test
    // compares against its starting size instead of assuming it is empty.
    const size_t before = gMotionRenderer_OGLBase->Textures().size();
    EXPECT_EQ(renderer_->Slots().size(), 8u);
    std::vector<int> ids;
    // Ten textures pass the initial 8 slots, which forces exactly one doubling, to 16. Numbers
    // handed out before the growth must stay valid.
    for (int i = 0; i < 10; ++i)
        ids.push_back(solid(0xff0000ffu + unsigned(i)));
    EXPECT_EQ(ids, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(renderer_->Slots().size(), 16u);
    EXPECT_EQ(gMotionRenderer_OGLBase->Textures().size(), before + 10);

    renderer_->OnDeleteTex(3);
    EXPECT_EQ(renderer_->SlotTexture(3), nullptr);
    EXPECT_EQ(gMotionRenderer_OGLBase->Textures().size(), before + 9);
    // The four values cover a negative number, the slot just freed, the first index past the 16
    // slots and one far beyond. A second delete of slot 3 must not remove another texture from the
    // list.
    for (int unknown : {-1, 3, 16, 1000})
        renderer_->OnDeleteTex(unknown); // nothing there: no effect
    EXPECT_EQ(gMotionRenderer_OGLBase->Textures().size(), before + 9);
    // The hole at 3 is filled before the table is extended, so the next texture after it gets 10,
    // the first number never used. Neither needs a larger table.
    EXPECT_EQ(solid(0x00ff00ffu), 3);
    EXPECT_EQ(solid(0x0000ffffu), 10);
    EXPECT_EQ(renderer_->Slots().size(), 16u);

    renderer_.reset(); // the remaining slots go with the renderer
    EXPECT_EQ(gMotionRenderer_OGLBase->Textures().size(), before);
}

// A slot remembers the smoothing setting that was in force when its texture was made. Switching
// the setting later leaves existing textures alone.
TEST_F(MotionRendererTest, SmoothingChoosesTheFiltersOfLaterTexturesAndLoadReappliesThem) {
    EXPECT_TRUE(renderer_->IsSmoothing());
    const int linear = solid(0xffffffffu);
    renderer_->SetSmoothing(false);
    const int nearest = solid(0xffffffffu);
    renderer_->SetSmoothing(true);
    MOGLTexture* a = renderer_->SlotTexture(linear)->Texture();
    MOGLTexture* b = renderer_->SlotTexture(nearest)->Texture();
    EXPECT_EQ(a->minFilter, M_TEXTURE_FILTER_LINEAR);
    EXPECT_EQ(a->magFilter, M_TEXTURE_FILTER_LINEAR);
    EXPECT_EQ(b->minFilter, M_TEXTURE_FILTER_NEAREST);
    EXPECT_EQ(b->magFilter, M_TEXTURE_FILTER_NEAREST);

    // The filter is changed on the texture itself, behind the slot's back. LoadTex has to put back
    // nearest, the slot's own choice, even though smoothing is switched on again by now.
    b->SetFilter(M_TEXTURE_FILTER_LINEAR, M_TEXTURE_FILTER_LINEAR);
    EXPECT_EQ(renderer_->LoadTex(nearest), b);
    EXPECT_EQ(b->minFilter, M_TEXTURE_FILTER_NEAREST);
    // Slot 42 lies beyond the table, and the answer is a null pointer rather than an out-of-range
    // access.
    EXPECT_EQ(renderer_->LoadTex(42), nullptr);
}

TEST_F(MotionRendererTest, RandomIsTheLowMantissaOfAnXorshiftSeededByTime) {
    sys::test::Scope scope;
    // The seed has to be fixed before the renderer is constructed, because the generator takes its
    // start value then. Each call builds a fresh renderer, so equal seeds must repeat the sequence
    // value for value.
    auto sequence = [](uint32_t seed) {
        sys::test::fixSeed(seed);
        MMotionRenderer r(nullptr);
        std::vector<float> out;
        for (int i = 0; i < 2000; ++i)
            out.push_back(r.Random());
        return out;
    };
    const auto a = sequence(7), again = sequence(7), other = sequence(8);
    EXPECT_EQ(a, again);
    EXPECT_NE(a, other);
    double sum = 0;
    for (float v : a) {
        ASSERT_GE(v, 0.0f);
        ASSERT_LT(v, 1.0f);
        // Multiplying by a power of two loses no precision in a float, so the product is a whole
        // number only if v is a multiple of 1/8388608. A generator that used more or other bits
        // would leave a fraction.
        const float scaled = v * 8388608.0f; // 2^23: the mantissa bits exactly
        ASSERT_EQ(scaled, std::floor(scaled));
        sum += v;
    }
    // The mean of 2000 evenly spread values strays from 0.5 by about 0.29 / sqrt(2000) = 0.0065,
    // so 0.05 is a wide margin. As the seed is fixed, the result is the same on every run.
    EXPECT_NEAR(sum / double(a.size()), 0.5, 0.05);
    EXPECT_EQ(renderer_->PassedFrame(), 1.0f);
}

TEST_F(MotionRendererTest, ClipEdgesRoundHalvesAwayFromZero) {
    device_->ChangeFrameBufferSize(64, 64, -20, -20); // a frame reaching into negative pixels
    // The halves tell rounding methods apart. Rounding to even would turn 2.5 into 2 and 40.5 into
    // 40, and floor(x + 0.5) would turn -2.5 into -2, where 3, 41 and -3 are expected.
    struct Case {
        Rect in, out;
    } cases[] = {
        {{2.5f, 3.49f, 40.5f, 40.4f}, {3, 3, 41, 40}},
        {{-2.5f, -3.5f, -0.5f, 0.5f}, {-3, -4, -1, 1}},
        {{-1.49f, 0.0f, 10.51f, 11.5f}, {-1, 0, 11, 12}},
    };
    for (const Case& c : cases) {
        renderer_->SetClip(c.in);
        const Rect got = gMotionRenderer_OGLBase->ClipRect();
        EXPECT_EQ(std::vector<float>({got.left, got.top, got.right, got.bottom}),
                  std::vector<float>({c.out.left, c.out.top, c.out.right, c.out.bottom}));
        // Rounding happens on the way to the OGL base only. The renderer keeps the exact floats,
        // so its clip can be read back and combined without piling up rounding errors.
        EXPECT_EQ(renderer_->GetClip().left, c.in.left); // kept unrounded
    }
}

TEST_F(MotionRendererTest, UpdateClipCombinesClipAndRegion) {
    constexpr float M = 3.4028235e38f;
    // The empty region is inverted as far as floats allow: left exceeds right and top exceeds
    // bottom. It therefore counts as not valid.
    const Rect none = {M, M, -M, -M};
    const Rect before = {1, 2, 3, 4};
    // A rectangle is valid when it is not inverted. One valid rectangle is used as it is, and two
    // are intersected: {0,0,30,20} with {10,10,40,40} takes the larger left and top and the
    // smaller right and bottom, giving {10,10,30,20}. Rectangles that only touch give a result
    // without area that still counts as drawable.
    struct Case {
        const char* name;
        Rect clip, region;
        bool clipValid, regionValid, drawable;
        Rect result;
    } cases[] = {
        {"clip only", {0, 0, 30, 20}, none, true, false, true, {0, 0, 30, 20}},
        {"inverted clip, no region", {30, 0, 0, 20}, none, false, false, false, before},
        {"region only", {30, 0, 0, 20}, {5, 6, 7, 8}, false, true, true, {5, 6, 7, 8}},
        {"both overlap", {0, 0, 30, 20}, {10, 10, 40, 40}, true, true, true, {10, 10, 30, 20}},
        {"both apart", {0, 0, 10, 10}, {20, 20, 40, 40}, true, true, false, before},
        {"touching edges", {0, 0, 10, 10}, {10, 10, 40, 40}, true, true, true, {10, 10, 10, 10}},
    };
    for (const Case& c : cases) {
        // A known clip is set first so that the cases with nothing drawable can show that
        // UpdateClip leaves the old clip in place.
        renderer_->SetClip(before);
        // Each flag starts as the opposite of what is expected, so a flag that UpdateClip forgets
        // to write fails the test.
        bool clipValid = !c.clipValid, regionValid = !c.regionValid, drawable = !c.drawable;
        renderer_->UpdateClip(c.clip, c.region, clipValid, regionValid, drawable);
        EXPECT_EQ(clipValid, c.clipValid) << c.name;
        EXPECT_EQ(regionValid, c.regionValid) << c.name;
        EXPECT_EQ(drawable, c.drawable) << c.name;
        const Rect got = renderer_->GetClip();
        EXPECT_EQ(std::vector<float>({got.left, got.top, got.right, got.bottom}),
                  std::vector<float>({c.result.left, c.result.top, c.result.right, c.result.bottom}))
            << c.name;
    }
}

TEST_F(MotionRendererTest, QuadIsReproducedExactlyAtOneToOne) {
    // Red depends on x alone and green on y alone, so no two texels are equal and a shifted,
    // flipped or swapped image shows up at the first wrong pixel. Texel (1, 2), for example, is
    // 19, 37, 39, 255.
    std::vector<uint32_t> pattern;
    for (uint32_t y = 0; y < 16; ++y)
        for (uint32_t x = 0; x < 16; ++x)
            pattern.push_back((x * 16 + 3) << 24 | (y * 16 + 5) << 16 | ((x ^ y) * 13) << 8 | 0xff);
    const int tex = texture(16, 16, pattern);
    // The mesh is 16 pixels wide and high for 16 texels each way, so every pixel centre falls on a
    // texel centre. Linear filtering then returns the texel unchanged, which is why the comparison
    // can be exact.
    auto mesh = grid(8, 20, 24, 36, 3, 2); // divisions do not change the image
    FrameInfo r = record(tex, mesh.get(), 16, 16);
    render({&r});
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(pixel(8 + x, 20 + y), pattern[size_t(y * 16 + x)]) << x << "," << y;
    // Pixel 7 lies just left of the mesh and pixel 24 just right of it. Both must keep the
    // background, since a mesh from 8 to 24 covers pixels 8 to 23.
    EXPECT_EQ(pixel(7, 20), 0x000000ffu);
    EXPECT_EQ(pixel(24, 35), 0x000000ffu);

    // A sub-rectangle of the texture: texels (4..11, 2..9) at 1:1.
    FrameInfo part = record(tex, mesh.get(), 8, 8);
    // The first two entries move the source origin. Pixel (40, 40) must then show texel (4, 2),
    // which is entry 2 * 16 + 4 = 36 of the pattern.
    part.srcRect[0] = 4;
    part.srcRect[1] = 2;
    auto small = grid(40, 40, 48, 48);
    part.mesh = small.get();
    render({&part});
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            ASSERT_EQ(pixel(40 + x, 40 + y), pattern[size_t((y + 2) * 16 + x + 4)]) << x << "," << y;
}

TEST_F(MotionRendererTest, VertexColoursDoublingOpacityAndDrawFlags) {
    const int tex = solid(0xc86432ffu);
    auto mesh = grid(0, 0, 64, 64);
    // The 0x10 bit of the blend mode doubles the vertex colour, which makes 0x80 neutral: 200 *
    // 128 * 2 / 255 = 200.8, stored as 201 or 0xc9. Flag 4 ignores the vertex colour, so even
    // black leaves the texel as it is. The comparison allows one step per channel for rounding.
    struct Case {
        const char* name;
        uint32_t colour;
        unsigned blend, flags;
        uint32_t expect;
    } cases[] = {
        {"white vertex colour", 0xffffffffu, 0, 0, 0xc86432ffu},
        {"doubled neutral", 0x808080ffu, 0x10, 0, 0xc96432ffu},
        {"doubled quarter", 0x404040ffu, 0x10, 0, 0x643219ffu},
        {"half opacity over black", 0xffffff80u, 0, 0, 0x643219ffu},
        {"no vertex colour", 0x000000ffu, 0, 4, 0xc86432ffu},
    };
    for (const Case& c : cases) {
        FrameInfo r = record(tex, mesh.get(), 1, 1, c.colour);
        r.blendMode = c.blend;
        r.drawFlags = c.flags;
        render({&r});
        EXPECT_LE(channelDistance(pixel(32, 32), c.expect), 1) << c.name << " " << std::hex << pixel(32, 32);
    }

    // Opaque: blending off, the texel's own alpha is written.
    const int translucent = solid(0xc8643240u);
    FrameInfo opaque = record(translucent, mesh.get(), 1, 1);
    opaque.drawFlags = 2;
    // The green background would shine through an alpha of 0x40 if blending were still on, so an
    // exact match shows that the texel replaced what was there.
    render({&opaque}, 0x00ff00ffu);
    EXPECT_EQ(pixel(32, 32), 0xc8643240u);

    // Corner colours in the record's order: top-left, top-right, bottom-right, bottom-left.
    const int white = solid(0xffffffffu);
    FrameInfo corners = record(white, mesh.get(), 1, 1);
    const uint32_t tl = 0xff0000ffu, tr = 0x00ff00ffu, br = 0x0000ffffu, bl = 0xffffffffu;
    corners.colors[0] = tl;
    corners.colors[1] = tr;
    corners.colors[2] = br;
    corners.colors[3] = bl;
    render({&corners});
    // The sampled pixel centre sits half a pixel inside the corner, so each neighbouring corner
    // adds about 255 / 128 = 2 steps. The tolerance of 8 covers this but still tells the four
    // corners apart.
    EXPECT_LE(channelDistance(pixel(0, 0), tl), 8);
    EXPECT_LE(channelDistance(pixel(63, 0), tr), 8);
    EXPECT_LE(channelDistance(pixel(63, 63), br), 8);
    EXPECT_LE(channelDistance(pixel(0, 63), bl), 8);
}

TEST_F(MotionRendererTest, BlendModesFollowTheirFormulas) {
    const int tex = solid(ogltest::kBlendSource);
    auto mesh = grid(0, 0, 64, 64);
    for (const ogltest::BlendFormula& f : ogltest::kBlendFormulas) {
        // A vertex colour of 0x80 is neutral for modes with the 0x10 bit and halves the source for
        // those without it.
        FrameInfo r = record(tex, mesh.get(), 1, 1, 0x808080ffu);
        r.blendMode = f.blend;
        render({&r}, ogltest::kBlendBackground);
        ogltest::expectBlend(f, pixel(20, 20));
    }
}

TEST_F(MotionRendererTest, RecordsThatCannotBeDrawnAreSkipped) {
    const int tex = solid(0xff0000ffu);
    auto mesh = grid(0, 0, 64, 64);
    auto shortMesh = grid(0, 0, 64, 64, 2, 2);
    // Two by two cells need 3 * 3 = 9 points, so 8 is the smallest possible shortfall. Drawing
    // this mesh would read past the end of its points.
    shortMesh->points.resize(8);
    auto flat = grid(0, 0, 64, 64, 1, 1);
    flat->columns = 0;
    // Each entry breaks one thing in a record that would otherwise paint the frame red. The low
    // nibble of the blend mode selects the formula, so 0x16 is as unknown as 6, doubling bit or
    // not.
    struct Case {
        const char* name;
        std::function<void(FrameInfo&)> spoil;
    } cases[] = {
        {"opacity 0", [](FrameInfo& r) { r.opacity = 0; }},
        {"blank", [](FrameInfo& r) { r.blank = true; }},
        {"blend nibble 6", [](FrameInfo& r) { r.blendMode = 6; }},
        {"blend nibble 6 doubled", [](FrameInfo& r) { r.blendMode = 0x16; }},
        {"unknown slot", [](FrameInfo& r) { r.texture = 12; }},
        {"negative slot", [](FrameInfo& r) { r.texture = -1; }},
        {"freed slot",
         [&](FrameInfo& r) {
             r.texture = solid(0xffffffffu);
             renderer_->OnDeleteTex(r.texture);
         }},
        {"no mesh", [](FrameInfo& r) { r.mesh = nullptr; }},
        {"too few points", [&](FrameInfo& r) { r.mesh = shortMesh.get(); }},
        {"no columns", [&](FrameInfo& r) { r.mesh = flat.get(); }},
    };
    for (const Case& c : cases) {
        FrameInfo r = record(tex, mesh.get(), 1, 1);
        c.spoil(r);
        // A black pixel alone proves little, as a record with opacity 0 would leave one even if it
        // were drawn. The strip counter shows that nothing was submitted at all.
        const unsigned long strips = device_->fStripCount;
        render({&r});
        EXPECT_EQ(pixel(32, 32), 0x000000ffu) << c.name;
        EXPECT_EQ(device_->fStripCount, strips) << c.name;
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)) << c.name;
    }
}

TEST_F(MotionRendererTest, MeshesAreDrawnAsOneStripPerRow) {
    const int tex = solid(0x00ff00ffu);
    struct Case {
        unsigned divX, divY;
        unsigned long strips;
    } cases[] = {{2, 1, 1}, {2, 3, 3}, {1, 1, 1}, {7, 5, 5}};
    for (const Case& c : cases) {
        auto mesh = grid(0, 0, 64, 64, c.divX, c.divY);
        FrameInfo r = record(tex, mesh.get(), 1, 1);
        const unsigned long before = device_->fStripCount;
        const unsigned long callsBefore = device_->fDrawCallCount;
        render({&r});
        EXPECT_EQ(device_->fStripCount - before, c.strips) << c.divX << "x" << c.divY;
        EXPECT_EQ(device_->fDrawCallCount - callsBefore, 1u) << c.divX << "x" << c.divY;
        EXPECT_EQ(pixel(63, 63), 0x00ff00ffu);
        // Neighbouring cells share their vertices, so a 2 x 3 grid needs 3 * 4 = 12 of them and
        // not four per cell.
        EXPECT_EQ(device_->fVertices.size(), (c.divX + 1) * (c.divY + 1));
    }

    // A grid whose vertices pass 16-bit indices takes more than one draw, every row drawn.
    {
        // The grid has 301 * 301 = 90601 vertices, but 16-bit indices reach 65536. At most 217
        // rows of vertices fit, which is 216 mesh rows, and the other 84 go into a second draw.
        auto mesh = grid(0, 0, 64, 64, 300, 300);
        FrameInfo r = record(tex, mesh.get(), 1, 1);
        const unsigned long before = device_->fStripCount;
        const unsigned long callsBefore = device_->fDrawCallCount;
        render({&r});
        EXPECT_EQ(device_->fStripCount - before, 300u);
        EXPECT_EQ(device_->fDrawCallCount - callsBefore, 2u);
        EXPECT_EQ(pixel(0, 0), 0x00ff00ffu);
        EXPECT_EQ(pixel(63, 63), 0x00ff00ffu);
    }

    // Columns beyond what 16-bit indices reach are cut at the limit, the rest of the row ignored.
    const unsigned wide = MMotionDevice::kMaxMeshColumns + 1000;
    // The mesh is made wider than the frame in proportion to its surplus columns, so the columns
    // that survive the cut span exactly 64 pixels. Pixel 62 is therefore still covered.
    auto mesh = grid(0, 0, 64 * float(wide) / float(MMotionDevice::kMaxMeshColumns), 64, wide, 1);
    FrameInfo r = record(tex, mesh.get(), 1, 1);
    render({&r});
    EXPECT_EQ(device_->fVertices.size(), 2 * size_t(MMotionDevice::kMaxMeshColumns + 1));
    EXPECT_EQ(pixel(62, 32), 0x00ff00ffu);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(MotionRendererTest, RowsOfOneMeshOverlapInRowOrder) {
    // Top texel red, bottom texel green; the second row folds back over the first.
    const int tex = texture(1, 2, {0xff0000ffu, 0x00ff00ffu});
    auto mesh = grid(0, 0, 64, 64, 1, 2);
    // Points 4 and 5 are the third row of vertices. Moved from y = 64 to y = 0, they make the
    // second mesh row run upwards from 32 to 0, right over the first one.
    mesh->points[4] = {0, 0};
    mesh->points[5] = {64, 0};
    FrameInfo r = record(tex, mesh.get(), 1, 2);
    r.drawFlags = 2; // opaque
    render({&r});
    // Both samples lie above y = 16, where linear filtering does not mix the texels yet. At the
    // centre of pixel 10 the second row reads v = 1 - 10.5 / 64 = 0.84, past the centre of the
    // green texel at 0.75.
    EXPECT_EQ(pixel(32, 2), 0x00ff00ffu);
    EXPECT_EQ(pixel(32, 10), 0x00ff00ffu);
}

TEST_F(MotionRendererTest, ClipRectanglesLimitTheirRecords) {
    const int red = solid(0xff0000ffu);
    auto mesh = grid(0, 0, 64, 64);
    struct Case {
        const char* name;
        float clip[4];
        bool inside, outside;
    } cases[] = {
        {"inside the frame", {16, 16, 48, 40}, true, false},
        {"beyond the frame", {70, 70, 90, 90}, false, false},
        {"inverted", {48, 16, 16, 40}, false, false},
        {"the whole frame and more", {-10, -10, 80, 80}, true, true},
    };
    for (const Case& c : cases) {
        // The mask shape covers the whole frame and so hides nothing. It sends the record down the
        // masked path, where the clip must give the same picture.
        for (bool masked : {false, true}) {
            FrameInfo shape = record(red, mesh.get(), 1, 1);
            shape.maskFlags = 1;
            FrameInfo r = record(red, mesh.get(), 1, 1);
            r.clipRect = c.clip;
            r.mask = masked ? &shape : nullptr;
            render({&r});
            EXPECT_EQ(pixel(20, 20) == 0xff0000ffu, c.inside) << c.name << masked;
            EXPECT_EQ(pixel(10, 45) == 0xff0000ffu, c.outside) << c.name << masked;
        }
    }
    // A clipped record is followed by an unclipped one: the clip goes back to the frame.
    FrameInfo clipped = record(red, mesh.get(), 1, 1);
    // The record keeps a pointer to these four floats, so the array has to live until render
    // returns.
    const float box[4] = {0, 0, 8, 8};
    clipped.clipRect = box;
    const int green = solid(0x00ff00ffu);
    auto lower = grid(0, 32, 64, 64);
    FrameInfo after = record(green, lower.get(), 1, 1);
    render({&clipped, &after});
    EXPECT_EQ(pixel(4, 4), 0xff0000ffu);
    EXPECT_EQ(pixel(60, 60), 0x00ff00ffu);
    // The renderer's clip is the full frame width again after the render, not the 8 pixels of the
    // first record.
    EXPECT_EQ(renderer_->GetClip().right, 64.0f);
}

// Mask chains in both modes, with and without region clipping. Shapes are white, content red;
// the frame is sampled on a 4 x 4 grid ('#' red).
TEST_F(MotionRendererTest, MaskChainsLimitTheContentInBothModes) {
    const int white = solid(0xffffffffu);
    const int red = solid(0xff0000ffu);
    auto full = grid(0, 0, 64, 64);
    auto left = grid(0, 0, 32, 64);
    auto top = grid(0, 0, 64, 32);
    auto topLeft = grid(0, 0, 16, 16);
    auto lowRight = grid(48, 48, 64, 64);
    auto bottom = grid(0, 48, 64, 64);
    // Kind 1 keeps the content inside the shape and kind 2 keeps it outside. Bit 4 marks a group,
    // whose shape is made up of its members instead of a mesh of its own.
    struct Shape {
        MMotionMeshCache* mesh; // null: a group of the two members below
        unsigned kind;
    };
    struct Content {
        MMotionMeshCache* mesh;
        bool masked; // unmasked content is drawn white
    };
    // The expected text holds four rows of four cells, top row first. With an outer mask over the
    // top half and an inner one on the left half, only the lower left quarter remains:
    // "..../..../##../##../". In the last case the small white square covers the red in the first
    // cell, which leaves a dot there.
    struct Case {
        const char* name;
        std::vector<Shape> chain;
        std::vector<Content> content;
        const char* expect;
    } cases[] = {
        {"inner", {{left.get(), 1}}, {{full.get(), true}}, "##../##../##../##../"},
        {"outer", {{left.get(), 2}}, {{full.get(), true}}, "..##/..##/..##/..##/"},
        {"two inner shapes intersect",
         {{left.get(), 1}, {top.get(), 1}},
         {{full.get(), true}},
         "##../##../..../..../"},
        {"inner and outer", {{top.get(), 2}, {left.get(), 1}}, {{full.get(), true}}, "..../..../##../##../"},
        {"group shape is the union of its members",
         {{nullptr, 4 | 1}},
         {{full.get(), true}},
         "#.../..../..../...#/"},
        {"an unmasked record between two masked ones",
         {{left.get(), 1}},
         {{top.get(), true}, {topLeft.get(), false}, {bottom.get(), true}},
         ".#../##../..../##../"},
    };
    for (const Case& c : cases) {
        // The mask mode and region clipping may change how a mask is carried out but never the
        // picture, so all four combinations share one expected text.
        for (unsigned mode : {0u, 1u}) {
            for (bool regionClipping : {false, true}) {
                device_->SetMaskMode(mode);
                device_->SetMaskRegionClipping(regionClipping);
                std::vector<FrameInfo> shapes, members, records;
                shapes.reserve(c.chain.size());
                for (const Shape& sh : c.chain) {
                    shapes.push_back(record(white, sh.mesh, 1, 1));
                    shapes.back().maskFlags = sh.kind;
                    shapes.back().opacity = 0; // a shape's own opacity is not used
                }
                // The links are made after the last push_back, because a vector that grows would
                // move the shapes and leave earlier pointers dangling.
                for (size_t k = 0; k + 1 < shapes.size(); ++k)
                    shapes[k].mask = &shapes[k + 1];
                members = {record(white, topLeft.get(), 1, 1), record(white, lowRight.get(), 1, 1)};
                for (FrameInfo& f : shapes)
                    if (f.maskFlags & 4)
                        f.members = {&members[0], &members[1]};
                records.reserve(c.content.size());
                for (const Content& ct : c.content) {
                    records.push_back(record(ct.masked ? red : white, ct.mesh, 1, 1));
                    // Masked records all point to the head of the same chain. The unmasked record
                    // between them must neither be limited by the mask nor spoil it for the next
                    // one.
                    records.back().mask = ct.masked ? &shapes[0] : nullptr;
                }
                glClearColor(0, 0, 0, 1);
                // The stencil is cleared along with the colour so that no mask of the previous
                // combination carries over into this frame.
                glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
                renderer_->BeforeRender();
                for (FrameInfo& r : records)
                    renderer_->DrawFrame(&r);
                renderer_->drawRecords({});
                renderer_->AfterRender();
                std::string got;
                // The samples at 8, 24, 40 and 56 are the middles of 16-pixel cells. All shape
                // edges lie on multiples of 16, so no sample falls on an edge.
                for (int y = 8; y < 64; y += 16) {
                    for (int x = 8; x < 64; x += 16) {
                        const uint32_t p = pixel(x, y);
                        // Black background and white unmasked content both count as a dot. Any
                        // other colour, such as a half-blended pixel, becomes a question mark and
                        // fails the comparison.
                        got += p == 0xff0000ffu ? '#' : p == 0x000000ffu || p == 0xffffffffu ? '.' : '?';
                    }
                    got += '/';
                }
                EXPECT_EQ(got, c.expect) << c.name << " mode " << mode << " region " << regionClipping;
                // A mask left active after the frame would also limit whatever is drawn next, by
                // this renderer or by its host.
                EXPECT_EQ(gMotionRenderer_OGLBase->MaskState(), 0) << c.name;
                EXPECT_FALSE(glIsEnabled(GL_STENCIL_TEST));
            }
        }
    }
}

// What the host had bound, set and enabled is what it finds after the render.
TEST_F(MotionRendererTest, HostStateIsKeptAndItsScissorLimitsTheFrame) {
    ogltest::HostFrameBuffer host(kSide, kSide);
    ASSERT_TRUE(host.complete);
    // The clear comes before the scissor test is switched on, because glClear obeys the scissor
    // and would leave the rest of the frame untouched.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

    for (unsigned mode : {0u, 1u}) {
        device_->SetMaskMode(mode);
        glViewport(0, 0, kSide, kSide);
        glScissor(0, 32, 40, 32); // GL rows from the bottom: the frame's top half, 40 wide
        glEnable(GL_SCISSOR_TEST);
        const int red = solid(0xff0000ffu);
        auto full = grid(0, 0, 64, 64);
        FrameInfo shape = record(red, full.get(), 1, 1);
        shape.maskFlags = 1;
        FrameInfo r = record(red, full.get(), 1, 1);
        r.mask = &shape;
        renderer_->BeforeRender();
        // The host's scissor becomes the frame's clip in BeforeRender, turned from rows counted
        // from the bottom to rows counted from the top: top = 64 - (32 + 32) = 0 and bottom = 64 -
        // 32 = 32.
        const Rect clip = renderer_->GetClip();
        EXPECT_EQ(std::vector<float>({clip.left, clip.top, clip.right, clip.bottom}),
                  std::vector<float>({0, 0, 40, 32}));
        renderer_->drawRecords({&r});
        renderer_->AfterRender();

        host.expectUnchanged({0, 32, 40, 32}, {0, 0, kSide, kSide});
        // One pixel lies inside the scissor, one to the right of its 40 columns and one below its
        // 32 rows. The record and its mask cover the whole frame, so only the scissor can keep the
        // other two black.
        EXPECT_EQ(pixel(20, 10), 0xff0000ffu) << mode;
        EXPECT_EQ(pixel(50, 10), 0x000000ffu) << mode;
        EXPECT_EQ(pixel(20, 50), 0x000000ffu) << mode;
    }
}

TEST_F(MotionRendererTest, PauseAndResumeRedrawTheSameFrame) {
    std::vector<uint32_t> pattern;
    // Only differences between texels matter here, so products that carry from one channel into
    // the next do no harm. The factor's low byte is 0, which leaves alpha at 255.
    for (uint32_t i = 0; i < 64; ++i)
        pattern.push_back(i * 0x03050700u | 0xff);
    const int tex = texture(8, 8, pattern);
    const int white = solid(0xffffffffu);
    auto full = grid(0, 0, 64, 64, 4, 3);
    auto disc = grid(10, 10, 50, 54);
    for (unsigned mode : {0u, 1u}) {
        device_->SetMaskMode(mode);
        FrameInfo shape = record(white, disc.get(), 1, 1);
        // The shape is an outer mask, so the pattern shows around the rectangle and not in it. The
        // frame thus needs the texture, the doubled colours and the mask to work again after the
        // resume.
        shape.maskFlags = 2;
        FrameInfo r = record(tex, full.get(), 8, 8, 0x808080ffu);
        r.blendMode = 0x10;
        r.mask = &shape;
        render({&r});
        const auto before = screenshot().rgba;
        device_->OnPause();
        // Pausing gives up the GL texture, but the slot and its texture object stay. The slot
        // number in the record therefore remains usable, and a new GL name must exist once the
        // frame has been drawn again.
        EXPECT_EQ(renderer_->SlotTexture(tex)->Texture()->name, 0u);
        device_->OnResume();
        render({&r});
        // Every pixel is compared without tolerance, so a texture restored with other contents or
        // another filter would be noticed.
        EXPECT_EQ(screenshot().rgba, before) << mode;
        EXPECT_NE(renderer_->SlotTexture(tex)->Texture()->name, 0u);
    }
}

} // namespace
