/*
 * Sets up a global GL state object for the length of a test, draws quads through it, reads pixels
 * back and builds texture records inside real PSB images. drawQuad takes its state from the global
 * that BaseScope installs, so a scope must be alive around it. Drawing and read-back both count y
 * from the top, and the conversions to GL's bottom-up order are made here.
 */
#include "OglTestSupport.h"

#include "ImageWriter.h"
#include "psb/PSBObject.h"

namespace ogltest {

BaseScope::BaseScope(int width, int height) : base_(new MOGLBase()) {
    gMotionRenderer_OGLBase = base_;
    base_->SetFrameSize(float(width), float(height), 0, 0);
    MRectTemplate<float> viewport = {0, 0, float(width), float(height)};
    base_->SetViewportRect(viewport);
    _OGLMATRIX view = pixelViewMatrix(width, height);
    base_->SetViewMatrix(&view);
}

BaseScope::~BaseScope() {
    // The global is cleared along with the object, and the GL switches are reset so that the next
    // test doesn't inherit them.
    delete base_;
    gMotionRenderer_OGLBase = nullptr;
    MOGLShader::DisableAttribArrays();
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

_OGLMATRIX pixelViewMatrix(int width, int height) {
    _OGLMATRIX m;
    ogluLoadIdentityMat(&m);
    // Gives x' = x - width / 2 and y' = height / 2 - y. On a 64 x 64 frame the top-left pixel
    // corner (0, 0) lands at (-32, 32) and (64, 64) at (32, -32).
    m.m[3] = -width / 2.0f;
    m.m[5] = -1.0f;
    m.m[7] = height / 2.0f;
    return m;
}

void drawQuad(MOGLTexture* tex, const Quad& q) {
    MOGLBase* base = gMotionRenderer_OGLBase;
    // Without a texture there is no size to substitute, so a negative u1 or v1 stays as given.
    const float u1 = q.u1 < 0 && tex ? float(tex->width) : q.u1;
    const float v1 = q.v1 < 0 && tex ? float(tex->height) : q.v1;
    const float H = tex ? float(tex->height) : 0.0f;
    const float r = float(q.colour >> 24), g = float((q.colour >> 16) & 0xff),
                b = float((q.colour >> 8) & 0xff), a = float(q.colour & 0xff);
    // Strip order: top-left, bottom-left, top-right, bottom-right. Texture v runs from the bottom,
    // so v0 = 0 becomes H.
    const _OGLVERTEX v[4] = {
        {q.x0, q.y0, 0, q.u0, H - q.v0, 0, 0, r, g, b, a},
        {q.x0, q.y1, 0, q.u0, H - v1, 0, 0, r, g, b, a},
        {q.x1, q.y0, 0, u1, H - q.v0, 0, 0, r, g, b, a},
        {q.x1, q.y1, 0, u1, H - v1, 0, 0, r, g, b, a},
    };
    const uint16_t indices[4] = {0, 1, 2, 3};
    int program = 0, blend = 0;
    base->getPnoBno(tex, q.flags, q.blend, 0, program, blend);
    _OGLMATRIX mvp;
    base->GetViewMatrix2(&mvp);
    base->Shader3DSprite2_DrawMeshXfv(tex, program, blend, v, indices, 4, &mvp, 0xffffffffu, false);
}

uint32_t pixelTop(int x, int y, int frameHeight) {
    uint8_t p[4] = {};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // glReadPixels counts rows from the bottom: y = 0 of a 64-pixel frame is row 63. If GL rejects
    // the read, p keeps its zeros and the result is 0.
    glReadPixels(x, frameHeight - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

TextureRecord::TextureRecord(const std::string& spec, const std::string& type, int width, int height,
                             const std::vector<uint8_t>& pixels) {
    root_["spec"] = spec;
    record_["width"] = width;
    record_["height"] = height;
    record_["type"] = type;
    // Growing streams_ moves the inner vectors but not their heap buffers, so data() pointers
    // taken earlier stay valid.
    streams_.push_back(pixels);
    record_["pixel"].setStream(streams_.back().data(), unsigned(streams_.back().size()), 0, PSB_ALLOC_COPY);
}

TextureRecord& TextureRecord::palette(const std::vector<uint8_t>& bytes) {
    streams_.push_back(bytes);
    record_["pal"].setStream(streams_.back().data(), unsigned(streams_.back().size()), 0, PSB_ALLOC_COPY);
    return *this;
}

TextureRecord& TextureRecord::ast(bool on) {
    record_["ast"] = on;
    return *this;
}

TextureRecord& TextureRecord::set(const std::string& key, const PSBWriterValue& value) {
    record_[key] = value;
    return *this;
}

PSBValue TextureRecord::value() {
    // The record is copied into the root here, so setters called later have no effect until
    // value() is called again. A second call also destroys the PSBObject behind the first result.
    root_["texture"] = record_;
    object_ = std::make_unique<PSBObject>(psbtest::writeImage(root_), nullptr);
    return object_->root()["texture"];
}

std::vector<std::string> QuietLog::lines() {
    std::vector<std::string> out;
    for (const auto& l : sys::logLines())
        out.push_back(l.text);
    return out;
}

} // namespace ogltest
