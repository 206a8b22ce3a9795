#pragma once
// Tests that draw through the engine: the shared headless context behind a GL view of the
// fixture's frame size, a design resolution of half that (so one design unit is 2 × 2 pixels),
// the drawing renderer on the director, a fresh writable folder and empty caches.

#include "engine/DataTestScope.h"
#include "engine/Director.h"
#include "engine/GLRenderer.h"
#include "engine/GLViewImpl.h"
#include "engine/Node.h"
#include "engine/Scene.h"

#include "GlFixture.h"

#include <memory>
#include <string>

namespace engine {
namespace test {

class DrawTest : public testsupport::GlFixture {
protected:
    DrawTest(int frameWidth = 64, int frameHeight = 96) : GlFixture(frameWidth, frameHeight) {}
    void SetUp() override;
    void TearDown() override;

    // Visits `root` into the renderer and renders one frame.
    void drawFrame(Node* root);
    // A PNG in the writable folder; returns its full path.
    std::string writeImage(const std::string& name, const gl::Image& image);
    // Pixel of the frame at a design point (the centre of its 2 × 2 pixels).
    uint32_t designPixel(float x, float y) const {
        return pixelAt(static_cast<int>(x * 2.0f), static_cast<int>(y * 2.0f));
    }

    std::unique_ptr<DataTestScope> data_;
    GLViewImpl* view_ = nullptr;
    GLRenderer* renderer_ = nullptr;
    Scene* scene_ = nullptr;
};

// An image of w × h pixels filled by a function of (x, y) (y from the top) giving 0xRRGGBBAA.
template <typename F> gl::Image makeImage(int w, int h, F colourAt) {
    gl::Image image;
    image.width = w;
    image.height = h;
    image.rgba.resize(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t c = colourAt(x, y);
            uint8_t* p = &image.rgba[(static_cast<size_t>(y) * w + x) * 4];
            p[0] = uint8_t(c >> 24);
            p[1] = uint8_t(c >> 16);
            p[2] = uint8_t(c >> 8);
            p[3] = uint8_t(c);
        }
    return image;
}

// Channel-wise comparison with a tolerance of `slack` per channel.
::testing::AssertionResult nearColour(uint32_t got, uint32_t expected, int slack = 2);

} // namespace test
} // namespace engine
