/*
 * Draws coloured quads through a QuadBatcher and reads the pixels and the number of draw calls
 * back. The fixture sets a projection in which one unit is one pixel, so the coordinates given to
 * the quad helper are also the places to read. Quads are queued with texture, blend function and
 * count, and reach the frame buffer at flush, so each test flushes before it reads. The checks
 * cover blending arithmetic, when batches merge or split, recovery from foreign GL state and lists
 * too long for one draw.
 */
#include "engine/QuadBatcher.h"
#include "engine/GLStateCache.h"

#include "GlFixture.h"

namespace engine {
namespace {

// Fills a column-major matrix, as OpenGL expects, with the offsets in 12 and 13. It maps 0 … w to
// -1 … 1: with w = 64, x = 16 becomes 16 × 2 / 64 - 1 = -0.5.
void ortho(float w, float h, float* m) {
    for (int i = 0; i < 16; ++i)
        m[i] = 0.0f;
    m[0] = 2.0f / w;
    m[5] = 2.0f / h;
    m[10] = -1.0f;
    m[12] = -1.0f;
    m[13] = -1.0f;
    m[15] = 1.0f;
}

// Builds an axis-aligned quad from its lower left corner in one colour. y points up while the
// texture's v runs down, so the top corners get v = 0.
V3F_C4B_T2F_Quad rect(float x, float y, float w, float h, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    V3F_C4B_T2F_Quad q;
    auto set = [&](V3F_C4B_T2F& v, float vx, float vy, float u, float t) {
        v.x = vx;
        v.y = vy;
        v.r = r;
        v.g = g;
        v.b = b;
        v.a = a;
        v.u = u;
        v.v = t;
    };
    set(q.tl, x, y + h, 0, 0);
    set(q.bl, x, y, 0, 1);
    set(q.tr, x + w, y + h, 1, 0);
    set(q.br, x + w, y, 1, 1);
    return q;
}

class QuadBatcherTest : public testsupport::GlFixture {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        // The cache is shared static state; forgetting it makes the batcher set everything anew
        // instead of relying on what an earlier test left.
        GLStateCache::invalidate();
        float m[16];
        ortho(64, 64, m);
        batcher.setProjection(m);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    QuadBatcher batcher;
};

TEST_F(QuadBatcherTest, BlendFunctionsOverABackground) {
    struct Case {
        const char* name;
        BlendFunc blend;
        uint8_t alpha;
        uint32_t expected; // over a background of (64, 128, 255)
    };
    const Case cases[] = {
        // alpha: 0.5 * white + 0.5 * background; the alpha channel blends with the same factors
        {"alpha", BlendFunc::ALPHA_NON_PREMULTIPLIED, 128, 0xa0c0ffbf}, // alpha 0.5 * 0.5 + 1 * 0.5
        // one minus destination colour, one: inverts towards white, then adds the background
        {"invert-add", {GL_ONE_MINUS_DST_COLOR, GL_ONE}, 255, 0xffffffff},
        {"disabled", BlendFunc::DISABLE, 128, 0xffffff80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case needs a fresh background, since the previous one has already blended into it.
        glClearColor(64 / 255.0f, 128 / 255.0f, 1.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        // Covers 8 … 24 on both axes: (16, 16) is its centre and (40, 40) is well outside. Texture
        // 0 leaves the plain vertex colour.
        auto q = rect(8, 8, 16, 16, 255, 255, 255, c.alpha);
        batcher.addQuads(0, c.blend, &q, 1);
        batcher.flush();
        uint32_t got = pixelAt(16, 16);
        // Compares the four channels byte by byte, as ints so that a difference below zero does
        // not wrap.
        for (int shift = 0; shift < 32; shift += 8)
            EXPECT_NEAR(int((got >> shift) & 0xff), int((c.expected >> shift) & 0xff), 2) << std::hex << got;
        EXPECT_EQ(pixelAt(40, 40), 0x4080ffffu) << "outside the quad";
    }
}

TEST_F(QuadBatcherTest, OneMinusDestinationColourInvertsADarkerBackground) {
    glClearColor(0.25f, 0.0f, 0.5f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    // Source 0.5 grey: 0.5 * (1 - dst) + dst = 0.5 + 0.5 dst.
    auto q = rect(0, 0, 64, 64, 128, 128, 128, 255);
    batcher.addQuads(0, {GL_ONE_MINUS_DST_COLOR, GL_ONE}, &q, 1);
    batcher.flush();
    uint32_t got = pixelAt(5, 5);
    // Red 0.25 gives 0.5 + 0.125 = 0.625, about 160; green 0 gives 0.5, or 128; blue 0.5 gives
    // 0.75, about 192. Three different backgrounds test the formula at three points.
    EXPECT_NEAR(int(got >> 24), 160, 2);
    EXPECT_NEAR(int((got >> 16) & 0xff), 128, 2);
    EXPECT_NEAR(int((got >> 8) & 0xff), 192, 2);
}

TEST_F(QuadBatcherTest, SameStateBatchesAndAChangeSplits) {
    auto red = rect(0, 0, 8, 8, 255, 0, 0, 255);
    auto green = rect(8, 0, 8, 8, 0, 255, 0, 255);
    // The colour alternates from quad to quad but is vertex data, not state, so all hundred share
    // one draw call.
    for (int i = 0; i < 100; ++i)
        batcher.addQuads(0, BlendFunc::ALPHA_NON_PREMULTIPLIED, i % 2 ? &red : &green, 1);
    batcher.flush();
    EXPECT_EQ(batcher.getDrawCalls(), 1u);
    batcher.resetDrawCalls();
    batcher.addQuads(0, BlendFunc::ALPHA_NON_PREMULTIPLIED, &red, 1);
    batcher.addQuads(0, BlendFunc::ADDITIVE, &green, 1);
    // This has the state of the first quad again, yet must not join it: that would move it ahead
    // of the additive one and change the drawing order. Hence three calls.
    batcher.addQuads(0, BlendFunc::ALPHA_NON_PREMULTIPLIED, &red, 1);
    batcher.flush();
    EXPECT_EQ(batcher.getDrawCalls(), 3u);
    EXPECT_EQ(pixelAt(4, 4), 0xff0000ffu);
    EXPECT_EQ(pixelAt(12, 4), 0x00ff00ffu);
}

TEST_F(QuadBatcherTest, DrawsCorrectlyAfterRawGlChangedStateBehindItsBack) {
    auto q = rect(0, 0, 32, 32, 0, 0, 255, 255);
    // The first flush fills the cache with the batcher's own state, which the raw calls below then
    // make untrue.
    batcher.addQuads(0, BlendFunc::ALPHA_NON_PREMULTIPLIED, &q, 1);
    batcher.flush();
    // What a foreign renderer might leave behind.
    glUseProgram(0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_NEVER);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_NEVER, 0, 0xff);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    // Code that changes GL directly has to call this before the batcher draws again; otherwise the
    // cache would take its old program and blending as still set and skip the calls.
    GLStateCache::invalidate();
    auto q2 = rect(32, 32, 32, 32, 0, 255, 0, 128);
    batcher.addQuads(0, BlendFunc::ALPHA_NON_PREMULTIPLIED, &q2, 1);
    batcher.flush();
    EXPECT_EQ(pixelAt(10, 10), 0x0000ffffu);
    uint32_t got = pixelAt(48, 48);
    // Half transparent green over black gives 128, so blending is on again, and being visible at
    // all shows that depth test, stencil test and colour mask no longer hold it back.
    EXPECT_NEAR(int((got >> 16) & 0xff), 128, 2) << std::hex << got;
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(QuadBatcherTest, MoreQuadsThanOneIndexRangeStillDraw) {
    // 20000 quads have 80000 vertices, more than the 65536 a 16-bit index can reach, so they are
    // drawn in two parts.
    std::vector<V3F_C4B_T2F_Quad> quads(20000, rect(0, 0, 1, 1, 255, 255, 255, 255));
    // The last quad falls into the second part and is the only one at this corner, so a wrong
    // offset there would leave the pixel unpainted.
    quads.back() = rect(60, 60, 4, 4, 255, 0, 255, 255);
    batcher.addQuads(0, BlendFunc::ALPHA_NON_PREMULTIPLIED, quads.data(), quads.size());
    batcher.flush();
    EXPECT_EQ(batcher.getDrawCalls(), 2u);
    EXPECT_EQ(pixelAt(62, 62), 0xff00ffffu);
}

} // namespace
} // namespace engine
