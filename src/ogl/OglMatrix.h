#pragma once
// 4 x 4 matrix and vector arithmetic of the GL side. m[r * 4 + c] in both conventions: the
// "43" operations treat rows 0-2 as an affine transform with its translation in m[3], m[7],
// m[11]; the plain translation operations use m[12], m[13], m[14] as GL's column-major layout does.

struct _OGLMATRIX {
    float m[16];
};

struct _OGLVECTOR {
    float x, y, z, w;
};

enum _OGLROTAXIS { OGL_ROTAXIS_X = 0, OGL_ROTAXIS_Y = 1, OGL_ROTAXIS_Z = 2 };

constexpr float kOgluPi = 3.1415927f;

float ogluDeg2Rad(float x);
float ogluRad2Deg(float x);

void ogluLoadIdentityMat(_OGLMATRIX* m);
void ogluLoadTranslateMat(_OGLMATRIX* m, float x, float y, float z);
void ogluLoadTranslateMat43(_OGLMATRIX* m, float x, float y, float z);
void ogluLoadScaleMat(_OGLMATRIX* m, float x, float y, float z);
void ogluLoadRotateMatXY(_OGLMATRIX* m, int axis, float s, float c);
void ogluLoadRotateMatRad(_OGLMATRIX* m, int axis, float radians);
void ogluLoadRotateMatDeg(_OGLMATRIX* m, int axis, float degrees);

void ogluNormalizeVec(_OGLVECTOR* v);
void ogluCrossVec(_OGLVECTOR* out, const _OGLVECTOR* a, const _OGLVECTOR* b);
void ogluMultMatVec(_OGLVECTOR* out, const _OGLMATRIX* m, const _OGLVECTOR* v);
void ogluMultMatMat(_OGLMATRIX* out, const _OGLMATRIX* a, const _OGLMATRIX* b);
void ogluMultMatMat43(_OGLMATRIX* out, const _OGLMATRIX* a, const _OGLMATRIX* b);
bool ogluInverseMat(_OGLMATRIX* out, const _OGLMATRIX* m);
bool ogluInverseMat43(_OGLMATRIX* out, const _OGLMATRIX* m);

void ogluTranslateMat(_OGLMATRIX* out, const _OGLMATRIX* m, float x, float y, float z);
void ogluTranslateMat43(_OGLMATRIX* out, const _OGLMATRIX* m, float x, float y, float z);
void ogluScaleMat(_OGLMATRIX* out, const _OGLMATRIX* m, float x, float y, float z);
void ogluScaleMat43(_OGLMATRIX* out, const _OGLMATRIX* m, float x, float y, float z);
void ogluRotateMatRad(_OGLMATRIX* out, const _OGLMATRIX* m, int axis, float radians);
void ogluRotateMatDeg(_OGLMATRIX* out, const _OGLMATRIX* m, int axis, float degrees);
void ogluRotateMatRad43(_OGLMATRIX* out, const _OGLMATRIX* m, int axis, float radians);
void ogluRotateMatDeg43(_OGLMATRIX* out, const _OGLMATRIX* m, int axis, float degrees);

// Builds a view matrix (rows 0-2 affine, row 3 = 0, 0, 0, 1); m is not read.
void ogluLookAtMat43(_OGLMATRIX* out, const _OGLMATRIX* m, const _OGLVECTOR* eye, const _OGLVECTOR* target,
                     const _OGLVECTOR* up);

bool ogluProject(float x, float y, float z, const _OGLMATRIX* model, const _OGLMATRIX* proj,
                 const int viewport[4], float* wx, float* wy, float* wz);
bool ogluUnProject(float wx, float wy, float wz, const _OGLMATRIX* model, const _OGLMATRIX* proj,
                   const int viewport[4], float* x, float* y, float* z);
