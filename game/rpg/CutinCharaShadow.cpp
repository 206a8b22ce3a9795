/*
 * Shows a member's picture briefly and fades it out. create() leaves it invisible, setParameters()
 * stores opacity, delay and fade time, and startCutinShadowAnimation() reads them, so they must be
 * set before the start.
 */
#include "rpg/CutinCharaShadow.h"

#include "rpg/EffectKit.h"

#include "engine/SpriteFrameCache.h"

#include <cstdio>
#include <new>

namespace {
constexpr float kShadowScale = 0.5f;
} // namespace

CutinCharaShadow* CutinCharaShadow::create(int member) {
    char frame[32];
    // Member 7 gives "rpg_cutin007"; even the longest int fits the buffer.
    std::snprintf(frame, sizeof(frame), "rpg_cutin%03d", member);
    engine::SpriteFrame* spriteFrame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
    CutinCharaShadow* shadow = spriteFrame ? new (std::nothrow) CutinCharaShadow() : nullptr;
    if (!shadow || !shadow->initWithSpriteFrame(spriteFrame)) {
        delete shadow;
        return nullptr;
    }
    effect::dress(shadow, engine::Color3B::WHITE, false, true);
    shadow->setScale(kShadowScale);
    shadow->setOpacity(0);
    return engine::autoreleased(shadow);
}

void CutinCharaShadow::setParameters(float opacity, float delay, float fade) {
    opacity_ = opacity;
    delay_ = delay;
    fade_ = fade;
}

CutinCharaShadow* CutinCharaShadow::setUnique(int code) {
    unique_ = code;
    return this;
}

void CutinCharaShadow::startCutinShadowAnimation(bool remove) {
    using namespace effect;
    stopAllActions();
    // With a delay the opacity is a step of the script, so the picture does not appear early;
    // without one it is set directly and shows at once. A delay of 0.2 and a fade of 0.4 end at
    // 0.6 s.
    if (delay_ != 0.0f) {
        play(this, {wait(delay_), opacityNow(opacityByte(opacity_)), fadeOut(fade_)}, remove);
    } else {
        setOpacity(opacityByte(opacity_));
        play(this, {fadeOut(fade_)}, remove);
    }
}
