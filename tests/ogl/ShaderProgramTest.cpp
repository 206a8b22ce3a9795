/*
 * Checks the shader side from source text to pixels: that every program links, that program
 * numbers and shader pairs convert both ways, that generated fragment sources match letter by
 * letter, and that the choice of program and blend number gives the expected drawing. Sprite2
 * programs 0-539 are mixed-radix numbers, ((((T * 3 + A) * 3 + M) * 2 + K) * 5 + F) * 3 + E, and
 * their fragment shaders start at index 7 of the table. The tests that touch GL run in a fixture
 * whose TearDown unloads the programs, so each starts with none loaded.
 */
#include "OglTestSupport.h"

#include "ogl/MOGLShader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using namespace myshader;

// Needs a GL context only to compile and link; nothing is drawn, so a small frame is enough.
class ShaderProgramTest : public testsupport::GlFixture {
protected:
    ShaderProgramTest() : GlFixture(16, 16) {}
    void TearDown() override { MOGLShader::UnloadProgram(); }
};

TEST_F(ShaderProgramTest, EveryProgramCompilesAndLinks) {
    // Also clears the log, so the check for an empty log at the end sees only lines from this
    // test.
    ogltest::QuietLog quiet;
    for (int id = 0; id < kSprite2Count; ++id) {
        MOGLShader3DSprite2::LoadProgramOne(id);
        // Checked before the table is indexed; a null table ends the test here instead of crashing
        // it.
        ASSERT_NE(MOGLShader3DSprite2::fShader, nullptr);
        EXPECT_NE(MOGLShader3DSprite2::fShader[id].program, 0u) << "Sprite2 program " << id;
    }
    // 240 breaks down into A = 2 and M = 2 with the other digits 0. M brings in the vertex colour,
    // so a_color exists; with K = 0 and F = 0 the mask sampler and the filter colour are absent.
    const auto& p240 = MOGLShader3DSprite2::fShader[240];
    EXPECT_GE(p240.a_pos, 0);
    EXPECT_GE(p240.a_color, 0);
    EXPECT_GE(p240.u_mvpMat, 0);
    EXPECT_EQ(p240.u_filterColor, -1); // absent uniforms stay -1
    EXPECT_EQ(p240.u_texUnitIdAlpha, -1);
    EXPECT_EQ(p240.fsImage, get_FS_image(247));

    // Each family has a pair of opposite functions: extract turns a program number into a vertex
    // and a fragment shader index, and id turns the pair back into the number.
    struct Family {
        const char* name;
        bool (*extract)(int, VS_id&, FS_id&);
        int (*id)(VS_id, FS_id);
        int count;
    } families[] = {
        {"Nop", extract_Shd_Nop_id, SHD_NOP_ID, 1},
        {"Hatch", extract_Shd_Hatch_id, SHD_HATCH_ID, 3},
        {"Primitive", extract_Shd_Primitive_id, SHD_PRIMITIVE_ID, 2},
        {"UnivTrans", extract_Shd_UnivTrans_id, SHD_UNIVTRANS_ID, 1},
        {"Sprite2", extract_Shd_Sprite2_id, SHD_SPRITE2_ID, kSprite2Count},
    };
    for (const Family& f : families) {
        for (int id = 0; id < f.count; ++id) {
            VS_id vs;
            FS_id fs;
            // An assertion, because vs and fs are used as table indices just below.
            ASSERT_TRUE(f.extract(id, vs, fs)) << f.name << " " << id;
            EXPECT_EQ(f.id(vs, fs), id) << f.name << " " << id;
            GLuint program = esCreateProgram(nullptr, nullptr, MOGLShader::VertexShader(vs),
                                             MOGLShader::FragmentShader(fs));
            EXPECT_NE(program, 0u) << f.name << " " << id;
            esDeleteProgram(program);
        }
        // Set to 0 first so that the -1 expected afterwards must have been written by the failing
        // call. The number f.count is the first one past the family's range.
        VS_id vs = 0;
        FS_id fs = 0;
        EXPECT_FALSE(f.extract(f.count, vs, fs));
        EXPECT_EQ(vs, -1);
        EXPECT_EQ(fs, -1);
        EXPECT_FALSE(f.extract(-1, vs, fs));
    }
    EXPECT_TRUE(ogltest::QuietLog::lines().empty());
}

