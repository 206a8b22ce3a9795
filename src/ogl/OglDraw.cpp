// Shader programs, the program choice and the draw call.

#include "ogl/MOGLBase.h"
#include "ogl/MOGLShader.h"
#include "ogl/MOGLTexture.h"
#include "ogl/MotionDebug.h"

#include <cstdio>
#include <cstring>
#include <new>

using namespace myshader;

namespace {

// Compiled shader objects by id, filled on first request and shared by the programs that link
// them. Zero means not compiled yet or failed, so a failed id is compiled again when next asked
// for.
GLuint gVSCache[kVSCount];
GLuint gFSCache[kFSCount];
uint32_t gEnabledAttribs; // bit per attribute location the draws enabled

// Ids that MOGLShader::LoadProgram compiles up front; the others wait until LoadProgramOne first
// needs them.
const VS_id kPreloadVS[] = {0, 6};
const FS_id kPreloadFS[] = {0, 3, 4, 5, 7};

void readAndDiscardLog(GLuint object, bool program) {
    GLint length = 0;
    if (program)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // GL counts the terminating null in this length, so 1 stands for an empty log.
    if (length <= 1)
        return;
    char* log = static_cast<char*>(motion::allocateBytes(size_t(length)));
    if (program)
        glGetProgramInfoLog(object, length, nullptr, log);
    else
        glGetShaderInfoLog(object, length, nullptr, log);
    MotionFree(log);
}

// Known codes come back as string literals, others are formatted into buffer, so the result must
// not outlive it. For example 0x0506 gives "code:0x0506", which takes 12 bytes with its
// terminator.
const char* glErrorName(GLenum error, char* buffer, size_t size) {
    switch (error) {
    case GL_INVALID_ENUM:
        return "GL_INVALID_ENUM";
    case GL_INVALID_VALUE:
        return "GL_INVALID_VALUE";
    case GL_INVALID_OPERATION:
        return "GL_INVALID_OPERATION";
    case GL_OUT_OF_MEMORY:
        return "GL_OUT_OF_MEMORY";
    default:
        std::snprintf(buffer, size, "code:0x%04x", unsigned(error));
        return buffer;
    }
}

GLint filterEnum(int index) {
    static const GLint kFilters[6] = {GL_NEAREST,
                                      GL_LINEAR,
                                      GL_NEAREST_MIPMAP_NEAREST,
                                      GL_LINEAR_MIPMAP_NEAREST,
                                      GL_NEAREST_MIPMAP_LINEAR,
                                      GL_LINEAR_MIPMAP_LINEAR};
    // An index outside 0 to 5 falls back to GL_NEAREST, which samples the base level alone.
    // Entries 2 to 5 read mipmaps, and a texture lacking its full chain is incomplete under them.
    return index >= 0 && index < 6 ? kFilters[index] : GL_NEAREST;
}

GLint wrapEnum(int index) {
    static const GLint kWraps[3] = {GL_CLAMP_TO_EDGE, GL_REPEAT, GL_MIRRORED_REPEAT};
    return index >= 0 && index < 3 ? kWraps[index] : GL_CLAMP_TO_EDGE;
}

// Two triangles sharing the diagonal from vertex 0 to vertex 2, so the four vertices must run
// around the quad, not in strip order.
const uint16_t kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

} // namespace

// GL helpers ---------------------------------------------------------------------------------

