// The shader-source tables of the runtime's programs.

#include "ogl/MOGLShader.h"

#include <cstdio>
#include <cstring>

namespace myshader {
namespace {

// Only x and y come from the matrix product; z and w are passed on from a_pos. With w = 1, a
// transformed x of 400 on a screen 800 wide becomes 1.0, the right edge, so positions count from
// the screen centre.
#define POSITION_RULE                                                                                        \
    "    vec4 tmp = u_mvpMat * a_pos;\n"                                                                     \
    "    gl_Position = vec4(tmp.x * 2.0 / u_scrSize.x, tmp.y * 2.0 / u_scrSize.y, a_pos.z, a_pos.w);\n"

// Texture coordinates arrive in texels and are flipped vertically: with a height of 256, y = 64
// becomes 0.75 and y = 0 becomes 1.0.
#define TEXCOORD_RULE                                                                                        \
    "    v_texCoord = vec2(a_texCoord.x / u_texSize.x, (u_texSize.y - a_texCoord.y) / u_texSize.y);\n"

// Puts every vertex at the same degenerate position; together with kFS0, which discards each
// fragment, the program draws nothing.
const char kVS0[] = "\n\nprecision highp float;\n"
                    "void main()\n"
                    "{\n"
                    "    gl_Position = vec4(0.0, 0.0, 0.0, 0.0);\n"
                    "}\n";

// Vertex colours arrive as 0 to 255. The opacity scales alpha alone, so alpha 255 with
// u_texOpacity 0.5 leaves 0.5 and the RGB part is unchanged.
const char kVS1[] = "\n\nprecision highp float;\n"
                    "attribute vec4 a_pos;\n"
                    "attribute vec4 a_color;\n"
                    "uniform vec2 u_scrSize;\n"
                    "uniform mat4 u_mvpMat;\n"
                    "uniform float u_texOpacity;\n"
                    "varying vec4 v_color;\n"
                    "void main()\n"
                    "{\n" POSITION_RULE "    v_color = a_color / 255.0;\n"
                    "    v_color.a *= u_texOpacity;\n"
                    "}\n";

// Same as kVS1 except for gl_PointSize, which has to be written when points are drawn because its
// value is undefined otherwise.
const char kVS2[] = "\n\nprecision highp float;\n"
                    "attribute vec4 a_pos;\n"
                    "attribute vec4 a_color;\n"
                    "uniform vec2 u_scrSize;\n"
                    "uniform mat4 u_mvpMat;\n"
                    "uniform float u_texOpacity;\n"
                    "uniform float u_pointSize;\n"
                    "varying vec4 v_color;\n"
                    "void main()\n"
                    "{\n" POSITION_RULE "    v_color = a_color / 255.0;\n"
                    "    v_color.a *= u_texOpacity;\n"
                    "    gl_PointSize = u_pointSize;\n"
                    "}\n";

const char kVS3[] = "\n\nprecision highp float;\n"
                    "attribute vec4 a_pos;\n"
                    "attribute vec2 a_texCoord;\n"
                    "attribute vec4 a_color;\n"
                    "uniform vec2 u_scrSize;\n"
                    "uniform mat4 u_mvpMat;\n"
                    "uniform vec2 u_texSize;\n"
                    "uniform float u_texOpacity;\n"
                    "varying vec2 v_texCoord;\n"
                    "varying vec4 v_color;\n"
                    "void main()\n"
                    "{\n" POSITION_RULE TEXCOORD_RULE "    v_color = a_color / 255.0;\n"
                    "    v_color.a *= u_texOpacity;\n"
                    "}\n";

// Needs no colour attribute: white leaves the texture's RGB unchanged when multiplied, and only
// the opacity takes effect.
const char kVS4[] = "\n\nprecision highp float;\n"
                    "attribute vec4 a_pos;\n"
                    "attribute vec2 a_texCoord;\n"
                    "uniform vec2 u_scrSize;\n"
                    "uniform mat4 u_mvpMat;\n"
                    "uniform vec2 u_texSize;\n"
                    "uniform float u_texOpacity;\n"
                    "varying vec2 v_texCoord;\n"
                    "varying vec4 v_color;\n"
                    "void main()\n"
                    "{\n" POSITION_RULE TEXCOORD_RULE "    v_color = vec4(1.0, 1.0, 1.0, u_texOpacity);\n"
                    "}\n";

// Two textures with separate sizes and coordinates. The Cap coordinate is flipped vertically as in
// TEXCOORD_RULE, the Alpha coordinate is not.
const char kVS5[] =
    "\n\nprecision highp float;\n"
    "attribute vec4 a_pos;\n"
    "attribute vec4 a_color;\n"
    "attribute vec2 a_texCoordCap;\n"
    "attribute vec2 a_texCoordAlpha;\n"
    "uniform vec2 u_scrSize;\n"
    "uniform mat4 u_mvpMat;\n"
    "uniform vec2 u_texSizeCap;\n"
    "uniform vec2 u_texSizeAlpha;\n"
    "varying vec4 v_color;\n"
    "varying vec2 v_texCoordCap;\n"
    "varying vec2 v_texCoordAlpha;\n"
    "void main()\n"
    "{\n" POSITION_RULE "    v_color = a_color / 255.0;\n"
    "    v_texCoordCap = vec2(a_texCoordCap.x / u_texSizeCap.x, (u_texSizeCap.y - a_texCoordCap.y) / "
    "u_texSizeCap.y);\n"
    "    v_texCoordAlpha = a_texCoordAlpha / u_texSizeAlpha;\n"
    "}\n";

// The vertex shader of all sprite2 programs. It has no u_texOpacity, so any fading must already be
// in the alpha of a_color.
const char kVS6[] = "\n\nprecision highp float;\n"
                    "attribute vec4 a_pos;\n"
                    "attribute vec2 a_texCoord;\n"
                    "attribute vec4 a_color;\n"
                    "uniform vec2 u_scrSize;\n"
                    "uniform mat4 u_mvpMat;\n"
                    "uniform vec2 u_texSize;\n"
                    "varying vec2 v_texCoord;\n"
                    "varying vec4 v_color;\n"
                    "void main()\n"
                    "{\n" POSITION_RULE TEXCOORD_RULE "    v_color = a_color / 255.0;\n"
                    "}\n";

const char kFS0[] = "\n\nprecision highp float;\n"
                    "void main()\n"
                    "{\n"
                    "    discard;\n"
                    "}\n";

// The pattern is looked up by window position, not by vertex coordinates, so it stays fixed to the
// screen while the shape moves over it. Window y grows upwards, hence the minus sign.
const char kFS1[] =
    "\n\nprecision highp float;\n"
    "uniform sampler2D u_texUnitId;\n"
    "uniform vec2 u_texOffsetHatch;\n"
    "uniform vec2 u_texSize;\n"
    "varying vec4 v_color;\n"
    "void main()\n"
    "{\n"
    "    vec2 at = vec2(gl_FragCoord.x + u_texOffsetHatch.x, -gl_FragCoord.y + u_texOffsetHatch.y);\n"
    "    gl_FragColor = texture2D(u_texUnitId, at / u_texSize) * v_color;\n"
    "}\n";

const char kFS2[] = "\n\nprecision highp float;\n"
                    "varying vec4 v_color;\n"
                    "void main()\n"
                    "{\n"
                    "    gl_FragColor = v_color;\n"
                    "}\n";

// The comparison includes equality: with u_testAlpha at 0, texels of alpha 0 are dropped and all
// others are written unblended by this shader.
const char kFS3[] = "\n\nprecision highp float;\n"
                    "varying vec2 v_texCoord;\n"
                    "uniform sampler2D u_texUnitId;\n"
                    "uniform float u_testAlpha;\n"
                    "void main()\n"
                    "{\n"
                    "    vec4 tmp = texture2D(u_texUnitId, v_texCoord);\n"
                    "    if (tmp.a <= u_testAlpha)\n"
                    "        discard;\n"
                    "    gl_FragColor = tmp;\n"
                    "}\n";

// Copies alpha into green, the channel from which kFS5 and the generated sources read their mask.
const char kFS4[] = "\n\nprecision highp float;\n"
                    "varying vec2 v_texCoord;\n"
                    "uniform sampler2D u_texUnitId;\n"
                    "void main()\n"
                    "{\n"
                    "    vec4 tmp = texture2D(u_texUnitId, v_texCoord);\n"
                    "    tmp.g = tmp.a;\n"
                    "    gl_FragColor = tmp;\n"
                    "}\n";

// Multiplies the sprite's alpha by the mask value at the same window position before copying it to
// green, so the result can serve as a mask in turn.
const char kFS5[] = "\n\nprecision highp float;\n"
                    "varying vec2 v_texCoord;\n"
                    "uniform sampler2D u_texUnitId;\n"
                    "uniform sampler2D u_texUnitIdAlpha;\n"
                    "uniform vec2 u_texSizeAlpha;\n"
                    "void main()\n"
                    "{\n"
                    "    vec4 tmp = texture2D(u_texUnitId, v_texCoord);\n"
                    "    tmp.a *= texture2D(u_texUnitIdAlpha, gl_FragCoord.xy / u_texSizeAlpha).g;\n"
                    "    tmp.g = tmp.a;\n"
                    "    gl_FragColor = tmp;\n"
                    "}\n";

const char kFS6[] = "\n\nprecision highp float;\n"
                    "uniform sampler2D u_texUnitIdCap;\n"
                    "uniform sampler2D u_texUnitIdAlpha;\n"
                    "uniform float u_phase;\n"
                    "uniform float u_invVague;\n"
                    "varying vec4 v_color;\n"
                    "varying vec2 v_texCoordCap;\n"
                    "varying vec2 v_texCoordAlpha;\n"
                    "void main()\n"
                    "{\n"
                    "    vec4 tmp = texture2D(u_texUnitIdCap, v_texCoordCap) * v_color;\n"
                    "    float texA = texture2D(u_texUnitIdAlpha, v_texCoordAlpha).r;\n"
                    "    tmp.a = tmp.a * clamp((texA - u_phase) * u_invVague + 1.0, 0.0, 1.0) * v_color.a;\n"
                    "    gl_FragColor = tmp;\n"
                    "}\n";

constexpr size_t kGeneratedMax = 1024;
// One fixed buffer for each generated source. The image pointers in gFSImageTable point into it,
// so they stay valid for as long as the program runs.
char gGenerated[kGeneratedFSCount][kGeneratedMax];

struct Appender {
    char* out;
    size_t used = 0;
    void line(const char* text) {
        const size_t n = std::strlen(text);
        // The 2 extra bytes are the newline and the terminator. A line that does not fit is left
        // out whole, so the text stays terminated; sources built by generate() have to stay within
        // kGeneratedMax.
        if (used + n + 2 > kGeneratedMax)
            return;
        std::memcpy(out + used, text, n);
        used += n;
        out[used++] = '\n';
        out[used] = '\0';
    }
};

void generate(int p, char* out) {
    // p is a mixed-radix number, E + 3F + 15K + 30M + 90A + 270T. For example 400 splits into E =
    // 1, F = 3, K = 0, M = 1, A = 1, T = 1. SHD_SPRITE2_ID() hands this number out as program id,
    // so changing a radix renumbers the programs.
    const int E = p % 3, F = (p / 3) % 5, K = (p / 15) % 2, M = (p / 30) % 3, A = (p / 90) % 3, T = p / 270;
    Appender a{out};
    out[0] = '\0';
    a.line("precision highp float;");
    a.line("varying vec2 v_texCoord;");
    a.line("uniform sampler2D u_texUnitId;");
    // Each optional declaration depends on the same digit as the statements that use it further
    // down; if the conditions drift apart, the shader no longer compiles.
    if (M > 0)
        a.line("varying vec4 v_color;");
    if (K == 1) {
        a.line("uniform sampler2D u_texUnitIdAlpha;");
        a.line("uniform vec2 u_scrSize;");
    }
    if (F > 0)
        a.line("uniform vec4 u_filterColor;");
    a.line("void main()");
    a.line("{");
    if (T == 0) {
        a.line("vec4 tmp = texture2D(u_texUnitId, v_texCoord);");
    } else {
        // Colour and alpha lie side by side in one texture: a texel at x = 0.2 takes its alpha
        // from green at x = 0.7. The incoming x therefore has to stay within the left half.
        a.line("vec4 tmp;");
        a.line("tmp.rgb = texture2D(u_texUnitId, v_texCoord).rgb;");
        a.line("tmp.a = texture2D(u_texUnitId, vec2(v_texCoord.x + 0.5, v_texCoord.y)).g;");
    }
    // Runs before the vertex colour is applied, so a whitened texture can still be tinted and an
    // opaque one still faded.
    if (A == 1)
        a.line("tmp.rgb = vec3(1.0);");
    else if (A == 2)
        a.line("tmp.a = 1.0;");
    if (M >= 1)
        a.line("tmp *= v_color;");
    // Doubles the RGB after the multiplication, which makes 0.5 the neutral vertex colour: 0.6 *
    // 0.5 * 2 is 0.6 again. Alpha is not doubled.
    if (M == 2)
        a.line("tmp.rgb += tmp.rgb;");
    // The mask is stretched over the whole screen and read by window position, independent of the
    // sprite's own texture coordinates.
    if (K == 1) {
        a.line("vec2 alphaCoord;");
        a.line("alphaCoord.x = (gl_FragCoord.x+0.0) / u_scrSize.x;");
        a.line("alphaCoord.y = (gl_FragCoord.y+0.0) / u_scrSize.y;");
        a.line("tmp.a *= texture2D(u_texUnitIdAlpha, alphaCoord).g;");
    }
    // u_filterColor.a is the strength of each filter. In the last one, 1.0 inverts the colour
    // fully and 0.5 turns everything mid grey. Entry 0 is not read, because F = 0 means no filter.
    static const char* const kFilters[5] = {
        nullptr, "tmp.rgb = mix(tmp.rgb, u_filterColor.rgb, u_filterColor.a);",
        "tmp.rgb += u_filterColor.rgb * u_filterColor.a;", "tmp.rgb -= u_filterColor.rgb * u_filterColor.a;",
        "tmp.rgb = mix(tmp.rgb, vec3(1.0)-tmp.rgb, u_filterColor.a);"};
    if (F > 0)
        a.line(kFilters[F]);
    // Has to come last: E = 2 premultiplies by the final alpha, which the vertex colour and the
    // mask may have lowered in the steps before.
    if (E == 1)
        a.line("tmp.rgb = vec3(1.0)-tmp.rgb;");
    else if (E == 2)
        a.line("tmp.rgb *= tmp.a;");
    a.line("gl_FragColor = tmp;");
    a.line("}");
}

bool fillTables() {
    const char* const vs[kVSCount] = {kVS0, kVS1, kVS2, kVS3, kVS4, kVS5, kVS6};
    for (int i = 0; i < kVSCount; ++i)
        gVSImageTable[i] = {i, vs[i]};
    const char* const fs[7] = {kFS0, kFS1, kFS2, kFS3, kFS4, kFS5, kFS6};
    // Kinds are what the SHD_ functions test to decide which shaders belong together. Fragment
    // sources 4 and 5 share kind 4, so one case handles both; all generated sources have kind 7.
    const int kinds[7] = {0, 1, 2, 3, 4, 4, 6};
    for (int i = 0; i < 7; ++i)
        gFSImageTable[i] = {kinds[i], fs[i]};
    // Only a few of the generated sources are ever compiled: each is built on first use.
    for (int p = 0; p < kGeneratedFSCount; ++p)
        gFSImageTable[kGeneratedFSBase + p] = {7, nullptr};
    return true;
}

bool ensureTables() {
    // The local static makes the fill run once, either at start-up through gFilledAtStart or at
    // the first lookup, whichever comes earlier.
    static const bool filled = fillTables();
    return filled;
}

const bool gFilledAtStart = ensureTables();

// Gives -1 for an id outside the table, a value that matches no kind, so the callers need no range
// check of their own.
int kindOfVS(VS_id id) {
    return ensureTables() && id >= 0 && id < kVSCount ? gVSImageTable[id].kind : -1;
}
int kindOfFS(FS_id id) {
    return ensureTables() && id >= 0 && id < kFSCount ? gFSImageTable[id].kind : -1;
}

// Leaves both ids at -1, which the kind lookups reject, so a caller that ignores the result still
// gets null images.
bool fail(VS_id& vs, FS_id& fs) {
    vs = -1;
    fs = -1;
    return false;
}

} // namespace

ShaderImage gVSImageTable[kVSCount];
ShaderImage gFSImageTable[kFSCount];

const char* get_VS_image(VS_id id) {
    return kindOfVS(id) >= 0 ? gVSImageTable[id].image : nullptr;
}
const char* get_FS_image(FS_id id) {
    if (kindOfFS(id) < 0)
        return nullptr;
    ShaderImage& entry = gFSImageTable[id];
    // A generated source is written into its own buffer on the first request; later requests
    // return the same pointer. The kind check above has already bounded id.
    if (!entry.image && id >= kGeneratedFSBase) {
        char* text = gGenerated[id - kGeneratedFSBase];
        generate(id - kGeneratedFSBase, text);
        entry.image = text;
    }
    return entry.image;
}

// The SHD_ functions turn a shader pair into a program id counted from 0 within its family, or -1
// for a pair that does not belong to it. The extract_ functions reverse this, so each two must
// change together.
int SHD_NOP_ID(VS_id vs, FS_id fs) {
    return kindOfVS(vs) == 0 && kindOfFS(fs) == 0 ? 0 : -1;
}

int SHD_HATCH_ID(VS_id vs, FS_id fs) {
    const int k = kindOfVS(vs);
    // Vertex shaders 1 to 3 with fragment shader 1 give ids 0 to 2; 3 + 1 - 2 is 2.
    return k >= 1 && k <= 3 && kindOfFS(fs) == 1 ? vs + fs - 2 : -1;
}

int SHD_PRIMITIVE_ID(VS_id vs, FS_id fs) {
    const int k = kindOfVS(vs);
    // Fragment shader 2 accepts only vertex shaders 1 and 2 here, which gives ids 0 and 1.
    return k >= 1 && k <= 2 && kindOfFS(fs) == 2 ? vs + fs - 3 : -1;
}

int SHD_UNIVTRANS_ID(VS_id vs, FS_id fs) {
    return kindOfVS(vs) == 5 && kindOfFS(fs) == 6 ? 0 : -1;
}

int SHD_SPRITE2_ID(VS_id vs, FS_id fs) {
    if (kindOfVS(vs) != 6)
        return -1;
    // Ids 0 to 539 are the generated sources, 540 is the alpha test, and fragment shaders 4 and 5
    // follow as 541 and 542.
    switch (kindOfFS(fs)) {
    case 7:
        return fs - kGeneratedFSBase;
    case 3:
        return 540;
    case 4:
        return fs + 537;
    default:
        return -1;
    }
}

bool extract_Shd_Nop_id(int id, VS_id& vs, FS_id& fs) {
    if (id != 0)
        return fail(vs, fs);
    vs = 0, fs = 0;
    return true;
}

bool extract_Shd_Hatch_id(int id, VS_id& vs, FS_id& fs) {
    if (id < 0 || id > 2)
        return fail(vs, fs);
    // Id 2 gives vertex shader 3 and fragment shader 1, the pair that SHD_HATCH_ID() maps back to
    // 2.
    vs = id + 1, fs = 1;
    return true;
}

bool extract_Shd_Primitive_id(int id, VS_id& vs, FS_id& fs) {
    if (id < 0 || id > 1)
        return fail(vs, fs);
    vs = id + 1, fs = 2;
    return true;
}

bool extract_Shd_UnivTrans_id(int id, VS_id& vs, FS_id& fs) {
    if (id != 0)
        return fail(vs, fs);
    vs = 5, fs = 6;
    return true;
}

bool extract_Shd_Sprite2_id(int id, VS_id& vs, FS_id& fs) {
    if (id < 0 || id >= kSprite2Count)
        return fail(vs, fs);
    vs = 6;
    // Reverses SHD_SPRITE2_ID(): 540 gives fragment shader 3, and 541 gives 541 - 537 = 4.
    fs = id < 540 ? id % 540 + kGeneratedFSBase : id == 540 ? 3 : id - 537;
    return true;
}

} // namespace myshader
