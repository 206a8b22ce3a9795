#pragma once
// A 4x4 matrix in the column-major layout GL expects: element (row r, column c) is m[c * 4 + r].

#include "engine/Vec2.h"

namespace engine {

struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
};

struct Mat4 {
    float m[16];

    Mat4(); // identity
    Mat4(float m11, float m12, float m13, float m14, float m21, float m22, float m23, float m24, float m31,
         float m32, float m33, float m34, float m41, float m42, float m43, float m44); // row by row

    static Mat4 translation(float x, float y, float z = 0.0f);
    static Mat4 scaling(float x, float y, float z = 1.0f);
    // Counter-clockwise by `radians` around the z axis.
    static Mat4 rotationZ(float radians);
    static Mat4 orthographic(float left, float right, float bottom, float top, float zNear, float zFar);

    Mat4 operator*(const Mat4& o) const;
    bool operator==(const Mat4& o) const;
    bool operator!=(const Mat4& o) const { return !(*this == o); }

    // False (and this left alone) when the matrix cannot be inverted.
    bool inverse(Mat4* out) const;
    Mat4 getInversed() const; // identity when singular
    float determinant() const;

    Vec2 transformPoint(const Vec2& p) const; // x, y with z 0 and w 1
    Vec3 transformPoint(const Vec3& p) const;
    // The scale of areas of the plane z = 0 under this transform.
    float areaScale() const { return m[0] * m[5] - m[4] * m[1]; }

    static const Mat4 IDENTITY;
};

} // namespace engine
