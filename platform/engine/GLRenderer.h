#pragma once
// The renderer that draws: it runs the queue on GL ES 2.
//
// - Quad commands are batched: neighbours with the same texture and blend function become one
//   draw call. Before each draw every piece of GL state the quads need is set again.
// - Custom commands run their callback in queue order, after the quads queued before them were
//   drawn. A callback may use raw GL freely; the renderer forgets its cached program and texture
//   bindings afterwards. A callback that draws through the engine again (or wants the cache
//   right in the middle of its own work) calls resetCachedBindings() itself after its raw GL,
//   as the character node does after drawing the character.
// - A frame (render()) starts on frame buffer 0 with the viewport of the whole frame, cleared,
//   and the projection of the design resolution (one unit per design point, y up).
// - Render targets (render textures) and scissor clips are stacked by custom commands through
//   pushRenderTarget/popRenderTarget and pushScissor/popScissor.

#include "engine/QuadBatcher.h"
#include "engine/Rect.h"
#include "engine/Renderer.h"

#include <GLES2/gl2.h>

#include <vector>

namespace engine {

class GLRenderer : public Renderer {
public:
    GLRenderer();
    ~GLRenderer() override;

    void render() override;

    // Forget the cached program and 2D texture binding (program 0, texture 0): for custom
    // command callbacks that used raw GL.
    static void resetCachedBindings();

    // Draw calls issued by the last render().
    unsigned getDrawCalls() const { return lastDrawCalls_; }
    void setClearColor(float r, float g, float b, float a);

    // For custom command callbacks: draw into a frame buffer of w × h pixels with one unit per
    // pixel, until the matching pop restores the previous target, viewport and projection.
    void pushRenderTarget(GLuint framebuffer, int width, int height);
    void popRenderTarget();
    // Clips drawing to a rectangle in world units (intersected with the current clip).
    void pushScissor(const Rect& worldRect);
    void popScissor();

    // The renderer of the director when it draws, else null.
    static GLRenderer* current();

protected:
    void execute(RenderCommand* command) override;

private:
    struct Target {
        GLint framebuffer;
        GLint renderbuffer;
        GLint viewport[4];
        float projection[16];
    };
    struct Clip {
        bool enabled;
        GLint box[4];
    };
    void beginFrame();

    QuadBatcher batcher_;
    std::vector<Target> targets_;
    std::vector<Clip> clips_;
    float clear_[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    unsigned lastDrawCalls_ = 0;
};

} // namespace engine
