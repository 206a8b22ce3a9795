/*
 * Runs the sprite motions on an engine clock that the tests advance by hand, and compares the
 * sprite's state at chosen moments. makeSprite gives the sprites one common parameter record, so
 * the expected positions, scales and times can be worked out from the constants below. A motion is
 * started by name or looked up by its code, and expectState then checks the outcome within small
 * tolerances. Further tests cover replay, flipping, removal, creation and how a reset treats
 * rotation.
 */
#include "EffectFixture.h"

#include "rpg/BattleAttackBase.h"
#include "rpg/CutinBase.h"

#include "engine/SpriteFrameCache.h"

#include <cmath>

namespace rpgtest {
namespace {

using engine::Color3B;
using engine::Vec2;

// Every motion of these tests starts from one record: start (10, 20), scale 0.25, opacity 200;
// end (110, 70); delay 0.5, durations 0.25 and 0.75; rotation 45; second target (-30, -40).
const Vec2 kStart(10, 20);
const Vec2 kEnd(110, 70);
// Keep these coordinates whole: makeSprite casts them to int, and a fraction would be lost there
// but not in the expected states.
const Vec2 kSecond(-30, -40);
const Vec2 kOrigin(0, 0);
constexpr float kStartScale = 0.25f;

class BattleAttackBaseTest : public EffectFixture {
protected:
    BattleAttackBase* makeSprite(bool withInner = true, float delay = 0.5f) {
        BattleAttackBase* sprite = BattleAttackBase::create("particle_ball", Color3B::RED, true, false, "particle_ball",
                                                            withInner, Color3B::WHITE, false, false, 255, 1, 1);
        EXPECT_NE(sprite, nullptr);
        // The start state comes first, then the end state, then the delay, the two durations and
        // the rotation. No row of the motion table ends at the opacity 100 given here, so a motion
        // that began to use it would fail its row.
        sprite->setParticleParameter(kStart, kStartScale, kStartScale, 200, kEnd, 2, 2, 100, delay, 0.25f, 0.75f,
                                     45);
        sprite->setXX2(static_cast<int>(kSecond.x))->setYY2(static_cast<int>(kSecond.y));
        layer_->addChild(sprite);
        return sprite;
    }
};

// The two scales are kept apart because some motions stretch unevenly, such as code 3010, which
// ends at 2 by 3.
struct State {
    bool shown;
    Vec2 position;
    float scaleX;
    float scaleY;
    int opacity;
};

// The tolerances absorb frame steps and the rounding of opacity to whole numbers: an expected 128
// accepts 124 to 132. The trace text tells which of a motion's checkpoints failed.
void expectState(const engine::Node* node, const State& want, const char* when) {
    SCOPED_TRACE(when);
    EXPECT_EQ(node->isVisible(), want.shown);
    EXPECT_NEAR(node->getPositionX(), want.position.x, 1.5);
    EXPECT_NEAR(node->getPositionY(), want.position.y, 1.5);
    EXPECT_NEAR(node->getScaleX(), want.scaleX, 0.03);
    EXPECT_NEAR(node->getScaleY(), want.scaleY, 0.03);
    EXPECT_NEAR(node->getOpacity(), want.opacity, 4);
}

State shown(Vec2 position, float scale, int opacity) {
    return {true, position, scale, scale, opacity};
}

State hidden(Vec2 position, float scale, int opacity) {
    return {false, position, scale, scale, opacity};
}

// The checkpoints follow from the shared record. Code 410 is looked at after 0.875 s, which is the
// delay of 0.5 plus half of the 0.75 duration: the scale is then halfway from 0.25 to 1.2, at
// 0.725, and the opacity has dropped from 200 to 100. For code 1040 the point (60, 45) is the
// middle between kStart and kEnd.
TEST_F(BattleAttackBaseTest, EveryMotionCodeWalksItsScript) {
    const struct Row {
        int code;
        // Both times count in seconds from the start of the motion, so the second advance covers
        // only their difference.
        double inner;
        State atInner;
        double end;
        State atEnd;
    } rows[] = {
        {200, 0.5, shown(kStart, 0.5f, 200), 1.1, shown(kStart, 0, 200)},
        {210, 0.25, hidden(kStart, kStartScale, 200), 1.0, shown(kEnd, kStartScale, 0)},
        {220, 0.25, hidden(kStart, kStartScale, 200), 1.0, shown(kEnd, kStartScale, 0)},
        {300, 0.75, shown(kStart, 0.6f, 200), 1.1, shown(kStart, 0.6f, 200)},
        {400, 0.375, shown(kStart, 0.125f, 200), 1.0, shown(kStart, 0, 200)},
        {410, 0.875, shown(kStart, 0.725f, 100), 1.5, shown(kStart, 1.2f, 0)},
        {420, 0.25, hidden(kStart, kStartScale, 200), 1.0, shown(kEnd, kStartScale, 0)},
        {4000, 0.5, shown(kEnd, 1, 200), 1.1, shown(kSecond, 0, 200)},
        {4010, 0.25, shown(kStart, kStartScale, 128), 1.0, shown(kStart, kStartScale, 0)},
        {4020, 0.1, shown(kStart, 0.5f, 200), 0.5, shown(kStart, 1.2f, 0)},
        {4030, 0.75, shown(kStart, 0.5f, 200), 1.25, shown(kStart, 1.2f, 0)},
        {4040, 0.5, shown(kStart, 1, 200), 1.1, shown(kStart, 0, 200)},
        {4050, 0.6, shown(kStart, 0.5f, 200), 1.0, shown(kStart, 1.2f, 0)},
        {4060, 0.75, shown(kStart, 0.5f, 200), 1.25, shown(kStart, 1.2f, 0)},
        {4070, 0.1, shown(kStart, 0.125f, 255), 0.5, shown(kStart, 0, 255)},
        {4080, 0.25, shown(kStart, kStartScale, 200), 1.0, shown(kEnd, kStartScale, 0)},
        {4100, 0.25, shown(kStart, 0.125f, 255), 0.75, shown(kStart, 0, 255)},
        {4110, 0.25, shown(kStart, kStartScale, 200), 1.0, shown(kEnd, kStartScale, 0)},
        {4120, 0.25, shown(kStart, kStartScale, 200), 1.5, shown(kEnd, 0.4f, 0)},
        {4130, 0.8, shown(kStart, 0.625f, 200), 1.25, shown(kStart, 0, 200)},
        {4140, 0.25, shown(kStart, kStartScale, 255), 1.0, shown(kEnd, kStartScale, 0)},
        {1040, 0.75, shown(Vec2(60, 45), kStartScale, 255), 1.1, shown(kEnd, kStartScale, 0)},
        {1030, 2.0, shown(kStart, 2.8167f, 200), 4.5, shown(kOrigin, 0, 200)},
        {1010, 4.5, shown(kStart, 5.125f, 200), 5.5, shown(kStart, 10, 0)},
        {1020, 0.25, hidden(kStart, kStartScale, 200), 1.0, shown(kEnd, 0, 0)},
        {3010, 0.8, {true, kEnd, 2, 3, 200}, 1.5, {true, kEnd, 2, 3, 0}},
        {3000, 0.6, shown(kStart, 0.6f, 200), 1.0, shown(kStart, 1, 0)},
        {3030, 0.25, hidden(kStart, kStartScale, 200), 1.0, shown(kEnd, 0, 0)},
        {3040, 1.0, hidden(kStart, kStartScale, 200), 3.0, shown(kEnd, kStartScale, 255)},
        {5000, 0.25, shown(kStart, kStartScale, 200), 1.5, shown(kStart, 6, 0)},
        {5020, 0.25, shown(kStart, kStartScale, 200), 1.0, shown(kStart, 20, 200)},
        {5010, 0.25, shown(kStart, kStartScale, 200), 1.0, shown(kStart, 0, 200)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code);
        BattleAttackBase* sprite = makeSprite();
        // Sprites with codes below 5000 start visible, so a hidden state in their rows proves that
        // the motion itself hid them while waiting. The others start invisible and have to be
        // showing by their first checkpoint.
        sprite->setVisible(row.code < 5000); // the crosses show themselves
        const BattleAttackBase::Motion motion = BattleAttackBase::motionForCode(row.code);
        // Calling through a null member pointer is undefined, so an unknown code has to stop the
        // test here.
        ASSERT_NE(motion, nullptr);
        (sprite->*motion)(false);
        engine::test::advanceExact(row.inner);
        expectState(sprite, row.atInner, "inner");
        engine::test::advanceExact(row.end - row.inner);
        expectState(sprite, row.atEnd, "end");
        // A final state alone could be a passing moment of a longer script; no running action
        // shows that it is really over.
        EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u) << "over by its end";
        EXPECT_EQ(sprite->getParent(), layer_) << "the remove flag false keeps it";
        sprite->removeFromParent();
    }
    EXPECT_EQ(BattleAttackBase::motionForCode(4090), nullptr) << "the swirls' code is no sprite motion";
    EXPECT_EQ(BattleAttackBase::motionForCode(0), nullptr);
}

TEST_F(BattleAttackBaseTest, TheHammerCircleHasNoCodeAndTakesFiveSeconds) {
    BattleAttackBase* circle = makeSprite();
    // Starting from 0 makes the 255 expected a second later proof of a fade-in.
    circle->setOpacity(0);
    circle->startGigantHummerCircle(false);
    engine::test::advanceExact(1.0);
    expectState(circle, shown(kStart, kStartScale, 255), "faded in");
    engine::test::advanceExact(1.0);
    expectState(circle, {true, kStart, 6, 1.5f, 255}, "spread");
    // The third phase brings the total to 1 + 1 + 3 = 5 s. The circle vanishes by shrinking to
    // scale 0, with its opacity still at 255.
    engine::test::advanceExact(3.0);
    expectState(circle, shown(kStart, 0, 255), "gone");
    EXPECT_EQ(circle->getNumberOfRunningActions(), 0u);
}

TEST_F(BattleAttackBaseTest, AReplayStartsAgainFromTheStoredStartState) {
    BattleAttackBase* star = makeSprite();
    star->startMagicStar(false);
    engine::test::advanceExact(0.6);
    // At 0.6 s the star is 0.1 s past its delay of 0.5 and on its way. Position and rotation are
    // kept for an exact comparison later, which works because the replay is advanced by the same
    // amount from the same start state.
    const Vec2 midway = star->getPosition();
    const float turn = star->getRotation();
    engine::test::advanceExact(0.6);
    EXPECT_EQ(star->getPosition(), kEnd);
    EXPECT_EQ(star->getOpacity(), 0);

    star->startMagicStar(false);
    expectState(star, hidden(kStart, kStartScale, 200), "restarted");
    EXPECT_EQ(star->getRotation(), 0.0f) << "a reset turns it back";
    engine::test::advanceExact(0.6);
    EXPECT_EQ(star->getPosition(), midway) << "the same path";
    EXPECT_EQ(star->getRotation(), turn);

    // A start while one still runs drops the old one.
    star->startMagicStar(false);
    engine::test::advanceExact(0.25);
    star->startMagicStar(false);
    // If the earlier run were still alive, two actions would be counted here, and both would go on
    // moving the star.
    EXPECT_EQ(star->getNumberOfRunningActions(), 1u);
    engine::test::advanceExact(0.6);
    EXPECT_EQ(star->getPosition(), midway);
}

// With a delay of 0 the script is over after one step, although the durations are still 0.25 and
// 0.75. The slash thus takes its timing from the delay alone and still has to land on the second
// target at scale 0.
TEST_F(BattleAttackBaseTest, ASlashWithNoDelayJumpsToItsEnd) {
    BattleAttackBase* slash = makeSprite(true, 0.0f);
    slash->startSlashAttack(false);
    engine::test::step();
    expectState(slash, shown(kSecond, 0, 200), "first frame");
    EXPECT_EQ(slash->getNumberOfRunningActions(), 0u);
}

// Three sprites separate the cases: flipped with an inner sprite, flipped without one, and not
// flipped. The second shows that a cross copes with a missing inner sprite, the third that the
// mirroring comes from setFlip and not from the motion.
TEST_F(BattleAttackBaseTest, FlippedCrossesMirrorTheirInnerSpriteToo) {
    for (auto motion : {&BattleAttackBase::startRaijinCross, &BattleAttackBase::startRaijinShortCross}) {
        BattleAttackBase* flipped = makeSprite(true);
        flipped->setFlip(true);
        BattleAttackBase* alone = makeSprite(false);
        alone->setFlip(true);
        BattleAttackBase* plain = makeSprite(true);
        for (BattleAttackBase* s : {flipped, alone, plain}) {
            (s->*motion)(false);
        }
        auto* inner = dynamic_cast<engine::Sprite*>(flipped->getChildByTag(BattleAttackBase::kInnerTag));
        ASSERT_NE(inner, nullptr);
        EXPECT_TRUE(flipped->isFlippedX());
        EXPECT_TRUE(inner->isFlippedX());
        EXPECT_TRUE(alone->isFlippedX());
        EXPECT_EQ(alone->getChildrenCount(), 0u);
        EXPECT_FALSE(plain->isFlippedX());
        EXPECT_FALSE(dynamic_cast<engine::Sprite*>(plain->getChildByTag(BattleAttackBase::kInnerTag))->isFlippedX());
    }
}

TEST_F(BattleAttackBaseTest, TheRemoveFlagTakesTheSpriteOutAtItsEnd) {
    BattleAttackBase* ring = makeSprite();
    // Once the motion takes the sprite out, the layer no longer holds it. This extra reference
    // keeps the object alive for the checks that follow, and the release below balances it.
    ring->retain();
    ring->startCureAttack(true);
    engine::test::advanceExact(0.1);
    EXPECT_EQ(ring->getParent(), layer_);
    // The two checks stand at 0.1 and 0.3 s, on either side of the first duration of 0.25.
    engine::test::advanceExact(0.2);
    EXPECT_EQ(ring->getParent(), nullptr);
    EXPECT_EQ(ring->getNumberOfRunningActions(), 0u);
    ring->release();

    BattleAttackBase* star = makeSprite();
    star->retain();
    star->startMagicStar(true);
    engine::test::advanceExact(1.0);
    EXPECT_EQ(star->getParent(), nullptr) << "at the end of its second part";
    star->release();
}

TEST_F(BattleAttackBaseTest, CreateDressesTheSpriteAndItsInnerSprite) {
    // The odd size makes truncation visible: half of 33 by 17 is 16.5 by 8.5, where whole numbers
    // would give 16 by 8.
    engine::SpriteFrameCache::getInstance()->addSpriteFrame("odd", engine::Size(33, 17));
    BattleAttackBase* sprite = BattleAttackBase::create("odd", Color3B::BLUE, true, true, "particle_ball", true,
                                                        Color3B::YELLOW, true, true, 196.0f, 0.5f, -2);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getColor(), Color3B::BLUE);
    EXPECT_EQ(sprite->getBlendFunc(), (engine::BlendFunc{GL_ONE, GL_ONE})) << "additive is one, one";
    EXPECT_TRUE(sprite->isCascadeOpacityEnabled());
    // No parameters have been stored yet, so these three are the defaults a new sprite starts
    // with.
    EXPECT_EQ(sprite->getUnique(), 0);
    EXPECT_EQ(sprite->getStart().opacity, 255.0f);
    EXPECT_FALSE(sprite->getFlip());
    auto* inner = dynamic_cast<engine::Sprite*>(sprite->getChildByTag(BattleAttackBase::kInnerTag));
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->getPosition(), Vec2(16.5f, 8.5f)) << "half the size, not truncated";
    EXPECT_EQ(inner->getColor(), Color3B::YELLOW);
    EXPECT_EQ(inner->getBlendFunc(), (engine::BlendFunc{GL_ONE, GL_ONE}));
    EXPECT_EQ(inner->getOpacity(), 196);
    EXPECT_EQ(inner->getScale(), 0.5f);
    EXPECT_EQ(inner->getLocalZOrder(), -2);

    BattleAttackBase* untinted = BattleAttackBase::create("odd", Color3B::BLUE, false, false, "odd", false,
                                                          Color3B::YELLOW, false, false, 255, 1, 1);
    ASSERT_NE(untinted, nullptr);
    EXPECT_EQ(untinted->getColor(), Color3B::WHITE);
    EXPECT_NE(untinted->getBlendFunc(), (engine::BlendFunc{GL_ONE, GL_ONE}));
    EXPECT_EQ(untinted->getChildrenCount(), 0u) << "no inner sprite";

    // The two missing frames weigh differently: without the outer one there is no sprite at all
    // and callers get null, while without the inner one they get a sprite with no child.
    EXPECT_EQ(BattleAttackBase::create("missing", Color3B::BLUE, true, true, "odd", true, Color3B::WHITE, false,
                                       false, 255, 1, 1),
              nullptr);
    BattleAttackBase* lacking = BattleAttackBase::create("odd", Color3B::BLUE, true, true, "missing", true,
                                                         Color3B::WHITE, false, false, 255, 1, 1);
    ASSERT_NE(lacking, nullptr) << "a missing inner frame leaves the inner sprite out";
    EXPECT_EQ(lacking->getChildrenCount(), 0u);
}

