/*
 * Gathers quads in client memory and turns runs that share texture, blend function and projection
 * into indexed GL draws. Both addQuads overloads go through reserve(), which flushes first when
 * the texture or blend function changes; setProjection() does the same for a new matrix. flush()
 * hands the batch to drawPending() and then empties it, so the last quads appear only after a
 * closing flush(). The buffers belong to one batcher while the white texture is shared by all, and
 * a GL context must be current whenever either is made or deleted.
 */
#include "engine/QuadBatcher.h"

#include "engine/GLProgram.h"
#include "engine/GLStateCache.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {
// 16-bit indices reach 65536 vertices: 16384 quads per draw.
constexpr size_t kMaxQuadsPerDraw = 16384;

// The function-local static gives whiteTexture() and destroyWhiteTexture() the same slot; 0 means
// no texture exists yet.
GLuint& whiteTextureName() {
    static GLuint name = 0;
    return name;
}
} // namespace

QuadBatcher::QuadBatcher() {
    static const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    std::memcpy(projection_, identity, sizeof(projection_));
}

QuadBatcher::~QuadBatcher() {
    releaseGLObjects();
}

// Pending quads are discarded, not drawn. Zeroing the names keeps a second call from deleting them
// again and lets ensureBuffers() build new buffers at the next draw.
void QuadBatcher::releaseGLObjects() {
    if (vertexBuffer_)
        glDeleteBuffers(1, &vertexBuffer_);
    if (indexBuffer_)
        glDeleteBuffers(1, &indexBuffer_);
    vertexBuffer_ = indexBuffer_ = 0;
    pending_.clear();
}

GLuint QuadBatcher::whiteTexture() {
    GLuint& name = whiteTextureName();
    if (!name) {
        const uint8_t white[4] = {255, 255, 255, 255};
        glGenTextures(1, &name);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, name);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
        // The default minifying filter needs mipmaps; with only level 0 uploaded the texture would
        // then be incomplete and not show white.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        GLStateCache::forgetTexture(name);
        GLStateCache::bindTexture2D(name);
    }
    return name;
}

void QuadBatcher::destroyWhiteTexture() {
    GLuint& name = whiteTextureName();
    if (name) {
        GLStateCache::forgetTexture(name);
        glDeleteTextures(1, &name);
        name = 0;
    }
}

void QuadBatcher::setProjection(const float* matrix) {
    // The comparison is bytewise, and an equal matrix lets the batch keep growing. Otherwise the
    // waiting quads must be drawn before their matrix is overwritten.
    if (std::memcmp(matrix, projection_, sizeof(projection_)) == 0)
        return;
    flush();
    std::memcpy(projection_, matrix, sizeof(projection_));
}

// Grows the batch by count slots for the caller to fill. The pointer holds only until pending_
// next changes size, and count must be above 0, or the index would lie past the end.
V3F_C4B_T2F_Quad* QuadBatcher::reserve(GLuint texture, const BlendFunc& blend, size_t count) {
    if (!pending_.empty() && (texture != pendingTexture_ || blend != pendingBlend_))
        flush();
    pendingTexture_ = texture;
    pendingBlend_ = blend;
    const size_t start = pending_.size();
    pending_.resize(start + count);
    return &pending_[start];
}

void QuadBatcher::addQuads(GLuint texture, const BlendFunc& blend, const V3F_C4B_T2F_Quad* quads,
                           size_t count) {
    if (count == 0)
        return;
    std::memcpy(static_cast<void*>(reserve(texture, blend, count)), quads, count * sizeof(V3F_C4B_T2F_Quad));
}

