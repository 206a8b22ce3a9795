/*
 * Follows a swirl tick by tick along a path the test computes for itself, and checks the timed
 * spread and collapse of the magic circle. The swirl is driven by a scheduled ticker, so its tests
 * count frames and ask whether windTick is still scheduled. The magic circle runs on actions, so
 * its test advances by seconds and counts running actions. In both cases the sprites have to be
 * built before the animation starts.
 */
#include "EffectFixture.h"

#include "rpg/BattleCircleParticle.h"

#include "engine/Sprite.h"

#include <cmath>
#include <map>
#include <utility>

namespace rpgtest {
namespace {

using engine::Color3B;
using engine::Vec2;

const engine::BlendFunc kOneOne{GL_ONE, GL_ONE};
constexpr double kRadiansPerDegree = 0.017453292519943295;

class BattleCircleParticleTest : public EffectFixture {
protected:
    BattleCircleParticle* makeSwirl() {
        BattleCircleParticle* swirl = BattleCircleParticle::create();
        swirl->makeCircle("particle_bubble", Color3B::GREEN);
        layer_->addChild(swirl);
        return swirl;
    }
    static bool ticking(BattleCircleParticle* swirl) {
        return swirl->isScheduled(schedule_selector(BattleCircleParticle::windTick));
    }
};

TEST_F(BattleCircleParticleTest, ASwirlDrawsOneLoopThenThirteenFadingTicksAndStops) {
    BattleCircleParticle* swirl = makeSwirl();
    swirl->startWindMove();
    EXPECT_EQ(swirl->getScale(), 0.0f);
    EXPECT_EQ(swirl->getOpacity(), 255);
    engine::test::step(); // the wait (0 here) ends and the ticker is scheduled
    ASSERT_TRUE(ticking(swirl));

    // One tick a frame: the interval of 0.01 s is shorter than a frame.
    struct Loop {
        int ticks;
        double rise;
        std::map<int, std::pair<float, float>> scales;
        int fadePerTick;
    };
    const Loop loops[] = {
        {36, 1.0, {{30, {0.1f, 0.025f}}, {60, {0.2f, 0.05f}}, {90, {0.3f, 0.1f}}, {120, {0.4f, 0.15f}},
                   {180, {0.5f, 0.2f}}, {270, {0.6f, 0.2f}}}, 0},
        {13, 3.0, {{30, {0.7f, 0.2f}}, {60, {0.8f, 0.2f}}, {90, {0.9f, 0.2f}}, {120, {1.0f, 0.2f}}}, 10},
    };
    double x = 0.0;
    double y = 0.0;
    std::pair<float, float> scale{0.0f, 0.0f};
    int opacity = 255;
    for (const Loop& loop : loops) {
        SCOPED_TRACE(loop.ticks);
        for (int tick = 1; tick <= loop.ticks; ++tick) {
            engine::test::step();
            const int angle = 10 * tick;
            ASSERT_EQ(swirl->getAngle(), angle);
            // A tick adds a step to the position instead of setting a point on an ellipse. The
            // first one, at 10 degrees, moves x by 5 * cos 10 = 4.924 and y by 2.5 * sin 10 + 1 =
            // 1.434. The sums carry on into the second loop.
            x += 5.0 * std::cos(angle * kRadiansPerDegree);
            y += 2.5 * std::sin(angle * kRadiansPerDegree) + loop.rise;
            EXPECT_NEAR(swirl->getPositionX(), x, 1e-3) << angle;
            EXPECT_NEAR(swirl->getPositionY(), y, 1e-3) << angle;
            // The scale changes only at the listed angles and holds in between. The second loop
            // therefore opens with 0.6 by 0.2 from the first, until it reaches 30 degrees.
            if (loop.scales.count(angle)) {
                scale = loop.scales.at(angle);
            }
            EXPECT_EQ(swirl->getScaleX(), scale.first) << angle;
            EXPECT_EQ(swirl->getScaleY(), scale.second) << angle;
            opacity -= loop.fadePerTick;
            EXPECT_EQ(swirl->getOpacity(), opacity) << angle;
        }
        // The tick past the limit moves nothing: it starts the second loop, or ends the swirl.
        const Vec2 before = swirl->getPosition();
        engine::test::step();
        EXPECT_EQ(swirl->getPosition(), before);
        // After the first loop this extra tick sets the angle back to 0 with the ticker still
        // running. After the second it counts on from 130 to 140 and stops there, so 140 is the
        // angle of a finished swirl.
        EXPECT_EQ(swirl->getAngle(), swirl->isSecondLoop() && ticking(swirl) ? 0 : 140);
    }
    EXPECT_FALSE(ticking(swirl));
    EXPECT_EQ(swirl->getScale(), 0.0f);
    // The opacity is left where the fade ended: 255 - 13 * 10 = 125. Only the scale of 0 hides the
    // swirl.
    EXPECT_EQ(swirl->getOpacity(), 125);
    engine::test::advance(1.0);
    EXPECT_EQ(swirl->getAngle(), 140) << "idle";

    // A second start runs the same path from the start again.
    swirl->startWindMove();
    EXPECT_EQ(swirl->getPosition(), Vec2::ZERO);
    EXPECT_EQ(swirl->getOpacity(), 255);
    EXPECT_FALSE(swirl->isSecondLoop());
    // Two steps, because the first only ends the wait and schedules the ticker; the second brings
    // the first tick.
    engine::test::step(2);
    EXPECT_EQ(swirl->getAngle(), 10);
}

TEST_F(BattleCircleParticleTest, ASwirlTicksAtMostOnceInALongFrame) {
    BattleCircleParticle* swirl = makeSwirl();
    swirl->startWindMove();
    // This frame ends the wait. The next is as long as ten intervals of 0.01 s, yet the angle must
    // reach 10 and not 100.
    engine::test::step(1, 0.1f);
    engine::test::step(1, 0.1f);
    EXPECT_EQ(swirl->getAngle(), 10) << "at most one tick a frame";
}

TEST_F(BattleCircleParticleTest, ASwirlPuffIsCentredTruncatedTintedAndAdditive) {
    BattleCircleParticle* swirl = BattleCircleParticle::create();
    // Half of this size is 16.5 by 8.5, so the puff's expected place (16, 8) shows that the
    // fractions are cut off.
    swirl->setContentSize(engine::Size(33, 17));
    swirl->makeCircle("particle_bubble", Color3B::GREEN);
    ASSERT_EQ(swirl->getChildrenCount(), 1u);
    auto* puff = dynamic_cast<engine::Sprite*>(swirl->getChildren()[0]);
    ASSERT_NE(puff, nullptr);
    EXPECT_EQ(puff->getPosition(), Vec2(16, 8));
    EXPECT_EQ(puff->getColor(), Color3B::GREEN);
    EXPECT_EQ(puff->getBlendFunc(), kOneOne);
    EXPECT_EQ(puff->getLocalZOrder(), 1);
    EXPECT_TRUE(swirl->isCascadeOpacityEnabled());

    BattleCircleParticle* bare = BattleCircleParticle::create();
    bare->makeCircle("missing", Color3B::GREEN);
    EXPECT_EQ(bare->getChildrenCount(), 0u);
}

TEST_F(BattleCircleParticleTest, TheMagicCircleSpreadsFlatTurnsAndIsBackAtScaleZeroAfter4Point1Seconds) {
    BattleCircleParticle* circle = BattleCircleParticle::create();
    circle->setMagicCircle("particle_magic_out", "particle_magic_in");
    layer_->addChild(circle);
    auto* outer = dynamic_cast<engine::Sprite*>(circle->getChildByTag(BattleCircleParticle::kOuterTag));
    auto* glow = dynamic_cast<engine::Sprite*>(circle->getChildByTag(BattleCircleParticle::kGlowTag));
    ASSERT_NE(outer, nullptr);
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(outer->getColor(), Color3B(205, 97, 155));
    EXPECT_EQ(outer->getBlendFunc(), kOneOne);
    // The inner picture is a child of the outer ring, so it turns along without an action of its
    // own.
    ASSERT_EQ(outer->getChildrenCount(), 1u);
    auto* inner = dynamic_cast<engine::Sprite*>(outer->getChildren()[0]);
    EXPECT_EQ(inner->getPosition(), Vec2(64, 64));
    EXPECT_EQ(inner->getOpacity(), 192);
    EXPECT_EQ(inner->getBlendFunc(), kOneOne);
    // The glow is the ring's colour with 30 added to the red, green and blue parts.
    EXPECT_EQ(glow->getColor(), Color3B(235, 127, 185));
    EXPECT_EQ(glow->getScale(), 4.0f);
    EXPECT_EQ(glow->getLocalZOrder(), -4);
    EXPECT_EQ(glow->getBlendFunc(), kOneOne);

    circle->startMagicCircleAnimation(false);
    EXPECT_EQ(circle->getScale(), 0.0f);
    engine::test::advanceExact(1.0);
    EXPECT_EQ(circle->getScaleX(), 2.0f);
    EXPECT_EQ(circle->getScaleY(), 0.3f);
    EXPECT_NEAR(outer->getRotation(), 45.0f, 1.0f) << "90 degrees every 2 s";
    engine::test::advanceExact(3.0);
    EXPECT_EQ(circle->getScaleX(), 2.0f) << "still up at 4 s";
    // The circle is still spread at 4 s and has to be gone at 4.125 s, which pins the end at about
    // 4.1 s.
    engine::test::advanceExact(0.125);
    EXPECT_EQ(circle->getScale(), 0.0f);
    EXPECT_EQ(circle->getNumberOfRunningActions(), 0u);
    // The turning runs on the ring itself, so the circle's own count of 0 would not reveal a ring
    // left spinning.
    EXPECT_EQ(outer->getNumberOfRunningActions(), 0u) << "the ring stops turning";
    EXPECT_EQ(circle->getParent(), layer_);

    circle->retain();
    circle->startMagicCircleAnimation(true);
    engine::test::advanceExact(4.2);
    EXPECT_EQ(circle->getParent(), nullptr) << "the remove flag takes it out";
    circle->release();
}

} // namespace
} // namespace rpgtest
