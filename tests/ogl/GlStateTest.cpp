/*
 * Checks the GL state object against a real context: clip rectangles, screen rectangles,
 * compressed format detection and the two ways of masking. The fixture opens a 32 x 32 surface
 * with its own base object, and the mask tests share one routine that builds a mask, draws white
 * through it and turns the read-back pixels into text. Masks follow a fixed sequence of begin,
 * prepare, draw the shape, end, draw the content and clear. Tests that change the frame size or
 * the mask mode do so on the base object of their own scope.
 */
#include "OglTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using ogltest::Quad;

class GlStateTest : public testsupport::GlFixture {
protected:
    GlStateTest() : GlFixture(32, 32) {}
    void SetUp() override {
        GlFixture::SetUp();
        scope_ = std::make_unique<ogltest::BaseScope>(32, 32);
        MRectTemplate<float> frame = {0, 0, 32, 32};
        base()->SetClipRect(frame);
        // One opaque white texel is enough for both mask shapes and content, since the quads
        // stretch it to the size they need.
        white_ = solid(0xffffffffu);
    }
    void TearDown() override {
        scope_.reset();
        // Undoes the glStencilMask(0) of the mask coverage test, which would also stop later
        // stencil clears from having an effect.
        glStencilMask(0xff);
    }
    MOGLBase* base() const { return scope_->base(); }

    // Makes a 1 x 1 texture from a colour packed as 0xRRGGBBAA. The shifts run 24, 16, 8, 0, so
    // 0x11223344 is stored as the bytes 11, 22, 33, 44 whatever the byte order of the machine.
    MOGLTexture* solid(uint32_t rgba) {
        MOGLTexture* t = base()->CreateTexture({1, 1}, 1, false, false, false, false, false, false);
        for (int k = 0; k < 4; ++k)
            t->pixels[k] = uint8_t(rgba >> (24 - 8 * k));
        return t;
    }
    // Draws a quad as a mask shape. The quad is taken by value, so forcing its flags to 4 leaves
    // the caller's shared shapes as they were.
    void shape(MOGLTexture* tex, Quad q) {
        q.flags = 4;
        ogltest::drawQuad(tex, q);
    }
    // Clears to black, builds the mask, draws white content over the whole frame and returns
    // the covered pixels as a 4 x 4 grid of quadrant samples ('#' covered).
    std::string coverage(int mode, const std::function<void()>& build) {
        // glClear obeys the scissor box, so the test is switched off to clear the whole surface.
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        base()->SetMaskMode(mode);
        build();
        Quad content{0, 0, 32, 32};
        content.blend = 0;
        ogltest::drawQuad(white_, content);
        base()->ClearMask();
        std::string out;
        // Samples at 4, 12, 20 and 28, the middle of each 8-pixel cell, which keeps clear of shape
        // edges at multiples of 8. The top byte of the pixel decides: black background gives '.',
        // white content '#'. A slash ends each row, and rows run from the top down.
        for (int y = 4; y < 32; y += 8) {
            for (int x = 4; x < 32; x += 8)
                out += (ogltest::pixelTop(x, y, 32) >> 24) > 128 ? '#' : '.';
            out += '/';
        }
        return out;
    }

    std::unique_ptr<ogltest::BaseScope> scope_;
    MOGLTexture* white_ = nullptr;
};

TEST_F(GlStateTest, ClipRectIntersectsTheFrameAndSwitchesTheScissor) {
    base()->SetFrameSize(64, 48, 0, 0);
    // The clip is given with y down, the GL box with y up. In the 64 x 48 frame, {10, 5, 30, 20}
    // becomes y = 48 - 20 = 28, width 20 and height 15. {-5, 40, 70, 60} is first cut to {0, 40,
    // 64, 48}, which leaves a box at y 0 of height 8. A clip that covers the whole frame leaves
    // the scissor test off.
    struct Case {
        MRectTemplate<float> in, clip;
        bool scissor;
        GLint box[4];
    } cases[] = {
        {{-10, -10, 100, 100}, {0, 0, 64, 48}, false, {0, 0, 64, 48}},
        {{0, 0, 64, 48}, {0, 0, 64, 48}, false, {0, 0, 64, 48}},
        {{10, 5, 30, 20}, {10, 5, 30, 20}, true, {10, 28, 20, 15}},
        {{-5, 40, 70, 60}, {0, 40, 64, 48}, true, {0, 0, 64, 8}},
    };
    for (Case& c : cases) {
        base()->SetClipRect(c.in);
        const MRectTemplate<float> clip = base()->ClipRect();
        EXPECT_EQ(clip.left, c.clip.left);
        EXPECT_EQ(clip.top, c.clip.top);
        EXPECT_EQ(clip.right, c.clip.right);
        EXPECT_EQ(clip.bottom, c.clip.bottom);
        EXPECT_EQ(glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE, c.scissor);
        GLint box[4];
        glGetIntegerv(GL_SCISSOR_BOX, box);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(box[i], c.box[i]) << "scissor " << i;
    }
}

