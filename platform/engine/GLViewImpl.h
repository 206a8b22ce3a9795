#pragma once
// The headless GL view: an OpenGL ES 2 context on EGL's surfaceless platform (RGBA 8/8/8/8,
// depth 24, stencil 8) drawing into a pbuffer of the frame size, so the screen is frame buffer 0.
// The desktop host and the tests read frames back from it.

#include "gl/HeadlessContext.h"
#include "gl/Png.h"

#include <memory>

namespace engine {

class GLViewImpl {
public:
    // A view with its own context; null when EGL cannot give one.
    static std::unique_ptr<GLViewImpl> create(int frameWidth, int frameHeight);
    // A view over a context owned by someone else (the tests' shared context).
    static std::unique_ptr<GLViewImpl> createWithContext(gl::HeadlessContext* context);

    bool makeCurrent();
    // Resizes the pbuffer; the frame size follows.
    bool setFrameSize(int width, int height);
    int getFrameWidth() const { return context_->width(); }
    int getFrameHeight() const { return context_->height(); }

    // Finishes the frame (nothing to present without a window).
    void swapBuffers();
    // The whole frame buffer 0, first row at the top.
    gl::Image captureScreen();

    gl::HeadlessContext* context() const { return context_; }

private:
    GLViewImpl() = default;

    std::unique_ptr<gl::HeadlessContext> owned_;
    gl::HeadlessContext* context_ = nullptr;
};

} // namespace engine
