/*
 * Puts a view on a headless GL context that it either owns or borrows. Both factories meet in
 * createWithContext, which takes the frame size from the context and makes it current, and later
 * resizes keep the two sizes equal.
 */
#include "engine/GLViewImpl.h"

#include <GLES2/gl2.h>

#include <new>

namespace engine {

GLViewImpl* GLViewImpl::createWithFrameSize(const Size& frameSize) {
    const int w = static_cast<int>(frameSize.width);
    const int h = static_cast<int>(frameSize.height);
    // Sizes are cut to whole pixels first, so 0.5 counts as 0 and is refused.
    if (w <= 0 || h <= 0)
        return nullptr;
    auto context = gl::HeadlessContext::create(w, h);
    if (!context)
        return nullptr;
    gl::HeadlessContext* raw = context.get();
    GLViewImpl* view = createWithContext(raw);
    // Ownership moves only once the view exists; if there is none, the context is destroyed on
    // return.
    if (view)
        view->owned_ = std::move(context);
    return view;
}

GLViewImpl* GLViewImpl::createWithContext(gl::HeadlessContext* context) {
    if (!context)
        return nullptr;
    auto* view = new (std::nothrow) GLViewImpl();
    if (!view)
        return nullptr;
    view->context_ = context;
    // The base method is called directly because the context already has this size and needs no
    // resize.
    view->GLView::setFrameSize(static_cast<float>(context->width()), static_cast<float>(context->height()));
    view->makeCurrent();
    view->autorelease();
    return view;
}

GLViewImpl::~GLViewImpl() {
    // Its textures are deleted in its own context.
    if (context_)
        context_->makeCurrent();
}

bool GLViewImpl::makeCurrent() {
    if (!context_ || !context_->makeCurrent())
        return false;
    // The pool follows only after the context switch has succeeded.
    pool_.makeCurrent();
    return true;
}

void GLViewImpl::setFrameSize(float width, float height) {
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    if (w <= 0 || h <= 0)
        return;
    // When the resize fails, the old frame size stays, still matching the context.
    if (context_ && (w != context_->width() || h != context_->height()) && !context_->resize(w, h))
        return;
    GLView::setFrameSize(static_cast<float>(w), static_cast<float>(h));
}

void GLViewImpl::swapBuffers() {
    glFlush();
}

gl::Image GLViewImpl::captureScreen() {
    return gl::captureScreen(context_->width(), context_->height());
}

} // namespace engine
