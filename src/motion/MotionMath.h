#pragma once
// Angle helpers shared by the player's concerns.

#include <cmath>
#include <cstring>

namespace motion {

// Brings degrees into [0, 360); a value that is not finite becomes 0.
inline float wrapDegrees(float d) {
    if (!std::isfinite(d))
        return 0;
    if (d >= 0 && d < 360.0f)
        return d;
    d = std::fmod(d, 360.0f);
    if (d < 0)
        d += 360.0f;
    if (d >= 360.0f)
        d -= 360.0f;
    return d;
}

constexpr double kTwoPi = 6.283185307179586;

// Channels of a and b mixed by w / 256 (0..256), two channels at a time.
inline unsigned mixColor(unsigned a, unsigned b, unsigned w) {
    unsigned lo = (((b & 0x00ff00ffu) * w + (a & 0x00ff00ffu) * (256 - w)) >> 8) & 0x00ff00ffu;
    unsigned hi = ((((b >> 8) & 0x00ff00ffu) * w + ((a >> 8) & 0x00ff00ffu) * (256 - w)) >> 8) & 0x00ff00ffu;
    return lo | (hi << 8);
}

// Four floats handled lane by lane (SSE or NEON): each lane rounds as the scalar code would.
typedef float f4 __attribute__((vector_size(16)));

inline f4 load4(const void* p) {
    f4 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

inline void store4(void* p, f4 v) {
    std::memcpy(p, &v, sizeof v);
}

} // namespace motion
