// Pixel data of a source texture record into the texture's pixel copy, by the platform the data
// was prepared for. Nothing is read past the streams or written past the pixel copy, and a
// stream shorter than its layout is refused before anything is made or decoded.

#include "ogl/MColor.h"
#include "ogl/MPSBTex.h"
#include "ogl/MotionDebug.h"
#include "ogl/TexCodec.h"

#include <cstdint>
#include <cstring>
#include <iterator>

namespace {

// Exact and case-sensitive; strcmp needs both strings to be non-null.
bool is(const char* a, const char* b) {
    return std::strcmp(a, b) == 0;
}
bool isAnyOf(const char* a, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (is(a, n))
            return true;
    return false;
}

// A borrowed view of bytes that belong to the archive; nothing here frees them.
struct Stream {
    const unsigned char* data = nullptr;
    size_t size = 0;
};

// A missing member and one of another type both give an empty stream, so a record without a
// palette needs no special case.
Stream streamOf(PSBValue record, const char* name) {
    Stream s;
    if (!record.isMember(name))
        return s;
    PSBValue v = record[name];
    if (v.type() != PSB_TYPE_STREAM)
        return s;
    s.data = v.asStream();
    // The size is forced to 0 along with a null pointer, so code that looks only at the size, as
    // PixelStreamIsComplete does, cannot count bytes that are not there.
    s.size = s.data ? v.streamSize() : 0;
    return s;
}

// Copies the smaller of the two sizes. A 100-byte stream into 64 bytes copies 64; a shorter stream
// leaves the rest of dst as it was.
void copyBounded(const Stream& src, unsigned char* dst, size_t dstBytes) {
    if (src.data)
        std::memcpy(dst, src.data, src.size < dstBytes ? src.size : dstBytes);
}

// Assembled from single bytes, so neither the alignment of p nor the byte order of the host
// matters.
uint16_t readLE16(const unsigned char* p) {
    return uint16_t(p[0] | (p[1] << 8));
}

// 16-bit texels of the Windows layouts (alpha on top) into the order GL's packed types expect
// (red on top, alpha lowest): a rotation of the word.
void repack16(const Stream& src, unsigned char* dst, size_t dstBytes, int rotateLeft) {
    if (!src.data)
        return;
    // Both bounds are tested for a whole texel, so an odd last byte is dropped.
    for (size_t i = 0; i + 2 <= src.size && i + 2 <= dstBytes; i += 2) {
        const uint16_t v = readLE16(src.data + i);
        // With alpha F, red 1, green 2 and blue 3, the 4444 word 0xF123 rotated by 4 becomes
        // 0x123F. For 5551 the rotation is 1, so the lone alpha bit 0x8000 moves to 0x0001. A
        // rotation of 0 keeps the word: 565 has no alpha and red is already on top.
        const uint16_t out = rotateLeft ? uint16_t((v << rotateLeft) | (v >> (16 - rotateLeft))) : v;
        // Written in host byte order, which is how GL reads its packed 16-bit types.
        std::memcpy(dst + i, &out, 2);
    }
}

// Expands palette indices row by row to four bytes per texel, with Colour giving the layout of the
// palette entries. The callers here leave highFirst at false.
template <class Colour>
void indexed(const char* type, const Stream& pixel, const Stream& pal, int width, int height,
             unsigned char* dst, size_t dstBytes, bool highFirst = false) {
    if (!pixel.data || width <= 0 || height <= 0)
        return;
    const bool four = is(type, "CI4");
    // Two 4-bit indices share a byte and each row starts on a new byte, so a row of 5 texels takes
    // 3 bytes. The output row is 20 bytes for either index size.
    const size_t srcRow = four ? (size_t(width) + 1) / 2 : size_t(width);
    const size_t dstRow = size_t(width) * 4;
    // Counts whole rows only, so a partial row at the end of the stream is not decoded.
    const size_t rows = pixel.size / srcRow;
    for (size_t y = 0; y < rows && y < size_t(height); ++y) {
        // Tested before the subtraction below, which would otherwise wrap round to a huge room.
        if (y * dstRow >= dstBytes)
            return;
        const unsigned char* s = pixel.data + y * srcRow;
        unsigned char* d = dst + y * dstRow;
        const size_t room = dstBytes - y * dstRow;
        if (four)
            convert_color_line_from_indexed_4bit<Colour>(s, srcRow, pal.data, pal.size, d, room,
                                                         size_t(width), highFirst);
        else
            convert_color_line_from_indexed_8bit<Colour>(s, srcRow, pal.data, pal.size, d, room,
                                                         size_t(width));
    }
}

// The check covers the buffer, not the row: an x of width or more would land in the next row. With
// width 10, texel (3, 2) goes to byte (2 * 10 + 3) * 4 = 92.
void store(unsigned char* dst, size_t dstBytes, int width, int x, int y, const unsigned char rgba[4]) {
    const size_t at = (size_t(y) * size_t(width) + size_t(x)) * 4;
    if (at + 4 <= dstBytes)
        std::memcpy(dst + at, rgba, 4);
}

void decodePsp(const char* type, const Stream& pixel, const Stream& pal, int w, int h, unsigned char* dst,
               size_t dstBytes) {
    if (!pixel.data)
        return;
    if (is(type, "RGBA8")) {
        // The arguments after the size are tile width, tile height and bytes per tile, and must
        // agree with kPspLayouts, from which the needed stream size is computed. The callback gets
        // the texel's position, the byte offset of its tile and its index inside the tile, so
        // index 5 is read at base + 20.
        for_each_tiled_texel(w, h, 4, 8, 128, [&](int x, int y, size_t base, int i) {
            const size_t at = base + size_t(i) * 4;
            if (at + 4 <= pixel.size)
                store(dst, dstBytes, w, x, y, pixel.data + at);
        });
    } else if (is(type, "CI8")) {
        convert_color_buffer_from_swizzle_tile_indexed_8bit(pixel.data, pixel.size, pal.data, pal.size, w, h,
                                                            dst, dstBytes);
    } else if (is(type, "CI4")) {
        convert_color_buffer_from_swizzle_tile_indexed_4bit(pixel.data, pixel.size, pal.data, pal.size, w, h,
                                                            dst, dstBytes);
    }
}

void decodeRevo(const char* type, const Stream& pixel, const Stream& pal, int w, int h, unsigned char* dst,
                size_t dstBytes) {
    if (!pixel.data)
        return;
    unsigned char rgba[4];
    if (is(type, "RGB5A3")) {
        // 16 texels of 2 bytes fill the 32-byte tile. Each one is unpacked to four bytes before it
        // is stored.
        for_each_tiled_texel(w, h, 4, 4, 32, [&](int x, int y, size_t base, int i) {
            const size_t at = base + size_t(i) * 2;
            if (at + 2 > pixel.size)
                return;
            MColorRGB5A3 c;
            c.unpack(pixel.data + at);
            c.store(rgba);
            store(dst, dstBytes, w, x, y, rgba);
        });
    } else if (is(type, "CI8")) {
        for_each_tiled_texel(w, h, 8, 4, 32, [&](int x, int y, size_t base, int i) {
            const size_t at = base + size_t(i);
            if (at >= pixel.size)
                return;
            // Palette entries on this platform are RGB5A3 as well, while the psp branch reads
            // RGBA8 entries.
            convert_palette_entry<MColorRGB5A3>(pal.data, pal.size, pixel.data[at], rgba);
            store(dst, dstBytes, w, x, y, rgba);
        });
    } else if (is(type, "CI4")) {
        for_each_tiled_texel(w, h, 8, 8, 32, [&](int x, int y, size_t base, int i) {
            const size_t at = base + size_t(i) / 2;
            if (at >= pixel.size)
                return;
            const unsigned byte = pixel.data[at];
            // The even texel takes the high half of the byte: 0xA7 gives index 10, then 7. The psp
            // tiles use the opposite order.
            convert_palette_entry<MColorRGB5A3>(pal.data, pal.size, (i & 1) ? byte & 15 : byte >> 4, rgba);
            store(dst, dstBytes, w, x, y, rgba);
        });
    } else if (is(type, "RGBA8")) {
        // Each 64-byte tile: 16 alpha-red pairs, then 16 green-blue pairs.
        for_each_tiled_texel(w, h, 4, 4, 64, [&](int x, int y, size_t base, int i) {
            // For texel 5 the alpha-red pair is at base + 10 and the green-blue pair at base + 42.
            // The second pair always lies further on, so checking its end covers both reads.
            const size_t ar = base + size_t(i) * 2, gb = base + 32 + size_t(i) * 2;
            if (gb + 2 > pixel.size)
                return;
            // Reorders to red, green, blue, alpha; alpha is the first byte of its pair and red the
            // second.
            const unsigned char texel[4] = {pixel.data[ar + 1], pixel.data[gb], pixel.data[gb + 1],
                                            pixel.data[ar]};
            store(dst, dstBytes, w, x, y, texel);
        });
    }
}

// How a layout stores its texels: tiles (blocks, or rows of single texels) of tileW x tileH
// texels in tileBytes bytes, partial tiles stored whole.
struct Layout {
    const char* type;
    int tileW, tileH;
    size_t tileBytes;
};

// The PVRTC types are absent because PixelStreamBytes takes their size from PVRTCImageSize. CI4 is
// a 2 x 1 tile in one byte, which rounds odd rows up to a whole byte. ETC1 at 10 x 10 needs 3 x 3
// blocks of 8 bytes, 72 in all.
const Layout kMobileLayouts[] = {
    {"L8", 1, 1, 1},       {"A8", 1, 1, 1},       {"A8L8", 1, 1, 2},     {"RGBA8", 1, 1, 4},
    {"RGBX8", 1, 1, 4},    {"RGBA4444", 1, 1, 2}, {"RGBA5551", 1, 1, 2}, {"RGBA5650", 1, 1, 2},
    {"CI8", 1, 1, 1},      {"CI4", 2, 1, 1},      {"ETC1", 4, 4, 8},
};
// Keep these tables in step with the branches of DecodeRawTextureImage. A type decoded there but
// not listed here needs 0 bytes, so the completeness check would let a short stream through.
const Layout kWinLayouts[] = {
    {"RGBA8", 1, 1, 4},    {"RGBX8", 1, 1, 4}, {"RGBA4444", 1, 1, 2}, {"RGBA5551", 1, 1, 2},
    {"RGBA5650", 1, 1, 2}, {"CI8", 1, 1, 1},   {"CI4", 2, 1, 1},      {"L8", 1, 1, 1},
    {"A8", 1, 1, 1},       {"A8L8", 1, 1, 2},
};
const Layout kConsoleLayouts[] = {
    {"RGBA8", 1, 1, 4}, {"RGBX8", 1, 1, 4}, {"L8", 1, 1, 1}, {"A8", 1, 1, 1}, {"A8L8", 1, 1, 2},
};
// All three fill 128 bytes: 4 x 8 texels of 4 bytes, 16 x 8 of one byte, 32 x 8 of half a byte.
const Layout kPspLayouts[] = {{"RGBA8", 4, 8, 128}, {"CI8", 16, 8, 128}, {"CI4", 32, 8, 128}};
const Layout kRevoLayouts[] = {{"RGB5A3", 4, 4, 32}, {"CI8", 8, 4, 32}, {"CI4", 8, 8, 32}, {"RGBA8", 4, 4, 64}};

// The initializer_list only refers to its strings; their array lives as long as kSpecLayouts
// because that table is brace-initialised directly.
struct SpecLayouts {
    std::initializer_list<const char*> specs;
    const Layout* begin;
    const Layout* end;
};
const SpecLayouts kSpecLayouts[] = {
    {{"and", "ios", "osx", "common"}, std::begin(kMobileLayouts), std::end(kMobileLayouts)},
    {{"win"}, std::begin(kWinLayouts), std::end(kWinLayouts)},
    {{"ps3", "x360"}, std::begin(kConsoleLayouts), std::end(kConsoleLayouts)},
    {{"psp"}, std::begin(kPspLayouts), std::end(kPspLayouts)},
    {{"revo"}, std::begin(kRevoLayouts), std::end(kRevoLayouts)},
};

// a * b, or SIZE_MAX when that does not fit.
size_t saturatingProduct(size_t a, size_t b) {
    // Testing b first avoids a division by zero. Without the cap, 65536 * 65536 would wrap to 0
    // where size_t has 32 bits, and an empty stream would then pass as complete.
    return b != 0 && a > SIZE_MAX / b ? SIZE_MAX : a * b;
}

} // namespace

