#pragma once
// The controls' shared xorshift128 generator, seeded from the calendar time on first use.

#include "motion/MotionAllocator.h"

#include <cstdint>

namespace expression {

class Randomizer : public motion::Allocated {
public:
    // Created on the first call and kept for the life of the process.
    static Randomizer* instance();

    // One xorshift128 step; a float in [0, 1) made of the low 23 bits of the new w.
    float Random() {
        uint32_t t = x ^ (x << 11);
        x = y;
        y = z;
        z = w;
        w = w ^ (w >> 19) ^ t ^ (t >> 8);
        return FromBits(w);
    }

    // Tests pin the sequence through these.
    void Seed(uint32_t seed);
    void SetState(uint32_t x, uint32_t y, uint32_t z, uint32_t w);

    static float FromBits(uint32_t bits);

    uint32_t x, y, z, w;

private:
    Randomizer() = default;
};

} // namespace expression
