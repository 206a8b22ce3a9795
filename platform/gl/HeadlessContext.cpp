#include "gl/HeadlessContext.h"

#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include <malloc.h>

#include <cstdio>

namespace gl {
namespace {

// The software rasteriser keeps every texture's pixels in malloc'd memory. Blocks of a sprite
// sheet's size would be mapped anew each time and each of their pages faulted in and cleared,
// which costs more than decoding the sheet; kept in the heap, a let-go texture's memory serves
// the next one.
void keepTextureMemoryInTheHeap() {
    static const bool kept = [] {
        constexpr int kLargestKeptBlock = 32 << 20; // malloc's own ceiling for the threshold
        mallopt(M_MMAP_THRESHOLD, kLargestKeptBlock);
        mallopt(M_TRIM_THRESHOLD, 256 << 20);
        return true;
    }();
    (void)kept;
}

EGLDisplay openSurfacelessDisplay() {
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (getPlatformDisplay) {
        EGLDisplay d = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (d != EGL_NO_DISPLAY)
            return d;
    }
    return eglGetDisplay(EGL_DEFAULT_DISPLAY);
}

void setError(std::string* error, const char* what) {
    if (!error)
        return;
    char code[16];
    std::snprintf(code, sizeof code, "0x%x", static_cast<unsigned>(eglGetError()));
    *error = std::string(what) + " (EGL error " + code + ")";
}

} // namespace

std::unique_ptr<HeadlessContext> HeadlessContext::create(int width, int height, std::string* error) {
    keepTextureMemoryInTheHeap();
    std::unique_ptr<HeadlessContext> c(new HeadlessContext);
    c->display_ = openSurfacelessDisplay();
    if (c->display_ == EGL_NO_DISPLAY || !eglInitialize(c->display_, nullptr, nullptr)) {
        setError(error, "no EGL display");
        return nullptr;
    }
    if (!eglBindAPI(EGL_OPENGL_ES_API)) {
        setError(error, "no OpenGL ES API");
        return nullptr;
    }
    const EGLint configAttribs[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
                                    EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8,
                                    EGL_DEPTH_SIZE, 24, EGL_STENCIL_SIZE, 8, EGL_NONE};
    EGLint count = 0;
    if (!eglChooseConfig(c->display_, configAttribs, &c->config_, 1, &count) || count < 1) {
        setError(error, "no RGBA8 D24 S8 pbuffer config");
        return nullptr;
    }
    const EGLint contextAttribs[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    c->context_ = eglCreateContext(c->display_, c->config_, EGL_NO_CONTEXT, contextAttribs);
    if (c->context_ == EGL_NO_CONTEXT) {
        setError(error, "no OpenGL ES 2 context");
        return nullptr;
    }
    if (!c->createSurface(width, height) || !c->makeCurrent()) {
        setError(error, "no pbuffer surface");
        return nullptr;
    }
    return c;
}

HeadlessContext::~HeadlessContext() {
    if (display_ == EGL_NO_DISPLAY)
        return;
    // Release the thread's context only when it is ours: after a failed create it is the caller's.
    if (context_ != EGL_NO_CONTEXT && eglGetCurrentContext() == context_)
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (surface_ != EGL_NO_SURFACE)
        eglDestroySurface(display_, surface_);
    if (context_ != EGL_NO_CONTEXT)
        eglDestroyContext(display_, context_);
    // The display stays initialised: other contexts of this process may share it.
}

bool HeadlessContext::createSurface(int width, int height) {
    const EGLint attribs[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    surface_ = eglCreatePbufferSurface(display_, config_, attribs);
    if (surface_ == EGL_NO_SURFACE)
        return false;
    width_ = width;
    height_ = height;
    return true;
}

bool HeadlessContext::makeCurrent() { return eglMakeCurrent(display_, surface_, surface_, context_) == EGL_TRUE; }

bool HeadlessContext::resize(int width, int height) {
    EGLSurface old = surface_;
    if (!createSurface(width, height)) {
        surface_ = old;
        return false;
    }
    bool ok = makeCurrent();
    eglDestroySurface(display_, old);
    return ok;
}

std::vector<uint8_t> readPixels(int x, int y, int width, int height) {
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

Image captureScreen(int width, int height) {
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Image image = imageFromGlRows(width, height, readPixels(0, 0, width, height));
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    return image;
}

} // namespace gl
