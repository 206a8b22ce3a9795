#include "expression/StructCryptFilter.h"

#include "expression/StructCryptConstants.h"

#include <cstdlib>

void StructCryptFilter::Seed() {
    Seed(structcrypt::kGeneratorX, structcrypt::kGeneratorY, structcrypt::kGeneratorZ,
         static_cast<uint32_t>(std::atoi(structcrypt::kSeedText)));
}

void StructCryptFilter::Seed(uint32_t sx, uint32_t sy, uint32_t sz, uint32_t sw) {
    x = sx;
    y = sy;
    z = sz;
    w = sw;
    current = 0;
}

void StructCryptFilter::Filter(unsigned char* bytes, unsigned length) {
    for (unsigned i = 0; i < length; ++i) {
        if (current == 0) {
            uint32_t t = x ^ (x << 11);
            x = y;
            y = z;
            z = w;
            w = w ^ (w >> 19) ^ t ^ (t >> 8);
            current = w;
        }
        bytes[i] ^= static_cast<unsigned char>(current & 0xFF);
        current >>= 8;
    }
}
