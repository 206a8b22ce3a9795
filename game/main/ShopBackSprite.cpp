#include "main/ShopBackSprite.h"

#include "engine/Scheduler.h"
#include "engine/Sprite.h"

ShopBackSprite* ShopBackSprite::create() {
    auto* back = new (std::nothrow) ShopBackSprite();
    if (back && back->init()) {
        return engine::autoreleased(back);
    }
    delete back;
    return nullptr;
}

bool ShopBackSprite::init() {
    if (!Node::init()) {
        return false;
    }
    first = engine::Sprite::createWithSpriteFrameName(kFrame);
    second = engine::Sprite::createWithSpriteFrameName(kFrame);
    if (first == nullptr || second == nullptr) {
        return false;
    }
    const float width = first->getContentSize().width;
    first->setPosition(0.0f, 0.0f);
    second->setPosition(-(width - 1.0f), 0.0f);
    addChild(first, 1);
    addChild(second, 2);
    wrapDistance = static_cast<int>(width - 2.0f);
    return true;
}

void ShopBackSprite::startAnimation() {
    scheduleUpdate();
}

void ShopBackSprite::stopAnimation() {
    unscheduleUpdate();
}

bool ShopBackSprite::isScrolling() const {
    return getScheduler()->isScheduledForUpdate(this);
}

void ShopBackSprite::update(float) {
    // Both copies are read before either moves: a wrapping copy lines up with where the other
    // stood, and the other then moves on by a point, as the wrapping one would have.
    const float x1 = first->getPositionX();
    const float x2 = second->getPositionX();
    first->setPositionX(x1 >= kWrapAt ? x2 - static_cast<float>(wrapDistance) : x1 + kSpeed);
    second->setPositionX(x2 >= kWrapAt ? x1 - static_cast<float>(wrapDistance) : x2 + kSpeed);
}

void ShopBackSprite::end() {
    stopAllActions();
    unscheduleAllCallbacks();
    unscheduleUpdate();
}
