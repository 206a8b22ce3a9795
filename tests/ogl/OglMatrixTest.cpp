/*
 * Checks the oglu matrix and vector helpers against values worked out by hand or with a plain
 * loop. Matrices are 16 floats in row order, so element (r, c) is m[r * 4 + c], and the 43 helpers
 * work on rows 0-2 with the translation in column 3. Outputs are often preloaded or passed as an
 * input as well, so a helper that reads an element it has already overwritten, or leaves one
 * unwritten, gives a wrong result here.
 */
#include "ogl/OglMatrix.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Fills the matrix in memory order. The index is not checked, so the list may hold at most 16
// values; a shorter one leaves the rest 0 through m{}.
_OGLMATRIX rows(std::initializer_list<float> v) {
    _OGLMATRIX m{};
    int i = 0;
    for (float f : v)
        m.m[i++] = f;
    return m;
}

void expectNear(const _OGLMATRIX& a, const _OGLMATRIX& b, float eps = 1e-5f) {
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(a.m[i], b.m[i], eps) << "element " << i;
}

// kA is singular (its rows rise in equal steps), so the inverse test uses kB, which is invertible.
// Neither is symmetric, so swapped rows and columns or swapped operands change the result.
const _OGLMATRIX kA = rows({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
const _OGLMATRIX kB = rows({2, 0, 1, 3, 1, 1, 0, 2, 0, 3, 1, 1, 4, 0, 2, 1});

TEST(OglMatrix, ProductIsRowTimesColumnAndMayOverwriteAnInput) {
    _OGLMATRIX expected;
    for (int r = 0; r < 4; ++r)
        for (int k = 0; k < 4; ++k) {
            // For r = 0, k = 0 this gives 1*2 + 2*1 + 3*0 + 4*4 = 20.
            float s = 0;
            for (int j = 0; j < 4; ++j)
                s += kA.m[r * 4 + j] * kB.m[j * 4 + k];
            expected.m[r * 4 + k] = s;
        }
    // The output is first the left operand, then the right one; both need the product to be
    // complete before an input is overwritten.
    _OGLMATRIX a = kA;
    ogluMultMatMat(&a, &a, &kB);
    expectNear(a, expected);
    _OGLMATRIX b = kB;
    ogluMultMatMat(&b, &kA, &b);
    expectNear(b, expected);
}

TEST(OglMatrix, AffineProductKeepsRowThreeOfTheLeftMatrix) {
    _OGLMATRIX out = kA;
    ogluMultMatMat43(&out, &out, &kB);
    // Row 0, column 3: a00*b03 + a01*b13 + a02*b23 + a03.
    EXPECT_FLOAT_EQ(out.m[3], 1 * 3 + 2 * 2 + 3 * 1 + 4);
    // Row 3 of kB counts as 0, 0, 0, 1, so its 4 in column 0 is ignored: the result is 4, where
    // the full product has 20.
    EXPECT_FLOAT_EQ(out.m[0], 1 * 2 + 2 * 1 + 3 * 0);
    for (int k = 0; k < 4; ++k)
        EXPECT_FLOAT_EQ(out.m[12 + k], kA.m[12 + k]);
}

TEST(OglMatrix, RotationsByAxis) {
    struct Case {
        int axis;
        _OGLMATRIX expected;
    } cases[] = {
        {0, rows({1, 0, 0, 0, 0, 0.6f, -0.8f, 0, 0, 0.8f, 0.6f, 0, 0, 0, 0, 1})},
        {1, rows({0.6f, 0, 0.8f, 0, 0, 1, 0, 0, -0.8f, 0, 0.6f, 0, 0, 0, 0, 1})},
        {2, rows({0.6f, -0.8f, 0, 0, 0.8f, 0.6f, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1})},
        {3, kA}, // unknown axis: untouched
    };
    for (const Case& c : cases) {
        // Starting from kA proves that the load writes all 16 elements for axes 0-2 and none for
        // axis 3. The arguments 0.8 and 0.6 are the sine and the cosine, in that order.
        _OGLMATRIX m = kA;
        ogluLoadRotateMatXY(&m, c.axis, 0.8f, 0.6f);
        expectNear(m, c.expected);
    }
    _OGLMATRIX deg, rad;
    ogluLoadRotateMatDeg(&deg, 2, 90.0f);
    ogluLoadRotateMatRad(&rad, 2, kOgluPi / 2);
    expectNear(deg, rad);
    EXPECT_NEAR(deg.m[1], -1.0f, 1e-6f);
    EXPECT_FLOAT_EQ(ogluRad2Deg(ogluDeg2Rad(45.0f)), 45.0f);
}

TEST(OglMatrix, VectorHelpers) {
    // A zero length must not lead to a division, and w takes no part: it stays 7 here and 9 below,
    // where (3, 0, 4) has length 5.
    _OGLVECTOR zero = {0, 0, 0, 7};
    ogluNormalizeVec(&zero);
    EXPECT_EQ(zero.x, 0.0f);
    EXPECT_EQ(zero.y, 0.0f);
    EXPECT_EQ(zero.z, 0.0f);
    EXPECT_EQ(zero.w, 7.0f);
    _OGLVECTOR v = {3, 0, 4, 9};
    ogluNormalizeVec(&v);
    EXPECT_FLOAT_EQ(v.x, 0.6f);
    EXPECT_FLOAT_EQ(v.z, 0.8f);
    EXPECT_FLOAT_EQ(v.w, 9.0f);
    _OGLVECTOR x = {1, 0, 0, 0}, y = {0, 1, 0, 0};
    ogluCrossVec(&x, &x, &y); // over an input
    EXPECT_FLOAT_EQ(x.x, 0);
    EXPECT_FLOAT_EQ(x.y, 0);
    EXPECT_FLOAT_EQ(x.z, 1);
    _OGLVECTOR p = {1, 2, 3, 1};
    ogluMultMatVec(&p, &kA, &p);
    EXPECT_FLOAT_EQ(p.x, 1 + 4 + 9 + 4);
    EXPECT_FLOAT_EQ(p.w, 13 + 28 + 45 + 16);
}

TEST(OglMatrix, LookAtFromBehindWithUpDown) {
    _OGLMATRIX m = kA;
    // The view looks along +z, so row 2 is (0, 0, -1) and its translation is -(row 2 . eye) =
    // -300. Nothing of kA, the matrix passed in, remains in the result.
    _OGLVECTOR eye = {0, 0, -300, 0}, target = {0, 0, 0, 0}, up = {0, -1, 0, 0};
    ogluLookAtMat43(&m, &m, &eye, &target, &up);
    expectNear(m, rows({1, 0, 0, 0, 0, -1, 0, 0, 0, 0, -1, -300, 0, 0, 0, 1}));
    // Off-centre: the translation follows the eye.
    eye = {10, 20, -300, 0};
    target = {10, 20, 0, 0};
    ogluLookAtMat43(&m, &m, &eye, &target, &up);
    expectNear(m, rows({1, 0, 0, -10, 0, -1, 0, 20, 0, 0, -1, -300, 0, 0, 0, 1}));
}

TEST(OglMatrix, TranslateAndScaleInBothConventions) {
    _OGLMATRIX t;
    // The plain form puts the offsets in row 3 (m[12] to m[14]), the 43 form in column 3 (m[3],
    // m[7], m[11]).
    ogluLoadTranslateMat(&t, 1, 2, 3);
    EXPECT_EQ(t.m[12], 1.0f);
    EXPECT_EQ(t.m[14], 3.0f);
    EXPECT_EQ(t.m[3], 0.0f);
    ogluLoadTranslateMat43(&t, 1, 2, 3);
    EXPECT_EQ(t.m[7], 2.0f);
    EXPECT_EQ(t.m[13], 0.0f);
    ogluTranslateMat43(&t, &t, 1, 1, 1);
    EXPECT_EQ(t.m[11], 4.0f);
    ogluTranslateMat(&t, &t, 5, 0, 0);
    EXPECT_EQ(t.m[12], 5.0f);

    // The -1 fill shows which elements are not written. ogluScaleMat leaves column 3 alone and
    // scales row 3 element by element (13*2, 14*3, 15*4); ogluScaleMat43 scales rows 0-2 across
    // all four columns and leaves row 3 alone.
    _OGLMATRIX out = rows({-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1});
    ogluScaleMat(&out, &kA, 2, 3, 4);
    expectNear(out, rows({2, 4, 6, -1, 15, 18, 21, -1, 36, 40, 44, -1, 26, 42, 60, -1}));
    out = rows({-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1});
    ogluScaleMat43(&out, &kA, 2, 3, 4);
    expectNear(out, rows({2, 4, 6, 8, 15, 18, 21, 24, 36, 40, 44, 48, -1, -1, -1, -1}));
    _OGLMATRIX s;
    ogluLoadScaleMat(&s, 2, 3, 4);
    expectNear(s, rows({2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 4, 0, 0, 0, 0, 1}));
}

TEST(OglMatrix, RotateMatMultipliesOnTheRight) {
    _OGLMATRIX r, expected, out;
    ogluLoadRotateMatRad(&r, 2, 0.5f);
    ogluMultMatMat(&expected, &kB, &r);
    ogluRotateMatRad(&out, &kB, 2, 0.5f);
    expectNear(out, expected);
    ogluMultMatMat43(&expected, &kB, &r);
    out = kB;
    // The angle goes through degrees and back, hence the wider tolerance below.
    ogluRotateMatDeg43(&out, &out, 2, ogluRad2Deg(0.5f));
    expectNear(out, expected, 1e-4f);
}

TEST(OglMatrix, Inverses) {
    _OGLMATRIX inv, id, product;
    ogluLoadIdentityMat(&id);
    ASSERT_TRUE(ogluInverseMat(&inv, &kB));
    ogluMultMatMat(&product, &kB, &inv);
    expectNear(product, id, 1e-5f);
    // Needs a row swap: the first pivot is 0.
    const _OGLMATRIX swap = rows({0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});
    ASSERT_TRUE(ogluInverseMat(&inv, &swap));
    expectNear(inv, swap);
    // Singular (a zero column): out untouched.
    const _OGLMATRIX singular = rows({1, 0, 3, 4, 5, 0, 7, 8, 9, 0, 11, 12, 13, 0, 15, 16});
    // Preloaded with kB so that a failed inversion can be seen to leave the output as it was.
    inv = kB;
    EXPECT_FALSE(ogluInverseMat(&inv, &singular));
    expectNear(inv, kB);

    _OGLMATRIX affine;
    ogluLoadRotateMatDeg(&affine, 2, 30.0f);
    ogluScaleMat43(&affine, &affine, 2, 3, 4);
    ogluTranslateMat43(&affine, &affine, 5, -6, 7);
    ASSERT_TRUE(ogluInverseMat43(&inv, &affine));
    ogluMultMatMat43(&product, &affine, &inv);
    expectNear(product, id, 1e-5f);
    _OGLMATRIX flat = affine;
    // Only the 3 x 3 part of row 2 is cleared; the translation in m[11] stays and does not make
    // the matrix invertible.
    flat.m[10] = flat.m[8] = flat.m[9] = 0; // row 2 zero: singular
    EXPECT_FALSE(ogluInverseMat43(&inv, &flat));
}

TEST(OglMatrix, ProjectAndUnProjectAreInverse) {
    _OGLMATRIX model, proj;
    ogluLoadTranslateMat43(&model, 10, -20, 0);
    ogluLoadScaleMat(&proj, 0.01f, 0.02f, 0.5f);
    const int viewport[4] = {0, 0, 200, 100};
    float wx, wy, wz;
    // The model matrix moves (30, 20, 1) to (40, 0, 1) and the projection scales that to (0.4, 0,
    // 0.5) with w = 1. Mapping -1..1 to the viewport gives x = 140, y = 50, and to depth 0..1
    // gives z = 0.75.
    ASSERT_TRUE(ogluProject(30, 20, 1, &model, &proj, viewport, &wx, &wy, &wz));
    EXPECT_FLOAT_EQ(wx, (0.4f + 1) * 100);
    EXPECT_FLOAT_EQ(wy, 50.0f);
    EXPECT_FLOAT_EQ(wz, 0.75f);
    float x, y, z;
    ASSERT_TRUE(ogluUnProject(wx, wy, wz, &model, &proj, viewport, &x, &y, &z));
    EXPECT_NEAR(x, 30, 1e-3f);
    EXPECT_NEAR(y, 20, 1e-3f);
    EXPECT_NEAR(z, 1, 1e-3f);
    // An all-zero projection makes the clip w 0, which cannot be divided by, so the call has to
    // report failure.
    _OGLMATRIX zero{};
    EXPECT_FALSE(ogluProject(1, 1, 1, &model, &zero, viewport, &wx, &wy, &wz));
}

} // namespace
