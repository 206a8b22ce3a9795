// The jitter action and its random source, and the gauge sprite.
#include "WidgetFixture.h"

#include "core/ProgressSprite.h"
#include "core/Shake.h"
#include "engine/MoveBy.h"
#include "engine/Sprite.h"

#include <cstdlib>
#include <functional>

using engine::test::advance;
using engine::test::step;

namespace {

class ShakeTest : public WidgetFixture {};

TEST_F(ShakeTest, RangeRandStaysInItsHalfOpenRange) {
    srand48(7);
    struct Range {
        float a, b;
    };
    for (const Range& r : {Range{-3, 3}, Range{5, 10}, Range{-0.5f, -0.25f}}) {
        // Each extreme starts at the opposite end of the range, so the first draw already replaces
        // or equals it.
        float low = r.b, high = r.a;
        // With 2000 draws the extremes must come within 5 percent of both ends: for -3 to 3, below
        // -2.7 and above 2.7.
        for (int i = 0; i < 2000; ++i) {
            const float x = fgRangeRand(r.a, r.b);
            ASSERT_GE(x, r.a);
            ASSERT_LT(x, r.b);
            low = std::min(low, x);
            high = std::max(high, x);
        }
        // Spread over the range, not stuck at one end.
        EXPECT_LT(low, r.a + (r.b - r.a) * 0.05f);
        EXPECT_GT(high, r.b - (r.b - r.a) * 0.05f);
    }
    // An empty range is the exception to the half-open rule: it returns its single value.
    EXPECT_EQ(fgRangeRand(0, 0), 0.0f);
    // It draws from the same generator as Util::getRandInt: one lrand48 per call.
    srand48(99);
    // The raw value is read first and the generator is then seeded again, so that fgRangeRand
    // draws the same number.
    const long first = lrand48();
    srand48(99);
    // lrand48 gives 0 to 2^31 - 1, so multiplying by 2^-31 maps it into 0 to 1, with 1 left out.
    EXPECT_FLOAT_EQ(fgRangeRand(0, 1), static_cast<float>(first * 0x1p-31));
}

TEST_F(ShakeTest, JittersInsideItsStrengthAndEndsExactlyAtTheStart) {
    struct Case {
        const char* name;
        float strengthX, strengthY;
        // Runs alongside the shake, or ends it early; null lets it run out.
        std::function<void(engine::Node*, engine::Action*)> meddle;
    };
    const Case cases[] = {
        {"runs out", 3, 0, nullptr},
        {"stopped early", 3, 0,
         [](engine::Node* n, engine::Action* a) {
             // Stops the action at 0.3 of its 1.0 second, in the middle of the jitter. The node
             // must return to its start although the action never reached its end.
             advance(0.3);
             n->stopAction(a);
         }},
        {"with another move", 2, 2,
         [](engine::Node* n, engine::Action*) {
             // The move lasts 0.5 seconds and the shake 1.0, so the shake finishes last and puts
             // the node back at (100, 200), its position when the shake began. The move's (50,
             // -30) is lost.
             n->runAction(engine::MoveBy::create(0.5f, engine::Vec2(50, -30)));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Node* node = engine::Node::create();
        node->setPosition(100, 200);
        layer_->addChild(node);
        engine::Action* shake = node->runAction(Shake::actionWithDuration(1.0f, c.strengthX, c.strengthY));
        if (c.meddle) {
            c.meddle(node, shake);
        }
        bool moved = false;
        // Stops after 30 frames or as soon as no action is left, so the band is checked only while
        // the shake runs.
        for (int frame = 0; frame < 30 && node->getNumberOfRunningActions() > 0; ++frame) {
            step();
            if (c.meddle) {
                continue; // the other move leaves the strength band
            }
            EXPECT_GE(node->getPositionX(), 97.0f);
            EXPECT_LE(node->getPositionX(), 103.0f);
            // A strength of 0 leaves that axis exactly alone, hence no tolerance.
            EXPECT_EQ(node->getPositionY(), 200.0f);
            moved = moved || node->getPositionX() != 100.0f;
        }
        if (!c.meddle) {
            EXPECT_TRUE(moved);
        }
        advance(1.0);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
        // Compared exactly for all three cases: the start is restored, not approached.
        EXPECT_EQ(node->getPosition(), engine::Vec2(100, 200));
    }
}

// With a single strength argument the value applies to both axes. Only y is checked, because that
// is the axis a sideways-only shake would leave at 20.
TEST_F(ShakeTest, OneStrengthShakesBothAxes) {
    engine::Node* node = engine::Node::create();
    node->setPosition(10, 20);
    layer_->addChild(node);
    node->runAction(Shake::actionWithDuration(0.5f, 4.0f));
    bool movedY = false;
    for (int frame = 0; frame < 20; ++frame) {
        step();
        EXPECT_LE(std::abs(node->getPositionY() - 20.0f), 4.0f);
        movedY = movedY || node->getPositionY() != 20.0f;
    }
    EXPECT_TRUE(movedY);
    advance(0.5);
    EXPECT_EQ(node->getPosition(), engine::Vec2(10, 20));
}

class ProgressSpriteTest : public WidgetFixture {
protected:
    // The bar frame is 100 units wide, so in these tests a percentage equals a width in units.
    void SetUp() override {
        WidgetFixture::SetUp();
        addFrame("gauge_bar", 100, 10);
        addFrame("gauge_back", 100, 12);
    }
};

TEST_F(ProgressSpriteTest, BarOverBackCentredOnTheOrigin) {
    ProgressSprite* gauge = ProgressSprite::create("gauge_bar", "gauge_back");
    ASSERT_NE(gauge, nullptr);
    for (engine::Sprite* part : {gauge->getBar(), gauge->getBack()}) {
        EXPECT_EQ(part->getParent(), gauge);
        EXPECT_EQ(part->getAnchorPoint(), engine::Vec2(0.0f, 0.5f));
        // Both parts are anchored at their left middle and shifted left by half their width, 100 /
        // 2 = 50. This centres the gauge on its origin while the bar still grows from its left
        // end.
        EXPECT_FLOAT_EQ(part->getBoundingBox().getMinX(), -50.0f);
        EXPECT_FLOAT_EQ(part->getBoundingBox().getMidY(), 0.0f);
    }
    EXPECT_EQ(gauge->getBar()->getLocalZOrder(), 3);
    EXPECT_EQ(gauge->getBack()->getLocalZOrder(), 1);
    EXPECT_FLOAT_EQ(gauge->getBar()->getScaleX(), 1.0f);

    // Both frames are required: if either is missing, create returns null and not a gauge with one
    // part.
    EXPECT_EQ(ProgressSprite::create("gauge_bar", "missing"), nullptr);
    EXPECT_EQ(ProgressSprite::create("missing", "gauge_back"), nullptr);
}

TEST_F(ProgressSpriteTest, PercentScalesTheBarAcrossOnly) {
    ProgressSprite* gauge = ProgressSprite::create("gauge_bar", "gauge_back");
    layer_->addChild(gauge);
    engine::Sprite* bar = gauge->getBar();
    // An unusual vertical scale, so that a setPercent which wrote both axes would be caught.
    bar->setScaleY(2.0f);
    struct Case {
        float percent, width;
    };
    // 150 gives a width of 150, so values over 100 are not capped.
    for (const Case& c : {Case{0, 0}, Case{150, 150}, Case{37.5f, 37.5f}}) {
        gauge->setPercent(c.percent);
        EXPECT_FLOAT_EQ(bar->getBoundingBox().size.width, c.width) << c.percent;
        EXPECT_FLOAT_EQ(bar->getBoundingBox().getMinX(), -50.0f) << c.percent; // grows from the left end
        EXPECT_FLOAT_EQ(bar->getScaleY(), 2.0f);
    }

    gauge->setPercent(100);
    // Going from 100 to 50 in one second passes 0.75 at the halfway point. The second advance goes
    // slightly past the end, so the final scale can be compared exactly.
    gauge->setPercentWithAction(50, 1.0f);
    advance(0.5);
    EXPECT_NEAR(bar->getScaleX(), 0.75f, 0.01f);
    advance(0.55);
    EXPECT_FLOAT_EQ(bar->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(bar->getScaleY(), 2.0f);
    EXPECT_EQ(bar->getNumberOfRunningActions(), 0u);
}

} // namespace