GLuint esLoadShader(GLenum type, const char* source) {
    if (!source)
        return 0;
    GLuint shader = glCreateShader(type);
    if (!shader)
        return 0;
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    // Starts at 0 so that a query that writes nothing counts as a failed compile.
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        readAndDiscardLog(shader, false);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// The shaders still belong to the caller whether or not the link succeeds; on failure only the
// program is deleted.
GLuint esCreateProgram(void*, void*, GLuint vs, GLuint fs) {
    GLuint program = glCreateProgram();
    if (!program)
        return 0;
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        readAndDiscardLog(program, true);
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

GLuint esLoadProgram(void* a, void* b, const char* vsSource, const char* fsSource) {
    GLuint vs = esLoadShader(GL_VERTEX_SHADER, vsSource);
    GLuint fs = esLoadShader(GL_FRAGMENT_SHADER, fsSource);
    // Both stages are compiled even if the first one fails, but linking needs two valid objects.
    GLuint program = vs && fs ? esCreateProgram(a, b, vs, fs) : 0;
    // Deleting an attached shader only marks it in GL. It lives on until the program holding it is
    // deleted, so deleting the returned program frees both shaders as well.
    esDeleteShader(vs);
    esDeleteShader(fs);
    return program;
}

void esDeleteShader(GLuint shader) {
    if (shader)
        glDeleteShader(shader);
}

void esDeleteProgram(GLuint program) {
    if (program)
        glDeleteProgram(program);
}

// Also deletes the attached shaders, so it must not be given a program from LoadProgramOne: those
// shaders are shared through the caches, which would keep the dead names.
void esDeleteProgramAndShader(GLuint program) {
    GLuint shaders[2] = {0, 0};
    GLsizei count = 0;
    // The names have to be read first, because a deleted program can no longer be asked for them.
    glGetAttachedShaders(program, 2, &count, shaders);
    esDeleteProgram(program);
    for (GLsizei i = 0; i < count && i < 2; ++i)
        esDeleteShader(shaders[i]);
}

// MOGLShader ---------------------------------------------------------------------------------

GLuint MOGLShader::fNowShaderProgram = 0;
unsigned MOGLShader::fNowShaderBlendMode = 0;

void MOGLShader::Init() {
    fNowShaderProgram = 0;
    fNowShaderBlendMode = 0;
    MOGLShader3DSprite2::Init();
}

// With the program at 0 the next draw binds its program again and drops its sameState shortcut, so
// the texture, its uniforms and a given blend number are sent anew. Unlike Init, this leaves the
// sprite class's own program and blend numbers alone.
void MOGLShader::ForgetState() {
    fNowShaderProgram = 0;
    fNowShaderBlendMode = 0;
}

// Looks up without compiling, so 0 may also mean that nobody has requested this shader yet.
GLuint MOGLShader::CachedVertexShader(VS_id id) {
    return id >= 0 && id < kVSCount ? gVSCache[id] : 0;
}
GLuint MOGLShader::CachedFragmentShader(FS_id id) {
    return id >= 0 && id < kFSCount ? gFSCache[id] : 0;
}

GLuint MOGLShader::VertexShader(VS_id id) {
    if (id < 0 || id >= kVSCount)
        return 0;
    if (!gVSCache[id])
        gVSCache[id] = esLoadShader(GL_VERTEX_SHADER, get_VS_image(id));
    return gVSCache[id];
}

GLuint MOGLShader::FragmentShader(FS_id id) {
    if (id < 0 || id >= kFSCount)
        return 0;
    if (!gFSCache[id])
        gFSCache[id] = esLoadShader(GL_FRAGMENT_SHADER, get_FS_image(id));
    return gFSCache[id];
}

void MOGLShader::LoadProgram() {
    for (size_t i = 0; i < sizeof kPreloadVS / sizeof kPreloadVS[0]; ++i) {
        const VS_id id = kPreloadVS[i];
        // A failure is only logged. The cache entry stays 0, and LoadProgramOne tries the compile
        // again when a program needs it.
        if (!VertexShader(id))
            MOTION_WARN_IN("OGLShader_PreloadShader", "failed: VS: i=%d: id=%d: image=[\n%s\n]\n", int(i), id,
                           get_VS_image(id));
    }
    for (size_t i = 0; i < sizeof kPreloadFS / sizeof kPreloadFS[0]; ++i) {
        const FS_id id = kPreloadFS[i];
        if (!FragmentShader(id))
            MOTION_WARN_IN("OGLShader_PreloadShader", "failed: FS: i=%d: id=%d: image=[\n%s\n]\n", int(i), id,
                           get_FS_image(id));
    }
    MOGLShader3DSprite2::LoadProgram();
}

void MOGLShader::UnloadProgram() {
    // Programs go before the shaders attached to them. Unless a program is still current, the
    // shader deletes below then take effect at once.
    MOGLShader3DSprite2::UnloadProgram();
    for (GLuint& s : gVSCache) {
        esDeleteShader(s);
        // Cleared so that a later request compiles afresh instead of returning a deleted name.
        s = 0;
    }
    for (GLuint& s : gFSCache) {
        esDeleteShader(s);
        s = 0;
    }
}

GLint MOGLShader::myGlGetUniformLocation(GLuint program, const char* name) {
    return glGetUniformLocation(program, name);
}

GLint MOGLShader::myGlGetAttribLocation(GLuint program, const char* name) {
    return glGetAttribLocation(program, name);
}

bool MOGLShader::CheckGLErrorCore(const char* file, int line, const char* function, const char* call) {
    // glGetError hands out one recorded error per call and several may be waiting, so the loop
    // drains them and reports them all against the same call.
    bool any = false;
    // Bounded: a driver without a context may keep answering with an error.
    for (int i = 0; i < 64; ++i) {
        const GLenum error = glGetError();
        if (error == GL_NO_ERROR)
            break;
        any = true;
        char buffer[32];
        printw(0, file, line, function, "after %s() Error [%s]\n", call,
               glErrorName(error, buffer, sizeof buffer));
    }
    return any;
}

void MOGLShader::EnableAttribArray(GLint location, bool enable) {
    // A negative location is GL's answer for an attribute the linked program does not use.
    // Locations from 32 up have no bit in the mask.
    if (location < 0 || location >= 32)
        return;
    if (enable) {
        glEnableVertexAttribArray(GLuint(location));
        gEnabledAttribs |= 1u << location;
    } else {
        glDisableVertexAttribArray(GLuint(location));
        gEnabledAttribs &= ~(1u << location);
    }
}

void MOGLShader::DisableAttribArrays() {
    // Touches just the arrays recorded as on: a mask of 0x5 disables locations 0 and 2.
    for (GLuint i = 0; i < 32; ++i)
        if (gEnabledAttribs & (1u << i))
            glDisableVertexAttribArray(i);
    gEnabledAttribs = 0;
}

// MOGLShader3DSprite2 ------------------------------------------------------------------------

MOGLShader3DSprite2::Program* MOGLShader3DSprite2::fShader = nullptr;
// -1 means nothing chosen yet. Draw then picks number 0 if its caller passes a negative number.
int MOGLShader3DSprite2::fProgramNo = -1;
int MOGLShader3DSprite2::fBlendMode = -1;

void MOGLShader3DSprite2::Init() {
    fProgramNo = -1;
    fBlendMode = -1;
}

// Nothing to do up front: LoadProgramOne links each program when a draw first asks for it.
void MOGLShader3DSprite2::LoadProgram() {}

void MOGLShader3DSprite2::UnloadProgram() {
    if (!fShader)
        return;
    for (int i = 0; i < kSprite2Count; ++i)
        esDeleteProgram(fShader[i].program);
    // The entries were built with placement new in raw memory, so their destructors have to be
    // called by hand before the block is freed.
    for (int i = 0; i < kSprite2Count; ++i)
        fShader[i].~Program();
    MotionFree(fShader);
    // Null makes LoadProgramOne build a new table if drawing resumes after an unload.
    fShader = nullptr;
}

// Links one program and records where its attributes and uniforms are. The table is created on the
// first call. An entry that is already linked returns early, while a failed one keeps program at
// 0, which sends the next Draw back here.
void MOGLShader3DSprite2::LoadProgramOne(int id) {
    if (!fShader) {
        fShader = static_cast<Program*>(motion::allocateBytes(sizeof(Program) * kSprite2Count));
        for (int i = 0; i < kSprite2Count; ++i)
            new (&fShader[i]) Program();
    }
    VS_id vs;
    FS_id fs;
    if (!extract_Shd_Sprite2_id(id, vs, fs)) {
        MOTION_WARN("failed: extract_Shd_Sprite2_id(%d)\n", id);
        return;
    }
    Program& p = fShader[id];
    if (p.program)
        return;
    p.vsImage = get_VS_image(vs);
    p.fsImage = get_FS_image(fs);
    GLuint vsObject = MOGLShader::VertexShader(vs);
    if (!vsObject)
        MOTION_WARN_IN("OGLShader_Id2VS", "failed: VS: id=%d: image=[\n%s\n]\n", vs,
                       p.vsImage ? p.vsImage : "");
    GLuint fsObject = MOGLShader::FragmentShader(fs);
    if (!fsObject)
        MOTION_WARN_IN("OGLShader_Id2FS", "failed: FS: id=%d: image=[\n%s\n]\n", fs,
                       p.fsImage ? p.fsImage : "");
    p.program = vsObject && fsObject ? esCreateProgram(nullptr, nullptr, vsObject, fsObject) : 0;
    if (!p.program) {
        MOTION_WARN("failed: esCreateProgram(%d) <= 0\n", id);
        return;
    }
    // Names the linked program does not use yield -1. glUniform calls ignore that value but
    // glVertexAttribPointer does not, which is why Draw tests the attribute locations first.
    p.a_pos = MOGLShader::myGlGetAttribLocation(p.program, "a_pos");
    p.a_texCoord = MOGLShader::myGlGetAttribLocation(p.program, "a_texCoord");
    p.a_color = MOGLShader::myGlGetAttribLocation(p.program, "a_color");
    p.u_scrSize = MOGLShader::myGlGetUniformLocation(p.program, "u_scrSize");
    p.u_mvpMat = MOGLShader::myGlGetUniformLocation(p.program, "u_mvpMat");
    p.u_texSize = MOGLShader::myGlGetUniformLocation(p.program, "u_texSize");
    p.u_texSizeAlpha = MOGLShader::myGlGetUniformLocation(p.program, "u_texSizeAlpha");
    p.u_texUnitId = MOGLShader::myGlGetUniformLocation(p.program, "u_texUnitId");
    p.u_texUnitIdAlpha = MOGLShader::myGlGetUniformLocation(p.program, "u_texUnitIdAlpha");
    p.u_testAlpha = MOGLShader::myGlGetUniformLocation(p.program, "u_testAlpha");
    p.u_filterColor = MOGLShader::myGlGetUniformLocation(p.program, "u_filterColor");
}

void MOGLShader3DSprite2::ApplyBlend(int number) {
    struct Row {
        GLenum colourEquation, alphaEquation, srcColour, dstColour, srcAlpha, dstAlpha;
    };
    // Indexed by blend number. Apart from row 0 and the placeholder row 7, the alpha factors are
    // zero and one, which keeps the alpha already in the target. Row 0 accumulates it: source 0.5
    // over target 0.5 gives 0.5 + 0.5 * 0.5 = 0.75. Rows 2 and 5 are equal here, but getPnoBno
    // pairs them with different programs.
    static const Row kRows[10] = {
        {GL_FUNC_ADD, GL_FUNC_ADD, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA},
        {GL_FUNC_ADD, GL_FUNC_ADD, GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE},
        {GL_FUNC_REVERSE_SUBTRACT, GL_FUNC_ADD, GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE},
        {GL_FUNC_ADD, GL_FUNC_ADD, GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE},
        {GL_FUNC_ADD, GL_FUNC_ADD, GL_ONE_MINUS_DST_COLOR, GL_ONE, GL_ZERO, GL_ONE},
        {GL_FUNC_REVERSE_SUBTRACT, GL_FUNC_ADD, GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE},
        {GL_FUNC_ADD, GL_FUNC_ADD, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE},
        {0, 0, 0, 0, 0, 0},
        {GL_FUNC_ADD, GL_FUNC_ADD, GL_ONE, GL_ONE_MINUS_SRC_COLOR, GL_ZERO, GL_ONE},
        {GL_FUNC_ADD, GL_FUNC_ADD, GL_ZERO, GL_ONE_MINUS_SRC_COLOR, GL_ZERO, GL_ONE},
    };
    if (number < 0 || number > 9)
        return;
    if (number == 7) {
        glDisable(GL_BLEND);
        return;
    }
    const Row& r = kRows[number];
    // Needed on each call, because number 7 may have switched blending off earlier.
    glEnable(GL_BLEND);
    glBlendEquationSeparate(r.colourEquation, r.alphaEquation);
    glBlendFuncSeparate(r.srcColour, r.dstColour, r.srcAlpha, r.dstAlpha);
}

void MOGLShader3DSprite2::Draw(GLenum mode, MOGLTexture* tex, int programNo, int blendNo,
                               const void* vertices, int stride, const uint16_t* indices, int count,
                               const _OGLMATRIX* mvp, uint32_t filterColour, bool sameState) {
    MOGLBase* base = gMotionRenderer_OGLBase;
    // A texture GL does not hold would draw as a black quad: skip it.
    if (!base || !tex || !vertices || !indices || count <= 0)
        return;
    // A texture flagged uploadFailed is not uploaded again on every draw.
    if (tex->dirty && !tex->uploadFailed)
        tex->AttachTexture();
    if (!tex->name)
        return;

    // A negative number keeps the program of the previous draw, or takes 0 if there was none. That
    // first 0 is not loaded here but by the check further down.
    if (programNo < 0) {
        if (fProgramNo < 0) {
            fProgramNo = 0;
            sameState = false;
        }
    } else if (programNo != fProgramNo) {
        fProgramNo = programNo;
        LoadProgramOne(programNo);
        sameState = false;
    }
    if (fProgramNo < 0 || fProgramNo >= kSprite2Count)
        return;
    if (!fShader || !fShader[fProgramNo].program)
        LoadProgramOne(fProgramNo); // a failed link is tried again on the next use
    if (!fShader || !fShader[fProgramNo].program)
        return;
    const Program& p = fShader[fProgramNo];
    // Compares GL names rather than program numbers, so after ForgetState the program is bound
    // again even if the number did not change. A new program also cancels sameState, since uniform
    // values belong to the program they were set on.
    if (p.program != MOGLShader::fNowShaderProgram) {
        MOGLShader::fNowShaderProgram = p.program;
        glUseProgram(p.program);
        sameState = false;
    }

    // The stride tells the two vertex layouts apart: 44 bytes hold four colour floats at offset
    // 28, and a 28-byte vertex ends just before them. Without colours the array is disabled and
    // the shader reads the attribute's constant current value.
    const bool withColour = stride >= 44;
    if (!sameState) {
        MOGLShader::EnableAttribArray(p.a_pos, true);
        MOGLShader::EnableAttribArray(p.a_texCoord, true);
        if (p.a_color >= 0)
            MOGLShader::EnableAttribArray(p.a_color, withColour);
    }
    // These are addresses in client memory, so no array buffer may be bound, or GL would take them
    // as offsets. The vertices must stay valid until glDrawElements returns.
    const char* bytes = static_cast<const char*>(vertices);
    if (p.a_pos >= 0)
        glVertexAttribPointer(GLuint(p.a_pos), 3, GL_FLOAT, GL_FALSE, stride, bytes);
    if (p.a_texCoord >= 0)
        glVertexAttribPointer(GLuint(p.a_texCoord), 2, GL_FLOAT, GL_FALSE, stride, bytes + 12);
    if (p.a_color >= 0 && withColour)
        glVertexAttribPointer(GLuint(p.a_color), 4, GL_FLOAT, GL_FALSE, stride, bytes + 28);

    const int maskState = base->MaskState();
    // Only these two states bind a mask: 3 takes texture B unfiltered, 5 takes texture A with
    // linear filtering. Unit 1 is used so that the sprite's own binding on unit 0 survives.
    if (maskState == 3 || maskState == 5) {
        MOGLTexture* mask = maskState == 3 ? base->MaskTextureB() : base->MaskTextureA();
        if (mask && mask->name) {
            glActiveTexture(GL_TEXTURE1);
            glBindTexture(GL_TEXTURE_2D, mask->name);
            glUniform1i(p.u_texUnitIdAlpha, 1);
            glUniform2f(p.u_texSizeAlpha, float(mask->width), float(mask->height));
            const GLint filter = maskState == 3 ? GL_NEAREST : GL_LINEAR;
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        }
    }

    // Needed even when sameState holds: the mask block may have left unit 1 active, and the
    // glTexParameteri calls below act on the active unit.
    glActiveTexture(GL_TEXTURE0);
    if (!sameState) {
        glBindTexture(GL_TEXTURE_2D, tex->name);
        glUniform2f(p.u_texSize, float(tex->width), float(tex->height));
        glUniform1i(p.u_texUnitId, 0);
        // States 2 to 4 use the saved frame size in place of the current one. The casts below drop
        // any fraction, so 639.5 is sent as 639.
        const bool offScreen = maskState >= 2 && maskState <= 4;
        const float w = offScreen ? base->SavedFrameWidth() : base->FrameWidth();
        const float h = offScreen ? base->SavedFrameHeight() : base->FrameHeight();
        glUniform2f(p.u_scrSize, float(unsigned(w)), float(unsigned(h)));
    }

    // A negative number leaves GL's blend state alone unless none was ever set. Repeating the last
    // number reapplies it only when sameState does not hold.
    if (blendNo < 0) {
        if (fBlendMode < 0) {
            fBlendMode = 0;
            ApplyBlend(0);
        }
    } else if (blendNo != fBlendMode) {
        fBlendMode = blendNo;
        ApplyBlend(blendNo);
    } else if (!sameState) {
        ApplyBlend(blendNo);
    }

    // The top byte goes to the first component: 0xff800000 is sent as 1.0, 0.502, 0, 0.
    if (p.u_filterColor >= 0)
        glUniform4f(p.u_filterColor, float((filterColour >> 24) & 0xff) / 255.0f,
                    float((filterColour >> 16) & 0xff) / 255.0f, float((filterColour >> 8) & 0xff) / 255.0f,
                    float(filterColour & 0xff) / 255.0f);
    if (p.u_testAlpha >= 0)
        glUniform1f(p.u_testAlpha, float(base->AlphaRef()) / 255.0f);
    // GL reads the array column by column here, so a translation has to sit in elements 12 to 14.
    if (p.u_mvpMat >= 0 && mvp)
        glUniformMatrix4fv(p.u_mvpMat, 1, GL_FALSE, mvp->m);

    // Filter and wrap are stored in the texture object, so these calls must follow the bind. They
    // run even under sameState, which lets a changed setting take effect.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filterEnum(tex->minFilter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filterEnum(tex->magFilter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapEnum(tex->wrapS));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapEnum(tex->wrapT));

    // The indices are read from client memory too, so no element array buffer may be bound.
    glDrawElements(mode, count, GL_UNSIGNED_SHORT, indices);
}

// MOGLBase: program choice and draw wrappers --------------------------------------------------

void MOGLBase::getPnoBno(MOGLTexture* tex, unsigned flags, unsigned blend, m_color_filter_t filter,
                         int& programNo, int& blendNo) const {
    // T, A, M and E are digits of the program number put together below. A separates alpha-only
    // textures (1) and opaque ones (2) from the rest (0).
    const int T = tex && tex->alphaInRightHalf ? 1 : 0;
    int A = tex && tex->internalFormat == GL_ALPHA ? 1 : tex && tex->opaque ? 2 : 0;
    // Flag 4 wins over bit 0x10 of blend; with neither set M is 1.
    const int M = (flags & 4) ? 0 : (blend & 0x10) ? 2 : 1;
    int E = 0;
    switch (blend & 0xf) {
    case 1:
        blendNo = 1;
        break;
    case 2:
        blendNo = 2;
        break;
    case 3:
        blendNo = 3, E = 2;
        break;
    case 4:
        blendNo = 4, E = 2;
        break;
    case 5:
        blendNo = 5, E = 1;
        break;
    default:
        // Flag 2 counts only when the low bits of blend name none of the modes 1 to 5. It picks
        // blend 7, which turns blending off, and opaque textures then use the A = 0 programs.
        if (flags & 2) {
            blendNo = 7;
            if (A == 2)
                A = 0;
        } else {
            blendNo = 0;
        }
        break;
    }
    // With filter in 0 to 4 each combination gets its own number from 0 to 539, below the fixed
    // 540 to 542. An opaque texture with flags, blend and filter all 0 has A = 2 and M = 1, giving
    // (2 * 3 + 1) * 2 * 5 * 3 = 210. Blend 3 adds E = 2 and gives 212.
    auto formula = [&](int K) { return ((((T * 3 + A) * 3 + M) * 2 + K) * 5 + filter) * 3 + E; };
    // In alpha mode, states 2 to 4 replace both the program and the blend chosen above. State 5
    // keeps the blend and sets K, matching the mask texture Draw binds in that state.
    if (fMaskMode == M_MASK_MODE_ALPHA) {
        switch (fMaskState) {
        case 2:
            programNo = 541, blendNo = 8;
            break;
        case 3:
            programNo = 542, blendNo = 8;
            break;
        case 4:
            programNo = 541, blendNo = 9;
            break;
        default:
            programNo = formula(fMaskState == 5 ? 1 : 0);
            break;
        }
    } else if (fMaskState != 0 && fMaskState != 7) {
        // Outside alpha mode these mask states share one program, while the blend number from the
        // switch still stands.
        programNo = 540;
    } else {
        programNo = formula(0);
    }
}

// The stride of 44 makes Draw read a colour per vertex. The count is in indices, three per
// triangle.
void MOGLBase::Shader3DSprite2_DrawXfv(MOGLTexture* tex, int programNo, int blendNo,
                                       const _OGLVERTEX* vertices, const uint16_t* indices, int count,
                                       const _OGLMATRIX* mvp, uint32_t filterColour, bool sameState) {
    MOGLShader3DSprite2::Draw(GL_TRIANGLES, tex, programNo, blendNo, vertices, 44, indices, count, mvp,
                              filterColour, sameState);
}

void MOGLBase::Shader3DSprite2_Draw4fv(MOGLTexture* tex, int programNo, int blendNo,
                                       const _OGLVERTEX* vertices, const _OGLMATRIX* mvp,
                                       uint32_t filterColour, bool sameState) {
    MOGLShader3DSprite2::Draw(GL_TRIANGLES, tex, programNo, blendNo, vertices, 44, kQuadIndices, 6, mvp,
                              filterColour, sameState);
}

// In a strip each index after the second adds a triangle, so count indices make count - 2
// triangles.
void MOGLBase::Shader3DSprite2_DrawMeshXfv(MOGLTexture* tex, int programNo, int blendNo,
                                           const _OGLVERTEX* vertices, const uint16_t* indices, int count,
                                           const _OGLMATRIX* mvp, uint32_t filterColour, bool sameState) {
    MOGLShader3DSprite2::Draw(GL_TRIANGLE_STRIP, tex, programNo, blendNo, vertices, 44, indices, count, mvp,
                              filterColour, sameState);
}

// The stride of 28 makes Draw turn the colour array off. It does so only when sameState is false
// or the program changes, so the first draw after one with colours must not claim the same state.
void MOGLBase::Shader3DSprite2NoColor_DrawXfv(MOGLTexture* tex, int programNo, int blendNo,
                                              const _OGLVERTEX_NOCOLOR* vertices, const uint16_t* indices,
                                              int count, const _OGLMATRIX* mvp, uint32_t filterColour,
                                              bool sameState) {
    MOGLShader3DSprite2::Draw(GL_TRIANGLES, tex, programNo, blendNo, vertices, 28, indices, count, mvp,
                              filterColour, sameState);
}

void MOGLBase::Shader3DSprite2NoColor_Draw4fv(MOGLTexture* tex, int programNo, int blendNo,
                                              const _OGLVERTEX_NOCOLOR* vertices, const _OGLMATRIX* mvp,
                                              uint32_t filterColour, bool sameState) {
    MOGLShader3DSprite2::Draw(GL_TRIANGLES, tex, programNo, blendNo, vertices, 28, kQuadIndices, 6, mvp,
                              filterColour, sameState);
}

void MOGLBase::Shader3DSprite2NoColor_DrawMeshXfv(MOGLTexture* tex, int programNo, int blendNo,
                                                  const _OGLVERTEX_NOCOLOR* vertices, const uint16_t* indices,
                                                  int count, const _OGLMATRIX* mvp, uint32_t filterColour,
                                                  bool sameState) {
    MOGLShader3DSprite2::Draw(GL_TRIANGLE_STRIP, tex, programNo, blendNo, vertices, 28, indices, count, mvp,
                              filterColour, sameState);
}
