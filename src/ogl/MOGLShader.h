#pragma once
// The runtime's GLSL ES programs: the shader-source tables, the lazily linked "Sprite2" program
// cache and its draw call.

#include "ogl/OglMatrix.h"

#include <GLES2/gl2.h>

#include <cstdint>

struct MOGLTexture;

// One vertex of a mesh strip: position, texture coordinates in texels, two floats no program
// reads, colour in 0-255.
struct _OGLVERTEX {
    float x, y, z;
    float u, v;
    float reserved0, reserved1;
    float r, g, b, a;
};

struct _OGLVERTEX_NOCOLOR {
    float x, y, z;
    float u, v;
    float reserved0, reserved1;
};

namespace myshader {

typedef int VS_id;
typedef int FS_id;

constexpr int kVSCount = 7;
constexpr int kFSCount = 547;
constexpr int kSprite2Count = 543;
// Fragment shaders 7-546 are generated: program p = FS id - 7.
constexpr int kGeneratedFSBase = 7;
constexpr int kGeneratedFSCount = 540;

struct ShaderImage {
    int32_t kind;
    const char* image;
};

// Kinds and stored sources filled once at start-up; a generated fragment source appears in its
// entry on its first get_FS_image.
extern ShaderImage gVSImageTable[kVSCount];
extern ShaderImage gFSImageTable[kFSCount];

const char* get_VS_image(VS_id id);
const char* get_FS_image(FS_id id);

// Family id of a shader pair, or -1 when the pair is not of the family.
int SHD_NOP_ID(VS_id vs, FS_id fs);
int SHD_HATCH_ID(VS_id vs, FS_id fs);
int SHD_PRIMITIVE_ID(VS_id vs, FS_id fs);
int SHD_UNIVTRANS_ID(VS_id vs, FS_id fs);
int SHD_SPRITE2_ID(VS_id vs, FS_id fs);
// The shader pair of a family id; false (both -1) for an id outside the family.
bool extract_Shd_Nop_id(int id, VS_id& vs, FS_id& fs);
bool extract_Shd_Hatch_id(int id, VS_id& vs, FS_id& fs);
bool extract_Shd_Primitive_id(int id, VS_id& vs, FS_id& fs);
bool extract_Shd_UnivTrans_id(int id, VS_id& vs, FS_id& fs);
bool extract_Shd_Sprite2_id(int id, VS_id& vs, FS_id& fs);

} // namespace myshader

// Plain GL helpers.
GLuint esLoadShader(GLenum type, const char* source);
GLuint esCreateProgram(void* unused0, void* unused1, GLuint vs, GLuint fs);
GLuint esLoadProgram(void* unused0, void* unused1, const char* vsSource, const char* fsSource);
void esDeleteShader(GLuint shader);
void esDeleteProgram(GLuint program);
void esDeleteProgramAndShader(GLuint program);

class MOGLShader {
public:
    static GLuint fNowShaderProgram;
    static unsigned fNowShaderBlendMode;

    static void Init();
    static void ForgetState();
    // Compiles the preloaded shader objects; programs are linked on first use.
    static void LoadProgram();
    // Deletes every program and shader object.
    static void UnloadProgram();

    // Shader objects, compiled on demand and shared between programs; 0 when compiling failed.
    static GLuint VertexShader(myshader::VS_id id);
    static GLuint FragmentShader(myshader::FS_id id);
    static GLuint CachedVertexShader(myshader::VS_id id);
    static GLuint CachedFragmentShader(myshader::FS_id id);

    static GLint myGlGetUniformLocation(GLuint program, const char* name);
    static GLint myGlGetAttribLocation(GLuint program, const char* name);

    // Drains GL's error flags, logging each under the caller's file, line and function.
    static bool CheckGLErrorCore(const char* file, int line, const char* function, const char* call);

    // Vertex attribute arrays the draws enabled, disabled again when the host gets GL back.
    static void DisableAttribArrays();
    static void EnableAttribArray(GLint location, bool enable);
};

class MOGLShader3DSprite2 {
public:
    struct Program {
        GLuint program = 0;
        GLint a_pos = -1, a_texCoord = -1, a_color = -1;
        GLint u_scrSize = -1, u_mvpMat = -1, u_texSize = -1, u_texSizeAlpha = -1, u_texUnitId = -1,
              u_texUnitIdAlpha = -1, u_testAlpha = -1, u_filterColor = -1;
        const char* vsImage = nullptr;
        const char* fsImage = nullptr;
    };

    static Program* fShader; // kSprite2Count entries once a program was loaded
    static int fProgramNo;
    static int fBlendMode;

    static void Init();
    static void LoadProgram();
    static void UnloadProgram();
    static void LoadProgramOne(int id);

    static void Draw(GLenum mode, MOGLTexture* tex, int programNo, int blendNo, const void* vertices,
                     int stride, const uint16_t* indices, int count, const _OGLMATRIX* mvp,
                     uint32_t filterColour, bool sameState);

    // One row of the blend table; numbers above 9 apply nothing.
    static void ApplyBlend(int number);
};
