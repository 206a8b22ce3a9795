#pragma once
// Undoes the byte-wise XOR keystream over the scrambled ranges of a model file while it is
// opened. XOR is its own inverse, so the same filter from the same seed also scrambles.
// One filter serves one file: header and body continue one keystream.

#include "psb/PSBFilter.h"

#include <cstdint>

class StructCryptFilter : public PSBFilter {
public:
    // All-zero state; call a Seed before filtering.
    StructCryptFilter() = default;

    // The model-file constants (StructCryptConstants.h).
    void Seed();
    void Seed(uint32_t x, uint32_t y, uint32_t z, uint32_t w);

    void Filter(unsigned char* bytes, unsigned length) override;

    uint32_t x = 0, y = 0, z = 0, w = 0;
    // What is left of the latest generator word; 0 takes a new word at the next byte.
    uint32_t current = 0;
};