TEST_F(GlStateTest, ScreenRectsOfTheDefaultCameraAndAViewMatrix) {
    ogltest::BaseScope fresh(64, 48);
    fresh.base()->Reset2DCamera({0, 0}, 1.0f, 0.0f);
    fresh.base()->CalcWorldProjMatrix();
    // The camera origin lies in the middle of the 64 x 48 frame, at (32, 24), so x -10 lands on 22
    // and y -5 on 19.
    MRectTemplate<float> r = fresh.base()->CalcScreenRect({-10, -5, 10, 5});
    EXPECT_FLOAT_EQ(r.left, 22);
    EXPECT_FLOAT_EQ(r.top, 19);
    EXPECT_FLOAT_EQ(r.right, 42);
    EXPECT_FLOAT_EQ(r.bottom, 29);
    // Zoomed by 2 around (5, 0) and turned by 90 degrees: x' = -2y - 10, y' = -2x.
    fresh.base()->Reset2DCamera({5, 0}, 2.0f, 90.0f);
    // The y range 0 to 2 gives x' from -10 to -14, and with the centre at 32 that is 22 to 18. The
    // x range 0 to 4 becomes 8 pixels of height. The rotation swaps the order of the edges, so the
    // result has to be sorted again into left < right.
    r = fresh.base()->CalcScreenRect({0, 0, 4, 2});
    EXPECT_NEAR(r.left, 18, 1e-4);
    EXPECT_NEAR(r.right, 22, 1e-4);
    EXPECT_NEAR(r.top, 24, 1e-4);
    EXPECT_NEAR(r.bottom, 32, 1e-4);
    _OGLMATRIX transposed;
    fresh.base()->GetViewMatrix2(&transposed);
    // In a 4 x 4 matrix, element 3 (row 0, column 3) moves to element 12 (row 3, column 0) when
    // transposed.
    EXPECT_FLOAT_EQ(transposed.m[12], fresh.base()->GetViewMatrix()->m[3]);
}

// Needs no fixture, because the function under test gets both strings as arguments and does not
// ask GL for them. ETC1 is reported either for its extension or for an ES 3.x version, PVRTC for
// its extension, and null strings give neither.
TEST(GlStateStrings, CompressedFormatsFromExtensionsAndVersion) {
    struct Case {
        const char* extensions;
        const char* version;
        bool pvrtc, etc1;
    } cases[] = {
        {"", "OpenGL ES 2.0 Mesa", false, false},
        {"", "OpenGL ES 3.0 Mesa", false, true},
        {"", "OpenGL ES 3.2", false, true},
        {"GL_A GL_OES_compressed_ETC1_RGB8_texture GL_B", "OpenGL ES 2.0", false, true},
        {"GL_IMG_texture_compression_pvrtc", "OpenGL ES-CM 1.1", true, false},
        {nullptr, nullptr, false, false},
    };
    for (const Case& c : cases) {
        // Both results start as the opposite of what is expected, so a value that the call leaves
        // unwritten fails the test.
        bool pvrtc = !c.pvrtc, etc1 = !c.etc1;
        MOGLBase::ReadCompressedSupport(c.extensions, c.version, &pvrtc, &etc1);
        EXPECT_EQ(pvrtc, c.pvrtc) << (c.version ? c.version : "null");
        EXPECT_EQ(etc1, c.etc1) << (c.version ? c.version : "null");
    }
}

TEST_F(GlStateTest, MaskTexturesArePowersOfTwoBelowTheFrame) {
    // A mask side is the largest power of two that does not exceed the frame side: 720 gives 512,
    // 1280 gives 1024, 33 gives 32 and 31 gives 16. A side that already is a power of two, such as
    // 1024 or 32, is kept.
    struct Case {
        float w, h;
        int mw, mh;
    } cases[] = {{720, 1280, 512, 1024}, {1024, 768, 1024, 512}, {32, 32, 32, 32}, {33, 31, 32, 16}};
    base()->SetMaskMode(1);
    for (const Case& c : cases) {
        base()->SetFrameSize(c.w, c.h, 0, 0);
        // In mask mode 1, beginning a mask is what sizes the textures to the frame. ClearMask ends
        // the mask but keeps them, so they can be examined afterwards.
        base()->BeginCreateMask(0);
        base()->ClearMask();
        EXPECT_EQ(base()->MaskTextureSize().x, c.mw) << c.w;
        EXPECT_EQ(base()->MaskTextureSize().y, c.mh) << c.h;
        ASSERT_NE(base()->MaskTextureA(), nullptr);
        EXPECT_EQ(base()->MaskTextureA()->width, c.mw);
        EXPECT_EQ(base()->MaskTextureB()->height, c.mh);
        EXPECT_EQ(base()->MaskTextureA()->pixelType, GLenum(GL_UNSIGNED_SHORT_5_5_5_1));
        // The same size keeps the same textures.
        MOGLTexture* a = base()->MaskTextureA();
        base()->BeginCreateMask(0);
        base()->ClearMask();
        EXPECT_EQ(base()->MaskTextureA(), a);
    }
    base()->SetFrameSize(32, 32, 0, 0);
}

