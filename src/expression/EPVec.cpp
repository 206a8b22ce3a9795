/*
 * Plain vector arithmetic through pointers, plus the table whose overlapping triples serve as
 * constant directions.
 */
#include "expression/EPVec.h"

#include <cmath>

namespace expression {

const float ecgGrounds[9] = {0, 0, 1, 0, 0, -1, 0, 0, 0};

// The result is built before it is stored, so out may be the same vector as in.
void VECNormalize(const Vec* in, Vec* out) {
    float m = VECMag(in);
    *out = Vec{in->x / m, in->y / m, in->z / m};
}

float VECDotProduct(const Vec* a, const Vec* b) {
    return a->x * b->x + a->y * b->y + a->z * b->z;
}

float VECSquareMag(const Vec* v) {
    return VECDotProduct(v, v);
}

float VECMag(const Vec* v) {
    return std::sqrt(VECSquareMag(v));
}

void VECCrossProduct(const Vec* a, const Vec* b, Vec* out) {
    *out = Vec{a->y * b->z - a->z * b->y, a->z * b->x - a->x * b->z, a->x * b->y - a->y * b->x};
}

} // namespace expression
