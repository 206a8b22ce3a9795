#pragma once
// An OpenGL ES 2 context without a window: EGL on Mesa's surfaceless platform,
// RGBA 8/8/8/8 with depth 24 and stencil 8, drawing into a pbuffer of the given
// size, so the "screen" is frame buffer 0.

#include "gl/Png.h"

#include <EGL/egl.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace gl {

class HeadlessContext {
public:
    // Null (with the reason in `error`) when EGL or the config is not available.
    static std::unique_ptr<HeadlessContext> create(int width, int height, std::string* error = nullptr);
    ~HeadlessContext();

    HeadlessContext(const HeadlessContext&) = delete;
    HeadlessContext& operator=(const HeadlessContext&) = delete;

    bool makeCurrent();
    // Replaces the pbuffer with one of the new size and makes it current.
    bool resize(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }
    EGLDisplay display() const { return display_; }
    EGLSurface surface() const { return surface_; }
    EGLContext context() const { return context_; }

private:
    HeadlessContext() = default;
    bool createSurface(int width, int height);

    EGLDisplay display_ = EGL_NO_DISPLAY;
    EGLConfig config_ = nullptr;
    EGLSurface surface_ = EGL_NO_SURFACE;
    EGLContext context_ = EGL_NO_CONTEXT;
    int width_ = 0;
    int height_ = 0;
};

// RGBA bytes of the given rectangle of the current frame buffer, rows bottom-up as GL reads them.
std::vector<uint8_t> readPixels(int x, int y, int width, int height);

// Frame buffer 0 of the current context, whatever is bound now (which stays bound), first row
// at the top: the pbuffer of a headless context, or a window's back buffer before it is presented.
Image captureScreen(int width, int height);

} // namespace gl