TEST_F(GlStateTest, StencilAndAlphaMasksCoverTheSamePixels) {
    MOGLTexture* left = white_;
    // In the sample grid the left half covers columns 0 and 1, the top half rows 0 and 1, and the
    // centre the middle two of both.
    const Quad leftHalf{0, 0, 16, 32}, topHalf{0, 0, 32, 16}, centre{8, 8, 24, 24};
    // Inner shapes intersect and outer shapes are subtracted. The three inner shapes share just
    // the square from 8 to 16 on both axes, so a single sample at (12, 12) survives. Left half
    // minus top half leaves the bottom left quarter.
    struct Case {
        const char* name;
        std::function<void(MOGLBase*)> build;
        const char* expected;
    } cases[] = {
        {"inner",
         [&](MOGLBase* b) {
             b->BeginCreateMask(0);
             b->PrepareInnerMask(0);
             shape(left, leftHalf);
             b->EndCreateMask(1);
         },
         "##../##../##../##../"},
        {"outer only",
         [&](MOGLBase* b) {
             // The cases with an outer shape begin with 1 and count their shapes from 1; those
             // with inner shapes alone begin with 0 and count from 0.
             b->BeginCreateMask(1);
             b->PrepareOuterMask(1);
             shape(left, leftHalf);
             b->EndCreateMask(1);
         },
         "..##/..##/..##/..##/"},
        {"two inner",
         [&](MOGLBase* b) {
             b->BeginCreateMask(0);
             b->PrepareInnerMask(0);
             shape(left, leftHalf);
             b->PrepareInnerMask(1);
             shape(left, topHalf);
             b->EndCreateMask(2);
         },
         "##../##../..../..../"},
        {"three inner",
         [&](MOGLBase* b) {
             b->BeginCreateMask(0);
             b->PrepareInnerMask(0);
             shape(left, leftHalf);
             b->PrepareInnerMask(1);
             shape(left, topHalf);
             b->PrepareInnerMask(2);
             shape(left, centre);
             b->EndCreateMask(3);
         },
         "..../.#../..../..../"},
        {"inner and outer",
         [&](MOGLBase* b) {
             b->BeginCreateMask(1);
             b->PrepareInnerMask(1);
             shape(left, leftHalf);
             b->PrepareOuterMask(2);
             shape(left, topHalf);
             b->EndCreateMask(2);
         },
         "..../..../##../##../"},
    };
    for (int mode : {0, 1})
        for (const Case& c : cases) {
            // Set again for each case, so the mask code has to switch stencil writes on by itself
            // before its shapes can have an effect.
            glStencilMask(0); // a host that left stencil writes off
            EXPECT_EQ(coverage(mode, [&] { c.build(base()); }), c.expected)
                << c.name << (mode ? " (alpha mask)" : " (stencil)");
        }
}

TEST_F(GlStateTest, MaskShapesDropTexelsAtOrBelowQuarterAlpha) {
    // A shape texture whose right texel has alpha 64: only its left half counts (stencil mode).
    MOGLTexture* t = base()->CreateTexture({2, 1}, 1, false, false, false, false, false, false);
    // Both texels are white and differ in alpha alone. Stretched over 32 pixels, the second one
    // covers x 16 to 32.
    const uint8_t texels[8] = {255, 255, 255, 255, 255, 255, 255, 64};
    std::copy(texels, texels + 8, t->pixels);
    EXPECT_EQ(coverage(0,
                       [&] {
                           base()->BeginCreateMask(0);
                           base()->PrepareInnerMask(0);
                           shape(t, {0, 0, 32, 32});
                           base()->EndCreateMask(1);
                       }),
              "##../##../##../##../");
}

TEST_F(GlStateTest, ThreeInnerAlphaShapesAlternateTheMaskTextures) {
    base()->SetMaskMode(1);
    base()->BeginCreateMask(0);
    MOGLTexture* first = base()->MaskTextureA();
    MOGLTexture* second = base()->MaskTextureB();
    base()->PrepareInnerMask(0);
    EXPECT_EQ(base()->MaskState(), 2);
    EXPECT_EQ(base()->MaskTextureA(), first);
    // The first shape keeps the current texture; each further inner shape swaps the pair, so the
    // second works on the other texture and the third is back on the first.
    base()->PrepareInnerMask(1);
    EXPECT_EQ(base()->MaskState(), 3);
    EXPECT_EQ(base()->MaskTextureA(), second);
    base()->PrepareInnerMask(2);
    EXPECT_EQ(base()->MaskTextureA(), first);
    base()->PrepareOuterMask(3);
    EXPECT_EQ(base()->MaskState(), 4);
    base()->EndCreateMask(3);
    EXPECT_EQ(base()->MaskState(), 5);
    // Starts at -1, so the check cannot pass on a value that GL did not write. Ending the mask has
    // to return to the default frame buffer and to the full 32-pixel viewport, or the content
    // would be drawn off screen.
    GLint fb = -1;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &fb);
    EXPECT_EQ(fb, 0);
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], 32);
    base()->ClearMask();
    EXPECT_EQ(base()->MaskState(), 0);
    EXPECT_NE(base()->MaskTextureA(), nullptr); // kept for the next mask
}

} // namespace
