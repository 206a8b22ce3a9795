/*
 * Builds the hand from one sheet frame and swings it between two points that are fixed when the
 * animation starts.
 */
#include "main/TutorialHandSprite.h"

#include "engine/MoveBy.h"
#include "engine/Repeat.h"
#include "engine/Sequence.h"
#include "engine/SpriteFrameCache.h"

bool TutorialHandSprite::init() {
    return initWithSpriteFrame(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(kFrame));
}

void TutorialHandSprite::startAnimation() {
    endAnimation();
    // Read once, so moving the hand later does not shift the swing: started at x 200, it runs
    // between 150 and 250.
    const engine::Vec2 at = getPosition();
    auto* sway = engine::Sequence::create(engine::MoveTo::create(kSwayTime, engine::Vec2(at.x - kSway, at.y)),
                                          engine::MoveTo::create(kSwayTime, engine::Vec2(at.x + kSway, at.y)),
                                          nullptr);
    runAction(engine::RepeatForever::create(sway));
}

void TutorialHandSprite::endAnimation() {
    stopAllActions();
    unscheduleAllCallbacks();
}
