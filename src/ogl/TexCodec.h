#pragma once
// Software decoders for the compressed texture formats the GPU may lack. Both write RGBA8
// rows of width * 4 bytes into `out`, never past outSize, and read blocks missing from a short
// stream as zero bytes.

#include <cstddef>
#include <cstdint>

// Bytes of an ETC1 image: one 8-byte block per 4 x 4 texels.
size_t ETC1ImageSize(int width, int height);
void DecodeETC1ToRGBA8(const uint8_t* data, size_t size, int width, int height, uint8_t* out, size_t outSize);

// Bytes of a PVRTC image: 8-byte blocks of 4 x 4 (4 bits) or 8 x 4 (2 bits) texels, at least
// 2 x 2 blocks, block counts rounded up to powers of two.
size_t PVRTCImageSize(int width, int height, bool twoBit);
void DecodePVRTCToRGBA8(const uint8_t* data, size_t size, int width, int height, bool twoBit, uint8_t* out,
                        size_t outSize);

// Index of block (x, y) in PVRTC's interleaved block order for a grid of w x h blocks (powers of two).
uint32_t PVRTCBlockIndex(uint32_t x, uint32_t y, uint32_t w, uint32_t h);
