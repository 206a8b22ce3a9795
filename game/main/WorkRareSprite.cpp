/*
 * init() sets the arrow's fixed look, startAnimation() adds an endless blink on top of it, and
 * end() clears every action and scheduled callback of the sprite.
 */
#include "main/WorkRareSprite.h"

#include "engine/Blink.h"
#include "engine/Repeat.h"
#include "engine/SpriteFrameCache.h"

namespace {

constexpr const char* kFrame = "arrow_rare";
constexpr const char* kCaptionFrame = "font_rare";

} // namespace

bool WorkRareSprite::init() {
    if (!initWithSpriteFrame(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(kFrame))) {
        return false;
    }
    setRotation(kTilt);
    setScale(kScale);
    setCascadeOpacityEnabled(true);
    caption = engine::Sprite::createWithSpriteFrameName(kCaptionFrame);
    if (caption) {
        // Upright again, its corner on the arrow's top.
        const engine::Size size = getContentSize();
        caption->setAnchorPoint(engine::Vec2(1.0f, 0.0f));
        caption->setPosition(size.width / 2, size.height);
        // A child turns with its parent, so the opposite angle cancels the tilt: 30 - 30 = 0.
        caption->setRotation(-kTilt);
        addChild(caption, 1);
    }
    return true;
}

void WorkRareSprite::startAnimation() {
    // Each pass blinks once in kBlink seconds and the repeat has no end of its own, so it runs
    // until the actions are stopped.
    runAction(engine::RepeatForever::create(engine::Blink::create(kBlink, 1)));
}

void WorkRareSprite::end() {
    stopAllActions();
    unscheduleAllCallbacks();
}
