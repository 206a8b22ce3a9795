/*
 * Draws one sheet frame twice, the second time as a transparent child on top that stays unseen
 * until startBlinkAnimation() fades it in and out.
 */
#include "main/WorkCoinInfo.h"

#include "engine/FadeTo.h"
#include "engine/Repeat.h"
#include "engine/Sequence.h"
#include "engine/SpriteFrameCache.h"

#include <new>

WorkCoinInfo* WorkCoinInfo::create(const std::string& frameName) {
    auto* icon = new (std::nothrow) WorkCoinInfo();
    if (icon && icon->setInit(frameName)) {
        return engine::autoreleased(icon);
    }
    delete icon;
    return nullptr;
}

bool WorkCoinInfo::setInit(const std::string& frameName) {
    if (!initWithSpriteFrame(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName))) {
        return false;
    }
    // With cascading on, fading or tinting the icon carries over to the glow child.
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    glow = engine::Sprite::createWithSpriteFrameName(frameName);
    if (glow) {
        const engine::Size size = getContentSize();
        glow->setPosition(size.width / 2, size.height / 2);
        glow->setOpacity(0);
        glow->setBlendFunc(engine::BlendFunc::ADDITIVE);
        addChild(glow, 1);
    }
    return true;
}

void WorkCoinInfo::startBlinkAnimation() {
    if (glow == nullptr) {
        return;
    }
    // Repeated calls leave one blink running, not several. A cycle takes 2 seconds, and the first
    // starts from the opacity 0 given in setInit().
    glow->stopAllActions();
    glow->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::FadeIn::create(kGlowFade), engine::FadeOut::create(kGlowFade), nullptr)));
}
