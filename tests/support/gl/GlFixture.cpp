/*
 * Keeps one function-static GL context for the process and hands it to each fixture at the size
 * that test asks for. SetUp binds framebuffer 0, sets the viewport and drains old errors, so
 * pixelAt and screenshot, which read the bound framebuffer, start from a known target.
 */
#include "GlFixture.h"

#include <memory>
#include <string>

namespace testsupport {

gl::HeadlessContext* sharedGlContext(int width, int height) {
    static std::unique_ptr<gl::HeadlessContext> context;
    static std::string error;
    if (!context) {
        context = gl::HeadlessContext::create(width, height, &error);
        if (!context)
            return nullptr;
    }
    if (context->width() != width || context->height() != height)
        context->resize(width, height);
    context->makeCurrent();
    return context.get();
}

void GlFixture::SetUp() {
    context_ = sharedGlContext(width_, height_);
    ASSERT_NE(context_, nullptr) << "no headless GL ES context";
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width_, height_);
    while (glGetError() != GL_NO_ERROR) {
    }
}

uint32_t GlFixture::pixelAt(int x, int y) {
    uint8_t p[4] = {};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
    // Red lands in the top byte: bytes 255, 0, 0, 128 give 0xFF000080.
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

gl::Image GlFixture::screenshot() const {
    return gl::imageFromGlRows(width_, height_, gl::readPixels(0, 0, width_, height_));
}

} // namespace testsupport
