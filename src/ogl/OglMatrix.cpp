/*
 * Builds, combines and inverts 4x4 float matrices and maps points between model and window space.
 * Elements are addressed as row * 4 + column, and vectors are multiplied as columns on the right.
 * Two layouts occur: the plain translate functions keep the offset in elements 12 to 14, the 43
 * variants in 3, 7 and 11. Only the second makes ogluMultMatVec shift a point, so the layout has
 * to suit the function that uses the matrix. The functions that return bool leave their outputs
 * untouched on failure.
 */
#include "ogl/OglMatrix.h"

#include <cmath>
#include <cstring>

namespace {

void loadRotation(_OGLMATRIX* r, int axis, float radians) {
    // Loaded first because ogluLoadRotateMatXY writes nothing for an unknown axis; the rotate
    // functions then multiply by identity instead of by garbage.
    ogluLoadIdentityMat(r);
    ogluLoadRotateMatXY(r, axis, std::sin(radians), std::cos(radians));
}

float dot3(const _OGLVECTOR& a, const _OGLVECTOR& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

} // namespace

float ogluDeg2Rad(float x) {
    return x * kOgluPi / 180.0f;
}
float ogluRad2Deg(float x) {
    return x * 180.0f / kOgluPi;
}

void ogluLoadIdentityMat(_OGLMATRIX* m) {
    std::memset(m->m, 0, sizeof m->m);
    m->m[0] = m->m[5] = m->m[10] = m->m[15] = 1.0f;
}

void ogluLoadTranslateMat(_OGLMATRIX* m, float x, float y, float z) {
    ogluLoadIdentityMat(m);
    m->m[12] = x;
    m->m[13] = y;
    m->m[14] = z;
}

void ogluLoadTranslateMat43(_OGLMATRIX* m, float x, float y, float z) {
    ogluLoadIdentityMat(m);
    m->m[3] = x;
    m->m[7] = y;
    m->m[11] = z;
}

void ogluLoadScaleMat(_OGLMATRIX* m, float x, float y, float z) {
    std::memset(m->m, 0, sizeof m->m);
    m->m[0] = x;
    m->m[5] = y;
    m->m[10] = z;
    m->m[15] = 1.0f;
}

// Takes the sine and cosine ready made. Around Z with s = 1 and c = 0, ogluMultMatVec turns (1, 0,
// 0) into (0, 1, 0).
void ogluLoadRotateMatXY(_OGLMATRIX* m, int axis, float s, float c) {
    float r[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    switch (axis) {
    case OGL_ROTAXIS_X:
        r[5] = c, r[6] = -s, r[9] = s, r[10] = c;
        break;
    case OGL_ROTAXIS_Y:
        r[0] = c, r[2] = s, r[8] = -s, r[10] = c;
        break;
    case OGL_ROTAXIS_Z:
        r[0] = c, r[1] = -s, r[4] = s, r[5] = c;
        break;
    default:
        return;
    }
    std::memcpy(m->m, r, sizeof r);
}

void ogluLoadRotateMatRad(_OGLMATRIX* m, int axis, float radians) {
    ogluLoadRotateMatXY(m, axis, std::sin(radians), std::cos(radians));
}

void ogluLoadRotateMatDeg(_OGLMATRIX* m, int axis, float degrees) {
    ogluLoadRotateMatRad(m, axis, ogluDeg2Rad(degrees));
}

void ogluNormalizeVec(_OGLVECTOR* v) {
    // Summed in double, since squaring a large float such as 1e30 would overflow. A zero vector is
    // left as it is, and w is never changed.
    double length = std::sqrt(double(v->x) * v->x + double(v->y) * v->y + double(v->z) * v->z);
    if (length == 0.0)
        return;
    v->x = float(v->x / length);
    v->y = float(v->y / length);
    v->z = float(v->z / length);
}

void ogluCrossVec(_OGLVECTOR* out, const _OGLVECTOR* a, const _OGLVECTOR* b) {
    // Starting from *out preserves its w, so the caller must have set it. The local copy also lets
    // out be a or b.
    _OGLVECTOR r = *out;
    r.x = a->y * b->z - a->z * b->y;
    r.y = a->z * b->x - a->x * b->z;
    r.z = a->x * b->y - a->y * b->x;
    *out = r;
}

void ogluMultMatVec(_OGLVECTOR* out, const _OGLMATRIX* m, const _OGLVECTOR* v) {
    // Copied first so that out and v may be the same vector, as in ogluProject.
    const float in[4] = {v->x, v->y, v->z, v->w};
    float r[4];
    for (int row = 0; row < 4; ++row)
        r[row] = m->m[row * 4] * in[0] + m->m[row * 4 + 1] * in[1] + m->m[row * 4 + 2] * in[2] +
                 m->m[row * 4 + 3] * in[3];
    *out = {r[0], r[1], r[2], r[3]};
}

void ogluMultMatMat(_OGLMATRIX* out, const _OGLMATRIX* a, const _OGLMATRIX* b) {
    // The product is built locally because out may be one of the factors.
    _OGLMATRIX r;
    for (int row = 0; row < 4; ++row)
        for (int k = 0; k < 4; ++k) {
            float sum = 0.0f;
            for (int j = 0; j < 4; ++j)
                sum += a->m[row * 4 + j] * b->m[j * 4 + k];
            r.m[row * 4 + k] = sum;
        }
    *out = r;
}

void ogluMultMatMat43(_OGLMATRIX* out, const _OGLMATRIX* a, const _OGLMATRIX* b) {
    _OGLMATRIX r;
    for (int row = 0; row < 3; ++row)
        for (int k = 0; k < 4; ++k) {
            float sum = 0.0f;
            for (int j = 0; j < 3; ++j)
                sum += a->m[row * 4 + j] * b->m[j * 4 + k];
            // The last row of b is taken as 0 0 0 1, so the inner loop stops at 3 and the offset
            // of a is added once, in column 3.
            if (k == 3)
                sum += a->m[row * 4 + 3];
            r.m[row * 4 + k] = sum;
        }
    for (int k = 0; k < 4; ++k)
        r.m[12 + k] = a->m[12 + k];
    *out = r;
}

bool ogluInverseMat(_OGLMATRIX* out, const _OGLMATRIX* m) {
    // Gauss-Jordan elimination: the left half starts as m and the right half as identity. Row
    // steps that turn the left into identity turn the right into the inverse.
    float a[4][8];
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 8; ++c)
            a[r][c] = c < 4 ? m->m[r * 4 + c] : (c - 4 == r ? 1.0f : 0.0f);
    for (int col = 0; col < 4; ++col) {
        // Taking the largest remaining entry as pivot limits rounding error and avoids dividing by
        // a zero that a row swap can move away.
        int pivot = col;
        for (int r = col + 1; r < 4; ++r)
            if (std::fabs(a[r][col]) > std::fabs(a[pivot][col]))
                pivot = r;
        if (a[pivot][col] == 0.0f)
            return false;
        if (pivot != col)
            for (int c = 0; c < 8; ++c) {
                float t = a[col][c];
                a[col][c] = a[pivot][c];
                a[pivot][c] = t;
            }
        const float p = a[col][col];
        for (int c = 0; c < 8; ++c)
            a[col][c] /= p;
        for (int r = 0; r < 4; ++r) {
            if (r == col || a[r][col] == 0.0f)
                continue;
            const float f = a[r][col];
            for (int c = 0; c < 8; ++c)
                a[r][c] -= f * a[col][c];
        }
    }
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            out->m[r * 4 + c] = a[r][c + 4];
    return true;
}

bool ogluInverseMat43(_OGLMATRIX* out, const _OGLMATRIX* m) {
    const float* s = m->m;
    const float a = s[0], b = s[1], c = s[2], d = s[4], e = s[5], f = s[6], g = s[8], h = s[9], i = s[10];
    // Determinant of the upper 3x3 part alone; its inverse is the adjugate divided by this value.
    // Only an exact zero is rejected, so a nearly singular matrix still yields very large numbers.
    const float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    if (det == 0.0f)
        return false;
    const float inv = 1.0f / det;
    _OGLMATRIX r;
    r.m[0] = (e * i - f * h) * inv;
    r.m[1] = (c * h - b * i) * inv;
    r.m[2] = (b * f - c * e) * inv;
    r.m[4] = (f * g - d * i) * inv;
    r.m[5] = (a * i - c * g) * inv;
    r.m[6] = (c * d - a * f) * inv;
    r.m[8] = (d * h - e * g) * inv;
    r.m[9] = (b * g - a * h) * inv;
    r.m[10] = (a * e - b * d) * inv;
    // The inverse offset is the old one sent through the inverted 3x3 part and negated. A scale of
    // 2 with x offset 6 inverts to a scale of 0.5 with offset -3.
    for (int row = 0; row < 3; ++row)
        r.m[row * 4 + 3] = -(r.m[row * 4] * s[3] + r.m[row * 4 + 1] * s[7] + r.m[row * 4 + 2] * s[11]);
    r.m[12] = r.m[13] = r.m[14] = 0.0f;
    r.m[15] = 1.0f;
    *out = r;
    return true;
}

void ogluTranslateMat(_OGLMATRIX* out, const _OGLMATRIX* m, float x, float y, float z) {
    *out = *m;
    // The offset is added as given, not turned or scaled by the matrix first.
    out->m[12] += x;
    out->m[13] += y;
    out->m[14] += z;
}

void ogluTranslateMat43(_OGLMATRIX* out, const _OGLMATRIX* m, float x, float y, float z) {
    *out = *m;
    out->m[3] += x;
    out->m[7] += y;
    out->m[11] += z;
}

void ogluScaleMat(_OGLMATRIX* out, const _OGLMATRIX* m, float x, float y, float z) {
    const float k[3] = {x, y, z};
    for (int row = 0; row < 3; ++row)
        for (int c = 0; c < 3; ++c)
            out->m[row * 4 + c] = m->m[row * 4 + c] * k[row];
    out->m[12] = m->m[12] * x;
    out->m[13] = m->m[13] * y;
    out->m[14] = m->m[14] * z;
}

// The fourth column is scaled too, so an x offset of 3 with x = 2 becomes 6.
void ogluScaleMat43(_OGLMATRIX* out, const _OGLMATRIX* m, float x, float y, float z) {
    const float k[3] = {x, y, z};
    for (int row = 0; row < 3; ++row)
        for (int c = 0; c < 4; ++c)
            out->m[row * 4 + c] = m->m[row * 4 + c] * k[row];
}

void ogluRotateMatRad(_OGLMATRIX* out, const _OGLMATRIX* m, int axis, float radians) {
    _OGLMATRIX r;
    loadRotation(&r, axis, radians);
    ogluMultMatMat(out, m, &r);
}

void ogluRotateMatDeg(_OGLMATRIX* out, const _OGLMATRIX* m, int axis, float degrees) {
    ogluRotateMatRad(out, m, axis, ogluDeg2Rad(degrees));
}

void ogluRotateMatRad43(_OGLMATRIX* out, const _OGLMATRIX* m, int axis, float radians) {
    _OGLMATRIX r;
    loadRotation(&r, axis, radians);
    // The rotation is the right factor, so a column vector is rotated first and then goes through
    // m, and the offset of m stays as it was.
    ogluMultMatMat43(out, m, &r);
}

void ogluRotateMatDeg43(_OGLMATRIX* out, const _OGLMATRIX* m, int axis, float degrees) {
    ogluRotateMatRad43(out, m, axis, ogluDeg2Rad(degrees));
}

void ogluLookAtMat43(_OGLMATRIX* out, const _OGLMATRIX* /*m*/, const _OGLVECTOR* eye,
                     const _OGLVECTOR* target, const _OGLVECTOR* up) {
    // Points from the target back to the eye, so the view looks along negative z. An eye at (0, 0,
    // 5) looking at the origin gives (0, 0, 1) and a z offset of -5.
    _OGLVECTOR f = {eye->x - target->x, eye->y - target->y, eye->z - target->z, 0.0f};
    ogluNormalizeVec(&f);
    _OGLVECTOR s = {0, 0, 0, 0};
    ogluCrossVec(&s, up, &f);
    // The cross product is shorter than 1 unless up is a unit vector at right angles to the view
    // direction, so it has to be normalized.
    ogluNormalizeVec(&s);
    _OGLVECTOR u = {0, 0, 0, 0};
    ogluCrossVec(&u, &f, &s);
    _OGLMATRIX r;
    r.m[0] = s.x, r.m[1] = s.y, r.m[2] = s.z, r.m[3] = -dot3(s, *eye);
    r.m[4] = up->x, r.m[5] = up->y, r.m[6] = up->z, r.m[7] = -dot3(u, *eye);
    r.m[8] = f.x, r.m[9] = f.y, r.m[10] = f.z, r.m[11] = -dot3(f, *eye);
    r.m[12] = r.m[13] = r.m[14] = 0.0f;
    r.m[15] = 1.0f;
    *out = r;
}

bool ogluProject(float x, float y, float z, const _OGLMATRIX* model, const _OGLMATRIX* proj,
                 const int viewport[4], float* wx, float* wy, float* wz) {
    _OGLVECTOR v = {x, y, z, 1.0f};
    ogluMultMatVec(&v, model, &v);
    ogluMultMatVec(&v, proj, &v);
    // Division by w brings x, y and z to -1 to 1 for visible points, and the lines below map that
    // range to the viewport and to depth 0 to 1. With viewport {0, 0, 640, 480} the centre lands
    // on (320, 240) at depth 0.5.
    if (v.w == 0.0f)
        return false;
    *wx = viewport[0] + (v.x / v.w + 1.0f) * viewport[2] * 0.5f;
    *wy = viewport[1] + (v.y / v.w + 1.0f) * viewport[3] * 0.5f;
    *wz = (v.z / v.w + 1.0f) * 0.5f;
    return true;
}

bool ogluUnProject(float wx, float wy, float wz, const _OGLMATRIX* model, const _OGLMATRIX* proj,
                   const int viewport[4], float* x, float* y, float* z) {
    _OGLMATRIX pm;
    // ogluProject applies model and then proj, which as one matrix is proj * model; its inverse
    // undoes both steps at once.
    ogluMultMatMat(&pm, proj, model);
    if (!ogluInverseMat(&pm, &pm))
        return false;
    // Reverses the viewport mapping: wx = 320 in a width of 640 gives 0. The viewport width and
    // height are divisors and must not be zero.
    _OGLVECTOR n = {(wx - viewport[0]) * 2.0f / viewport[2] - 1.0f,
                    (wy - viewport[1]) * 2.0f / viewport[3] - 1.0f, 2.0f * wz - 1.0f, 1.0f};
    ogluMultMatVec(&n, &pm, &n);
    if (n.w == 0.0f)
        return false;
    *x = n.x / n.w;
    *y = n.y / n.w;
    *z = n.z / n.w;
    return true;
}
