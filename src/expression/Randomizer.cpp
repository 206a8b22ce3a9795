#include "expression/Randomizer.h"

#include "system/System.h"

#include <cstring>

namespace expression {

// Marsaglia's published starting words; w alone carries the seed.
static const uint32_t kX = 123456789u, kY = 362436069u, kZ = 521288629u;

Randomizer* Randomizer::instance() {
    static Randomizer* generator = [] {
        Randomizer* r = new Randomizer;
        r->Seed(static_cast<uint32_t>(sys::nowSeconds()));
        return r;
    }();
    return generator;
}

void Randomizer::Seed(uint32_t seed) {
    SetState(kX, kY, kZ, seed);
}

void Randomizer::SetState(uint32_t nx, uint32_t ny, uint32_t nz, uint32_t nw) {
    x = nx;
    y = ny;
    z = nz;
    w = nw;
}

float Randomizer::FromBits(uint32_t bits) {
    uint32_t word = 0x3F800000u | (bits & 0x007FFFFFu);
    float f;
    std::memcpy(&f, &word, sizeof f);
    return f - 1.0f;
}

} // namespace expression
