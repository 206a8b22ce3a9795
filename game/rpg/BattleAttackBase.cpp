/*
 * Makes an effect sprite and keeps the numbers its motions play from. create() builds and dresses
 * the outer sprite, then setInit() clears the state and adds the inner one; setParticleParameter()
 * stores both poses and the timing and shows the start pose. The setters return the sprite, so
 * they can be chained after create().
 */
#include "rpg/BattleAttackBase.h"

#include "engine/SpriteFrameCache.h"

#include <new>

BattleAttackBase* BattleAttackBase::create(const std::string& frame, const engine::Color3B& colour, bool tinted,
                                           bool additive, const std::string& innerFrame, bool hasInner,
                                           const engine::Color3B& innerColour, bool innerTinted,
                                           bool innerAdditive, float innerOpacity, float innerScale,
                                           int innerZ) {
    engine::SpriteFrame* spriteFrame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
    BattleAttackBase* sprite = spriteFrame ? new (std::nothrow) BattleAttackBase() : nullptr;
    // One branch covers a missing frame, a failed allocation and a failed init; deleting null does
    // nothing.
    if (!sprite || !sprite->initWithSpriteFrame(spriteFrame)) {
        delete sprite;
        return nullptr;
    }
    effect::dress(sprite, colour, tinted, additive);
    sprite->setInit(innerFrame, hasInner, innerColour, innerTinted, innerAdditive, innerOpacity, innerScale,
                    innerZ);
    return engine::autoreleased(sprite);
}

void BattleAttackBase::setInit(const std::string& innerFrame, bool hasInner, const engine::Color3B& innerColour,
                               bool innerTinted, bool innerAdditive, float innerOpacity, float innerScale,
                               int innerZ) {
    // Clears the code and the flip, so setUnique() and setFlip() must follow this call. Of the
    // timing only the delay is reset; the durations, the rotation target and the xx2 and yy2
    // values stay.
    unique_ = 0;
    start_ = effect::Pose();
    end_ = effect::Pose();
    timing_.delay = 0.0f;
    flip_ = false;
    if (hasInner) {
        effect::addInner(this, innerFrame, innerColour, innerTinted, innerAdditive, innerOpacity, innerScale, innerZ,
                         kInnerTag);
    }
}

void BattleAttackBase::setParticleParameter(const engine::Vec2& startPosition, float startScaleX,
                                            float startScaleY, float startOpacity,
                                            const engine::Vec2& endPosition, float endScaleX, float endScaleY,
                                            float endOpacity, float delay, float duration1, float duration2,
                                            int rotation) {
    start_ = {startPosition, {startScaleX, startScaleY}, startOpacity};
    end_ = {endPosition, {endScaleX, endScaleY}, endOpacity};
    timing_ = {delay, duration1, duration2};
    rotation_ = rotation;
    // Applied at once, so the sprite already stands in its start pose before a motion plays.
    resetParameters();
}

void BattleAttackBase::resetParameters() {
    setPosition(start_.position);
    setScale(start_.scale.x, start_.scale.y);
    setOpacity(effect::opacityByte(start_.opacity));
    // Back to 0 and not to rotation_, which is a target to turn to; a replay therefore starts
    // unturned.
    setRotation(0.0f);
}

BattleAttackBase* BattleAttackBase::setUnique(int code) {
    unique_ = code;
    return this;
}

BattleAttackBase* BattleAttackBase::setXX2(int x) {
    xx2_ = x;
    return this;
}

BattleAttackBase* BattleAttackBase::setYY2(int y) {
    yy2_ = y;
    return this;
}

// Only records the flag; the sprite is not mirrored by this call.
BattleAttackBase* BattleAttackBase::setFlip(bool flip) {
    flip_ = flip;
    return this;
}
