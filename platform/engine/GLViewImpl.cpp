#include "engine/GLViewImpl.h"

#include <GLES2/gl2.h>

namespace engine {

std::unique_ptr<GLViewImpl> GLViewImpl::create(int frameWidth, int frameHeight) {
    auto context = gl::HeadlessContext::create(frameWidth, frameHeight);
    if (!context)
        return nullptr;
    std::unique_ptr<GLViewImpl> view(new GLViewImpl());
    view->context_ = context.get();
    view->owned_ = std::move(context);
    view->makeCurrent();
    return view;
}

std::unique_ptr<GLViewImpl> GLViewImpl::createWithContext(gl::HeadlessContext* context) {
    if (!context)
        return nullptr;
    std::unique_ptr<GLViewImpl> view(new GLViewImpl());
    view->context_ = context;
    view->makeCurrent();
    return view;
}

bool GLViewImpl::makeCurrent() {
    return context_->makeCurrent();
}

bool GLViewImpl::setFrameSize(int width, int height) {
    if (width <= 0 || height <= 0)
        return false;
    if (width == context_->width() && height == context_->height())
        return true;
    return context_->resize(width, height);
}

void GLViewImpl::swapBuffers() {
    glFlush();
}

gl::Image GLViewImpl::captureScreen() {
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const int w = context_->width();
    const int h = context_->height();
    gl::Image image = gl::imageFromGlRows(w, h, gl::readPixels(0, 0, w, h));
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    return image;
}

} // namespace engine
