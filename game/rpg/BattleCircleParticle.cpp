/*
 * Drives one node through either of two effects, which share its scale and its actions, so a node
 * plays one at a time. The magic circle is a timed script: setMagicCircle adds the ring, and
 * startMagicCircleAnimation finds it again by tag to turn it. The swirl is moved step by step:
 * makeCircle adds the puff, startWindMove resets the path and, after the delay, schedules
 * windTick, which works from the position the previous tick left.
 */
#include "rpg/BattleCircleParticle.h"

#include "rpg/EffectKit.h"

#include "core/Util.h"
#include "engine/Repeat.h"
#include "engine/RotateBy.h"
#include "engine/Sprite.h"

#include <algorithm>
#include <cmath>
#include <new>

using namespace effect;

namespace {

// Magic circle.
const engine::Color3B kCircleColour = kPink;
constexpr int kGlowZ = -4;
constexpr float kRingTurn = 90.0f;
constexpr float kRingTurnSeconds = 2.0f;
constexpr float kSpreadSeconds = 0.5f;
constexpr float kSpreadX = 2.0f;
constexpr float kSpreadY = 0.3f;
// With the 0.5 s spread before it, this gives the 4.1 s after which the circle vanishes.
constexpr float kHoldSeconds = 3.6f;

// Wind swirl: degrees per tick, the second loop's limit, and its path.
constexpr int kAngleStep = 10;
constexpr int kFirstLimit = 360;
// Angles move in tens and end a loop only once past the limit, so this loop draws 13 steps, 10 to
// 130, and stops at 140.
constexpr int kSecondLimit = 135;
constexpr double kRadiansPerDegree = 0.017453292519943295;
constexpr double kStepX = 5.0;
constexpr double kStepY = 2.5;
constexpr double kRise = 1.0;
constexpr double kSecondLoopRise = 2.0;
constexpr int kFadePerTick = 10;

// A scale taken on when the angle is reached. Angles are matched exactly, so each has to be a
// multiple of kAngleStep and within its loop's limit.
struct ScaleAt {
    int angle;
    float x;
    float y;
};
constexpr ScaleAt kFirstLoopScales[] = {{30, 0.1f, 0.025f}, {60, 0.2f, 0.05f}, {90, 0.3f, 0.1f},
                                        {120, 0.4f, 0.15f}, {180, 0.5f, 0.2f},  {270, 0.6f, 0.2f}};
constexpr ScaleAt kSecondLoopScales[] = {{30, 0.7f, 0.2f}, {60, 0.8f, 0.2f}, {90, 0.9f, 0.2f}, {120, 1.0f, 0.2f}};

// Null for an angle between entries, which tells the caller to keep the scale it has.
template <size_t N> const ScaleAt* scaleAt(const ScaleAt (&table)[N], int angle) {
    const auto it = std::find_if(table, table + N, [angle](const ScaleAt& s) { return s.angle == angle; });
    return it == table + N ? nullptr : it;
}

} // namespace

BattleCircleParticle* BattleCircleParticle::create() {
    BattleCircleParticle* node = new (std::nothrow) BattleCircleParticle();
    if (!node || !node->init()) {
        delete node;
        return nullptr;
    }
    node->setCascadeOpacityEnabled(true);
    node->setInit();
    node->startPosition_ = engine::Vec2::ZERO;
    return engine::autoreleased(node);
}

void BattleCircleParticle::setInit() {
    unique_ = 0;
    angle_ = 0;
    phase_ = false;
    limit_ = kFirstLimit;
    delay_ = 0.0f;
}

BattleCircleParticle* BattleCircleParticle::setUnique(int code) {
    unique_ = code;
    return this;
}

void BattleCircleParticle::setMagicCircle(const std::string& outerFrame, const std::string& innerFrame) {
    addMagicCircle(this, outerFrame, innerFrame, kCircleColour, kOuterTag, kGlowTag, kGlowZ);
}

void BattleCircleParticle::startMagicCircleAnimation(bool remove) {
    setScale(0.0f);
    engine::Node* outer = getChildByTag(kOuterTag);
    if (outer) {
        // An endless action can't be a step of the timed script, so it runs on the ring itself and
        // has to be stopped there as well.
        outer->runAction(engine::RepeatForever::create(engine::RotateBy::create(kRingTurnSeconds, kRingTurn)));
    }
    play(this, {scaleTo(kSpreadSeconds, kSpreadX, kSpreadY), wait(kHoldSeconds), then([this, remove] {
                    setScale(0.0f);
                    stopAllActions();
                    if (engine::Node* ring = getChildByTag(kOuterTag)) {
                        ring->stopAllActions();
                    }
                    if (remove) {
                        // Comes last because the node may be destroyed by it.
                        removeFromParentAndCleanup(true);
                    }
                })},
         false);
}

void BattleCircleParticle::makeCircle(const std::string& frame, const engine::Color3B& colour) {
    engine::Sprite* puff = Util::sharedUtil()->getParticleSprite(frame);
    if (!puff) {
        return;
    }
    const engine::Size size = getContentSize();
    puff->setPosition(std::trunc(size.width / 2), std::trunc(size.height / 2));
    puff->setColor(colour);
    puff->setBlendFunc(kAdditive);
    addChild(puff, 1);
}

// Can be called again in mid-flight: the old ticker is dropped first, and the start position is
// restored because the path only adds to the current one.
void BattleCircleParticle::startWindMove() {
    stopAllActions();
    unschedule(schedule_selector(BattleCircleParticle::windTick));
    setScale(0.0f);
    setOpacity(255);
    setPosition(startPosition_);
    angle_ = 0;
    phase_ = false;
    limit_ = kFirstLimit;
    play(this, {wait(delay_), then([this] {
                    schedule(schedule_selector(BattleCircleParticle::windTick), kWindTickInterval);
                })},
         false);
}

// Over the 36 steps of the first loop the sines and cosines cancel out, so the puff returns to its
// starting x and ends 36 higher. At 90 degrees a step adds 3.5 to y, or 5.5 in the second loop.
void BattleCircleParticle::windTick(float) {
    angle_ += kAngleStep;
    if (angle_ > limit_) {
        if (!phase_) {
            // The tick that passes the limit moves nothing; the second loop starts with the next
            // one, at 10 degrees.
            angle_ = 0;
            phase_ = true;
            limit_ = kSecondLimit;
        } else {
            unschedule(schedule_selector(BattleCircleParticle::windTick));
            setScale(0.0f);
        }
        return;
    }
    const double r = angle_ * kRadiansPerDegree;
    const double x = getPositionX() + kStepX * std::cos(r);
    const double y = getPositionY() + kStepY * std::sin(r) + kRise + (phase_ ? kSecondLoopRise : 0.0);
    if (!phase_) {
        if (const ScaleAt* s = scaleAt(kFirstLoopScales, angle_)) {
            setScale(s->x, s->y);
        }
    } else {
        if (const ScaleAt* s = scaleAt(kSecondLoopScales, angle_)) {
            setScale(s->x, s->y);
        }
        if (getOpacity() > 0) {
            // Thirteen ticks take the opacity from 255 to 125, so it is the zero scale at the end
            // that hides the puff.
            setOpacity(static_cast<uint8_t>(std::max(0, getOpacity() - kFadePerTick)));
        }
    }
    setPosition(static_cast<float>(x), static_cast<float>(y));
}
