#pragma once
// The headless GL view: an OpenGL ES 2 context on EGL's surfaceless platform (RGBA 8/8/8/8,
// depth 24, stencil 8) drawing into a pbuffer of the frame size, so the screen is frame buffer 0.
// The desktop host and the tests read frames back from it.

#include "engine/GLView.h"
#include "engine/TexturePool.h"

#include "gl/HeadlessContext.h"
#include "gl/Png.h"

#include <memory>
#include <string>

namespace engine {

class GLViewImpl : public GLView {
public:
    // A view with its own context (autoreleased); null when EGL cannot give one.
    static GLViewImpl* createWithFrameSize(const Size& frameSize);
    // A view over a context owned by someone else (the tests' shared context); the frame size
    // is the context's.
    static GLViewImpl* createWithContext(gl::HeadlessContext* context);
    ~GLViewImpl() override;

    // Resizes the pbuffer as well.
    void setFrameSize(float width, float height) override;
    bool isOpenGLReady() override { return context_ != nullptr; }
    // Finishes the frame (nothing to present without a window).
    void swapBuffers() override;

    bool makeCurrent();
    // The whole frame buffer 0, first row at the top.
    gl::Image captureScreen();
    gl::HeadlessContext* context() const { return context_; }
    TexturePool& texturePool() { return pool_; }

private:
    GLViewImpl() = default;

    std::unique_ptr<gl::HeadlessContext> owned_;
    gl::HeadlessContext* context_ = nullptr;
    // Declared after the context, so that it empties while the context is still there.
    TexturePool pool_;
};

} // namespace engine
