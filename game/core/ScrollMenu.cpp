/*
 * Gives a menu its own touch listener and decides, when a touch ends, whether the item under it
 * may fire. Selecting items is left to the base class; the overrides here only manage inMoving,
 * which setMenuInMoving() raises while a touch is under way. addTouch() and removeTouch() control
 * the listener, and end() is the teardown that also halts timers and actions.
 */
#include "core/ScrollMenu.h"

#include "core/ScrollMenuItemSprite.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"

#include <new>

ScrollMenu* ScrollMenu::createWithArray(const std::vector<ScrollMenuItemSprite*>& items) {
    ScrollMenu* menu = new (std::nothrow) ScrollMenu();
    if (menu && menu->initWithScrollItems(items)) {
        return engine::autoreleased(menu);
    }
    delete menu;
    return nullptr;
}

bool ScrollMenu::initWithScrollItems(const std::vector<ScrollMenuItemSprite*>& items) {
    // The layer's own initialisation, not the menu's: the menu would add a swallowing listener.
    if (!Layer::init()) {
        return false;
    }
    // From here on the members and the window-sized, centred layout are set by hand, since the
    // base menu's initialisation is bypassed.
    enabled_ = true;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    setContentSize(win);
    setPosition(win.width / 2.0f, win.height / 2.0f);
    int z = 0;
    for (ScrollMenuItemSprite* item : items) {
        if (item) {
            addChild(item, z);
        }
        // The counter also advances past null entries, so an item's z order equals its index in
        // the vector: item, null, item gives 0 and 2.
        ++z;
    }
    selectedItem_ = nullptr;
    state_ = State::WAITING;
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    initSetting();
    addTouch();
    return true;
}

bool ScrollMenu::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    // A flag raised after the previous touch ended must not cancel this one.
    inMoving = false;
    return Menu::onTouchBegan(touch, event);
}

void ScrollMenu::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    if (inMoving) {
        Menu::onTouchCancelled(touch, event);
    } else {
        Menu::onTouchEnded(touch, event);
    }
    inMoving = false;
}

void ScrollMenu::addTouch() {
    if (touchListener_) {
        return; // one listener at a time
    }
    touchListener_ = engine::EventListenerTouchOneByOne::create();
    touchListener_->setSwallowTouches(false);
    touchListener_->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
    touchListener_->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
    touchListener_->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
    touchListener_->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) { onTouchCancelled(t, e); };
    eventDispatcher_->addEventListenerWithSceneGraphPriority(touchListener_, this);
}

void ScrollMenu::removeTouch() {
    eventDispatcher_->removeEventListenersForTarget(this);
    // Clearing the pointer lets a later addTouch() register again; with a stale pointer its guard
    // would return early.
    touchListener_ = nullptr;
}

void ScrollMenu::end() {
    unscheduleAllCallbacks();
    stopAllActions();
    removeTouch();
}

void ScrollMenu::initSetting() {
    // These are the menu's own numbers for its users, separate from the base class's state_, which
    // follows the touch.
    state = 0;
    unique = 0;
}
