/*
 * Builds texture records for several platform layouts, turns them into GL textures and checks both
 * the texture's fields and the pixels it draws. A TextureRecord supplies the value from which
 * MPSBTex decodes and uploads, and the resulting MOGLTexture is drawn as a quad at the top left
 * and read back from the frame. The fixture's scope owns the MOGLBase that registers textures,
 * counts their bytes and decides whether compressed data goes to the GPU. Other tests cover
 * streams of the wrong length, failed uploads and teardown.
 */
#include "OglTestSupport.h"

#include "CountingAllocator.h"
#include "ogl/TexCodec.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

namespace {

using ogltest::TextureRecord;
using Bytes = std::vector<uint8_t>;

// Whatever a test draws and reads back has to fit into this square frame.
constexpr int kFrame = 16;

class TextureTest : public testsupport::GlFixture {
protected:
    TextureTest() : GlFixture(kFrame, kFrame) {}
    // The GL context must exist before the scope and the clear calls. Clearing to transparent
    // black lets a test recognise a quad that was not drawn by a pixel value of 0.
    void SetUp() override {
        GlFixture::SetUp();
        scope_ = std::make_unique<ogltest::BaseScope>(kFrame, kFrame);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // The scope goes here, while the GL fixture underneath is still whole, because destroying the
    // base may need GL.
    void TearDown() override { scope_.reset(); }
    MOGLBase* base() const { return scope_->base(); }

    // Draws the texture at the top-left corner, 1:1, with blending off (or normal blending).
    static void draw(MOGLTexture* tex, int w, int h, bool blend = false, float u0 = 0, float u1 = -1) {
        ogltest::Quad q{0, 0, float(w), float(h)};
        q.u0 = u0;
        q.u1 = u1;
        // Without blending the texel reaches the frame unchanged, alpha included, which is what
        // lets the read-back be compared with the decoded value.
        q.flags = blend ? 0 : 2;
        ogltest::drawQuad(tex, q);
    }
    // Rows come top first, and each pixel is packed with red in the highest byte and alpha in the
    // lowest, so the bytes 1, 2, 3, 4 read as 0x01020304.
    static std::vector<uint32_t> read(int w, int h) {
        std::vector<uint32_t> out;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                out.push_back(ogltest::pixelTop(x, y, kFrame));
        return out;
    }

    std::unique_ptr<ogltest::BaseScope> scope_;
};

// Fixes the byte order whatever the host is, for layouts that are little-endian by definition.
Bytes le16(std::initializer_list<uint16_t> values) {
    Bytes out;
    for (uint16_t v : values)
        out.push_back(uint8_t(v)), out.push_back(uint8_t(v >> 8));
    return out;
}
Bytes be16(std::initializer_list<uint16_t> values) {
    Bytes out;
    for (uint16_t v : values)
        out.push_back(uint8_t(v >> 8)), out.push_back(uint8_t(v));
    return out;
}
// Uses the host's own order, because GL reads packed 16-bit pixels as host shorts.
Bytes native16(std::initializer_list<uint16_t> values) {
    Bytes out;
    for (uint16_t v : values) {
        uint8_t b[2];
        std::memcpy(b, &v, 2);
        out.push_back(b[0]), out.push_back(b[1]);
    }
    return out;
}

// The first bytes of a whole tile of tileBytes, the rest zero.
Bytes tile(Bytes start, size_t tileBytes) {
    start.resize(tileBytes);
    return start;
}

// Tiles of tw x th texels of bpp bytes in row-major order inside each tile.
Bytes swizzle(const Bytes& linear, int w, int h, int bpp, int tw, int th) {
    // For 8 x 8 texels in tiles of 4 x 8, the output starts with x 0 to 3 of row 0, then x 0 to 3
    // of row 1, and reaches x = 4 only after 32 texels. Width and height must be multiples of the
    // tile, since the divisions drop any remainder.
    Bytes out;
    for (int ty = 0; ty < h / th; ++ty)
        for (int tx = 0; tx < w / tw; ++tx)
            for (int y = 0; y < th; ++y)
                for (int x = 0; x < tw; ++x)
                    for (int k = 0; k < bpp; ++k)
                        out.push_back(linear[((ty * th + y) * w + tx * tw + x) * bpp + k]);
    return out;
}

TEST_F(TextureTest, EveryPixelTypeUploadsAndReadsBack) {
    Bytes psp8x8(8 * 8 * 4);
    // The factor 7 is odd, so all 256 bytes differ and a byte that lands in the wrong place
    // changes the result.
    for (size_t i = 0; i < psp8x8.size(); ++i)
        psp8x8[i] = uint8_t(i * 7 + 1);
    std::vector<uint32_t> pspExpected;
    for (size_t i = 0; i < psp8x8.size(); i += 4)
        pspExpected.push_back(uint32_t(psp8x8[i]) << 24 | uint32_t(psp8x8[i + 1]) << 16 |
                              uint32_t(psp8x8[i + 2]) << 8 | psp8x8[i + 3]);
    // revo RGBA8: one 4 x 4 tile, alpha-red pairs then green-blue pairs.
    Bytes revoRgba(64);
    std::vector<uint32_t> revoExpected;
    for (int i = 0; i < 16; ++i) {
        const uint8_t a = uint8_t(255 - i), r = uint8_t(i * 16), g = uint8_t(i * 3), b = uint8_t(200 - i);
        // The first 32 bytes of the tile hold the alpha and red pairs and the last 32 the green
        // and blue pairs, so texel i is spread over offsets 2i and 32 + 2i.
        revoRgba[2 * i] = a, revoRgba[2 * i + 1] = r, revoRgba[32 + 2 * i] = g, revoRgba[33 + 2 * i] = b;
        revoExpected.push_back(uint32_t(r) << 24 | uint32_t(g) << 16 | uint32_t(b) << 8 | a);
    }
    // The same type name means different bytes on each platform: RGBA8 bytes 1, 2, 3, 4 are blue,
    // green, red, alpha for win but alpha, red, green, blue for ps3. CI4 takes the low nibble
    // first for "and" and the high nibble first for revo. The RGB5A3 value 0x3ABC has a clear top
    // bit, so its alpha is 3 of 7, which widens to 0x6d. RGBX8 is drawn blended to show that the
    // fourth byte, 0 or 77, has no influence.
    struct Case {
        const char* spec;
        const char* type;
        int w, h;
        Bytes pixel, pal;
        std::vector<uint32_t> expected; // texels row by row
        bool blend = false;
    } cases[] = {
        {"common", "RGBA8", 2, 1, {1, 2, 3, 4, 250, 251, 252, 253}, {}, {0x01020304, 0xfafbfcfd}},
        {"common", "RGBX8", 2, 1, {1, 2, 3, 0, 9, 8, 7, 77}, {}, {0x010203ff, 0x090807ff}, true},
        {"and", "L8", 2, 1, {10, 200}, {}, {0x0a0a0aff, 0xc8c8c8ff}},
        {"ios", "A8", 2, 1, {10, 200}, {}, {0xffffff0a, 0xffffffc8}},
        {"osx", "A8L8", 2, 1, {10, 20, 200, 100}, {}, {0x0a0a0a14, 0xc8c8c864}},
        {"common", "RGBA4444", 2, 1, native16({0xF08C, 0x1234}), {}, {0xff0088cc, 0x11223344}},
        {"common",
         "RGBA5551",
         2,
         1,
         native16({(31 << 11) | (16 << 1) | 1, 31 << 6}),
         {},
         {0xff0084ff, 0x00ff0000}},
        {"common", "RGBA5650", 2, 1, native16({(31 << 11) | (63 << 5), 31}), {}, {0xffff00ff, 0x0000ffff}},
        {"common",
         "CI8",
         3,
         1,
         {1, 0, 1},
         {1, 2, 3, 4, 50, 60, 70, 80},
         {0x323c4650, 0x01020304, 0x323c4650}},
        {"and",
         "CI4",
         4,
         1,
         {0x10, 0x01},
         {1, 2, 3, 4, 50, 60, 70, 80},
         {0x01020304, 0x323c4650, 0x323c4650, 0x01020304}},
        {"win", "RGBA8", 2, 1, {1, 2, 3, 4, 10, 20, 30, 40}, {}, {0x03020104, 0x1e140a28}},
        {"win", "RGBX8", 1, 1, {1, 2, 3, 4}, {}, {0x030201ff}, true},
        {"win", "RGBA4444", 2, 1, le16({0xCF08, 0x1234}), {}, {0xff0088cc, 0x22334411}},
        {"win", "RGBA5551", 2, 1, le16({0x8000 | (31 << 10) | 16, 31 << 5}), {}, {0xff0084ff, 0x00ff0000}},
        {"win", "RGBA5650", 2, 1, le16({31 << 11, 31}), {}, {0xff0000ff, 0x0000ffff}},
        {"win", "CI8", 2, 1, {1, 0}, {1, 2, 3, 4, 50, 60, 70, 80}, {0x463c3250, 0x03020104}},
        {"win", "L8", 1, 1, {99}, {}, {0x636363ff}},
        {"ps3", "RGBA8", 2, 1, {1, 2, 3, 4, 10, 20, 30, 40}, {}, {0x02030401, 0x141e280a}},
        {"x360", "A8", 1, 1, {99}, {}, {0xffffff63}},
        {"psp", "RGBA8", 8, 8, swizzle(psp8x8, 8, 8, 4, 4, 8), {}, pspExpected},
        {"revo",
         "RGB5A3",
         2,
         2,
         tile(be16({0x8000 | (31 << 10), 0x7F00, 0, 0, 0x3ABC, 0x83E0, 0, 0}), 32),
         {},
         {0xff0000ff, 0xff0000ff, 0xaabbcc6d, 0x00ff00ff}},
        {"revo", "RGBA8", 4, 4, revoRgba, {}, revoExpected},
        {"revo",
         "CI8",
         2,
         1,
         tile({1, 0}, 32),
         be16({0x8000 | 31, 0x8000 | (31 << 5)}),
         {0x00ff00ff, 0x0000ffff}},
        {"revo",
         "CI4",
         2,
         2,
         tile({0x10, 0, 0, 0, 0x01}, 32),
         be16({0x8000 | 31, 0x8000 | (31 << 5)}),
         {0x00ff00ff, 0x0000ffff, 0x0000ffff, 0x00ff00ff}},
        {"common", "FOO", 2, 1, {255, 255, 255, 255, 255, 255}, {}, {0x000000ff, 0x000000ff}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(std::string(c.spec) + " " + c.type);
        // Cases differ in size, so pixels of an earlier, larger quad must not remain.
        glClear(GL_COLOR_BUFFER_BIT);
        TextureRecord record(c.spec, c.type, c.w, c.h, c.pixel);
        if (!c.pal.empty())
            record.palette(c.pal);
        MPSBTex tex(record.value());
        ASSERT_NE(tex.Texture(), nullptr);
        // A name and a clear dirty flag before the first draw show that the constructor has
        // already uploaded the texture.
        EXPECT_NE(tex.Texture()->name, 0u);
        EXPECT_FALSE(tex.Texture()->dirty);
        draw(tex.Texture(), c.w, c.h, c.blend);
        EXPECT_EQ(read(c.w, c.h), c.expected);
    }
}

// The row sizes are those of the decoded copy, not of the stream. With 4 texels per row, CI4 takes
// 16 bytes because its indexes become RGBA8, and an unknown type takes 12 as RGB.
TEST_F(TextureTest, RecordsPickTheirTextureFormat) {
    struct Case {
        const char* type;
        GLenum internal;
        GLenum pixelType;
        int rowBytes;
        bool opaque;
    } cases[] = {
        {"L8", GL_LUMINANCE, GL_UNSIGNED_BYTE, 4, false},
        {"A8", GL_ALPHA, GL_UNSIGNED_BYTE, 4, false},
        {"A8L8", GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE, 8, false},
        {"RGBA8", GL_RGBA, GL_UNSIGNED_BYTE, 16, false},
        {"RGBX8", GL_RGBA, GL_UNSIGNED_BYTE, 16, true},
        {"CI4", GL_RGBA, GL_UNSIGNED_BYTE, 16, false},
        {"RGBA5650", GL_RGB, GL_UNSIGNED_SHORT_5_6_5, 8, true},
        {"RGBA5551", GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1, 8, false},
        {"RGBA4444", GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4, 8, false},
        {"DXT1", GL_RGB, GL_UNSIGNED_BYTE, 12, false},
        {"rgba8", GL_RGB, GL_UNSIGNED_BYTE, 12, false}, // names are case-sensitive
    };
    for (const Case& c : cases) {
        // The 64 bytes are more than any of these 4 x 2 layouts reads, so no record is refused for
        // its length.
        TextureRecord record("common", c.type, 4, 2, Bytes(64, 0x55));
        MPSBTex tex(record.value());
        ASSERT_NE(tex.Texture(), nullptr) << c.type;
        EXPECT_EQ(tex.Texture()->internalFormat, c.internal) << c.type;
        EXPECT_EQ(tex.Texture()->pixelType, c.pixelType) << c.type;
        EXPECT_EQ(tex.Texture()->rowBytes, c.rowBytes) << c.type;
        EXPECT_EQ(tex.Texture()->imageBytes, c.rowBytes * 2) << c.type;
        EXPECT_EQ(tex.Texture()->opaque, c.opaque) << c.type;
        EXPECT_FALSE(tex.Texture()->alphaInRightHalf) << c.type;
        EXPECT_EQ(tex.Texture()->minFilter, M_TEXTURE_FILTER_NEAREST);
        EXPECT_EQ(tex.MipMapLevel(), 1);
    }
    // An unrecognised type keeps its zero-filled pixels.
    TextureRecord dxt("common", "DXT1", 4, 2, Bytes(64, 0x55));
    MPSBTex tex(dxt.value());
    // The stream is full of 0x55, so a zero here means that nothing was copied from it.
    EXPECT_EQ(tex.Texture()->pixels[0], 0);
    TextureRecord mip("common", "RGBA8", 1, 1, Bytes(4, 1));
    // The lambda is called on the spot, just to build a writer value holding 3. Records without
    // this entry report level 1, as the loop above checks.
    mip.set("mipMapLevel", [] {
        PSBWriterValue v;
        v = 3;
        return v;
    }());
    EXPECT_EQ(MPSBTex(mip.value()).MipMapLevel(), 3);
}

TEST_F(TextureTest, MalformedRecordsAreBoundedAndZeroFilled) {
    ogltest::QuietLog quiet;
    // A longer stream is cut to the pixel copy (ASan checks the writes).
    TextureRecord longRecord("win", "RGBA8", 1, 1, Bytes(4096, 7));
    // The 1 x 1 image needs 4 bytes, and the size of the copy follows from the dimensions, not
    // from the 4096 bytes of the stream.
    EXPECT_EQ(MPSBTex(longRecord.value()).Texture()->imageBytes, 4);
    // Indexes beyond the palette and a missing palette read as transparent black.
    TextureRecord beyond("common", "CI8", 3, 1, {0, 1, 200});
    // The palette has a single entry, so only index 0 is valid. Index 1 checks the first one past
    // the end and 200 one far beyond it.
    beyond.palette({1, 2, 3, 4});
    MPSBTex beyondTex(beyond.value());
    EXPECT_EQ(Bytes(beyondTex.Texture()->pixels, beyondTex.Texture()->pixels + 12),
              (Bytes{1, 2, 3, 4, 0, 0, 0, 0, 0, 0, 0, 0}));
    TextureRecord noPalette("psp", "CI4", 32, 8, Bytes(128, 0x21));
    MPSBTex noPaletteTex(noPalette.value());
    EXPECT_EQ(noPaletteTex.Texture()->pixels[5], 0);
    // Sizes GL cannot hold give no texture at all, and nothing is drawn from them.
    for (auto size : {std::pair<int, int>{-1, 4}, {4, -3}, {1 << 20, 4}, {65536, 65536}}) {
        // The sizes cover negative sides, one very long side and a product that overflows: 65536 *
        // 65536 is 2^32, which a 32-bit int cannot hold.
        TextureRecord huge("common", "RGBA8", size.first, size.second, Bytes(16, 1));
        MPSBTex tex(huge.value());
        EXPECT_EQ(tex.Texture(), nullptr) << size.first << " x " << size.second;
        // Drawing a null texture has to be harmless, and the pixel read after the loop must still
        // have its cleared value.
        draw(tex.Texture(), 4, 4);
    }
    EXPECT_EQ(read(1, 1)[0], 0u);
}

// A stream shorter than its layout is refused before anything is allocated or decoded, so a
// hostile size costs nothing: decoding is bounded by the bytes present.
TEST_F(TextureTest, StreamsShorterThanTheirLayoutAreRefused) {
    ogltest::QuietLog quiet;
    struct Case {
        const char* spec;
        const char* type;
        int w, h;
        // Partial units count in full. PVRTC 197 wide means 50 blocks, rounded up to 64; CI4 3
        // wide takes 2 bytes per row; psp CI8 17 wide takes two tiles of 16 x 8, which makes 256;
        // and revo RGBA8 5 wide takes two tiles of 64 bytes.
        size_t needed; // bytes of the layout: one less is refused, these many are taken
    } cases[] = {
        {"common", "PVRTC_4BPP", 197, 16384, 64 * 4096 * 8},
        {"common", "PVRTC_2BPP", 16, 8, 32},
        {"and", "ETC1", 5, 4, 16},
        {"common", "RGBA8", 2, 2, 16},
        {"ios", "CI4", 3, 2, 4},
        {"win", "RGBA5551", 3, 1, 6},
        {"x360", "A8L8", 2, 2, 8},
        {"psp", "CI8", 17, 1, 256},
        {"revo", "CI8", 2, 1, 32},
        {"revo", "RGBA8", 5, 4, 128},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.spec) + " " + c.type);
        EXPECT_EQ(MPSBTex::PixelStreamBytes(c.spec, c.type, c.w, c.h), c.needed);
        // Both counters are taken afresh for each case, as the log and the byte count carry over
        // from one case to the next.
        const int before = base()->TextureBytes();
        const size_t lines = ogltest::QuietLog::lines().size();
        // An empty stream and one that is a single byte short are the two ends of what must be
        // refused.
        for (size_t bytes : {size_t(0), c.needed - 1}) {
            TextureRecord record(c.spec, c.type, c.w, c.h, Bytes(bytes, 0x11));
            MPSBTex tex(record.value());
            EXPECT_EQ(tex.Texture(), nullptr) << bytes;
            EXPECT_EQ(base()->TextureBytes(), before);
        }
        // One line for each of the two refused records.
        EXPECT_EQ(ogltest::QuietLog::lines().size(), lines + 2);
        // The limit keeps the loop from decoding the image with over three million texels. The 16
        // x 8 PVRTC case, with 128 texels, is left out by it too.
        if (c.w * c.h <= 64) {
            TextureRecord whole(c.spec, c.type, c.w, c.h, Bytes(c.needed, 0x11));
            EXPECT_NE(MPSBTex(whole.value()).Texture(), nullptr);
        }
    }
    // This reads the last line logged, so it depends on revo RGBA8 being the last case and on its
    // complete stream logging nothing. A case added to the end of the table has to change this
    // text.
    EXPECT_NE(ogltest::QuietLog::lines().back().find("a revo RGBA8 texture of 5 x 4 needs 128 pixel bytes, its stream holds 127."), std::string::npos);
    // What is not decoded reads no stream.
    EXPECT_EQ(MPSBTex::PixelStreamBytes("common", "DXT1", 4, 4), 0u);
    EXPECT_EQ(MPSBTex::PixelStreamBytes("other", "RGBA8", 4, 4), 0u);
    // An unknown type needs 0 bytes, so even an empty stream is long enough and the record still
    // yields a texture.
    TextureRecord unknown("common", "FOO", 2, 2, {});
    EXPECT_NE(MPSBTex(unknown.value()).Texture(), nullptr);
    // The product is 2^30 * 2^30 * 4 = 2^62, which comes out right only if it is computed in 64
    // bits.
    EXPECT_EQ(MPSBTex::PixelStreamBytes("common", "RGBA8", 1 << 30, 1 << 30), size_t(1) << 62);
}

TEST_F(TextureTest, HostErrorsAreNotBlamedOnUploads) {
    ogltest::QuietLog quiet;
    // GL keeps an error until glGetError fetches it. An upload that checked for errors without
    // first clearing old ones would take this one for its own and report a failure.
    glEnable(0x7fff); // leaves GL_INVALID_ENUM pending
    TextureRecord record("common", "RGBA8", 1, 1, {1, 2, 3, 4});
    MPSBTex tex(record.value());
    EXPECT_NE(tex.Texture()->name, 0u);
    EXPECT_FALSE(tex.Texture()->dirty);
    EXPECT_TRUE(ogltest::QuietLog::lines().empty());
}

// Random ETC1 blocks whose differential colours stay in range.
Bytes randomEtc1(int w, int h, uint32_t seed) {
    // The fixed seed makes the blocks the same on every run, so a mismatch can be reproduced.
    std::mt19937 rng(seed);
    Bytes out;
    for (int i = 0; i < ((w + 3) / 4) * ((h + 3) / 4); ++i) {
        uint32_t hi = rng(), lo = rng();
        if (hi & 2) {
            // Keeps the table numbers and the two mode bits and drops the random colours, which
            // are then rebuilt channel by channel.
            hi &= 0x000000ffu;
            for (int k = 0; k < 3; ++k) {
                // The base runs from 4 to 27 and the 3-bit delta stands for -4 to 3, so their sum
                // lies between 0 and 30 and fits into 5 bits. Out-of-range sums are not valid
                // ETC1, and decoders need not agree on them.
                const uint32_t base = 4 + rng() % 24, delta = rng() % 8;
                hi |= base << (27 - 8 * k) | delta << (24 - 8 * k);
            }
        }
        for (int s = 24; s >= 0; s -= 8)
            out.push_back(uint8_t(hi >> s));
        for (int s = 24; s >= 0; s -= 8)
            out.push_back(uint8_t(lo >> s));
    }
    return out;
}

TEST_F(TextureTest, Etc1SoftwareAndGpuDrawTheSamePixels) {
    if (!base()->IsETC1Supported())
        GTEST_SKIP() << "this GL has no ETC1";
    for (bool ast : {false, true}) {
        SCOPED_TRACE(ast ? "ast" : "plain");
        // With ast the right half of the image carries the alpha, so 16 stored columns give 8
        // visible ones.
        const int w = ast ? 16 : 8, h = 8, drawn = ast ? 8 : 8;
        const Bytes data = randomEtc1(w, h, ast ? 7 : 3);
        std::vector<uint32_t> images[2];
        for (bool gpu : {true, false}) {
            // Switches the ETC1 path alone and must come before the record is turned into a
            // texture, because that is when the path is chosen.
            base()->ForceCompressedSupport(false, gpu);
            glClear(GL_COLOR_BUFFER_BIT);
            TextureRecord record("and", "ETC1", w, h, data);
            record.ast(ast);
            MPSBTex tex(record.value());
            ASSERT_NE(tex.Texture(), nullptr);
            EXPECT_EQ(tex.Texture()->compressed, gpu);
            // On the GPU path the compressed data stays as it is and alpha is fetched from the
            // right half at draw time. The software path merges it while decoding, so the flag
            // stays off.
            EXPECT_EQ(tex.Texture()->alphaInRightHalf, gpu && ast);
            EXPECT_NE(tex.Texture()->name, 0u);
            // The texture coordinates end at the visible width, so neither path draws the half
            // that holds alpha.
            draw(tex.Texture(), drawn, h, false, 0, float(drawn));
            images[gpu ? 0 : 1] = read(drawn, h);
        }
        EXPECT_EQ(images[0], images[1]);
        if (ast) { // alpha really came from the right half
            // A plain ETC1 decode gives alpha 255, so another value must come from the right half.
            // This relies on the data of seed 7; another seed could put 255 there.
            EXPECT_NE(images[1][0] & 0xff, 0xffu);
        }
    }
}

TEST_F(TextureTest, PvrtcDecodesInSoftwareAndAnUnsupportedUploadIsReportedOnce) {
    ogltest::QuietLog quiet;
    // Four blocks of opaque red colour A, modulation 0.
    Bytes data;
    // The bytes are little-endian: a modulation word of 0 and the colour word 0x83FFFC00, whose
    // low half is opaque red. With modulation 0 the other colour never shows.
    for (int i = 0; i < 4; ++i)
        data.insert(data.end(), {0, 0, 0, 0, 0x00, 0xFC, 0xFF, 0x83});
    base()->ForceCompressedSupport(false, false);
    {
        TextureRecord record("common", "PVRTC_4BPP", 8, 8, data);
        MPSBTex tex(record.value());
        EXPECT_FALSE(tex.Texture()->compressed);
        draw(tex.Texture(), 8, 8);
        EXPECT_EQ(read(8, 8), std::vector<uint32_t>(64, 0xff0000ffu));
    }
    EXPECT_TRUE(ogltest::QuietLog::lines().empty());

    // This GL has no PVRTC: forcing the GPU path makes the upload fail.
    glClear(GL_COLOR_BUFFER_BIT);
    base()->ForceCompressedSupport(true, false);
    // The same 32 bytes are the right length here too, since 16 x 8 at 2 bits per texel is again 2
    // x 2 blocks. The upload thus fails because of the format and not the length.
    TextureRecord record("common", "PVRTC_2BPP", 16, 8, data);
    MPSBTex tex(record.value());
    ASSERT_TRUE(tex.Texture()->compressed);
    // For the GPU path the stream is copied undecoded, and the copy survives the failure so that a
    // later upload can use it.
    EXPECT_EQ(Bytes(tex.Texture()->pixels, tex.Texture()->pixels + 32), data);
    EXPECT_EQ(tex.Texture()->name, 0u);
    EXPECT_TRUE(tex.Texture()->dirty);
    // This is a copy, so its size serves as the mark against which later logging is measured.
    const auto lines = ogltest::QuietLog::lines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_NE(lines[0].find("OglTex.cpp("), std::string::npos);
    EXPECT_NE(lines[0].find("): AttachTexture(): after glTexImage2D() Error [GL_INVALID_"),
              std::string::npos);
    EXPECT_NE(lines[1].find("): AttachTexture(): AttachTexture(): failed to glTexImage2D().\n"),
              std::string::npos);
    EXPECT_NE(lines[2].find("fmt=35843, fmt2=0, type=5121, size.x=16, size.y=8, pixels="), std::string::npos);
    // Its meshes are skipped: no quad, no further lines.
    for (int frame = 0; frame < 3; ++frame)
        draw(tex.Texture(), 8, 8);
    // The frame was cleared after the red quad of the first half, so 0 means that the failed
    // texture drew nothing.
    EXPECT_EQ(read(1, 1)[0], 0u);
    EXPECT_EQ(ogltest::QuietLog::lines().size(), lines.size());
    // The device's pause breaks every texture, the failed one too: the next draw tries once more.
    base()->SetTexturesBroken();
    EXPECT_TRUE(tex.Texture()->dirty);
    draw(tex.Texture(), 8, 8);
    EXPECT_GT(ogltest::QuietLog::lines().size(), lines.size());
}

TEST_F(TextureTest, AstMergesAlphaFromTheRightHalfInPlace) {
    // Two texels per row: left (10, 20, 30, 40), right (1, 99, 3, 4).
    Bytes pixels = {10, 20, 30, 40, 1, 99, 3, 4, 11, 21, 31, 41, 5, 77, 7, 8};
    // Source and destination are the same buffer. Each left texel takes the green of its partner
    // in the right half as alpha, here 99 and 77, and keeps its own colour; the right half must
    // stay untouched for this to work in place.
    MPSBTex::ConvertASTToRGBA8(pixels.data(), 2, 2, pixels.data());
    EXPECT_EQ(pixels, (Bytes{10, 20, 30, 99, 1, 99, 3, 4, 11, 21, 31, 77, 5, 77, 7, 8}));
}

TEST_F(TextureTest, RegistryCountsBytesAndReleasesOnlyItsOwn) {
    MOGLBase* b = base();
    const int before = b->TextureBytes();
    MOGLTexture* t = b->CreateTexture({4, 3}, 1, false, false, false, false, false, false);
    MOGLTexture* mask = b->CreateTexture({8, 8}, 1, false, true, false, true, false, false);
    // The 4 x 3 texture counts 4 bytes per texel, which makes 48, and the 8 x 8 mask 2 bytes per
    // texel, which makes 128.
    EXPECT_EQ(b->TextureBytes(), before + 48 + 128);
    EXPECT_EQ(mask->internalFormat, GLenum(GL_RGBA));
    EXPECT_EQ(mask->uploadFormat, GLenum(GL_RGB5_A1));
    EXPECT_EQ(mask->renderTargetFormat, GLenum(GL_RGBA));
    EXPECT_EQ(mask->minFilter, M_TEXTURE_FILTER_LINEAR);
    EXPECT_EQ(mask->wrapS, M_TEXTURE_WRAP_REPEAT);
    // This texture lives on the stack and was never registered, so the base must refuse it and
    // leave its list of two as it was.
    MOGLTexture stranger;
    EXPECT_FALSE(b->ReleaseTexture(&stranger));
    EXPECT_EQ(b->Textures().size(), 2u);
    EXPECT_TRUE(b->ReleaseTexture(t));
    // A second release must fail without lowering the byte count again.
    EXPECT_FALSE(b->ReleaseTexture(t));
    EXPECT_EQ(b->TextureBytes(), before + 128);
    EXPECT_EQ(b->Textures().front(), mask);
}

TEST(TextureTeardown, EveryAllocationIsReturned) {
    // The counter has to be in place before the scope and the textures, or their allocations would
    // not be counted.
    testsupport::CountingAllocator counting;
    // This test does not use the fixture, so it has to obtain a GL context itself before the scope
    // is built.
    ASSERT_NE(testsupport::sharedGlContext(16, 16), nullptr);
    {
        ogltest::BaseScope scope(16, 16);
        TextureRecord record("common", "RGBA8", 2, 2, Bytes(16, 200));
        MPSBTex* tex = new MPSBTex(record.value());
        ogltest::drawQuad(tex->Texture(), {0, 0, 2, 2});
        // A complete mask pass makes the base allocate its mask resources, so that their release
        // is covered too.
        scope.base()->SetMaskMode(1);
        scope.base()->BeginCreateMask(0);
        scope.base()->PrepareInnerMask(0);
        scope.base()->EndCreateMask(1);
        scope.base()->ClearMask();
        // The texture has to go while the base that registered it still exists.
        delete tex;
        EXPECT_GT(testsupport::CountingAllocator::live(), 0); // mask textures, programs
    }
    // The scope and the record were destroyed at the closing brace, so anything still counted here
    // has leaked.
    EXPECT_EQ(testsupport::CountingAllocator::live(), 0);
}

} // namespace