TEST(ShaderTables, IdsKindsAndPairs) {
    // -1 means that the pair does not belong to that family. Sprite2 takes vertex shader 6 with
    // fragment shaders 7-546 as programs 0-539, then with 3, 4 and 5 as programs 540-542. Fragment
    // shader 6 is left out because it goes with vertex shader 5 in UnivTrans.
    struct Case {
        int vs, fs, sprite2, hatch, primitive;
    } cases[] = {
        {6, 7, 0, -1, -1},    {6, 546, 539, -1, -1}, {6, 3, 540, -1, -1}, {6, 4, 541, -1, -1},
        {6, 5, 542, -1, -1},  {6, 6, -1, -1, -1},    {5, 7, -1, -1, -1},  {1, 1, -1, 0, -1},
        {3, 1, -1, 2, -1},    {4, 1, -1, -1, -1},    {2, 2, -1, -1, 1},   {3, 2, -1, -1, -1},
        {7, 547, -1, -1, -1}, {-1, 0, -1, -1, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SHD_SPRITE2_ID(c.vs, c.fs), c.sprite2) << c.vs << "," << c.fs;
        EXPECT_EQ(SHD_HATCH_ID(c.vs, c.fs), c.hatch) << c.vs << "," << c.fs;
        EXPECT_EQ(SHD_PRIMITIVE_ID(c.vs, c.fs), c.primitive) << c.vs << "," << c.fs;
    }
    EXPECT_EQ(SHD_NOP_ID(0, 0), 0);
    EXPECT_EQ(SHD_UNIVTRANS_ID(5, 6), 0);
    // Index and kind differ in two places: fragment shader 5 shares kind 4 with its neighbour, and
    // the generated ones from 7 up to 546 have kind 7.
    const int fsKinds[][2] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 4}, {6, 6}, {7, 7}, {546, 7}};
    for (auto k : fsKinds)
        EXPECT_EQ(gFSImageTable[k[0]].kind, k[1]) << "FS " << k[0];
    // A vertex shader's kind equals its table index, so the order of that table matters.
    for (int i = 0; i < kVSCount; ++i) {
        EXPECT_EQ(gVSImageTable[i].kind, i);
        EXPECT_NE(std::string(get_VS_image(i)).find("precision highp float;"), std::string::npos);
    }
    EXPECT_EQ(get_FS_image(547), nullptr);
}

// Compares whole strings, so a changed space, line break or statement order in the generator fails
// even if the shader would still draw the same.
TEST(ShaderTables, GeneratedSourcesAreExact) {
    // The samples cover the digits one by one. Program 0 only copies the texel. In 240, A = 2 sets
    // alpha to 1 and M = 2 multiplies by the vertex colour and doubles. In 75, M = 2 and K = 1,
    // which adds the mask lookup by screen position. The fourth works out to 403: T = 1 takes
    // alpha from the texel half a texture to the right, A = 1 makes the colour white, F = 4 mixes
    // in the inverse and E = 1 inverts. The last is 188, where F = 2 adds the filter colour and E
    // = 2 multiplies by alpha.
    struct Case {
        int program;
        const char* text;
    } cases[] = {
        {0, "precision highp float;\n"
            "varying vec2 v_texCoord;\n"
            "uniform sampler2D u_texUnitId;\n"
            "void main()\n"
            "{\n"
            "vec4 tmp = texture2D(u_texUnitId, v_texCoord);\n"
            "gl_FragColor = tmp;\n"
            "}\n"},
        {240, "precision highp float;\n"
              "varying vec2 v_texCoord;\n"
              "uniform sampler2D u_texUnitId;\n"
              "varying vec4 v_color;\n"
              "void main()\n"
              "{\n"
              "vec4 tmp = texture2D(u_texUnitId, v_texCoord);\n"
              "tmp.a = 1.0;\n"
              "tmp *= v_color;\n"
              "tmp.rgb += tmp.rgb;\n"
              "gl_FragColor = tmp;\n"
              "}\n"},
        {75, "precision highp float;\n"
             "varying vec2 v_texCoord;\n"
             "uniform sampler2D u_texUnitId;\n"
             "varying vec4 v_color;\n"
             "uniform sampler2D u_texUnitIdAlpha;\n"
             "uniform vec2 u_scrSize;\n"
             "void main()\n"
             "{\n"
             "vec4 tmp = texture2D(u_texUnitId, v_texCoord);\n"
             "tmp *= v_color;\n"
             "tmp.rgb += tmp.rgb;\n"
             "vec2 alphaCoord;\n"
             "alphaCoord.x = (gl_FragCoord.x+0.0) / u_scrSize.x;\n"
             "alphaCoord.y = (gl_FragCoord.y+0.0) / u_scrSize.y;\n"
             "tmp.a *= texture2D(u_texUnitIdAlpha, alphaCoord).g;\n"
             "gl_FragColor = tmp;\n"
             "}\n"},
        // T 1, A 1, M 1, K 0, F 4, E 1.
        {((((1 * 3 + 1) * 3 + 1) * 2 + 0) * 5 + 4) * 3 + 1,
         "precision highp float;\n"
         "varying vec2 v_texCoord;\n"
         "uniform sampler2D u_texUnitId;\n"
         "varying vec4 v_color;\n"
         "uniform vec4 u_filterColor;\n"
         "void main()\n"
         "{\n"
         "vec4 tmp;\n"
         "tmp.rgb = texture2D(u_texUnitId, v_texCoord).rgb;\n"
         "tmp.a = texture2D(u_texUnitId, vec2(v_texCoord.x + 0.5, v_texCoord.y)).g;\n"
         "tmp.rgb = vec3(1.0);\n"
         "tmp *= v_color;\n"
         "tmp.rgb = mix(tmp.rgb, vec3(1.0)-tmp.rgb, u_filterColor.a);\n"
         "tmp.rgb = vec3(1.0)-tmp.rgb;\n"
         "gl_FragColor = tmp;\n"
         "}\n"},
        // A 2, E 2, F 2.
        {((((0 * 3 + 2) * 3 + 0) * 2 + 0) * 5 + 2) * 3 + 2,
         "precision highp float;\n"
         "varying vec2 v_texCoord;\n"
         "uniform sampler2D u_texUnitId;\n"
         "uniform vec4 u_filterColor;\n"
         "void main()\n"
         "{\n"
         "vec4 tmp = texture2D(u_texUnitId, v_texCoord);\n"
         "tmp.a = 1.0;\n"
         "tmp.rgb += u_filterColor.rgb * u_filterColor.a;\n"
         "tmp.rgb *= tmp.a;\n"
         "gl_FragColor = tmp;\n"
         "}\n"},
    };
    // Program numbers start at 0, the generated images at kGeneratedFSBase, so the offset is
    // needed.
    for (const Case& c : cases)
        EXPECT_STREQ(get_FS_image(c.program + kGeneratedFSBase), c.text) << "program " << c.program;
}

