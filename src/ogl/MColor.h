#pragma once
// Texel readers of the stored pixel layouts and the line converters that turn them into RGBA8.
// Every converter stops at the end of its source and of its destination.

#include <cstddef>
#include <cstdint>

// A texel of Bytes bytes (little- or big-endian word) with the given channel widths and shifts;
// a channel of width 0 reads as 255.
template <int RBits, int RShift, int GBits, int GShift, int BBits, int BShift, int ABits, int AShift,
          bool BigEndian, int Bytes>
struct MColor {
    static constexpr int kBytes = Bytes;
    unsigned char r = 0, g = 0, b = 0, a = 0;

    void unpack(const unsigned char* p) {
        uint32_t v = 0;
        for (int i = 0; i < Bytes; ++i)
            v |= uint32_t(p[BigEndian ? Bytes - 1 - i : i]) << (8 * i);
        r = channel(v, RBits, RShift);
        g = channel(v, GBits, GShift);
        b = channel(v, BBits, BShift);
        a = ABits ? channel(v, ABits, AShift) : 255;
    }
    void store(unsigned char* out) const { out[0] = r, out[1] = g, out[2] = b, out[3] = a; }

private:
    static unsigned char channel(uint32_t v, int bits, int shift) {
        if (bits <= 0)
            return 255;
        const uint32_t c = (v >> shift) & ((1u << bits) - 1);
        if (bits >= 8)
            return (unsigned char)(c >> (bits - 8));
        uint32_t out = 0;
        for (int filled = 0; filled < 8; filled += bits)
            out |= (c << 8 >> bits) >> filled;
        return (unsigned char)(out & 0xff);
    }
};

using MColorRGBA8 = MColor<8, 0, 8, 8, 8, 16, 8, 24, false, 4>; // bytes R, G, B, A
using MColorBGRA8 = MColor<8, 16, 8, 8, 8, 0, 8, 24, false, 4>; // bytes B, G, R, A
using MColorARGB8 = MColor<8, 8, 8, 16, 8, 24, 8, 0, false, 4>; // bytes A, R, G, B

// Big-endian 16-bit texel: top bit set, RGB 5:5:5 opaque; else alpha 3 bits and RGB 4:4:4.
struct MColorRGB5A3 {
    static constexpr int kBytes = 2;
    unsigned char r = 0, g = 0, b = 0, a = 0;
    void unpack(const unsigned char* p) {
        const unsigned v = (unsigned(p[0]) << 8) | p[1];
        if (v & 0x8000) {
            r = five((v >> 10) & 31), g = five((v >> 5) & 31), b = five(v & 31), a = 255;
        } else {
            a = (unsigned char)(((v >> 12) & 7) * 255 / 7);
            r = (unsigned char)(((v >> 8) & 15) * 17), g = (unsigned char)(((v >> 4) & 15) * 17),
            b = (unsigned char)((v & 15) * 17);
        }
    }
    void store(unsigned char* out) const { out[0] = r, out[1] = g, out[2] = b, out[3] = a; }

private:
    static unsigned char five(unsigned c) { return (unsigned char)((c << 3) | (c >> 2)); }
};

// Palette entry i as RGBA8; entries past the palette are transparent black.
template <class Colour>
void convert_palette_entry(const unsigned char* palette, size_t paletteBytes, unsigned index,
                           unsigned char* out) {
    const size_t at = size_t(index) * Colour::kBytes;
    if (!palette || at + Colour::kBytes > paletteBytes) {
        out[0] = out[1] = out[2] = out[3] = 0;
        return;
    }
    Colour c;
    c.unpack(palette + at);
    c.store(out);
}

// count texels of Colour to RGBA8.
template <class Colour>
void convert_color_line(const unsigned char* src, size_t srcBytes, unsigned char* dst, size_t dstBytes,
                        size_t count) {
    for (size_t i = 0; i < count; ++i) {
        if ((i + 1) * Colour::kBytes > srcBytes || (i + 1) * 4 > dstBytes)
            return;
        Colour c;
        c.unpack(src + i * Colour::kBytes);
        c.store(dst + i * 4);
    }
}

// count 8-bit indices through a palette of Colour entries.
template <class Colour>
void convert_color_line_from_indexed_8bit(const unsigned char* src, size_t srcBytes,
                                          const unsigned char* palette, size_t paletteBytes,
                                          unsigned char* dst, size_t dstBytes, size_t count) {
    for (size_t i = 0; i < count && i < srcBytes && (i + 1) * 4 <= dstBytes; ++i)
        convert_palette_entry<Colour>(palette, paletteBytes, src[i], dst + i * 4);
}

// count 4-bit indices, two per byte, low nibble first unless highFirst.
template <class Colour>
void convert_color_line_from_indexed_4bit(const unsigned char* src, size_t srcBytes,
                                          const unsigned char* palette, size_t paletteBytes,
                                          unsigned char* dst, size_t dstBytes, size_t count,
                                          bool highFirst = false) {
    for (size_t i = 0; i < count && i / 2 < srcBytes && (i + 1) * 4 <= dstBytes; ++i) {
        const unsigned byte = src[i / 2];
        const bool high = (i & 1) ? !highFirst : highFirst;
        convert_palette_entry<Colour>(palette, paletteBytes, high ? byte >> 4 : byte & 15, dst + i * 4);
    }
}

// Calls fn(x, y, offset, indexInTile) for every texel of a width x height image stored in tiles of
// tileW x tileH texels and tileBytes bytes, tiles left to right, then top to bottom.
template <class Fn>
void for_each_tiled_texel(int width, int height, int tileW, int tileH, size_t tileBytes, Fn fn) {
    if (width <= 0 || height <= 0 || tileW <= 0 || tileH <= 0)
        return;
    const int tilesX = (width + tileW - 1) / tileW, tilesY = (height + tileH - 1) / tileH;
    for (int ty = 0; ty < tilesY; ++ty)
        for (int tx = 0; tx < tilesX; ++tx) {
            const size_t base = (size_t(ty) * tilesX + tx) * tileBytes;
            for (int y = 0; y < tileH; ++y)
                for (int x = 0; x < tileW; ++x) {
                    const int px = tx * tileW + x, py = ty * tileH + y;
                    if (px < width && py < height)
                        fn(px, py, base, y * tileW + x);
                }
        }
}

// Swizzled indexed images (blocks 16 bytes wide and 8 rows high) through 4-byte RGBA entries.
void convert_color_buffer_from_swizzle_tile_indexed_8bit(const unsigned char* src, size_t srcBytes,
                                                         const unsigned char* palette, size_t paletteBytes,
                                                         int width, int height, unsigned char* dst,
                                                         size_t dstBytes);
void convert_color_buffer_from_swizzle_tile_indexed_4bit(const unsigned char* src, size_t srcBytes,
                                                         const unsigned char* palette, size_t paletteBytes,
                                                         int width, int height, unsigned char* dst,
                                                         size_t dstBytes);
