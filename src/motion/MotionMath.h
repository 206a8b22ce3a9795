#pragma once
// Angle helpers shared by the player's concerns.

#include <cmath>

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

} // namespace motion