class ProgramChoiceTest : public testsupport::GlFixture {
protected:
    ProgramChoiceTest() : GlFixture(64, 64) {}
    void TearDown() override { MOGLShader::UnloadProgram(); }
};

TEST_F(ProgramChoiceTest, GetPnoBnoFollowsTextureFlagsBlendAndMaskState) {
    ogltest::BaseScope scope(64, 64);
    MOGLBase* base = scope.base();
    MOGLTexture* rgba = base->CreateTexture({4, 4}, 1, false, false, false, false, false, false);
    MOGLTexture* rgbx = base->CreateTexture({4, 4}, 1, true, false, false, false, false, false);
    MOGLTexture* alpha = base->CreateTexture({4, 4}, 2, false, false, true, false, false, false);
    MOGLTexture* ast = base->CreateCompressedTexture({8, 4}, 0x8D64, 16, true);
    // The F digit is fixed at 0, as no case here uses a filter. Examples: (0, 0, 2, 0, 0) gives
    // 60, and (1, 0, 1, 0, 1) gives ((1 * 3 + 0) * 3 + 1) * 2 * 15 + 1 = 301.
    auto formula = [](int T, int A, int M, int K, int E) {
        return ((((T * 3 + A) * 3 + M) * 2 + K) * 5) * 3 + E;
    };
    // Outside mask building, the low four bits of blend pick the blend number, with 6 falling back
    // to 0, and bit 0x10 selects the doubled colour (M = 2). Blends 3 and 4 also need the colour
    // multiplied by alpha (E = 2), and 5 needs it inverted (E = 1). While a mask is being built,
    // flag 4 leads to programs 540-542, and in the alpha mode also to blend 8 or 9.
    struct Case {
        const char* name;
        MOGLTexture* tex;
        unsigned flags, blend;
        int maskMode, maskState; // state reached through the mask protocol
        int program, blendNo;
    } cases[] = {
        {"rgbx doubled", rgbx, 0, 0x10, 0, 0, 240, 0},
        {"rgbx opaque", rgbx, 2, 0x10, 0, 0, formula(0, 0, 2, 0, 0), 7},
        {"rgba coloured", rgba, 0, 0, 0, 0, formula(0, 0, 1, 0, 0), 0},
        {"mask shape", rgba, 4, 0, 0, 0, formula(0, 0, 0, 0, 0), 0},
        {"additive", rgba, 0, 1, 0, 0, formula(0, 0, 1, 0, 0), 1},
        {"subtractive", rgba, 0, 2, 0, 0, formula(0, 0, 1, 0, 0), 2},
        {"multiply", alpha, 0, 3, 0, 0, formula(0, 1, 1, 0, 2), 3},
        {"screen", rgba, 0, 0x14, 0, 0, formula(0, 0, 2, 0, 2), 4},
        {"inverted", ast, 0, 5, 0, 0, formula(1, 0, 1, 0, 1), 5},
        {"nibble 6", rgba, 0, 6, 0, 0, formula(0, 0, 1, 0, 0), 0},
        {"stencil building", rgba, 4, 1, 0, 6, 540, 1},
        {"stencil ready", rgba, 0, 0x10, 0, 7, formula(0, 0, 2, 0, 0), 0},
        {"alpha begun", rgba, 0, 0, 1, 1, formula(0, 0, 1, 0, 0), 0},
        {"alpha first inner", rgba, 4, 0, 1, 2, 541, 8},
        {"alpha further inner", rgba, 4, 0, 1, 3, 542, 8},
        {"alpha outer", rgba, 4, 0, 1, 4, 541, 9},
        {"alpha ready", rgba, 0, 0x10, 1, 5, 75, 0},
    };
    for (const Case& c : cases) {
        // Walks to the wanted state through the public calls. In mode 0 beginning gives state 6
        // and ending 7. In mode 1 beginning gives 1, a first inner mask 2, a further one 3, an
        // outer one 4, and ending 5.
        base->SetMaskMode(c.maskMode);
        base->ClearMask();
        if (c.maskState != 0) {
            base->BeginCreateMask(0);
            if (c.maskState == 2 || c.maskState == 3)
                base->PrepareInnerMask(0);
            if (c.maskState == 3)
                base->PrepareInnerMask(1);
            if (c.maskState == 4)
                base->PrepareOuterMask(0);
            if (c.maskState == 5 || c.maskState == 7)
                base->EndCreateMask(0);
        }
        // Stops at once if the state was not reached, since the program numbers below would then
        // be compared for the wrong state.
        ASSERT_EQ(base->MaskState(), c.maskState) << c.name;
        // -5 is not a result any case expects, so an output left unwritten shows up.
        int program = -5, blendNo = -5;
        base->getPnoBno(c.tex, c.flags, c.blend, 0, program, blendNo);
        EXPECT_EQ(program, c.program) << c.name;
        EXPECT_EQ(blendNo, c.blendNo) << c.name;
        base->ClearMask();
    }
    // Puts mode 0 back with no mask pending before the scope ends.
    base->SetMaskMode(0);
    base->ClearMask();
}