void convert_color_buffer_from_swizzle_tile_indexed_8bit(const unsigned char* src, size_t srcBytes,
                                                         const unsigned char* palette, size_t paletteBytes,
                                                         int width, int height, unsigned char* dst,
                                                         size_t dstBytes) {
    unsigned char rgba[4];
    for_each_tiled_texel(width, height, 16, 8, 128, [&](int x, int y, size_t base, int i) {
        const size_t at = base + size_t(i);
        // Skips texels beyond the stream one at a time, so the tiles that are present still
        // decode.
        if (!src || at >= srcBytes)
            return;
        convert_palette_entry<MColorRGBA8>(palette, paletteBytes, src[at], rgba);
        store(dst, dstBytes, width, x, y, rgba);
    });
}

void convert_color_buffer_from_swizzle_tile_indexed_4bit(const unsigned char* src, size_t srcBytes,
                                                         const unsigned char* palette, size_t paletteBytes,
                                                         int width, int height, unsigned char* dst,
                                                         size_t dstBytes) {
    unsigned char rgba[4];
    for_each_tiled_texel(width, height, 32, 8, 128, [&](int x, int y, size_t base, int i) {
        const size_t at = base + size_t(i) / 2;
        if (!src || at >= srcBytes)
            return;
        const unsigned byte = src[at];
        // The even texel takes the low half of the byte: 0xA7 gives index 7, then 10.
        convert_palette_entry<MColorRGBA8>(palette, paletteBytes, (i & 1) ? byte >> 4 : byte & 15, rgba);
        store(dst, dstBytes, width, x, y, rgba);
    });
}

