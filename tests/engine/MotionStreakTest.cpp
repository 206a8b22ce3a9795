// The motion streak: points taken from the node's moves, fading, and the ribbon it draws.
#include "DrawTest.h"

#include "engine/Layer.h"
#include "engine/MotionStreak.h"

namespace engine {
namespace test {
namespace {

// The frame buffer is read as 0xRRGGBBAA over a black background, and time moves only through
// frame(), so the fading is the same in each run.
class MotionStreakTest : public DrawTest {
protected:
    // A streak in a layer of the running scene; frames run through the director.
    MotionStreak* makeStreak(const std::string& texture = "none.png") {
        layer_ = Layer::create();
        scene_->addChild(layer_);
        // The streak fades over 0.5 seconds, ignores moves shorter than 1 unit and is 4 units
        // wide. The default texture name is a file no test writes, which gives a plain coloured
        // ribbon.
        MotionStreak* streak = MotionStreak::create(0.5f, 1.0f, 4.0f, Color3B::YELLOW, texture);
        layer_->addChild(streak, 1, 190);
        Director::getInstance()->runWithScene(scene_);
        return streak;
    }
    static void frame() { Director::getInstance()->mainLoop(1.0f / 60.0f); }
    // The limits are loose, since fading darkens red and green over the black background.
    static bool yellow(uint32_t rgba) {
        return (rgba >> 24) > 200 && ((rgba >> 16) & 0xff) > 200 && ((rgba >> 8) & 0xff) < 40;
    }
    Layer* layer_ = nullptr;
};

// The third move is only 0.5 units from the second and adds no point. The fourth is measured from
// (15, 24), about 11.7 units away, and does.
TEST_F(MotionStreakTest, FollowsThePointsItIsMovedToAndSkipsShortMoves) {
    MotionStreak* streak = makeStreak();
    ASSERT_NE(streak, nullptr);
    const Vec2 moves[] = {{5, 24}, {15, 24}, {15.5f, 24}, {25, 30}};
    for (const Vec2& p : moves) {
        streak->setPosition(p);
        frame();
    }
    const auto& points = streak->getPoints();
    ASSERT_EQ(points.size(), 3u) << "the half-unit move is below the minimum segment";
    EXPECT_EQ(points[0].position, Vec2(5, 24));
    EXPECT_EQ(points[1].position, Vec2(15, 24));
    EXPECT_EQ(points[2].position, Vec2(25, 30));
    EXPECT_EQ(streak->getPosition(), Vec2(25, 30)) << "the node keeps its position";
}

TEST_F(MotionStreakTest, DrawsARibbonAlongThePathInItsColourThenFades) {
    MotionStreak* streak = makeStreak();
    // Seven points 4 units apart, one a frame, so the first is six frames older than the last.
    for (float x = 4; x <= 28; x += 4) {
        streak->setPosition(Vec2(x, 24));
        frame();
    }
    // The ribbon stays in the parent's space: the streak sits at x 28 while it spans 4 … 28.
    EXPECT_TRUE(yellow(designPixel(8, 24))) << std::hex << designPixel(8, 24);
    // The stroke reaches 2 units to each side of y 24: 25 is inside it and 28 is not.
    EXPECT_TRUE(yellow(designPixel(20, 25))) << "inside the 4-unit stroke";
    EXPECT_TRUE(nearColour(designPixel(20, 28), 0x000000ff)) << "outside the stroke";
    EXPECT_TRUE(nearColour(designPixel(2, 24), 0x000000ff)) << "before the first point";
    // The oldest points are the most faded.
    const uint32_t oldest = designPixel(5, 24), newest = designPixel(27, 24);
    // Red stands for the brightness here, as a faded yellow lets more of the black through.
    EXPECT_LT(oldest >> 24, newest >> 24);

    // 31 frames are about 0.517 seconds, just beyond the fade time of 0.5.
    for (int i = 0; i < 31; ++i)
        frame();
    EXPECT_EQ(streak->getPoints().size(), 1u) << "every moved point faded away; the node's own remains";
    EXPECT_TRUE(nearColour(designPixel(20, 24), 0x000000ff));

    streak->setPosition(Vec2(4, 10));
    frame();
    // Unlike fading, reset() also drops the point at the node's own position.
    streak->reset();
    EXPECT_TRUE(streak->getPoints().empty());
}

TEST_F(MotionStreakTest, TexturedRibbonTintsItsPicture) {
    // A white picture takes on the tint unchanged, so the same yellow test applies.
    writeImage("line.png", makeImage(4, 4, [](int, int) { return 0xffffffffu; }));
    MotionStreak* streak = makeStreak("line.png");
    ASSERT_NE(streak->getTexture(), nullptr);
    // This path is vertical at x 16. The sample at y 30 falls between the points at 24 and 32, and
    // x 22 is 6 units aside, well off the stroke.
    for (float y = 8; y <= 40; y += 8) {
        streak->setPosition(Vec2(16, y));
        frame();
    }
    EXPECT_TRUE(yellow(designPixel(16, 30))) << std::hex << designPixel(16, 30);
    EXPECT_TRUE(nearColour(designPixel(22, 30), 0x000000ff));
}

} // namespace
} // namespace test
} // namespace engine
