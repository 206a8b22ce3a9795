#pragma once
// The GL side of the renderer's quads: collects quads that share a texture and a blend function
// and draws them with one glDrawElements. Vertices arrive already in world space, so one
// projection serves the whole batch. Before each draw it sets every piece of GL state it relies
// on (program, matrix, texture, blending, buffers, attribute arrays, depth and stencil off), so
// it draws correctly after any raw GL code.

#include "engine/BlendFunc.h"

#include <GLES2/gl2.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// One vertex: position, colour bytes (premultiplied, see PremultipliedAlpha.h), texture coordinates.
struct V3F_C4B_T2F {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;
    float u = 0.0f;
    float v = 0.0f;
};

// Corners in the order top-left, bottom-left, top-right, bottom-right.
struct V3F_C4B_T2F_Quad {
    V3F_C4B_T2F tl;
    V3F_C4B_T2F bl;
    V3F_C4B_T2F tr;
    V3F_C4B_T2F br;
};

class QuadBatcher {
public:
    QuadBatcher();
    ~QuadBatcher();
    QuadBatcher(const QuadBatcher&) = delete;
    QuadBatcher& operator=(const QuadBatcher&) = delete;

    // The projection of the quads that follow (column-major); pending quads are drawn first
    // when it changes.
    void setProjection(const float* matrix);
    const float* projection() const { return projection_; }

    // Queues quads; texture 0 means the white texture (a rectangle of the vertex colour).
    void addQuads(GLuint texture, const BlendFunc& blend, const V3F_C4B_T2F_Quad* quads, size_t count);
    // The same, moving each vertex by a model-view matrix (column-major) on the way.
    void addQuads(GLuint texture, const BlendFunc& blend, const V3F_C4B_T2F_Quad* quads, size_t count,
                  const float* modelView);
    // Draws what is pending.
    void flush();

    unsigned getDrawCalls() const { return drawCalls_; }
    void resetDrawCalls() { drawCalls_ = 0; }

    // A 1 × 1 opaque white texture of the current context.
    static GLuint whiteTexture();
    // Drops the GL objects (buffers, white texture) made in the current context.
    void releaseGLObjects();
    static void destroyWhiteTexture();

private:
    bool ensureBuffers();
    void drawPending();
    V3F_C4B_T2F_Quad* reserve(GLuint texture, const BlendFunc& blend, size_t count);

    std::vector<V3F_C4B_T2F_Quad> pending_;
    GLuint pendingTexture_ = 0;
    BlendFunc pendingBlend_;
    float projection_[16];
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    unsigned drawCalls_ = 0;
};

} // namespace engine
