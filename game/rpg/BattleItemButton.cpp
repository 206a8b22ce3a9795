/*
 * Turns touches on a battle button into one action when the finger lifts on it. addTouch connects
 * the listener; a touch that begins inside sets `pressed` and dims the button, and the later
 * events either clear that state or act on it. The special button reports to its parent, the
 * others to the battle layer of the running scene. The base colours are stored at creation, so
 * dimming and restoring can be repeated without drift.
 */
#include "rpg/BattleItemButton.h"

#include "core/SceneServices.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "rpg/BattleActorOwner.h"
#include "rpg/BattlePlayerController.h"

#include <new>

namespace {

engine::Color3B dimmed(const engine::Color3B& colour) {
    // The product is cut to a whole number: 255 becomes 178.
    auto channel = [](uint8_t c) { return static_cast<uint8_t>(c * BattleItemButton::kDimFactor); };
    return engine::Color3B(channel(colour.r), channel(colour.g), channel(colour.b));
}

} // namespace

BattleItemButton* BattleItemButton::create(const std::string& frame, const std::string& labelFrame) {
    engine::SpriteFrame* picture = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
    BattleItemButton* button = new (std::nothrow) BattleItemButton();
    // The picture is tested before it is used for set-up; deleting a null button does nothing.
    if (button == nullptr || picture == nullptr || !button->initWithSpriteFrame(picture)) {
        delete button;
        return nullptr;
    }
    button->setCascadeOpacityEnabled(true);
    button->baseColour = button->getColor();
    button->label = engine::Sprite::createWithSpriteFrameName(labelFrame);
    if (button->label) {
        const engine::Size size = button->getContentSize();
        button->label->setPosition(size.width * 0.5f, size.height * 0.5f);
        button->label->setScale(kCaptionScale);
        button->addChild(button->label, 1);
        button->labelBaseColour = button->label->getColor();
    }
    return engine::autoreleased(button);
}

void BattleItemButton::setBaseColor() {
    setColor(baseColour);
    if (label) {
        label->setColor(labelBaseColour);
    }
}

void BattleItemButton::setDisableColor() {
    setColor(dimmed(baseColour));
    if (label) {
        label->setColor(dimmed(labelBaseColour));
    }
}

void BattleItemButton::addTouch() {
    // Dropping an old listener first keeps the button to one, so a lift can't act twice.
    removeTouch();
    listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) { return onTouchBegan(touch); };
    listener->onTouchMoved = [this](engine::Touch* touch, engine::Event*) { onTouchMoved(touch); };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event*) { onTouchEnded(touch); };
    listener->onTouchCancelled = [this](engine::Touch*, engine::Event*) { onTouchCancelled(); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void BattleItemButton::removeTouch() {
    if (listener) {
        getEventDispatcher()->removeEventListener(listener);
        // Cleared so that hasTouch() turns false and a second removal does nothing.
        listener = nullptr;
    }
}

void BattleItemButton::end() {
    stopAllActions();
    unscheduleAllCallbacks();
    removeTouch();
}

engine::Rect BattleItemButton::getRect() const {
    const engine::Size size = getContentSize();
    return engine::Rect(0.0f, 0.0f, static_cast<float>(static_cast<int>(size.width)),
                        static_cast<float>(static_cast<int>(size.height)));
}

// Walks up through the parents, because a node's own flag stays true when only an ancestor is
// hidden.
bool BattleItemButton::isShown() const {
    for (const engine::Node* node = this; node != nullptr; node = node->getParent()) {
        if (!node->isVisible()) {
            return false;
        }
    }
    return true;
}

// The touch is converted to the button's own space, so its position and scale need no handling in
// getRect().
bool BattleItemButton::contains(const engine::Touch* touch) const {
    return getRect().containsPoint(convertToNodeSpace(touch->getLocation()));
}

void BattleItemButton::release() {
    pressed = false;
    setBaseColor();
}

bool BattleItemButton::onTouchBegan(engine::Touch* touch) {
    if (!isShown() || !contains(touch)) {
        release();
        // Refusing the touch leaves it to other listeners, and no later events of it arrive here.
        return false;
    }
    pressed = true;
    setDisableColor();
    return true;
}

// Sliding off gives the press up for good; coming back with the same finger does not restore it.
void BattleItemButton::onTouchMoved(engine::Touch* touch) {
    if (pressed && !contains(touch)) {
        release();
    }
}

void BattleItemButton::onTouchEnded(engine::Touch*) {
    // Worked out before release() clears `pressed`. Visibility is asked again because the button
    // may have been hidden while the finger was down.
    const bool act = pressed && isShown();
    release();
    if (!act) {
        return;
    }
    if (getTag() != kSpecialTag) {
        if (BattleActorOwner* battle = runningLayer<BattleActorOwner>(SceneTag::Battle)) {
            battle->itemTapped(unique);
        }
    } else if (auto* member = dynamic_cast<BattlePlayerController*>(getParent())) {
        member->specialTapped();
    }
}

void BattleItemButton::onTouchCancelled() {
    release();
}
