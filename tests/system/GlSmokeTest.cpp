#include "GlFixture.h"
#include "gl/Smoke.h"

#include <cstdio>
#include <string>

#include <unistd.h>

namespace {

class GlSmoke : public testsupport::GlFixture {};

TEST_F(GlSmoke, TriangleReadsBackTheColourItDrew) {
    ASSERT_TRUE(gl::drawSmokeTriangle(1.f, 0.5f, 0.f));
    // Lower-left corner is inside the triangle, upper-right is outside.
    uint32_t inside = pixelAt(4, 4);
    EXPECT_EQ(inside >> 24, 0xFFu);
    EXPECT_NEAR(int((inside >> 16) & 0xFF), 0x80, 1);
    EXPECT_EQ((inside >> 8) & 0xFF, 0u);
    EXPECT_EQ(pixelAt(width_ - 4, height_ - 4), 0x000000FFu);
}

TEST_F(GlSmoke, ScreenshotSurvivesAPngRoundTrip) {
    ASSERT_TRUE(gl::drawSmokeTriangle(0.f, 1.f, 0.f));
    gl::Image shot = screenshot();
    // First row of the image is the top of the screen: near its left end is inside the triangle.
    EXPECT_EQ(shot.pixel(0, 4)[1], 0xFF);
    EXPECT_EQ(shot.pixel(width_ - 1, 4)[1], 0x00);
    // The temporary folder is shared with every other test run on the machine.
    std::string path = ::testing::TempDir() + "smoke_roundtrip_" + std::to_string(::getpid()) + ".png";
    ASSERT_TRUE(gl::writePng(path, shot));
    gl::Image back = gl::readPng(path);
    EXPECT_EQ(back.width, shot.width);
    EXPECT_EQ(back.height, shot.height);
    EXPECT_EQ(back.rgba, shot.rgba);
    std::remove(path.c_str());
}

TEST_F(GlSmoke, AFailedCreateNamesTheEglErrorAndLeavesTheCurrentContextAlone) {
    std::string error;
    EXPECT_EQ(nullptr, gl::HeadlessContext::create(-1, -1, &error));
    EXPECT_NE(std::string::npos, error.find("(EGL error 0x300c)")) << error; // EGL_BAD_PARAMETER
    EXPECT_EQ(context_->context(), eglGetCurrentContext());
}

TEST(Png, BytesThatAreNotAPngGiveAnEmptyImage) {
    const uint8_t junk[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0};
    EXPECT_TRUE(gl::decodePng(junk, sizeof junk).empty());
    EXPECT_TRUE(gl::decodePng(junk, 3).empty());
    EXPECT_TRUE(gl::readPng("/nonexistent/file.png").empty());
}

} // namespace
