/*
 * Runs widget tests on a real GL renderer over a shared headless context and reads the drawn
 * pixels back. The set-up gives the director a view and a renderer of the fixed size before a test
 * draws, and the tear-down resets the director and puts a plain renderer back before the base
 * class cleans up. Both read functions take what the context holds at that moment, so a frame must
 * have been drawn first.
 */
#include "PictureFixture.h"

#include "GlFixture.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLRenderer.h"
#include "engine/GLStateCache.h"
#include "engine/GLViewImpl.h"

#include <filesystem>
#include <vector>

namespace rpgtest {

void PictureFixture::SetUp() {
    WidgetFixture::SetUp();
    context_ = testsupport::sharedGlContext(kWidth, kHeight);
    // A failure here leaves SetUp() and skips the test body, but TearDown() still runs.
    ASSERT_NE(context_, nullptr) << "no headless GL ES context";
    engine::Director* director = engine::Director::getInstance();
    engine::GLViewImpl* view = engine::GLViewImpl::createWithContext(context_);
    ASSERT_NE(view, nullptr);
    view->setDesignResolutionSize(kWidth, kHeight, engine::ResolutionPolicy::EXACT_FIT);
    director->setOpenGLView(view);
    director->setRenderer(new engine::GLRenderer());
    // The context outlives a single test, so state cached earlier may not match it.
    engine::GLStateCache::invalidate();
    engine::FileUtils::getInstance()->setSearchPaths({VANTREL_SAMPLE_ASSETS "/"});
}

void PictureFixture::TearDown() {
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    director->setRenderer(new engine::Renderer());
    WidgetFixture::TearDown();
}

gl::Image PictureFixture::shoot(const std::string& name) {
    const gl::Image image = gl::imageFromGlRows(kWidth, kHeight, gl::readPixels(0, 0, kWidth, kHeight));
    std::filesystem::create_directories(VANTREL_RPG_PICTURES);
    // EXPECT rather than ASSERT, so the image is still returned when the file cannot be written.
    EXPECT_TRUE(gl::writePng(std::string(VANTREL_RPG_PICTURES "/") + name, image));
    return image;
}

engine::Color3B PictureFixture::pixelAt(int x, int y) {
    const std::vector<uint8_t> p = gl::readPixels(x, y, 1, 1);
    return engine::Color3B(p[0], p[1], p[2]);
}

} // namespace rpgtest
