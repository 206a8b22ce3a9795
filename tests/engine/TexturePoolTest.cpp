// Pictures loaded into textures a band of rows at a time, and the storage of a picture's texture
// kept by the view's pool for the next picture of its size.

#include "DrawTest.h"

#include "engine/AutoreleasePool.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "engine/TexturePool.h"

namespace engine {
namespace test {
namespace {

constexpr uint32_t kRed = 0xff0000ff, kGreen = 0x00ff00ff, kBlue = 0x0000ffff, kWhite = 0xffffffff;

// Taller than one band of upload rows: the rows from `split` down are of the second colour.
gl::Image twoBands(uint32_t top, uint32_t bottom, int split) {
    return makeImage(300, 300, [=](int, int y) { return y < split ? top : bottom; });
}

class TexturePoolTest : public DrawTest {
protected:
    // A texture of the cache let go, as a scene's end and the next frame's pool drain do.
    static void letGo(const std::string& file) {
        TextureCache::getInstance()->removeTextureForKey(file);
        AutoreleasePool::getInstance()->clear();
    }

    // The picture's top and bottom rows as a sprite scaled to a tenth draws them.
    void expectRows(const std::string& file, uint32_t top, uint32_t bottom) {
        Sprite* sprite = Sprite::create(file);
        ASSERT_NE(sprite, nullptr);
        sprite->getTexture()->setAliasTexParameters();
        sprite->setScale(0.1f);
        sprite->setPosition(Vec2(16, 24)); // covers design (1..31, 9..39)
        drawFrame(sprite);
        EXPECT_TRUE(nearColour(designPixel(16, 38), top));
        EXPECT_TRUE(nearColour(designPixel(16, 10), bottom));
    }
};

TEST_F(TexturePoolTest, APictureTallerThanABandLoadsWhole) {
    // 300 rows of 1200 bytes: the last rows come in a band of their own.
    writeImage("bands.png", twoBands(kRed, kBlue, 280));
    expectRows("bands.png", kRed, kBlue);
}

TEST_F(TexturePoolTest, ThePictureLoadedNextInTheStorageOfTheLastShowsItsOwnPixels) {
    writeImage("first.png", twoBands(kRed, kBlue, 150));
    writeImage("second.png", twoBands(kGreen, kWhite, 150));
    Texture2D* first = TextureCache::getInstance()->addImage("first.png");
    ASSERT_NE(first, nullptr);
    const GLuint storage = first->getName();
    letGo("first.png");
    EXPECT_EQ(view_->texturePool().keptBytes(), size_t{300 * 300 * 4});

    Texture2D* second = TextureCache::getInstance()->addImage("second.png");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getName(), storage);
    EXPECT_EQ(view_->texturePool().keptBytes(), 0u);
    expectRows("second.png", kGreen, kWhite);

    // A small picture of another size makes storage of its own and leaves the kept alone.
    writeImage("small.png", makeImage(4, 4, [](int, int) { return kRed; }));
    letGo("second.png");
    Texture2D* small = TextureCache::getInstance()->addImage("small.png");
    ASSERT_NE(small, nullptr);
    EXPECT_NE(small->getName(), storage);
    EXPECT_EQ(view_->texturePool().keptBytes(), size_t{300 * 300 * 4});
}

TEST_F(TexturePoolTest, ATextureMadeUnderAViewGoneIsNotKeptByTheNext) {
    writeImage("old.png", twoBands(kRed, kBlue, 150));
    ASSERT_NE(TextureCache::getInstance()->addImage("old.png"), nullptr);
    GLViewImpl* next = GLViewImpl::createWithContext(context_);
    ASSERT_NE(next, nullptr);
    Director::getInstance()->setOpenGLView(next);
    letGo("old.png");
    EXPECT_EQ(next->texturePool().keptBytes(), 0u);
}

TEST_F(TexturePoolTest, KeepsAtMostItsLimitLettingTheLongestKeptGoFirst) {
    // Storage need not be there to be kept: names alone, of sizes that add up past the limit.
    GLuint names[3] = {};
    glGenTextures(3, names);
    TexturePool pool;
    const int wide = 4096, high = static_cast<int>(TexturePool::kMaxBytes / 2 / 4 / 4096);
    pool.give(names[0], wide, high);
    pool.give(names[1], wide, high);
    pool.give(names[2], 64, 64);
    EXPECT_LE(pool.keptBytes(), TexturePool::kMaxBytes);
    EXPECT_EQ(pool.take(wide, high), names[1]);
    EXPECT_EQ(pool.take(64, 64), names[2]);
    EXPECT_EQ(pool.keptBytes(), 0u);
    glDeleteTextures(3, names);
}

TEST_F(TexturePoolTest, ASheetSizeNotKeptLetsGoTheLongestKeptUntilTheirBytesHoldIt) {
    GLuint names[3] = {};
    glGenTextures(3, names);
    TexturePool pool;
    const size_t sheet = 1024 * 1024 * 4;
    pool.give(names[0], 1024, 1024);
    pool.give(names[1], 1024, 1024);
    pool.give(names[2], 512, 512);
    EXPECT_EQ(pool.take(1024, 512), 0u);
    EXPECT_EQ(pool.keptBytes(), sheet + sheet / 4) << "the first kept alone holds it";
    EXPECT_EQ(pool.take(2048, 1024), 0u);
    EXPECT_EQ(pool.keptBytes(), 0u) << "all of them, and still short";
    glDeleteTextures(3, names);
}

} // namespace
} // namespace test
} // namespace engine
