#include "ogl/TexCodec.h"

// PVRTC (first version). Each 8-byte block holds, as two little-endian words, 32 bits of
// modulation and one colour word: colour B in bits 16-31, colour A in bits 1-15 and the
// modulation mode in bit 0. The two colours of all blocks form two low-resolution images that
// are upscaled bilinearly (each block's colour sits at its centre, the image wraps around), and
// every texel blends its upscaled A and B by its modulation weight in eighths.

namespace {

struct Colour {
    int r, g, b, a; // 5-bit colour channels, 4-bit alpha
};

uint32_t readLE32(const uint8_t* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

int widen(uint32_t v, int bits) {
    // Replicates the top bits into the low ones, as far as 5 bits.
    int out = int(v) << (5 - bits);
    for (int filled = bits; filled < 5; filled += bits)
        out |= int(v) << (5 - bits) >> filled;
    return out & 31;
}

// Colour B: opaque RGB 5:5:5, or translucent ARGB 3:4:4:4. Colour A has one blue bit less.
Colour unpack(uint32_t c, bool colourA) {
    Colour out;
    const int blueBits = colourA ? 1 : 0;
    if (c & 0x8000) {
        out.r = int((c >> 10) & 31);
        out.g = int((c >> 5) & 31);
        out.b = colourA ? widen((c >> 1) & 15, 4) : int(c & 31);
        out.a = 15;
    } else {
        out.r = widen((c >> 8) & 15, 4);
        out.g = widen((c >> 4) & 15, 4);
        out.b = widen((c >> blueBits) & (colourA ? 7u : 15u), colourA ? 3 : 4);
        out.a = int((c >> 11) & 14);
    }
    return out;
}

uint32_t nextPow2(uint32_t v) {
    uint32_t p = 1;
    while (p < v)
        p <<= 1;
    return p;
}

struct Image {
    const uint8_t* data;
    size_t size;
    uint32_t blocksX, blocksY;
    int blockW; // 4 or 8; blocks are 4 texels high
    bool twoBit;

    void block(uint32_t bx, uint32_t by, uint32_t& modulation, uint32_t& colour) const {
        const size_t offset = size_t(PVRTCBlockIndex(bx % blocksX, by % blocksY, blocksX, blocksY)) * 8;
        uint8_t b[8] = {};
        for (size_t i = 0; i < 8; ++i)
            if (data && offset + i < size)
                b[i] = data[offset + i];
        modulation = readLE32(b);
        colour = readLE32(b + 4);
    }

    // Weight 0-8 of colour B at texel (x, y) in the grid (wrapped); sets punch-through.
    int weight(int x, int y, bool* punchThrough) const {
        const int gridW = int(blocksX) * blockW, gridH = int(blocksY) * 4;
        x = ((x % gridW) + gridW) % gridW;
        y = ((y % gridH) + gridH) % gridH;
        uint32_t modulation, colour;
        block(uint32_t(x / blockW), uint32_t(y / 4), modulation, colour);
        const int lx = x % blockW, ly = y % 4;
        const bool mode = colour & 1;
        static const int kStandard[4] = {0, 3, 5, 8};
        static const int kPunch[4] = {0, 4, 4, 8};
        if (!twoBit) {
            const uint32_t v = (modulation >> ((ly * 4 + lx) * 2)) & 3;
            if (mode && v == 2 && punchThrough)
                *punchThrough = true;
            return mode ? kPunch[v] : kStandard[v];
        }
        if (!mode)
            return ((modulation >> (ly * 8 + lx)) & 1) ? 8 : 0;
        // Interpolated mode: 2-bit values of the texels where x + y is even, row by row; the
        // others take the mean of their neighbours, chosen by the low bits of the values
        // stored for texels (0, 0) and (4, 2).
        if (((lx ^ ly) & 1) == 0)
            return kStandard[(modulation >> ((ly * 4 + lx / 2) * 2)) & 3];
        const int up = weight(x, y - 1, nullptr), down = weight(x, y + 1, nullptr);
        const int left = weight(x - 1, y, nullptr), right = weight(x + 1, y, nullptr);
        if ((modulation & 1) == 0)
            return (up + down + left + right + 2) / 4;
        if ((modulation >> 20) & 1)
            return (up + down + 1) / 2;
        return (left + right + 1) / 2;
    }
};

} // namespace

uint32_t PVRTCBlockIndex(uint32_t x, uint32_t y, uint32_t w, uint32_t h) {
    // Bits of y and x interleaved (y lowest) as far as the smaller side goes; the rest of the
    // longer side's coordinate on top.
    const uint32_t minSide = w < h ? w : h;
    uint32_t index = 0, shift = 0;
    for (uint32_t bit = 1; bit < minSide; bit <<= 1, ++shift) {
        if (y & bit)
            index |= 1u << (2 * shift);
        if (x & bit)
            index |= 2u << (2 * shift);
    }
    const uint32_t rest = (w < h ? y : x) >> shift;
    return index | (rest << (2 * shift));
}

size_t PVRTCImageSize(int width, int height, bool twoBit) {
    if (width <= 0 || height <= 0)
        return 0;
    const int blockW = twoBit ? 8 : 4;
    uint32_t bx = nextPow2(uint32_t((width + blockW - 1) / blockW));
    uint32_t by = nextPow2(uint32_t((height + 3) / 4));
    return size_t(bx < 2 ? 2 : bx) * size_t(by < 2 ? 2 : by) * 8;
}

void DecodePVRTCToRGBA8(const uint8_t* data, size_t size, int width, int height, bool twoBit, uint8_t* out,
                        size_t outSize) {
    if (width <= 0 || height <= 0 || !out)
        return;
    Image image;
    image.data = data;
    image.size = size;
    image.blockW = twoBit ? 8 : 4;
    image.twoBit = twoBit;
    image.blocksX = nextPow2(uint32_t((width + image.blockW - 1) / image.blockW));
    image.blocksY = nextPow2(uint32_t((height + 3) / 4));
    if (image.blocksX < 2)
        image.blocksX = 2;
    if (image.blocksY < 2)
        image.blocksY = 2;
    const int bw = image.blockW, bh = 4;
    const size_t rowBytes = size_t(width) * 4;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const size_t at = size_t(y) * rowBytes + size_t(x) * 4;
            if (at + 4 > outSize)
                return;
            // The four blocks whose centres surround the texel.
            const int px = x - bw / 2, py = y - bh / 2;
            const int bx0 = px >= 0 ? px / bw : -((-px + bw - 1) / bw);
            const int by0 = py >= 0 ? py / bh : -((-py + bh - 1) / bh);
            const int fx = px - bx0 * bw, fy = py - by0 * bh;
            const int wx[2] = {bw - fx, fx}, wy[2] = {bh - fy, fy};
            int a[4] = {}, b[4] = {};
            for (int j = 0; j < 2; ++j)
                for (int i = 0; i < 2; ++i) {
                    const uint32_t gx = uint32_t(bx0 + i + int(image.blocksX)) % image.blocksX;
                    const uint32_t gy = uint32_t(by0 + j + int(image.blocksY)) % image.blocksY;
                    uint32_t modulation, colour;
                    image.block(gx, gy, modulation, colour);
                    const Colour ca = unpack(colour & 0xffff, true), cb = unpack(colour >> 16, false);
                    const int w = wx[i] * wy[j];
                    a[0] += ca.r * w, a[1] += ca.g * w, a[2] += ca.b * w, a[3] += ca.a * w;
                    b[0] += cb.r * w, b[1] += cb.g * w, b[2] += cb.b * w, b[3] += cb.a * w;
                }
            // Weights sum to 16 (4 bits) or 32 (2 bits): keep four bits of fraction, then widen
            // 5-bit colour and 4-bit alpha to 8 bits.
            int ca8[4], cb8[4];
            for (int k = 0; k < 4; ++k) {
                int va = twoBit ? a[k] / 2 : a[k], vb = twoBit ? b[k] / 2 : b[k];
                ca8[k] = k < 3 ? (va >> 1) + (va >> 6) : va + (va >> 4);
                cb8[k] = k < 3 ? (vb >> 1) + (vb >> 6) : vb + (vb >> 4);
            }
            bool punchThrough = false;
            const int w = image.weight(x, y, &punchThrough);
            for (int k = 0; k < 4; ++k)
                out[at + k] = uint8_t((ca8[k] * 8 + (cb8[k] - ca8[k]) * w) >> 3);
            if (punchThrough)
                out[at + 3] = 0;
        }
}