TEST_F(ProgramChoiceTest, BlendTableReadBack) {
    ogltest::BaseScope scope(64, 64);
    MOGLBase* base = scope.base();
    MOGLTexture* tex = base->CreateTexture({1, 1}, 1, false, false, false, false, false, false);
    // Alpha is near one half and the colours differ per channel, so mixing up factors or channels
    // changes the result.
    const uint8_t src[4] = {200, 100, 50, 128};
    std::copy(src, src + 4, tex->pixels);
    const float dst[4] = {64, 128, 192, 200};
    const float s[4] = {200 / 255.f, 100 / 255.f, 50 / 255.f, 128 / 255.f};
    const float d[4] = {dst[0] / 255.f, dst[1] / 255.f, dst[2] / 255.f, dst[3] / 255.f};
    // Expected per blend number: colour = f(s, d), alpha = g(s, d).
    struct Case {
        int number;
        float rgb[3];
        float a;
    } cases[10];
    // Works out each blend on the CPU in the 0-1 range. For blend 0 and red: 200 * 128/255 + 64 *
    // 127/255, about 132. For blend 2 the same channel is 64 - 100, which clamps to 0.
    for (int n = 0; n < 10; ++n) {
        cases[n].number = n;
        for (int k = 0; k < 3; ++k) {
            float v = 0;
            switch (n) {
            case 0:
            case 6:
                v = s[k] * s[3] + d[k] * (1 - s[3]);
                break;
            case 1:
                v = s[k] * s[3] + d[k];
                break;
            case 2:
            case 5:
                v = d[k] - s[k] * s[3];
                break;
            case 3:
                // Blends 3, 4, 8 and 9 use the source colour as it is, without its alpha as a
                // factor; a caller who wants alpha to count has to multiply it in beforehand, as E
                // = 2 does.
                v = s[k] * d[k] + d[k] * (1 - s[3]);
                break;
            case 4:
                v = s[k] * (1 - d[k]) + d[k];
                break;
            case 7:
                v = s[k];
                break;
            case 8:
                v = s[k] + d[k] * (1 - s[k]);
                break;
            case 9:
                v = d[k] * (1 - s[k]);
                break;
            }
            cases[n].rgb[k] = std::fmin(1.f, std::fmax(0.f, v));
        }
        // Only blends 0 and 7 change the frame's alpha: 0 composes it to about 228 and 7 replaces
        // it with 128. The rest keep 200, including 6, although its colour result equals that of
        // 0.
        cases[n].a = n == 0 ? std::fmin(1.f, s[3] + d[3] * (1 - s[3])) : n == 7 ? s[3] : d[3];
    }
    for (const Case& c : cases) {
        glDisable(GL_BLEND);
        glClearColor(d[0], d[1], d[2], d[3]);
        glClear(GL_COLOR_BUFFER_BIT);
        // -1 matches no blend number, so the blend state switched off directly above is not taken
        // for one that is already set.
        MOGLShader3DSprite2::fBlendMode = -1;
        // This is program 30, M = 1 alone. With white vertices the texel reaches the blend stage
        // unchanged.
        const int program = ((0 * 3 + 0) * 3 + 1) * 2 * 15; // texel times vertex colour
        const _OGLVERTEX v[4] = {{0, 0, 0, 0, 1, 0, 0, 255, 255, 255, 255},
                                 {0, 64, 0, 0, 0, 0, 0, 255, 255, 255, 255},
                                 {64, 0, 0, 1, 1, 0, 0, 255, 255, 255, 255},
                                 {64, 64, 0, 1, 0, 0, 0, 255, 255, 255, 255}};
        const uint16_t indices[4] = {0, 1, 2, 3};
        _OGLMATRIX mvp;
        base->GetViewMatrix2(&mvp);
        base->Shader3DSprite2_DrawMeshXfv(tex, program, c.number, v, indices, 4, &mvp, 0xffffffffu, false);
        const uint32_t p = pixelAt(32, 32);
        const int got[4] = {int(p >> 24), int((p >> 16) & 0xff), int((p >> 8) & 0xff), int(p & 0xff)};
        // The tolerance allows one level of rounding in the 8-bit frame buffer.
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(got[k], c.rgb[k] * 255, 1.01) << "blend " << c.number << " channel " << k;
        EXPECT_NEAR(got[3], c.a * 255, 1.01) << "blend " << c.number << " alpha";
    }
    glDisable(GL_BLEND);
}

