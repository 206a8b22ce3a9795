#pragma once
// Tests that draw share one headless GL ES 2 context; each test gets its pbuffer resized
// to the size it asks for and a clean GL error state.

#include "gl/HeadlessContext.h"
#include "gl/Png.h"

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <cstdint>

namespace testsupport {

// The process-wide context, made on first use; null when this machine has no EGL.
gl::HeadlessContext* sharedGlContext(int width, int height);

class GlFixture : public ::testing::Test {
protected:
    explicit GlFixture(int width = 64, int height = 64) : width_(width), height_(height) {}
    void SetUp() override;

    // RGBA of one pixel of the current frame buffer (GL coordinates: y up).
    static uint32_t pixelAt(int x, int y);
    // The whole frame buffer as an image with its first row at the top.
    gl::Image screenshot() const;

    gl::HeadlessContext* context_ = nullptr;
    int width_;
    int height_;
};

} // namespace testsupport
