#include "GlFixture.h"
#include "gl/Smoke.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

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

// A w x h picture whose pixel at (x, y) is colour(x, y), as 0xRRGGBBAA.
template <class F> gl::Image pictureOf(int w, int h, F colour) {
    gl::Image image;
    image.width = w;
    image.height = h;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const uint32_t c = colour(x, y);
            for (int shift : {24, 16, 8, 0})
                image.rgba.push_back(static_cast<uint8_t>(c >> shift));
        }
    }
    return image;
}

// The colour type byte of a PNG's header: 3 palette, 6 RGBA.
int colourType(const std::vector<uint8_t>& png) {
    return png.size() > 25 ? png[25] : -1;
}

TEST(Png, APictureOfFewColoursGoesThroughAPaletteAndComesBackTheSame) {
    // Opaque red, half-transparent green, and transparent white.
    const gl::Image picture = pictureOf(5, 3, [](int x, int y) -> uint32_t {
        return (x + y) % 3 == 0 ? 0xff0000ff : (x + y) % 3 == 1 ? 0x00ff0080 : 0xffffff00;
    });
    const std::vector<uint8_t> png = gl::encodePng(picture);
    EXPECT_EQ(colourType(png), 3);
    const gl::Image straight = gl::decodePng(png.data(), png.size());
    EXPECT_FALSE(straight.premultiplied);
    EXPECT_EQ(straight.rgba, picture.rgba);

    // Asked premultiplied, it is: once per palette entry.
    const gl::Image premultiplied = gl::decodePng(png.data(), png.size(), true);
    EXPECT_TRUE(premultiplied.premultiplied);
    const gl::Image expected = pictureOf(5, 3, [](int x, int y) -> uint32_t {
        return (x + y) % 3 == 0 ? 0xff0000ff : (x + y) % 3 == 1 ? 0x00800080 : 0x00000000;
    });
    EXPECT_EQ(premultiplied.rgba, expected.rgba);

    // Cut short, it does not read.
    EXPECT_TRUE(gl::decodePng(png.data(), png.size() - 20, true).empty());
}

TEST(Png, APictureOfManyColoursStaysRGBAAndComesBackStraight) {
    const gl::Image picture =
        pictureOf(20, 20, [](int x, int y) -> uint32_t { return static_cast<uint32_t>(x * 20 + y) << 8 | 0x80; });
    const std::vector<uint8_t> png = gl::encodePng(picture);
    EXPECT_EQ(colourType(png), 6);
    const gl::Image back = gl::decodePng(png.data(), png.size(), true);
    EXPECT_FALSE(back.premultiplied) << "left to the texture";
    EXPECT_EQ(back.rgba, picture.rgba);
}

TEST(Png, RowsReadInBandsAreThoseOfTheWholePicture) {
    const gl::Image few = pictureOf(7, 10, [](int x, int y) -> uint32_t { return (x + y) % 2 ? 0xff0000ff : 0x00ff0080; });
    const gl::Image many =
        pictureOf(7, 10, [](int x, int y) -> uint32_t { return static_cast<uint32_t>(x * 10 + y) << 16 | 0xc0; });
    for (const gl::Image* picture : {&few, &many}) {
        const std::vector<uint8_t> png = gl::encodePng(*picture);
        const gl::Image whole = gl::decodePng(png.data(), png.size(), true);
        gl::PngRowReader reader(png.data(), png.size(), true);
        ASSERT_TRUE(reader.ok());
        EXPECT_EQ(reader.premultiplied(), whole.premultiplied);
        std::vector<uint8_t> rows(whole.rgba.size());
        const size_t stride = 7 * 4;
        ASSERT_TRUE(reader.read(rows.data(), 4));
        ASSERT_TRUE(reader.read(rows.data() + 4 * stride, 0));
        ASSERT_TRUE(reader.read(rows.data() + 4 * stride, 6));
        EXPECT_EQ(rows, whole.rgba);
        EXPECT_FALSE(reader.read(rows.data(), 1)) << "past the last row";
    }

    // Cut short, the rows past the cut do not read.
    const std::vector<uint8_t> png = gl::encodePng(many);
    gl::PngRowReader cut(png.data(), png.size() / 2, true);
    std::vector<uint8_t> rows(many.rgba.size());
    EXPECT_FALSE(cut.ok() && cut.read(rows.data(), 10));
    EXPECT_FALSE(cut.ok());
}

TEST(Png, BytesThatAreNotAPngGiveAnEmptyImage) {
    const uint8_t junk[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0};
    EXPECT_TRUE(gl::decodePng(junk, sizeof junk).empty());
    EXPECT_TRUE(gl::decodePng(junk, 3).empty());
    EXPECT_TRUE(gl::readPng("/nonexistent/file.png").empty());
}

} // namespace
