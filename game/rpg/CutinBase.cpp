/*
 * Plays scripted cut-in motions on a single sprite. create() dresses the sprite and adds the inner
 * one, setParticleParameter() stores start state, end state and timing, and each motion then calls
 * restart() before it plays its steps. Some motions take their targets and times from the stored
 * record, others have fixed ones, so changing the record does not affect every motion equally.
 */
#include "rpg/CutinBase.h"

#include "engine/Node.h"
#include "engine/SpriteFrameCache.h"

#include <new>

using namespace effect;

CutinBase* CutinBase::create(const std::string& frame, const engine::Color3B& colour, bool tinted, bool additive,
                             const std::string& innerFrame, const engine::Color3B& innerColour, bool innerTinted,
                             bool innerAdditive, float innerOpacity, float innerScale, int innerZ) {
    engine::SpriteFrame* spriteFrame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
    // Without a frame nothing is allocated, and the test below then leaves through the same exit
    // as a failed init; deleting null does nothing.
    CutinBase* sprite = spriteFrame ? new (std::nothrow) CutinBase() : nullptr;
    if (!sprite || !sprite->initWithSpriteFrame(spriteFrame)) {
        delete sprite;
        return nullptr;
    }
    dress(sprite, colour, tinted, additive);
    sprite->setInit(innerFrame, innerColour, innerTinted, innerAdditive, innerOpacity, innerScale, innerZ);
    return engine::autoreleased(sprite);
}

// Clears the code and the stored record, so setUnique() and setParticleParameter() have to come
// after this call or their values are lost.
void CutinBase::setInit(const std::string& innerFrame, const engine::Color3B& innerColour, bool innerTinted,
                        bool innerAdditive, float innerOpacity, float innerScale, int innerZ) {
    unique_ = 0;
    start_ = Pose();
    end_ = Pose();
    timing_ = Timing();
    addInner(this, innerFrame, innerColour, innerTinted, innerAdditive, innerOpacity, innerScale, innerZ,
             engine::Node::INVALID_TAG);
}

// Nothing on screen changes here: the start state shows at the next resetParameters(), and a
// motion already playing keeps the targets it was built with.
void CutinBase::setParticleParameter(const engine::Vec2& startPosition, float startScaleX, float startScaleY,
                                     float startOpacity, const engine::Vec2& endPosition, float endScaleX,
                                     float endScaleY, float endOpacity, float delay, float duration1,
                                     float duration2) {
    start_ = {startPosition, {startScaleX, startScaleY}, startOpacity};
    end_ = {endPosition, {endScaleX, endScaleY}, endOpacity};
    timing_ = {delay, duration1, duration2};
}

void CutinBase::resetParameters() {
    setPosition(start_.position);
    setScale(start_.scale.x, start_.scale.y);
    setOpacity(opacityByte(start_.opacity));
}

CutinBase* CutinBase::setUnique(int code) {
    unique_ = code;
    return this;
}

// Old actions are stopped first; otherwise a motion still running would go on changing the
// position, scale and opacity that were just reset.
void CutinBase::restart() {
    stopAllActions();
    resetParameters();
}

// The motions. The seconds written in a script are that motion's own.

void CutinBase::startCharaCutin(bool remove) {
    restart();
    play(this,
         {wait(timing_.delay), together({scaleTo(0.3f, 0.5f), fadeIn(0.3f)}), wait(1.5f),
          together({fadeOut(0.5f), scaleTo(0.5f, 1.0f)})},
         remove);
}

void CutinBase::startZudParticleBall(bool remove) {
    restart();
    const float d1 = timing_.duration1;
    play(this,
         {wait(timing_.delay),
          together({fadeOut(d1), moveTo(d1, end_.position), scaleTo(d1, end_.scale.x, end_.scale.y)})},
         remove);
}

void CutinBase::startZudParticleArrow(bool remove) {
    restart();
    const float d1 = timing_.duration1;
    play(this,
         {wait(timing_.delay),
          together({fadeOut(d1), moveTo(d1, end_.position), scaleTo(d1, end_.scale.x, end_.scale.x)})},
         remove);
}

// Opens to the end scale first, then stretches to `width` while fading. Each half takes duration2,
// so a delay of 0.2 and a duration2 of 0.3 end at 0.8 s.
void CutinBase::startZudParticleBar(bool remove, float width) {
    restart();
    const float d2 = timing_.duration2;
    play(this,
         {wait(timing_.delay), scaleTo(d2, end_.scale.x, end_.scale.y),
          together({scaleTo(d2, width, end_.scale.y), fadeOut(d2)})},
         remove);
}

// The x end scale serves both axes, so the shock grows evenly and the y end scale has no effect.
void CutinBase::startVodParticleShock(bool remove) {
    restart();
    play(this, {wait(timing_.delay), scaleTo(timing_.duration2, end_.scale.x, end_.scale.x)}, remove);
}

// Reads neither delay nor durations: the bar opens at once and is closed after 0.5 + 2.0 + 0.5 = 3
// s.
void CutinBase::startDarurParticleBar(bool remove) {
    restart();
    play(this, {scaleTo(0.5f, 4.0f, 3.0f), wait(2.0f), scaleTo(0.5f, 4.0f, 0.0f)}, remove);
}

// Two scripts in a row. The outer one is played with false so that the sprite survives into the
// second, which alone receives `remove`. Its durations are read when the delay is over, not at the
// start. With delay 0.5, duration2 0.2 and duration1 0.3 the arrow moves from 0.7 s to 1.0 s.
void CutinBase::startDarurParticleArrow(bool remove) {
    restart();
    play(this, {wait(timing_.delay), then([this, remove] {
                    const float d1 = timing_.duration1;
                    play(this,
                         {wait(timing_.duration2),
                          together({moveTo(d1, end_.position), scaleTo(d1, end_.scale.x, end_.scale.y)})},
                         remove);
                })},
         false);
}

void CutinBase::startVodParticleBar(bool remove) {
    restart();
    play(this, {wait(timing_.delay), scaleTo(0.25f, 4.0f, 4.0f), wait(1.7f), scaleTo(0.25f, 4.0f, 0.0f)}, remove);
}

// No fade here: the arrow stays at its start opacity and comes to rest in the end state.
void CutinBase::startVodParticleArrow(bool remove) {
    restart();
    const float d2 = timing_.duration2;
    play(this,
         {wait(timing_.delay), together({moveTo(d2, end_.position), scaleTo(d2, end_.scale.x, end_.scale.y)})},
         remove);
}
