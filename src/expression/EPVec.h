#pragma once
// Three-component vectors of the physics controls and their constant table.

namespace expression {

struct Vec {
    float x, y, z;
};

// 0, 0, 1, 0, 0, -1, 0, 0, 0: down (0, 1, 0) at 1, wind (1, 0, 0) at 2, zero at 6.
extern const float ecgGrounds[9];

inline Vec GroundVec(int at) {
    return Vec{ecgGrounds[at], ecgGrounds[at + 1], ecgGrounds[at + 2]};
}
inline Vec GroundDown() {
    return GroundVec(1);
}
inline Vec GroundWind() {
    return GroundVec(2);
}
inline Vec GroundZero() {
    return GroundVec(6);
}

// The callers guarantee a length above 1/64.
void VECNormalize(const Vec* in, Vec* out);
float VECDotProduct(const Vec* a, const Vec* b);
float VECSquareMag(const Vec* v);
float VECMag(const Vec* v);
void VECCrossProduct(const Vec* a, const Vec* b, Vec* out);

} // namespace expression