size_t MPSBTex::PixelStreamBytes(const char* spec, const char* type, int width, int height) {
    if (width <= 0 || height <= 0)
        return 0;
    for (const SpecLayouts& group : kSpecLayouts) {
        if (!isAnyOf(spec, group.specs))
            continue;
        // The comparison of table pointers picks out the mobile group, the only one with PVRTC.
        if (group.begin == std::begin(kMobileLayouts) && isAnyOf(type, {"PVRTC_4BPP", "PVRTC_2BPP"}))
            return PVRTCImageSize(width, height, is(type, "PVRTC_2BPP"));
        for (const Layout* l = group.begin; l != group.end; ++l)
            if (is(type, l->type)) {
                // Rounds up to whole tiles. A revo CI4 image of 20 x 10 has 3 x 2 tiles of 8 x 8
                // texels, so it needs 6 * 32 = 192 bytes.
                const size_t tilesX = (size_t(width) + size_t(l->tileW) - 1) / size_t(l->tileW);
                const size_t tilesY = (size_t(height) + size_t(l->tileH) - 1) / size_t(l->tileH);
                return saturatingProduct(saturatingProduct(tilesX, tilesY), l->tileBytes);
            }
        // The platform was found but does not list the type. No platform name is in two groups, so
        // searching on would find nothing.
        return 0;
    }
    return 0;
}

