/*
 * Builds a highlight from a steady outer frame and an inner child that pulses, with a touch
 * listener that is added on request. A caller can tag one on creation and take it down later by
 * that tag, without keeping a pointer. Taking it down goes through end(), which stops the pulse
 * and drops the listener before the node leaves its parent.
 */
#include "main/TutorialRectSprite.h"

#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/FadeTo.h"
#include "engine/Repeat.h"
#include "engine/Sequence.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"

#include <cstdio>
#include <new>

namespace {

std::string frameName(const char* format, int kind) {
    char name[32];
    std::snprintf(name, sizeof(name), format, kind);
    return name;
}

} // namespace

TutorialRectSprite* TutorialRectSprite::create(int kind) {
    auto* rect = new (std::nothrow) TutorialRectSprite();
    if (rect && rect->setInit(kind)) {
        rect->autorelease();
        return rect;
    }
    delete rect;
    return nullptr;
}

TutorialRectSprite* TutorialRectSprite::createPulsing(int kind, int tag) {
    TutorialRectSprite* rect = create(kind);
    if (rect) {
        rect->setTag(tag);
        rect->startAnimation();
    }
    return rect;
}

void TutorialRectSprite::removeFrom(engine::Node* owner, int tag) {
    // Without such a child, or with the tag on a node of another type, the cast gives null and
    // nothing is removed.
    if (auto* rect = dynamic_cast<TutorialRectSprite*>(owner->getChildByTag(tag))) {
        rect->end();
        owner->removeChild(rect);
    }
}

bool TutorialRectSprite::setInit(int n) {
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    if (!initWithSpriteFrame(frames->getSpriteFrameByName(frameName("tuto_light_rect%02d", n)))) {
        return false;
    }
    kind = n;
    setBlendFunc(engine::BlendFunc::ADDITIVE);
    inner = engine::Sprite::createWithSpriteFrameName(frameName("tuto_rect%02d", n));
    if (inner) {
        const engine::Size size = getContentSize();
        inner->setPosition(size.width * 0.5f, size.height * 0.5f);
        addChild(inner, 1);
    }
    return true;
}

void TutorialRectSprite::startAnimation() {
    // Drops an earlier pulse, so a second call does not leave two fades working on the same inner
    // frame.
    endAnimation();
    if (inner == nullptr) {
        return;
    }
    inner->setOpacity(0);
    inner->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::FadeIn::create(kPulse), engine::FadeOut::create(kPulse), nullptr)));
}

void TutorialRectSprite::endAnimation() {
    stopAllActions();
    unscheduleAllCallbacks();
    if (inner) {
        inner->stopAllActions();
        inner->unscheduleAllCallbacks();
    }
}

bool TutorialRectSprite::isAnimating() const {
    return inner && inner->getNumberOfRunningActions() > 0;
}

void TutorialRectSprite::addTouch() {
    removeTouch();
    listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Claims touches wherever they land, and with swallowing on they go no further. Whether one
    // counts is decided at its end.
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event*) {
        engine::Node* parent = getParent();
        // The bounding box is in the parent's coordinates, so the touch is converted to the
        // parent's space and not to this sprite's own.
        if (parent == nullptr || !getBoundingBox().containsPoint(parent->convertTouchToNodeSpace(touch))) {
            return;
        }
        if (auto* owner = dynamic_cast<TutorialRectOwner*>(parent)) {
            owner->tutorialRectTouched();
        }
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void TutorialRectSprite::removeTouch() {
    if (listener) {
        getEventDispatcher()->removeEventListener(listener);
        // Cleared so that a second call does nothing and hasTouch() turns false.
        listener = nullptr;
    }
}

void TutorialRectSprite::end() {
    endAnimation();
    removeTouch();
}
