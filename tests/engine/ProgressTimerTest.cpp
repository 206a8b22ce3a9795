// The bar progress timer, read back from the pixels it draws.
#include "DrawTest.h"

#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"

#include <string>

namespace engine {
namespace test {
namespace {

constexpr uint32_t kRed = 0xff0000ff;

class ProgressTimerTest : public DrawTest {
protected:
    // A bar of a 20 × 4 red picture centred at design (16, 24): it spans x 6 … 26, y 22 … 26.
    ProgressTimer* makeBar() {
        writeImage("bar.png", makeImage(20, 4, [](int, int) { return kRed; }));
        ProgressTimer* bar = ProgressTimer::create(Sprite::create("bar.png"));
        bar->setPosition(Vec2(16, 24));
        return bar;
    }
    // Red pixels of one frame-buffer row or column: how many and the first one.
    struct Run {
        int count = 0;
        int first = -1;
    };
    // Red pixels at positions 0 … length − 1 of a line, pixel(i) giving the colour at i.
    template <typename F> static Run redRun(int length, F pixel) {
        Run run;
        for (int i = 0; i < length; ++i)
            if (nearColour(pixel(i), kRed, 8)) {
                if (run.first < 0)
                    run.first = i;
                ++run.count;
            }
        return run;
    }
    static Run redRow(int y, int width) {
        return redRun(width, [y](int x) { return pixelAt(x, y); });
    }
    static Run redColumn(int x, int height) {
        return redRun(height, [x](int y) { return pixelAt(x, y); });
    }
};

TEST_F(ProgressTimerTest, BarCoversItsPercentageOfTheWidthFromTheMidpoint) {
    struct Case {
        const char* name;
        float percent;
        Vec2 midpoint, rate;
        int count, first; // pixels of row y = 48; the picture spans pixels 12 … 51
    };
    const Case cases[] = {
        {"30 % from the left edge", 30, {0, 0}, {1, 0}, 12, 12},
        {"30 % from the right edge", 30, {1, 0}, {1, 0}, 12, 40},
        {"50 % about the centre", 50, {0.5f, 0.5f}, {1, 0}, 20, 22},
        {"full", 100, {0, 0}, {1, 0}, 40, 12},
        {"empty", 0, {0, 0}, {1, 0}, 0, -1},
        {"above 100 is full", 250, {0, 0}, {1, 0}, 40, 12},
        {"height only keeps the width", 50, {0, 0}, {0, 1}, 40, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgressTimer* bar = makeBar();
        bar->setMidpoint(c.midpoint);
        bar->setBarChangeRate(c.rate);
        bar->setPercentage(c.percent);
        drawFrame(bar);
        const Run row = redRow(45, width_);
        EXPECT_EQ(row.count, c.count);
        EXPECT_EQ(row.first, c.first);
    }
}

TEST_F(ProgressTimerTest, ChangeRateOnYShrinksTheHeightTowardsTheMidpoint) {
    ProgressTimer* bar = makeBar();
    bar->setMidpoint(Vec2(0, 0));
    bar->setBarChangeRate(Vec2(0, 1));
    bar->setPercentage(50);
    drawFrame(bar);
    const Run column = redColumn(30, height_);
    EXPECT_EQ(column.count, 4) << "half of 4 units is 4 pixels";
    EXPECT_EQ(column.first, 44) << "kept at the bottom edge";
    EXPECT_FLOAT_EQ(bar->getPercentage(), 50.0f);
    bar->setPercentage(-5);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 0.0f);
}

TEST_F(ProgressTimerTest, TakesTheSpritesSizeAndTheNodesOpacity) {
    ProgressTimer* bar = makeBar();
    EXPECT_EQ(bar->getContentSize(), Size(20, 4));
    EXPECT_EQ(ProgressTimer::create(nullptr), nullptr);
    bar->setMidpoint(Vec2(0, 0));
    bar->setBarChangeRate(Vec2(1, 0));
    bar->setPercentage(100);
    bar->setOpacity(128);
    drawFrame(bar);
    EXPECT_TRUE(nearColour(designPixel(16, 24), 0x800000ff, 3)) << "half red over black";
}

} // namespace
} // namespace test
} // namespace engine
