/*
 * Builds and combines 4x4 transforms stored column by column, with translation in elements 12 to
 * 14. Points are treated as columns, so the right-hand factor of a product acts first. The inverse
 * and the determinant share one set of 2x2 minors. Results are built in a local matrix, so an
 * operand may also be the destination.
 */
#include "engine/Mat4.h"

#include <cmath>
#include <cstring>

namespace engine {

const Mat4 Mat4::IDENTITY;

Mat4::Mat4() {
    std::memset(m, 0, sizeof(m));
    m[0] = m[5] = m[10] = m[15] = 1.0f;
}

Mat4::Mat4(float m11, float m12, float m13, float m14, float m21, float m22, float m23, float m24, float m31,
           float m32, float m33, float m34, float m41, float m42, float m43, float m44) {
    const float rows[16] = {m11, m12, m13, m14, m21, m22, m23, m24, m31, m32, m33, m34, m41, m42, m43, m44};
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            // Arguments come row by row and are transposed into column order: m14 is rows[3], with
            // r 0 and c 3, and lands in m[12].
            m[c * 4 + r] = rows[r * 4 + c];
        }
    }
}

Mat4 Mat4::translation(float x, float y, float z) {
    Mat4 t;
    t.m[12] = x;
    t.m[13] = y;
    t.m[14] = z;
    return t;
}

Mat4 Mat4::scaling(float x, float y, float z) {
    Mat4 s;
    s.m[0] = x;
    s.m[5] = y;
    s.m[10] = z;
    return s;
}

Mat4 Mat4::rotationZ(float radians) {
    Mat4 r;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    // A quarter turn gives c close to 0 and s 1, taking (1, 0) to (0, 1).
    r.m[0] = c;
    r.m[1] = s;
    r.m[4] = -s;
    r.m[5] = c;
    return r;
}

Mat4 Mat4::orthographic(float left, float right, float bottom, float top, float zNear, float zFar) {
    Mat4 o;
    // Each axis maps to -1..1. With left 0 and right 800, x 800 gives 2 - 1 = 1; equal bounds
    // would divide by zero.
    o.m[0] = 2.0f / (right - left);
    o.m[5] = 2.0f / (top - bottom);
    // The minus sign flips z, so z = -zNear maps to -1 and z = -zFar to 1.
    o.m[10] = -2.0f / (zFar - zNear);
    o.m[12] = -(right + left) / (right - left);
    o.m[13] = -(top + bottom) / (top - bottom);
    o.m[14] = -(zFar + zNear) / (zFar - zNear);
    return o;
}

Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 r;
    for (int c = 0; c < 4; ++c) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) {
                sum += m[k * 4 + row] * o.m[c * 4 + k];
            }
            r.m[c * 4 + row] = sum;
        }
    }
    return r;
}

bool Mat4::operator==(const Mat4& o) const {
    // Compares bits: 0.0 and -0.0 count as different, and there is no tolerance for rounding.
    return std::memcmp(m, o.m, sizeof(m)) == 0;
}

namespace {
// The 2x2 minors of the top two and bottom two rows' pairs, shared by the determinant and the
// inverse: a0..a5 from columns 0-1, b0..b5 from columns 2-3.
struct Minors {
    float a0, a1, a2, a3, a4, a5, b0, b1, b2, b3, b4, b5;
    explicit Minors(const float* m)
        : a0(m[0] * m[5] - m[1] * m[4]), a1(m[0] * m[6] - m[2] * m[4]), a2(m[0] * m[7] - m[3] * m[4]),
          a3(m[1] * m[6] - m[2] * m[5]), a4(m[1] * m[7] - m[3] * m[5]), a5(m[2] * m[7] - m[3] * m[6]),
          b0(m[8] * m[13] - m[9] * m[12]), b1(m[8] * m[14] - m[10] * m[12]), b2(m[8] * m[15] - m[11] * m[12]),
          b3(m[9] * m[14] - m[10] * m[13]), b4(m[9] * m[15] - m[11] * m[13]),
          b5(m[10] * m[15] - m[11] * m[14]) {}
    float determinant() const { return a0 * b5 - a1 * b4 + a2 * b3 + a3 * b2 - a4 * b1 + a5 * b0; }
};
} // namespace

float Mat4::determinant() const {
    return Minors(m).determinant();
}

bool Mat4::inverse(Mat4* out) const {
    const Minors k(m);
    const float det = k.determinant();
    // Refuses near-zero determinants, not just zero: scaling x and y by 1e-7 gives 1e-14 and
    // fails. out stays untouched.
    if (std::fabs(det) <= 1e-12f) {
        return false;
    }
    Mat4 inv;
    inv.m[0] = m[5] * k.b5 - m[6] * k.b4 + m[7] * k.b3;
    inv.m[1] = -m[1] * k.b5 + m[2] * k.b4 - m[3] * k.b3;
    inv.m[2] = m[13] * k.a5 - m[14] * k.a4 + m[15] * k.a3;
    inv.m[3] = -m[9] * k.a5 + m[10] * k.a4 - m[11] * k.a3;
    inv.m[4] = -m[4] * k.b5 + m[6] * k.b2 - m[7] * k.b1;
    inv.m[5] = m[0] * k.b5 - m[2] * k.b2 + m[3] * k.b1;
    inv.m[6] = -m[12] * k.a5 + m[14] * k.a2 - m[15] * k.a1;
    inv.m[7] = m[8] * k.a5 - m[10] * k.a2 + m[11] * k.a1;
    inv.m[8] = m[4] * k.b4 - m[5] * k.b2 + m[7] * k.b0;
    inv.m[9] = -m[0] * k.b4 + m[1] * k.b2 - m[3] * k.b0;
    inv.m[10] = m[12] * k.a4 - m[13] * k.a2 + m[15] * k.a0;
    inv.m[11] = -m[8] * k.a4 + m[9] * k.a2 - m[11] * k.a0;
    inv.m[12] = -m[4] * k.b3 + m[5] * k.b1 - m[6] * k.b0;
    inv.m[13] = m[0] * k.b3 - m[1] * k.b1 + m[2] * k.b0;
    inv.m[14] = -m[12] * k.a3 + m[13] * k.a1 - m[14] * k.a0;
    inv.m[15] = m[8] * k.a3 - m[9] * k.a1 + m[10] * k.a0;
    // The entries so far form the adjugate; dividing by the determinant makes it the inverse.
    for (float& v : inv.m) {
        v /= det;
    }
    *out = inv;
    return true;
}

Mat4 Mat4::getInversed() const {
    Mat4 r;
    // On failure r keeps the identity it was constructed with; a caller that must notice a
    // singular matrix needs inverse() itself.
    inverse(&r);
    return r;
}

Vec2 Mat4::transformPoint(const Vec2& p) const {
    // There is no division by w, so this suits affine transforms, not projections with
    // perspective.
    return {m[0] * p.x + m[4] * p.y + m[12], m[1] * p.x + m[5] * p.y + m[13]};
}

Vec3 Mat4::transformPoint(const Vec3& p) const {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

} // namespace engine
