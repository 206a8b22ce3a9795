/*
 * Checks the ETC1 and PVRTC software decoders against colours worked out by hand. Each decoding
 * test packs known colour fields and index or modulation bits into 8-byte blocks, decodes them to
 * RGBA8 and compares single texels as four integers. ETC1 blocks are written one after another in
 * big-endian order, while PVRTC blocks go through PvrtcImage, which places them with the same
 * PVRTCBlockIndex that a test of its own pins down. Short streams, partial blocks and small output
 * buffers are covered as well.
 */
#include "ogl/TexCodec.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace {

using Rgba = std::array<int, 4>;

// The channels are widened to int so that expectations can be written as sums such as 136 + 2. The
// row offset is computed in size_t, and the caller must keep x and y inside the image.
Rgba texel(const std::vector<uint8_t>& image, int width, int x, int y) {
    const uint8_t* p = &image[(size_t(y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// ETC1 stores a block big-endian: first the word with base colours, table numbers and mode bits,
// then the index word. Swapping the two calls' words or the byte order would turn index bits into
// colours.
void putBE64(std::vector<uint8_t>& out, uint32_t hi, uint32_t lo) {
    for (int i = 3; i >= 0; --i)
        out.push_back(uint8_t(hi >> (8 * i)));
    for (int i = 3; i >= 0; --i)
        out.push_back(uint8_t(lo >> (8 * i)));
}

// Index bits of texel (x, y): low bit in lo bit x*4+y, high bit 16 above it.
uint32_t etc1Indices(std::initializer_list<std::array<int, 3>> texels) {
    // Texels that are not listed keep index 0, which adds the smaller value of their table. As an
    // example, {0, 2, 3} has bit position 2 and sets bits 2 and 18.
    uint32_t lo = 0;
    for (auto t : texels) {
        const int bit = t[0] * 4 + t[1];
        lo |= uint32_t(t[2] & 1) << bit;
        lo |= uint32_t(t[2] >> 1) << (bit + 16);
    }
    return lo;
}

// Index 0 adds the small table value, 1 adds the large one, 2 subtracts the small one and 3
// subtracts the large one. Each 4-bit base is repeated to fill a byte, so 8 becomes 0x88 = 136 and
// 4 becomes 0x44 = 68.
TEST(ETC1, IndividualModeSideBySide) {
    // Bases 0x88 (left) and 0x44 (right) in every channel, tables 0 {2, 8} and 7 {47, 183}.
    const uint32_t hi = 0x84848400u | (0u << 5) | (7u << 2);
    const uint32_t lo = etc1Indices({{1, 0, 1}, {0, 1, 2}, {0, 2, 3}, {3, 3, 3}});
    std::vector<uint8_t> data;
    putBE64(data, hi, lo);
    std::vector<uint8_t> out(4 * 4 * 4);
    DecodeETC1ToRGBA8(data.data(), data.size(), 4, 4, out.data(), out.size());
    // Columns 0 and 1 use the left base and columns 2 and 3 the right one. Texel (3, 3) would be
    // 68 - 183 = -115 and must clamp to 0. Texels (1, 3) and (2, 0) are not listed above, so they
    // show index 0 on each side.
    struct Case {
        int x, y, value;
    } cases[] = {{0, 0, 136 + 2}, {1, 0, 136 + 8}, {0, 1, 136 - 2}, {0, 2, 136 - 8},
                 {1, 3, 136 + 2}, {2, 0, 68 + 47}, {3, 3, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(texel(out, 4, c.x, c.y), (Rgba{c.value, c.value, c.value, 255})) << c.x << "," << c.y;
}

// A delta is a 3-bit two's complement number, so the stored 4 means -4. The lower half therefore
// has the 5-bit base (27, 3, 16), which widens to (222, 24, 132) by repeating the top bits: 27
// gives 27 * 8 + 6 = 222.
TEST(ETC1, DifferentialModeStackedWithClamping) {
    // Base (31, 0, 16) with deltas (-4, +3, 0); tables 1 {5, 17} and 2 {9, 29}; flipped.
    const uint32_t hi = (31u << 27) | (4u << 24) | (0u << 19) | (3u << 16) | (16u << 11) | (0u << 8) |
                        (1u << 5) | (2u << 2) | 2u | 1u;
    const uint32_t lo = etc1Indices({{1, 1, 3}, {2, 3, 1}});
    std::vector<uint8_t> data;
    putBE64(data, hi, lo);
    std::vector<uint8_t> out(4 * 4 * 4);
    DecodeETC1ToRGBA8(data.data(), data.size(), 4, 4, out.data(), out.size());
    EXPECT_EQ(texel(out, 4, 0, 0), (Rgba{255, 5, 132 + 5, 255}));       // 255 + 5 clamps
    EXPECT_EQ(texel(out, 4, 1, 1), (Rgba{255 - 17, 0, 132 - 17, 255})); // 0 - 17 clamps
    EXPECT_EQ(texel(out, 4, 3, 2), (Rgba{222 + 9, 24 + 9, 132 + 9, 255}));
    EXPECT_EQ(texel(out, 4, 2, 3), (Rgba{222 + 29, 24 + 29, 132 + 29, 255}));
}

TEST(ETC1, PartialBlocksShortStreamsAndSmallOutputs) {
    // Both sides round up to whole 4 x 4 blocks, so 6 x 5 needs 2 x 2 blocks. An empty side gives
    // no bytes at all.
    EXPECT_EQ(ETC1ImageSize(6, 5), 2u * 2u * 8u);
    EXPECT_EQ(ETC1ImageSize(0, 5), 0u);
    // Only the first of four blocks is present: the rest read as zero blocks (base 0 + 2).
    std::vector<uint8_t> data;
    putBE64(data, 0xFFFFFF00u, 0);
    // Four guard bytes follow the 120 bytes of the image. The decoder is told a capacity without
    // them, so a changed guard means a write past the limit.
    std::vector<uint8_t> out(6 * 5 * 4 + 4, 0xAB);
    DecodeETC1ToRGBA8(data.data(), data.size(), 6, 5, out.data(), out.size() - 4);
    // Base 255 plus 2 clamps to 255, so the one block that is present stays plain white.
    EXPECT_EQ(texel(out, 6, 3, 3), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(texel(out, 6, 4, 0), (Rgba{2, 2, 2, 255}));
    EXPECT_EQ(texel(out, 6, 5, 4), (Rgba{2, 2, 2, 255}));
    EXPECT_EQ(out[out.size() - 1], 0xAB); // nothing past the image
    // An output too small for the image is filled as far as it goes.
    std::vector<uint8_t> small(10, 0xAB);
    // Eight bytes hold two texels. Byte 7 is the alpha of the second one and must be written,
    // while byte 8 lies past the stated capacity and must keep its fill value.
    DecodeETC1ToRGBA8(data.data(), data.size(), 6, 5, small.data(), 8);
    EXPECT_EQ(small[7], 255);
    EXPECT_EQ(small[8], 0xAB);
}

// PVRTC images are built block by block in grid coordinates.
struct PvrtcImage {
    uint32_t blocksX, blocksY;
    std::vector<uint8_t> bytes;
    // The bytes start at zero, so a block that is never set decodes as transparent black.
    PvrtcImage(uint32_t bx, uint32_t by) : blocksX(bx), blocksY(by), bytes(size_t(bx) * by * 8) {}
    void set(uint32_t x, uint32_t y, uint32_t modulation, uint32_t colour) {
        uint8_t* p = &bytes[size_t(PVRTCBlockIndex(x, y, blocksX, blocksY)) * 8];
        // Both words are little-endian, unlike ETC1, with the modulation word in front of the
        // colour word.
        for (int i = 0; i < 4; ++i) {
            p[i] = uint8_t(modulation >> (8 * i));
            p[4 + i] = uint8_t(colour >> (8 * i));
        }
    }
    void setAll(uint32_t modulation, uint32_t colour) {
        for (uint32_t y = 0; y < blocksY; ++y)
            for (uint32_t x = 0; x < blocksX; ++x)
                set(x, y, modulation, colour);
    }
    std::vector<uint8_t> decode(int width, int height, bool twoBit) const {
        std::vector<uint8_t> out(size_t(width) * height * 4);
        DecodePVRTCToRGBA8(bytes.data(), bytes.size(), width, height, twoBit, out.data(), out.size());
        return out;
    }
};

// The low bits of y and x alternate, starting with y in bit 0, for as many bits as the shorter
// side has. What is left of the longer side goes above them. In 4 x 4, (2, 1) gives 8 + 1 = 9, and
// in 4 x 2, (3, 1) gives 3 from the low bits plus 4 from the remaining bit of x.
TEST(PVRTC, BlockOrderInterleavesYBelowX) {
    struct Case {
        uint32_t x, y, w, h, index;
    } cases[] = {{0, 0, 2, 2, 0}, {0, 1, 2, 2, 1}, {1, 0, 2, 2, 2}, {1, 1, 2, 2, 3}, {2, 1, 4, 4, 9},
                 {2, 0, 4, 2, 4}, {3, 1, 4, 2, 7}, {1, 3, 2, 4, 7}, {0, 2, 2, 4, 4}};
    for (const Case& c : cases)
        EXPECT_EQ(PVRTCBlockIndex(c.x, c.y, c.w, c.h), c.index)
            << c.x << "," << c.y << " in " << c.w << "x" << c.h;
    EXPECT_EQ(PVRTCImageSize(8, 8, false), 32u);
    EXPECT_EQ(PVRTCImageSize(4, 4, false), 32u); // at least 2 x 2 blocks
    EXPECT_EQ(PVRTCImageSize(16, 8, true), 32u);
    EXPECT_EQ(PVRTCImageSize(32, 16, true), 4u * 4u * 8u);
}

// Mode 0 gives B the weights 0, 3/8, 5/8 and 1, so red falls from 255 to 159 to 95 to 0. In mode 1
// both middle values mix half and half, and value 2 also clears alpha. The mode is bit 0 of the
// colour word, and equal blocks keep the upscaling out of the result.
TEST(PVRTC, FourBitModulationWeightsInBothModes) {
    // Colour A opaque red (5:5:4), colour B opaque cyan (5:5:5).
    const uint32_t colour = (0x83FFu << 16) | 0xFC00u;
    const uint32_t modulation = 0u | (1u << 2) | (2u << 4) | (3u << 6); // row 0: 0, 1, 2, 3
    struct Case {
        uint32_t mode;
        Rgba expected[4];
    } cases[] = {
        {0, {{255, 0, 0, 255}, {159, 95, 95, 255}, {95, 159, 159, 255}, {0, 255, 255, 255}}},
        {1, {{255, 0, 0, 255}, {127, 127, 127, 255}, {127, 127, 127, 0}, {0, 255, 255, 255}}},
    };
    for (const Case& c : cases) {
        PvrtcImage image(2, 2);
        image.setAll(modulation, colour | c.mode);
        const auto out = image.decode(8, 8, false);
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(texel(out, 8, x, 0), c.expected[x]) << "mode " << c.mode << " texel " << x;
        EXPECT_EQ(texel(out, 8, 1, 1), c.expected[0]);
        EXPECT_EQ(texel(out, 8, 5, 4), c.expected[1]); // the same in every block
    }
}

// Narrow channels are widened to 5 bits and then to 8: green 8 becomes 17 and then 140. Alpha
// takes a zero bit below its three, so 7 becomes 14 * 17 = 238 and 4 becomes 8 * 17 = 136. Even
// the highest translucent alpha thus stays below 255.
TEST(PVRTC, TranslucentColoursWiden) {
    // B: alpha 4/7, red 15, green 8, blue 0 (3:4:4:4); A: alpha 7/7, blue 7 (3:4:4:3).
    const uint32_t colour = (0x4F80u << 16) | 0x700Eu;
    PvrtcImage image(2, 2);
    image.setAll(0xC0u, colour); // texel 3 of row 0 fully B
    const auto out = image.decode(8, 8, false);
    EXPECT_EQ(texel(out, 8, 0, 0), (Rgba{0, 0, 255, 238}));
    EXPECT_EQ(texel(out, 8, 3, 0), (Rgba{255, 140, 0, 136}));
}

TEST(PVRTC, ColoursAreUpscaledBetweenBlockCentresAndWrap) {
    PvrtcImage image(2, 2);
    image.set(0, 0, 0, 0xFC00u); // red A
    image.set(0, 1, 0, 0xFC00u);
    image.set(1, 0, 0, 0x8000u); // black A
    image.set(1, 1, 0, 0x8000u);
    const auto out = image.decode(8, 8, false);
    // Block centres lie at x = 2 and x = 6. Texel 3 is a quarter of the way from red to black and
    // gets 191. Texel 0 lies halfway between block 0 and block 1 wrapped round from the right
    // edge, hence 127.
    const int expectedRed[8] = {127, 191, 255, 191, 127, 63, 0, 63};
    for (int x = 0; x < 8; ++x)
        EXPECT_EQ(texel(out, 8, x, 3)[0], expectedRed[x]) << "x " << x;
    EXPECT_EQ(texel(out, 8, 2, 7), (Rgba{255, 0, 0, 255}));
}

TEST(PVRTC, TwoBitDirectAndInterpolatedModulation) {
    // A opaque black, B opaque white, so red = 255 * weight / 8.
    const uint32_t colour = 0xFFFF8000u;
    {
        PvrtcImage image(2, 2);
        // With mode bit 0 clear, each texel of the 8 x 4 block has a single bit that picks A or B,
        // so the low byte covers row 0 alone.
        image.setAll(0x000000FFu, colour); // row 0 all B
        const auto out = image.decode(16, 8, true);
        EXPECT_EQ(texel(out, 16, 7, 0)[0], 255);
        EXPECT_EQ(texel(out, 16, 8, 0)[0], 255);
        EXPECT_EQ(texel(out, 16, 3, 1)[0], 0);
    }
    // Stored values of row 0 (x = 0, 2, 4, 6) and of texel (4, 2) (value 10, bits 20-21).
    struct Case {
        const char* name;
        uint32_t modulation;
        int at10, at41; // red of texels (1, 0) and (4, 1)
    } cases[] = {
        {"both", 0xAAu | (1u << 20), 95, 63},     // (5 + 5 + 0 + 0) / 4 and (5 + 3 + 0 + 0) / 4
        {"horizontal", 0xABu, 223, 0},            // (8 + 5) / 2 and (0 + 0) / 2
        {"vertical", 0xABu | (1u << 20), 0, 127}, // (0 + 0) / 2 and (5 + 3) / 2
    };
    // In this mode only texels with even x + y store a value, and the others average their
    // neighbours, rounding up. In the first case 10 / 4 becomes weight 3 and 255 * 3 / 8 gives 95;
    // 13 / 2 becomes 7 and gives 223. Bit 0 chooses between four neighbours and two, and bit 20
    // then chooses between horizontal and vertical.
    for (const Case& c : cases) {
        PvrtcImage image(2, 2);
        image.setAll(c.modulation, colour | 1u);
        const auto out = image.decode(16, 8, true);
        EXPECT_EQ(texel(out, 16, 1, 0)[0], c.at10) << c.name;
        EXPECT_EQ(texel(out, 16, 4, 1)[0], c.at41) << c.name;
        EXPECT_EQ(texel(out, 16, 2, 0)[0], 159) << c.name; // stored value 2
    }
}

TEST(PVRTC, ShortStreamsReadAsZeroBlocks) {
    PvrtcImage image(2, 2);
    image.setAll(0, 0xFFFF8000u | 0xFC00u);
    std::vector<uint8_t> out(8 * 8 * 4, 0xAB);
    // The stated stream size is 8 bytes, so blocks 1 to 3 count as absent although the vector
    // holds them.
    DecodePVRTCToRGBA8(image.bytes.data(), 8, 8, 8, false, out.data(), out.size());
    // Block 0 alone survives; every texel still gets a colour (zero blocks are transparent black).
    EXPECT_NE(texel(out, 8, 2, 2)[3], 0xAB);
    // Texel (6, 6) is the centre of block (1, 1), where no other block contributes colour.
    EXPECT_EQ(texel(out, 8, 6, 6), (Rgba{0, 0, 0, 0}));
    // The buffer still holds the previous result, so the zeros checked next show that a null,
    // empty stream overwrites it.
    DecodePVRTCToRGBA8(nullptr, 0, 8, 8, false, out.data(), out.size());
    EXPECT_EQ(texel(out, 8, 2, 2), (Rgba{0, 0, 0, 0}));
}

} // namespace
