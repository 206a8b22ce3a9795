/*
 * Makes the heart from its sheet frame and lets it rise, fade and remove itself, so the caller
 * must place it before starting the animation.
 */
#include "main/HeartSprite.h"

#include "engine/ActionInstant.h"
#include "engine/FadeTo.h"
#include "engine/MoveBy.h"
#include "engine/Sequence.h"
#include "engine/Spawn.h"
#include "engine/SpriteFrameCache.h"

bool HeartSprite::init() {
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("heart_out");
    return frame && initWithSpriteFrame(frame);
}

void HeartSprite::startAnimation() {
    // A fixed end point: started at (100, 200), the heart stops at (100, 280).
    const engine::Vec2 top = getPosition() + engine::Vec2(0.0f, kRise);
    runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveTo::create(kLife, top), engine::FadeOut::create(kLife)),
        engine::RemoveSelf::create(), nullptr));
}