bool MPSBTex::PixelStreamIsComplete() const {
    // The platform name belongs to the whole archive and is read from its root; the type belongs
    // to the record.
    const char* spec = fSource.root()["spec"].asString();
    const char* type = fSource["type"].asString();
    const size_t needed = PixelStreamBytes(spec, type, fWidth, fHeight);
    const size_t present = streamOf(fSource, "pixel").size;
    // Extra bytes are accepted. A type that needs 0 bytes passes even with no stream, and its
    // texture is then left undecoded.
    if (present >= needed)
        return true;
    MOTION_WARN("MPSBTex(): a %s %s texture of %d x %d needs %zu pixel bytes, its stream holds %zu.\n", spec,
                type, fWidth, fHeight, needed, present);
    return false;
}

void MPSBTex::DecodeRawTextureImage(unsigned char* pixels, PSBValue* record) {
    // A record passed in replaces fSource for the platform, type, size and streams, but the
    // destination limit still comes from fTexture.
    PSBValue r = record ? *record : fSource;
    if (!pixels || !fTexture)
        return;
    // The limit for every write below, so pixels must have room for at least imageBytes.
    const size_t dstBytes = size_t(fTexture->imageBytes);
    const char* spec = r.root()["spec"].asString();
    const char* type = r["type"].asString();
    const int w = r["width"].asInt(), h = r["height"].asInt();
    if (w <= 0 || h <= 0)
        return;
    const bool ast = r.isMember("ast") && r["ast"].asBool();
    const Stream pixel = streamOf(r, "pixel");
    const Stream pal = streamOf(r, "pal");
    // Widened before multiplying, because the product of two large ints could overflow.
    const size_t texels = size_t(w) * size_t(h);

    if (isAnyOf(spec, {"and", "ios", "osx", "common"})) {
        if (isAnyOf(type, {"ETC1", "PVRTC_4BPP", "PVRTC_2BPP"})) {
            // The GPU takes the blocks as they are, so they are copied undecoded. This returns
            // before the alpha merge, which works on RGBA8 texels and not on blocks.
            if (fTexture->compressed) {
                copyBounded(pixel, pixels, dstBytes);
                return;
            }
            if (is(type, "ETC1"))
                DecodeETC1ToRGBA8(pixel.data, pixel.size, w, h, pixels, dstBytes);
            else
                DecodePVRTCToRGBA8(pixel.data, pixel.size, w, h, is(type, "PVRTC_2BPP"), pixels, dstBytes);
            // ConvertASTToRGBA8 has no bounds of its own, so the whole RGBA8 image must fit first:
            // 512 x 256 texels need 524288 bytes. It runs in place on the texels just decoded.
            if (ast && texels * 4 <= dstBytes)
                ConvertASTToRGBA8(pixels, unsigned(w), unsigned(h), pixels);
        } else if (isAnyOf(type, {"CI8", "CI4"})) {
            indexed<MColorRGBA8>(type, pixel, pal, w, h, pixels, dstBytes);
        } else if (isAnyOf(type,
                           {"L8", "A8", "A8L8", "RGBA8", "RGBX8", "RGBA4444", "RGBA5551", "RGBA5650"})) {
            // Already in the order the texture stores, so the bytes are copied unchanged, 16-bit
            // types included.
            copyBounded(pixel, pixels, dstBytes);
        }
    } else if (is(spec, "win")) {
        // Source texels are blue first here and alpha first on the consoles below; both are
        // reordered to the texture's layout. RGBX8 takes the same path as RGBA8, since the
        // constructor has already marked its texture opaque.
        if (isAnyOf(type, {"RGBA8", "RGBX8"}))
            convert_color_line<MColorBGRA8>(pixel.data, pixel.size, pixels, dstBytes, texels);
        else if (is(type, "RGBA4444"))
            repack16(pixel, pixels, dstBytes, 4);
        else if (is(type, "RGBA5551"))
            repack16(pixel, pixels, dstBytes, 1);
        else if (is(type, "RGBA5650"))
            repack16(pixel, pixels, dstBytes, 0);
        else if (isAnyOf(type, {"CI8", "CI4"}))
            indexed<MColorBGRA8>(type, pixel, pal, w, h, pixels, dstBytes);
        else if (isAnyOf(type, {"L8", "A8", "A8L8"}))
            copyBounded(pixel, pixels, dstBytes);
    } else if (isAnyOf(spec, {"ps3", "x360"})) {
        if (isAnyOf(type, {"RGBA8", "RGBX8"}))
            convert_color_line<MColorARGB8>(pixel.data, pixel.size, pixels, dstBytes, texels);
        else if (isAnyOf(type, {"L8", "A8", "A8L8"}))
            copyBounded(pixel, pixels, dstBytes);
    } else if (is(spec, "psp")) {
        decodePsp(type, pixel, pal, w, h, pixels, dstBytes);
    } else if (is(spec, "revo")) {
        decodeRevo(type, pixel, pal, w, h, pixels, dstBytes);
    }
}