// The two classes must not share one reset. A cut-in may be turned before resetParameters and
// stays turned, while an effect sprite goes back to 0 and needs its rotation set afterwards.
TEST_F(BattleAttackBaseTest, TheEffectSpriteResetsItsRotationTheCutInSpriteKeepsIt) {
    BattleAttackBase* effectSprite = makeSprite();
    effectSprite->setRotation(45.0f);
    effectSprite->resetParameters();
    EXPECT_EQ(effectSprite->getRotation(), 0.0f);

    CutinBase* cutinSprite = CutinBase::create("particle_bar", Color3B::RED, true, false, "particle_bar",
                                               Color3B::WHITE, true, false, 255, 1, 1);
    ASSERT_NE(cutinSprite, nullptr);
    cutinSprite->setParticleParameter(kStart, 4, 0, 255, kStart, 2, 2, 255, 0, 0, 0);
    EXPECT_EQ(cutinSprite->getPosition(), kOrigin) << "storing applies nothing";
    cutinSprite->setRotation(-45.0f);
    cutinSprite->resetParameters();
    EXPECT_EQ(cutinSprite->getRotation(), -45.0f);
    EXPECT_EQ(cutinSprite->getPosition(), kStart);
    EXPECT_EQ(cutinSprite->getScaleX(), 4.0f);
    EXPECT_EQ(cutinSprite->getScaleY(), 0.0f);
}

} // namespace
} // namespace rpgtest
