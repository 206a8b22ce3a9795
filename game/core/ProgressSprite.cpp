/*
 * Builds a gauge from two sprites and shows a percentage by scaling the bar horizontally. Both
 * sprites are anchored at their left edge, so scaling moves only the bar's right end.
 */
#include "core/ProgressSprite.h"

#include "engine/ActionInstant.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"

#include <new>

ProgressSprite* ProgressSprite::create(const std::string& barFrame, const std::string& backFrame) {
    ProgressSprite* gauge = new (std::nothrow) ProgressSprite();
    if (gauge && gauge->initWithFrames(barFrame, backFrame)) {
        return engine::autoreleased(gauge);
    }
    delete gauge;
    return nullptr;
}

bool ProgressSprite::initWithFrames(const std::string& barFrame, const std::string& backFrame) {
    if (!Node::init()) {
        return false;
    }
    engine::Sprite* barSprite = engine::Sprite::createWithSpriteFrameName(barFrame);
    engine::Sprite* backSprite = engine::Sprite::createWithSpriteFrameName(backFrame);
    // Checked before the members are set or children added; create() then deletes the half-built
    // gauge.
    if (!barSprite || !backSprite) {
        return false;
    }
    for (engine::Sprite* sprite : {barSprite, backSprite}) {
        sprite->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        // A frame 200 wide starts at x = -100 and ends at 100.
        sprite->setPosition(-sprite->getContentSize().width / 2.0f, 0.0f);
    }
    bar = barSprite;
    back = backSprite;
    addChild(back, 1);
    addChild(bar, 3);
    return true;
}

void ProgressSprite::setPercent(float percent) {
    // 50 gives a scale of 0.5; nothing is clamped, so 150 would draw the bar half as long again.
    bar->setScaleX(percent / 100.0f);
}

void ProgressSprite::setPercentWithAction(float percent, float seconds) {
    // ScaleTo sets both axes, so the current vertical scale is passed to keep the bar's height.
    bar->runAction(
        engine::Sequence::create(engine::ScaleTo::create(seconds, percent / 100.0f, bar->getScaleY()),
                                 engine::CallFunc::create([] {}), nullptr));
}
