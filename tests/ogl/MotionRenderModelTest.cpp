// Writer-built models played, published and rendered end to end, checked against read-back pixels.

#include "ModelBuilder.h"
#include "RendererTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace psbtest;

// Holds the archives and players of the current model. Tests with several cases call reset()
// before each one, because a player finds its motion by character name and would otherwise meet
// the models of earlier cases.
class MotionRenderModelTest : public ogltest::RendererTest {
protected:
    // Registers the model with the renderer and plays "hero"/"m" on a shown player, stepped once.
    MMotionPlayer& play(ModelBuilder& b, const Motion& m, const char* chara = "hero") {
        b.motion(chara, "m", m);
        // The renderer gets a raw pointer, so the archive is owned here until reset() has
        // unregistered it. The unique_ptr keeps its address stable when the vector grows, and the
        // same holds for the player reference returned below.
        archives_.push_back(std::make_unique<PSBObject>(b.image(), nullptr));
        renderer_->RegisterArchive(archives_.back().get());
        players_.push_back(std::make_unique<MMotionPlayer>(renderer_.get(), chara));
        MMotionPlayer& p = *players_.back();
        p.Play("m", 0);
        p.Show();
        // A step of 0 computes the layers at the start of the motion, so there is something to
        // publish without time passing.
        p.CalcLayerFrameInfo(0);
        return p;
    }
    // Publishes every player and renders the frame over the background.
    void frame(uint32_t background = 0x000000ffu) {
        // A scissor box left on would limit the clear to part of the surface.
        glDisable(GL_SCISSOR_TEST);
        // The background is packed as 0xRRGGBBAA and split into four floats from 0 to 1.
        glClearColor(float(background >> 24) / 255.0f, float((background >> 16) & 0xff) / 255.0f,
                     float((background >> 8) & 0xff) / 255.0f, float(background & 0xff) / 255.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        // All players publish before the single Render call, so that layers of different players
        // can be ordered against each other.
        for (auto& p : players_)
            p->DrawLayerFrameInfo();
        renderer_->Render();
    }
    // Players and archives go; the next model is looked up alone.
    void reset() {
        // Players go first, then the archives are unregistered while they still exist, and
        // clearing the vector frees them last.
        players_.clear();
        for (auto& a : archives_)
            renderer_->UnregisterArchive(a.get());
        archives_.clear();
    }
    void TearDown() override {
        // Runs before the base class, since it still needs renderer_.
        reset();
        RendererTest::TearDown();
    }

    std::vector<std::unique_ptr<PSBObject>> archives_;
    std::vector<std::unique_ptr<MMotionPlayer>> players_;
};

// Content that shows icon "i" of a source with its top left corner at (x, y), for icons without an
// origin of their own. The tests therefore name their icons "i".
FrameContent at(float x, float y, const char* source = "s", float z = 0) {
    FrameContent c;
    c.coord(x, y, z).source(source, "i");
    return c;
}

// A layer with a single key frame at time 0, which is the one the first step of a player shows.
Layer object(const std::string& label, const FrameContent& content) {
    return Layer(label).frame(0, FRAME_KEY, content);
}

TEST_F(MotionRenderModelTest, AnRgba8ImageIsReproducedExactly) {
    // Red encodes the column and green the row, so a flipped, shifted or swapped image cannot
    // match. The largest values are 243, 245 and 195, so no channel spills into its neighbour.
    std::vector<uint32_t> pattern;
    for (uint32_t y = 0; y < 16; ++y)
        for (uint32_t x = 0; x < 16; ++x)
            pattern.push_back((x * 16 + 3) << 24 | (y * 16 + 5) << 16 | ((x ^ y) * 13) << 8 | 0xff);
    ModelBuilder b;
    b.source("s", rgba8Texture(16, 16, pattern)).icon("s", "i", 0, 0, 16, 16);
    play(b, Motion().layer(object("a", at(24, 20))));
    frame();
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(pixel(24 + x, 20 + y), pattern[size_t(y * 16 + x)]) << x << "," << y;
    // The image covers x 24 to 39 and y 20 to 35, so these two are the pixels right beside its
    // left and right edges.
    EXPECT_EQ(pixel(23, 20), 0x000000ffu);
    EXPECT_EQ(pixel(40, 35), 0x000000ffu);
}

TEST_F(MotionRenderModelTest, EveryPixelTypeDraws) {
    // Copies 16-bit texels in the machine's own byte order, which is how GL reads packed 16-bit
    // formats.
    auto native16 = [](std::initializer_list<uint16_t> values) {
        std::vector<uint8_t> out;
        for (uint16_t v : values) {
            uint8_t bytes[2];
            std::memcpy(bytes, &v, 2);
            out.insert(out.end(), bytes, bytes + 2);
        }
        return out;
    };
    // Short channels are widened to 8 bits: in RGBA4444 the digit 8 becomes 0x88, and in RGBA5551
    // a 16 out of 31 becomes 132, or 0x84. RGBX8 ignores its fourth byte. A8 draws white through
    // its alpha, and A8L8 stores luminance before alpha, so {200, 0} leaves the black background.
    // CI4 takes the low half of the byte first: 0x10 is index 0 on the left and index 1 on the
    // right.
    struct Case {
        const char* type;
        std::vector<uint8_t> pixel, pal;
        uint32_t left, right; // the two texels after decoding, opaque background black
    } cases[] = {
        {"RGBA8", {1, 2, 3, 255, 250, 251, 252, 255}, {}, 0x010203ff, 0xfafbfcff},
        {"RGBX8", {1, 2, 3, 0, 9, 8, 7, 77}, {}, 0x010203ff, 0x090807ff},
        {"L8", {10, 200}, {}, 0x0a0a0aff, 0xc8c8c8ff},
        {"A8", {0, 255}, {}, 0x000000ff, 0xffffffff},
        {"A8L8", {10, 255, 200, 0}, {}, 0x0a0a0aff, 0x000000ff},
        {"RGBA4444", native16({0xF08F, 0x123F}), {}, 0xff0088ff, 0x112233ff},
        {"RGBA5551", native16({(31 << 11) | (16 << 1) | 1, (31 << 6) | 1}), {}, 0xff0084ff, 0x00ff00ff},
        {"RGBA5650", native16({(31 << 11) | (63 << 5), 31}), {}, 0xffff00ff, 0x0000ffff},
        {"CI8", {1, 0}, {1, 2, 3, 255, 50, 60, 70, 255}, 0x323c46ff, 0x010203ff},
        {"CI4", {0x10}, {1, 2, 3, 255, 50, 60, 70, 255}, 0x010203ff, 0x323c46ff},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        reset();
        PSBWriterValue t;
        t["width"] = 2;
        t["height"] = 1;
        t["type"] = c.type;
        t["pixel"].setStream(c.pixel.data(), unsigned(c.pixel.size()), 0, PSB_ALLOC_COPY);
        // Just the indexed formats have a palette; the others get no "pal" key.
        if (!c.pal.empty())
            t["pal"].setStream(c.pal.data(), unsigned(c.pal.size()), 0, PSB_ALLOC_COPY);
        ModelBuilder b;
        b.source("s", t).icon("s", "i", 0, 0, 2, 1);
        // With smoothing on, the two stretched texels would run into each other around the seam at
        // x 32.
        renderer_->SetSmoothing(false);
        play(b, Motion().layer(object("a", at(0, 0).zoom(32, 64)))); // each texel 32 x 64 pixels
        frame();
        EXPECT_EQ(pixel(10, 30), c.left);
        EXPECT_EQ(pixel(50, 30), c.right);
    }
}

TEST_F(MotionRenderModelTest, ColourDoublingOpacityAndCornerColours) {
    // The source colour is 200, 100, 50. With doubling, 0x80 gives 200 * 128 * 2 / 255, about 201
    // or 0xc9, so it is almost neutral, and 0x40 gives half. Without doubling, white is the
    // neutral colour. Corner colours are listed clockwise from the top left, and each corner keeps
    // just the channels its colour has: 200 red, 100 green, 50 blue, then all three.
    struct Case {
        const char* name;
        FrameContent content;
        std::vector<std::pair<int, int>> at;
        std::vector<uint32_t> expect;
    } cases[] = {
        {"doubled neutral colour", at(0, 0).color(0x808080ff).blend(0x10), {{32, 32}}, {0xc96432ffu}},
        {"doubled half colour", at(0, 0).color(0x404040ff).blend(0x10), {{32, 32}}, {0x643219ffu}},
        {"white colour without doubling", at(0, 0).color(0xffffffff).blend(0), {{32, 32}}, {0xc86432ffu}},
        {"opacity 128 over black", at(0, 0).opacity(128), {{32, 32}}, {0x643219ffu}},
        {"corner colours",
         at(0, 0).colors(0x800000ffu, 0x008000ffu, 0x000080ffu, 0x808080ffu),
         {{0, 0}, {63, 0}, {63, 63}, {0, 63}},
         {0xc80000ffu, 0x006400ffu, 0x000032ffu, 0xc86432ffu}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        ModelBuilder b;
        b.solidSource("s", "i", 1, 1, 0xc86432ffu);
        // Copied because zoom() changes the content it is called on, and the case is const.
        FrameContent content = c.content;
        play(b, Motion().layer(object("a", content.zoom(64, 64))));
        frame();
        // The tolerance of 8 allows for rounding and for corner pixels whose centres lie slightly
        // inside the corner, where the neighbouring colours already mix in.
        for (size_t k = 0; k < c.at.size(); ++k)
            EXPECT_LE(ogltest::channelDistance(pixel(c.at[k].first, c.at[k].second), c.expect[k]), 8)
                << k << " " << std::hex << pixel(c.at[k].first, c.at[k].second);
    }
}

TEST_F(MotionRenderModelTest, BlendModesOfTheFrames) {
    for (const ogltest::BlendFormula& f : ogltest::kBlendFormulas) {
        reset();
        ModelBuilder b;
        b.solidSource("s", "i", 1, 1, ogltest::kBlendSource);
        // The blend value is part of the frame content, so each formula needs a model of its own.
        // Source and background stay the same throughout, which leaves the formula as the sole
        // difference.
        play(b, Motion().layer(object("a", at(0, 0).zoom(64, 64).color(0x808080ff).blend(int(f.blend)))));
        frame(ogltest::kBlendBackground);
        ogltest::expectBlend(f, pixel(20, 20));
    }
}

// Two overlapping 40 x 40 squares, red at (0, 0) and green at (24, 24): the overlap at (32, 32) shows
// the one drawn last.
TEST_F(MotionRenderModelTest, OverlapsFollowPriorityListsZAndPlayerPriority) {
    const uint32_t red = 0xff0000ffu, green = 0x00ff00ffu;
    // Returns builder and motion separately, so that a case can still add its priority list to the
    // motion before play() writes it into the image.
    auto build = [&](float zRed, float zGreen) {
        ModelBuilder b;
        b.solidSource("r", "i", 1, 1, red).solidSource("g", "i", 1, 1, green);
        return std::make_pair(b, Motion()
                                     .layer(object("red", at(0, 0, "r", zRed).zoom(40, 40)))
                                     .layer(object("green", at(24, 24, "g", zGreen).zoom(40, 40))));
    };
    // A different z decides first, and the list matters just between layers of equal z. The entry
    // named first ends up on top, so {1, 0} puts green over red, yet red with z 1 wins even
    // against that list.
    struct Case {
        const char* name;
        float zRed, zGreen;
        std::vector<unsigned> priority; // empty: pre-order, the first layer over the others
        uint32_t expect;
    } cases[] = {
        {"first entry on top", 0, 0, {}, red},         {"priority list swapped", 0, 0, {1, 0}, green},
        {"higher z over the list", 1, 0, {}, red},     {"higher z wins the other way", 0, 1, {}, green},
        {"z beats a swapped list", 1, 0, {1, 0}, red},
    };
    for (const Case& c : cases) {
        reset();
        auto [b, m] = build(c.zRed, c.zGreen);
        if (!c.priority.empty())
            m.priorityFrame(0, c.priority).priorityFrame(60, c.priority);
        play(b, m);
        frame();
        // Red spans 0 to 40 and green 24 to 64 on both axes: (32, 32) lies in both, while (4, 4)
        // and (60, 60) show that neither square is lost.
        EXPECT_EQ(pixel(32, 32), c.expect) << c.name;
        EXPECT_EQ(pixel(4, 4), red) << c.name;
        EXPECT_EQ(pixel(60, 60), green) << c.name;
    }

    // Two players of equal z: the higher priority is drawn later; equal ones in publishing order.
    for (float first : {0.0f, 2.0f}) {
        reset();
        ModelBuilder b1, b2;
        b1.solidSource("r", "i", 1, 1, red);
        b2.solidSource("g", "i", 1, 1, green);
        // Red gets priority 0 or 2 against the fixed 1 of green, so green is on top in the first
        // round and red in the second. The second player uses another character name, because both
        // archives are registered at the same time.
        play(b1, Motion().layer(object("red", at(0, 0, "r").zoom(40, 40)))).SetPriority(first);
        play(b2, Motion().layer(object("green", at(24, 24, "g").zoom(40, 40))), "other").SetPriority(1);
        frame();
        EXPECT_EQ(pixel(32, 32), first > 1 ? red : green) << first;
    }
}

TEST_F(MotionRenderModelTest, AClipLayerLimitsItsSubtree) {
    ModelBuilder b;
    b.solidSource("s", "i", 1, 1, 0xff0000ffu);
    FrameContent clip;
    // The clip layer's square of 32 x 32 is centred on its position, so it spans 16 to 48 on both
    // axes. That is why (47, 47) is still drawn and (50, 30) is not.
    clip.coord(32, 32, 0);
    Layer clipLayer("clip", LAYER_CLIP);
    clipLayer.frame(0, FRAME_KEY, clip)
        .child(object("inside", at(-32, -32).zoom(64, 64))); // placed from its parent
    // The child's -32 cancels the parent's 32, so the child alone would fill the whole frame and
    // what is missing was removed by the clip. The second layer sits in rows 56 to 63, outside the
    // square, and must not be affected by it.
    play(b, Motion().layer(clipLayer).layer(object("outside", at(0, 56).zoom(64, 8))));
    frame();
    EXPECT_EQ(pixel(20, 20), 0xff0000ffu); // inside the 32 x 32 square around (32, 32)
    EXPECT_EQ(pixel(47, 47), 0xff0000ffu);
    EXPECT_EQ(pixel(10, 10), 0x000000ffu);
    EXPECT_EQ(pixel(50, 30), 0x000000ffu);
    EXPECT_EQ(pixel(5, 60), 0xff0000ffu); // a layer outside the clip layer
}

TEST_F(MotionRenderModelTest, AStencilLayerMasksItsChildInBothModes) {
    // Type 1 keeps the child inside the mask image and type 2 keeps it outside. The mask covers
    // the left half, and both mask modes must give the same picture.
    struct Case {
        int stencilType;
        unsigned mode;
        uint32_t left, right;
    } cases[] = {
        {1, 0, 0xff0000ffu, 0x000000ffu},
        {1, 1, 0xff0000ffu, 0x000000ffu},
        {2, 0, 0x000000ffu, 0xff0000ffu},
        {2, 1, 0x000000ffu, 0xff0000ffu},
    };
    for (const Case& c : cases) {
        reset();
        device_->SetMaskMode(c.mode);
        ModelBuilder b;
        b.solidSource("s", "i", 1, 1, 0xff0000ffu).solidSource("m", "i", 1, 1, 0xffffffffu);
        Layer mask("mask", LAYER_STENCIL);
        // Assigning to a temporary turns the plain int into the writer value that set() takes.
        mask.set("stencilType", PSBWriterValue() = c.stencilType)
            .frame(0, FRAME_KEY, at(0, 0, "m").zoom(32, 64))
            .child(object("content", at(0, 0).zoom(64, 64)));
        play(b, Motion().layer(mask));
        frame();
        EXPECT_EQ(pixel(10, 30), c.left) << c.stencilType << " mode " << c.mode;
        EXPECT_EQ(pixel(50, 30), c.right) << c.stencilType << " mode " << c.mode;
        // The renderer has to close the mask it opened, or the next case would start inside it.
        EXPECT_EQ(gMotionRenderer_OGLBase->MaskState(), 0);
    }
}

TEST_F(MotionRenderModelTest, ABezierPatchShiftsTheImage) {
    // A single row of 16 red and 16 blue texels, stretched to a height of 32, so one seam shows
    // how far the image has moved.
    std::vector<uint32_t> stripes;
    for (int x = 0; x < 32; ++x)
        stripes.push_back(x < 16 ? 0xff0000ffu : 0x0000ffffu);
    for (float shift : {0.0f, 0.25f}) {
        reset();
        ModelBuilder b;
        b.source("s", rgba8Texture(32, 1, stripes)).icon("s", "i", 0, 0, 32, 1);
        // Sixteen control points as x, y pairs, row by row. The integer division i / 4 is the row:
        // point 5 is (1/3, 1/3). Evenly spaced points leave the image as it is, so adding the
        // shift to each x moves the whole patch without bending it.
        PSBWriterValue bp;
        bp.toArray();
        for (int i = 0; i < 16; ++i) {
            bp.append(PSBWriterValue() = float(i % 4) / 3 + shift);
            bp.append(PSBWriterValue() = float(i / 4) / 3);
        }
        PSBWriterValue mesh;
        mesh["bp"] = bp;
        mesh["cc"] = 0;
        FrameContent content = at(0, 0).zoom(1, 32);
        content.set("mesh", mesh, CONTENT_MESH);
        Layer patch("patch");
        patch.set("meshTransform", PSBWriterValue() = 1).set("meshDivision", PSBWriterValue() = 4);
        play(b, Motion().layer(patch.frame(0, FRAME_KEY, content)));
        frame();
        // The red half moves right by a quarter of the 32-pixel width.
        const int edge = 16 + int(shift * 32);
        // The seam is at 16 without a shift and at 24 with one. The samples lie on either side of
        // it with a small gap, since the pixels next to the seam may be blended.
        EXPECT_EQ(pixel(edge - 2, 16), 0xff0000ffu) << shift;
        EXPECT_EQ(pixel(edge + 1, 16), 0x0000ffffu) << shift;
        // Pixel 1, or pixel 9 when shifted, is just inside the left border of the image, which
        // shows that the border moved along with the seam.
        EXPECT_EQ(pixel(int(shift * 32) + 1, 16), 0xff0000ffu) << shift;
    }
}

TEST_F(MotionRenderModelTest, ArchivesFillGrowAndFreeTheSlots) {
    ModelBuilder ten;
    for (int k = 0; k < 10; ++k)
        ten.solidSource("s" + std::to_string(k), "i", 1, 1, 0xff0000ffu);
    play(ten, Motion().layer(object("a", at(0, 0, "s9").zoom(64, 64))));
    // Ten textures do not need all the slots: the table has grown to 16, and the rest stay free.
    EXPECT_EQ(renderer_->Slots().size(), 16u);
    std::vector<int> ids;
    for (const auto& source : renderer_->Archives()[0].sources)
        ids.push_back(source.second.texture);
    // Sorted, so that the check does not depend on the order in which the sources are stored.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    frame();
    EXPECT_EQ(pixel(32, 32), 0xff0000ffu);

    // Frees a slot in the middle. The next archive's texture must take number 3 again instead of
    // the unused 10.
    renderer_->OnDeleteTex(3);
    ModelBuilder one;
    one.solidSource("t", "i", 1, 1, 0x00ff00ffu);
    play(one, Motion().layer(object("b", at(0, 0, "t").zoom(64, 64))), "other");
    EXPECT_EQ(renderer_->Archives()[1].sources.begin()->second.texture, 3);
    reset(); // unregistering empties the slots, the deleted one included
    for (MPSBTex* slot : renderer_->Slots())
        EXPECT_EQ(slot, nullptr);
}

// A host drawing into its own frame buffer with a scissor box: the character is limited to the box, the
// host finds its bindings again, and a pause and resume redraw the same pixels.
TEST_F(MotionRenderModelTest, HostStateSurvivesAndPauseResumeRedrawsTheSameFrame) {
    // Rendering has to return to this frame buffer after an alpha mask was built off screen, not
    // to the default one.
    ogltest::HostFrameBuffer host(kSide, kSide);
    ASSERT_TRUE(host.complete);

    // The first texel is 0x030507ff and red is at least 3 in each texel, so the image can be told
    // from the black background.
    std::vector<uint32_t> pattern;
    for (uint32_t i = 0; i < 64; ++i)
        pattern.push_back((i + 1) * 0x03050700u | 0xff);
    ModelBuilder b;
    b.source("s", rgba8Texture(8, 8, pattern)).icon("s", "i", 0, 0, 8, 8);
    b.solidSource("m", "i", 24, 30, 0xffffffffu);
    // The mask image covers x 20 to 44 and y 10 to 40, and with type 2 the content disappears
    // there. The child's (-20, -10) cancels the mask's position, so its 8 x 8 image, zoomed by 8,
    // fills 0 to 64.
    Layer mask("mask", LAYER_STENCIL);
    mask.set("stencilType", PSBWriterValue() = 2)
        .frame(0, FRAME_KEY, at(20, 10, "m")) // children are placed through the mask's matrix
        .child(object("content", at(-20, -10).zoom(8, 8)));
    play(b, Motion().layer(mask));

    auto render = [&](unsigned mode) {
        device_->SetMaskMode(mode);
        // The clear must reach beyond the host's box, because the pixels outside it are later
        // expected to be black.
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glViewport(0, 0, kSide, kSide);
        glScissor(0, 16, 48, 48); // frame rows 0-47 from the top, columns 0-47
        glEnable(GL_SCISSOR_TEST);
        // Publishes and renders directly instead of through frame(), which would switch the
        // scissor test off and clear again.
        players_[0]->DrawLayerFrameInfo();
        renderer_->Render();
        host.expectUnchanged({0, 16, 48, 48}, {0, 0, kSide, kSide});
        return screenshot().rgba;
    };
    for (unsigned mode : {0u, 1u}) {
        const auto before = render(mode);
        // The box ends at 48 on both axes, so (52, 5) and (5, 52) would show the content if the
        // host's scissor were ignored.
        EXPECT_NE(pixel(5, 5), 0x000000ffu) << mode;   // the image
        EXPECT_EQ(pixel(30, 20), 0x000000ffu) << mode; // under the outer shape
        EXPECT_EQ(pixel(52, 5), 0x000000ffu) << mode;  // outside the host's box
        EXPECT_EQ(pixel(5, 52), 0x000000ffu) << mode;
        device_->OnPause();
        device_->OnResume();
        // The player is not stepped between the two renders, so a difference can come just from
        // what the pause discarded and the resume rebuilt.
        EXPECT_EQ(render(mode), before) << mode;
    }
}

} // namespace
