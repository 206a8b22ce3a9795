#include "DrawTest.h"

#include "engine/Scale9Sprite.h"
#include "engine/TextureCache.h"

#include <utility>

namespace engine {
namespace test {
namespace {

class Scale9SpriteTest : public DrawTest {};

TEST_F(Scale9SpriteTest, CornersKeepTheirSizeWhileTheCentreStretches) {
    // 6 × 6 picture: a 2-pixel red border around a green 2 × 2 centre.
    writeImage("box.png", makeImage(6, 6, [](int x, int y) -> uint32_t {
                   return (x >= 2 && x < 4 && y >= 2 && y < 4) ? 0x00ff00ff : 0xff0000ff;
               }));
    EXPECT_EQ(Scale9Sprite::create("missing.png"), nullptr);
    Scale9Sprite* box = Scale9Sprite::create("box.png", Rect(2, 2, 2, 2));
    ASSERT_NE(box, nullptr);
    TextureCache::getInstance()->getTextureForKey("box.png")->setAliasTexParameters();
    EXPECT_EQ(box->getOriginalSize(), Size(6, 6));
    box->setPreferredSize(Size(20, 12));
    box->setAnchorPoint(Vec2::ZERO);
    box->setPosition(Vec2(4, 4)); // covers (4..24, 4..16)
    drawFrame(box);
    EXPECT_TRUE(nearColour(designPixel(5, 5), 0xff0000ff));   // corner
    EXPECT_TRUE(nearColour(designPixel(14, 10), 0x00ff00ff)); // stretched centre
    EXPECT_TRUE(nearColour(designPixel(7, 10), 0x00ff00ff));  // centre starts 2 units in
    EXPECT_TRUE(nearColour(designPixel(14, 15), 0xff0000ff)); // top edge keeps 2 units
    EXPECT_TRUE(nearColour(designPixel(23, 10), 0xff0000ff)); // right edge
    EXPECT_TRUE(nearColour(designPixel(25, 10), 0x000000ff));

    // Every part fades with the opacity, under a blend that ignores the source alpha too.
    box->setBlendFunc({GL_ONE, GL_ONE});
    for (const auto& c : {std::pair<uint8_t, uint32_t>{128, 0x800000ff}, {0, 0x000000ff}}) {
        SCOPED_TRACE(int(c.first));
        box->setOpacity(c.first);
        drawFrame(box);
        EXPECT_TRUE(nearColour(designPixel(5, 5), c.second));
        EXPECT_TRUE(nearColour(designPixel(14, 15), c.second));
    }
}

} // namespace
} // namespace test
} // namespace engine
