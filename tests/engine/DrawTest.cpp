/*
 * Prepares and clears the engine around each drawing test and supplies the helpers that render a
 * node, write a PNG and compare colours. SetUp builds in order: GL fixture, data folder, director,
 * view, renderer, scene. TearDown empties the caches and gives the director a plain renderer
 * again, because these singletons outlive the test. A test draws with drawFrame() and then
 * compares pixels through nearColour().
 */
#include "DrawTest.h"

#include "engine/AutoreleasePool.h"
#include "engine/BMFontConfiguration.h"
#include "engine/FileUtils.h"
#include "engine/GLStateCache.h"
#include "engine/Renderer.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

#include <cstdio>
#include <cstdlib>

namespace engine {
namespace test {

void DrawTest::SetUp() {
    GlFixture::SetUp();
    data_ = std::make_unique<DataTestScope>();
    FileUtils::getInstance()->setSearchPaths({data_->folder()});
    Director* director = Director::getInstance();
    director->reset();
    view_ = GLViewImpl::createWithContext(context_);
    ASSERT_NE(view_, nullptr);
    view_->setDesignResolutionSize(width_ / 2.0f, height_ / 2.0f, ResolutionPolicy::EXACT_FIT);
    director->setOpenGLView(view_);
    renderer_ = new GLRenderer();
    director->setRenderer(renderer_);
    // The GL context is shared between tests, so state remembered from an earlier one may no
    // longer match it.
    GLStateCache::invalidate();
    scene_ = Scene::create();
    scene_->retain();
}

void DrawTest::TearDown() {
    // Null if SetUp stopped at its assertion on the view, since TearDown still runs then.
    if (scene_)
        scene_->release();
    SpriteFrameCache::getInstance()->removeSpriteFrames();
    TextureCache::getInstance()->removeAllTextures();
    BMFontConfiguration::purgeCache();
    Director* director = Director::getInstance();
    director->reset();
    director->setRenderer(new Renderer());
    AutoreleasePool::getInstance()->clearAll();
    FileUtils::getInstance()->setSearchPaths({});
    data_.reset();
}

void DrawTest::drawFrame(Node* root) {
    root->visit(renderer_, Mat4::IDENTITY, 0);
    renderer_->render();
}

std::string DrawTest::writeImage(const std::string& name, const gl::Image& image) {
    const std::string path = data_->folder() + name;
    EXPECT_TRUE(gl::writePng(path, image));
    return path;
}

::testing::AssertionResult nearColour(uint32_t got, uint32_t expected, int slack) {
    // Compares the four bytes from alpha up to red. With a slack of 2, red 0x7e passes against
    // 0x80 and 0x7d fails.
    for (int shift = 0; shift < 32; shift += 8) {
        const int g = int((got >> shift) & 0xff);
        const int e = int((expected >> shift) & 0xff);
        if (std::abs(g - e) > slack) {
            char text[64];
            std::snprintf(text, sizeof(text), "got %08x, expected %08x", got, expected);
            return ::testing::AssertionFailure() << text;
        }
    }
    return ::testing::AssertionSuccess();
}

} // namespace test
} // namespace engine