void QuadBatcher::addQuads(GLuint texture, const BlendFunc& blend, const V3F_C4B_T2F_Quad* quads,
                           size_t count, const float* m) {
    if (count == 0)
        return;
    V3F_C4B_T2F_Quad* out = reserve(texture, blend, count);
    // Treats each position as having w = 1 and ignores the matrix's bottom row. With m[0] = 2,
    // m[12] = 10 and the other x terms zero, x = 3 becomes 16. Colour and texture coordinates are
    // copied unchanged.
    auto move = [m](const V3F_C4B_T2F& v, V3F_C4B_T2F& o) {
        o = v;
        o.x = m[0] * v.x + m[4] * v.y + m[8] * v.z + m[12];
        o.y = m[1] * v.x + m[5] * v.y + m[9] * v.z + m[13];
        o.z = m[2] * v.x + m[6] * v.y + m[10] * v.z + m[14];
    };
    for (size_t i = 0; i < count; ++i) {
        move(quads[i].tl, out[i].tl);
        move(quads[i].bl, out[i].bl);
        move(quads[i].tr, out[i].tr);
        move(quads[i].br, out[i].br);
    }
}

bool QuadBatcher::ensureBuffers() {
    if (vertexBuffer_ && indexBuffer_)
        return true;
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    if (!vertexBuffer_ || !indexBuffer_)
        return false;
    std::vector<uint16_t> indices(kMaxQuadsPerDraw * 6);
    for (size_t i = 0; i < kMaxQuadsPerDraw; ++i) {
        // The last quad starts at 16383 * 4 = 65532 and its br corner is 65535, the largest value
        // uint16_t holds.
        const auto base = static_cast<uint16_t>(i * 4);
        // tl, bl, tr and tr, bl, br
        uint16_t* q = &indices[i * 6];
        q[0] = base;
        q[1] = static_cast<uint16_t>(base + 1);
        q[2] = static_cast<uint16_t>(base + 2);
        q[3] = static_cast<uint16_t>(base + 2);
        q[4] = static_cast<uint16_t>(base + 1);
        q[5] = static_cast<uint16_t>(base + 3);
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint16_t)),
                 indices.data(), GL_STATIC_DRAW);
    return true;
}

void QuadBatcher::flush() {
    if (pending_.empty())
        return;
    drawPending();
    pending_.clear();
}

void QuadBatcher::drawPending() {
    GLProgram* program = GLProgram::positionTextureColor();
    if (!program || !ensureBuffers())
        return;
    program->use(projection_);
    GLStateCache::bindTexture2D(pendingTexture_ ? pendingTexture_ : whiteTexture());
    GLStateCache::blendFunc(pendingBlend_);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_CULL_FACE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);

    // glVertexAttribPointer records the buffer bound at the time of the call, so the vertex buffer
    // has to be bound first; the offsets are then byte positions inside it.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    const GLsizei stride = sizeof(V3F_C4B_T2F);
    glEnableVertexAttribArray(GLProgram::ATTRIB_POSITION);
    glEnableVertexAttribArray(GLProgram::ATTRIB_COLOR);
    glEnableVertexAttribArray(GLProgram::ATTRIB_TEX_COORD);
    glVertexAttribPointer(GLProgram::ATTRIB_POSITION, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(V3F_C4B_T2F, x)));
    glVertexAttribPointer(GLProgram::ATTRIB_COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(V3F_C4B_T2F, r)));
    glVertexAttribPointer(GLProgram::ATTRIB_TEX_COORD, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(V3F_C4B_T2F, u)));

    // Each round reloads the vertex buffer from its beginning, so the same indices fit every
    // round. 20000 quads go out as 16384 and then 3616, counted as two draw calls.
    for (size_t start = 0; start < pending_.size(); start += kMaxQuadsPerDraw) {
        const size_t count = std::min(kMaxQuadsPerDraw, pending_.size() - start);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(V3F_C4B_T2F_Quad)),
                     &pending_[start], GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * 6), GL_UNSIGNED_SHORT, nullptr);
        ++drawCalls_;
    }
    // Raw GL code after us expects no buffer objects bound (client-side arrays).
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

} // namespace engine