TEST_F(ProgramChoiceTest, BadProgramNumbersDrawNothing) {
    // Declared before the scope and so destroyed after it, which keeps the echo off while the GL
    // state object is torn down.
    ogltest::QuietLog quiet;
    ogltest::BaseScope scope(64, 64);
    MOGLTexture* tex = scope.base()->CreateTexture({1, 1}, 1, false, false, false, false, false, false);
    std::fill(tex->pixels, tex->pixels + 4, 255);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    const _OGLVERTEX v[4] = {{0, 0, 0, 0, 1, 0, 0, 255, 255, 255, 255},
                             {0, 64, 0, 0, 0, 0, 0, 255, 255, 255, 255},
                             {64, 0, 0, 1, 1, 0, 0, 255, 255, 255, 255},
                             {64, 64, 0, 1, 0, 0, 0, 255, 255, 255, 255}};
    const uint16_t indices[4] = {0, 1, 2, 3};
    _OGLMATRIX mvp;
    scope.base()->GetViewMatrix2(&mvp);
    // 600 lies past the last Sprite2 program. The draw has to give up after logging, leaving the
    // cleared pixel at 0.
    scope.base()->Shader3DSprite2_DrawMeshXfv(tex, 600, 7, v, indices, 4, &mvp, 0xffffffffu, false);
    EXPECT_EQ(pixelAt(32, 32), 0u);
    const auto lines = ogltest::QuietLog::lines();
    // Exactly one line is expected, and the assertion protects the indexing of lines[0] below.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("OglDraw.cpp("), std::string::npos);
    EXPECT_NE(lines[0].find("): LoadProgramOne(): failed: extract_Shd_Sprite2_id(600)\n"), std::string::npos);
    // The next valid draw works.
    scope.base()->Shader3DSprite2_DrawMeshXfv(tex, 30, 7, v, indices, 4, &mvp, 0xffffffffu, false);
    EXPECT_EQ(pixelAt(32, 32), 0xffffffffu);
}

} // namespace
