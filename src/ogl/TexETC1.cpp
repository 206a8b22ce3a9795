/*
 * Expands ETC1 data to RGBA8 on the CPU. DecodeETC1ToRGBA8() copies each 8-byte block into a
 * zeroed buffer, lets decodeBlock() turn it into 16 texels, and writes out those that lie inside
 * both the image and the output size. Nothing is kept between calls, and each decoded texel gets
 * alpha 255.
 */
#include "ogl/TexCodec.h"

namespace {

const int kModifiers[8][2] = {{2, 8}, {5, 17}, {9, 29}, {13, 42}, {18, 60}, {24, 80}, {33, 106}, {47, 183}};

uint32_t readBE32(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

int expand4(uint32_t v) {
    return int((v << 4) | v);
}
// Repeating the top bits in the low ones maps the full range: 31 becomes 255, 16 becomes 132.
int expand5(uint32_t v) {
    return int((v << 3) | (v >> 2));
}

uint8_t clampByte(int v) {
    return uint8_t(v < 0 ? 0 : v > 255 ? 255 : v);
}

// Three-bit two's complement delta of the differential mode.
int delta3(uint32_t v) {
    return v >= 4 ? int(v) - 8 : int(v);
}

void decodeBlock(const uint8_t block[8], uint8_t texels[16][4]) {
    const uint32_t hi = readBE32(block);
    const uint32_t lo = readBE32(block + 4);
    const bool differential = (hi & 2) != 0;
    const bool flip = (hi & 1) != 0;
    const int table[2] = {int((hi >> 5) & 7), int((hi >> 2) & 7)};
    int base[2][3];
    if (differential) {
        const uint32_t c[3] = {(hi >> 27) & 31, (hi >> 19) & 31, (hi >> 11) & 31};
        const uint32_t d[3] = {(hi >> 24) & 7, (hi >> 16) & 7, (hi >> 8) & 7};
        for (int k = 0; k < 3; ++k) {
            base[0][k] = expand5(c[k]);
            // The second colour is the first plus a signed delta: 10 with delta bits 6 (-2) gives
            // 8, expanded to 66. The mask keeps the sum within five bits.
            base[1][k] = expand5(uint32_t(int(c[k]) + delta3(d[k])) & 31);
        }
    } else {
        for (int k = 0; k < 3; ++k) {
            base[0][k] = expand4((hi >> (28 - 8 * k)) & 15);
            base[1][k] = expand4((hi >> (24 - 8 * k)) & 15);
        }
    }
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y) {
            // Pixel indices run down the columns: texel (1, 2) is bit 6, with its high index bit
            // at 22.
            const int bit = x * 4 + y;
            // flip splits the block into top and bottom halves, otherwise into left and right.
            const int sub = flip ? (y >= 2) : (x >= 2);
            const uint32_t index = (((lo >> (bit + 16)) & 1) << 1) | ((lo >> bit) & 1);
            const int* mods = kModifiers[table[sub]];
            const int mod = index == 0 ? mods[0] : index == 1 ? mods[1] : index == 2 ? -mods[0] : -mods[1];
            uint8_t* t = texels[y * 4 + x];
            for (int k = 0; k < 3; ++k)
                t[k] = clampByte(base[sub][k] + mod);
            t[3] = 255;
        }
}

} // namespace

size_t ETC1ImageSize(int width, int height) {
    if (width <= 0 || height <= 0)
        return 0;
    // Partial blocks count in full: 5 x 5 texels need 2 x 2 blocks, 32 bytes.
    return size_t((width + 3) / 4) * size_t((height + 3) / 4) * 8;
}

void DecodeETC1ToRGBA8(const uint8_t* data, size_t size, int width, int height, uint8_t* out,
                       size_t outSize) {
    if (width <= 0 || height <= 0 || !out)
        return;
    const int blocksX = (width + 3) / 4;
    const int blocksY = (height + 3) / 4;
    const size_t rowBytes = size_t(width) * 4;
    for (int by = 0; by < blocksY; ++by)
        for (int bx = 0; bx < blocksX; ++bx) {
            const size_t offset = (size_t(by) * blocksX + bx) * 8;
            uint8_t block[8] = {};
            for (size_t i = 0; i < 8; ++i)
                if (data && offset + i < size)
                    block[i] = data[offset + i];
            uint8_t texels[16][4];
            decodeBlock(block, texels);
            for (int y = 0; y < 4; ++y)
                for (int x = 0; x < 4; ++x) {
                    const int px = bx * 4 + x, py = by * 4 + y;
                    // Blocks at the right and bottom edges may reach beyond the image.
                    if (px >= width || py >= height)
                        continue;
                    const size_t at = size_t(py) * rowBytes + size_t(px) * 4;
                    if (at + 4 > outSize)
                        continue;
                    for (int k = 0; k < 4; ++k)
                        out[at + k] = texels[y * 4 + x][k];
                }
        }
}
