/*
 * Lays out items in a row or column and turns touches into presses of them. A press starts in
 * onTouchBegan(), which claims the touch and selects an item; moves shift the selection, and the
 * end or cancel handler returns the state to WAITING. getItemForTouch() does the hit test for
 * begin and move, and the end handler goes through the move handler. selectedItem_ is not retained
 * between touches, so removal and exit clear it.
 */
#include "engine/Menu.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/MenuItem.h"
#include "engine/Touch.h"

#include <cmath>
#include <new>

namespace engine {

Menu* Menu::create() {
    return createWithArray({});
}

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
    Menu* menu = new (std::nothrow) Menu();
    if (menu && menu->initWithArray(items)) {
        return autoreleased(menu);
    }
    delete menu;
    return nullptr;
}

Menu* Menu::createWithItem(MenuItem* item) {
    return createWithArray({item});
}

bool Menu::init() {
    return initWithArray({});
}

bool Menu::initWithArray(const std::vector<MenuItem*>& items) {
    if (!Layer::init()) {
        return false;
    }
    enabled_ = true;
    const Size win = Director::getInstance()->getWinSize();
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(win);
    // Puts the menu's origin half a window into its parent, so item positions count from the
    // centre; the align methods rely on this.
    setPosition(win.width / 2.0f, win.height / 2.0f);
    int z = 0;
    for (MenuItem* item : items) {
        if (!item) {
            break;
        }
        // Rising z puts later items in front, where they win overlapping touches.
        addChild(item, z++);
    }
    selectedItem_ = nullptr;
    state_ = State::WAITING;
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);

    touchListener_ = EventListenerTouchOneByOne::create();
    touchListener_->setSwallowTouches(true);
    // The calls go through virtual methods, so a subclass's overrides get the touches.
    touchListener_->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    touchListener_->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    touchListener_->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    touchListener_->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    eventDispatcher_->addEventListenerWithSceneGraphPriority(touchListener_, this);
    return true;
}

MenuItem* Menu::getItemForTouch(Touch* touch) {
    if (!touch) {
        return nullptr;
    }
    // Sorted back to front, so the reverse walk meets the front-most item first.
    sortAllChildren();
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (!item || !item->isVisible() || !item->isEnabled()) {
            continue;
        }
        const Size size = item->getContentSize();
        const Mat4 toWorld = item->getNodeToWorldTransform();
        if (std::fabs(toWorld.areaScale() * size.width * size.height) <= 0.0f) {
            continue; // a zero scale or size covers nothing
        }
        // Testing in the item's own space keeps the hit area right for rotated or scaled items.
        const Vec2 local = item->convertToNodeSpace(touch->getLocation());
        if (Rect(Vec2::ZERO, size).containsPoint(local)) {
            return item;
        }
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch* touch, Event*) {
    // While one touch is tracked, a second one is refused.
    if (state_ != State::WAITING || !visible_ || !enabled_) {
        return false;
    }
    for (Node* ancestor = parent_; ancestor; ancestor = ancestor->getParent()) {
        if (!ancestor->isVisible()) {
            return false;
        }
    }
    selectedItem_ = getItemForTouch(touch);
    if (!selectedItem_) {
        return false;
    }
    state_ = State::TRACKING_TOUCH;
    selectedItem_->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch, Event*) {
    if (state_ != State::TRACKING_TOUCH) {
        return;
    }
    MenuItem* current = getItemForTouch(touch);
    // current is null when the finger is off the items; tracking goes on, and coming back selects
    // again.
    if (current != selectedItem_) {
        if (selectedItem_) {
            selectedItem_->unselected();
        }
        selectedItem_ = current;
        if (selectedItem_) {
            selectedItem_->selected();
        }
    }
}

void Menu::onTouchEnded(Touch* touch, Event* event) {
    if (state_ != State::TRACKING_TOUCH) {
        return;
    }
    // The last position counts, also when no move was reported before the end.
    onTouchMoved(touch, event);
    // Holds the menu, since activate() may drop the last other reference to it and release() still
    // has to run.
    retain();
    MenuItem* item = selectedItem_;
    // Reset before the callback runs, so if the callback removes the menu, onExit() has no press
    // left to undo.
    state_ = State::WAITING;
    selectedItem_ = nullptr;
    if (item) {
        item->retain();
        item->unselected();
        item->activate();
        item->release();
    }
    release();
}

void Menu::onTouchCancelled(Touch*, Event*) {
    if (state_ != State::TRACKING_TOUCH) {
        return;
    }
    retain();
    if (selectedItem_) {
        selectedItem_->unselected();
    }
    selectedItem_ = nullptr;
    state_ = State::WAITING;
    release();
}

void Menu::removeChild(Node* child, bool cleanup) {
    // Otherwise a later move or end would call into an item that may be gone.
    if (child && child == selectedItem_) {
        selectedItem_ = nullptr;
    }
    Layer::removeChild(child, cleanup);
}

void Menu::onExit() {
    if (state_ == State::TRACKING_TOUCH) {
        if (selectedItem_) {
            selectedItem_->unselected();
            selectedItem_ = nullptr;
        }
        state_ = State::WAITING;
    }
    Layer::onExit();
}

void Menu::alignItemsVertically() {
    alignItemsVerticallyWithPadding(5.0f);
}

void Menu::alignItemsVerticallyWithPadding(float padding) {
    sortAllChildren();
    // Starting at -padding leaves one gap fewer than items. Heights 20 and 40 with padding 5 total
    // 65, so y starts at 32.5 and the centres fall at 22.5 and -12.5.
    float height = -padding;
    for (Node* child : children_) {
        height += child->getContentSize().height * child->getScaleY() + padding;
    }
    float y = height / 2.0f;
    for (Node* child : children_) {
        const float h = child->getContentSize().height * child->getScaleY();
        child->setPosition(0.0f, y - h / 2.0f);
        y -= h + padding;
    }
}

void Menu::alignItemsHorizontally() {
    alignItemsHorizontallyWithPadding(5.0f);
}

void Menu::alignItemsHorizontallyWithPadding(float padding) {
    sortAllChildren();
    float width = -padding;
    for (Node* child : children_) {
        width += child->getContentSize().width * child->getScaleX() + padding;
    }
    float x = -width / 2.0f;
    for (Node* child : children_) {
        const float w = child->getContentSize().width * child->getScaleX();
        // Widths 30 and 50 with padding 10 total 90, so x starts at -45 and the centres fall at
        // -30 and 20.
        child->setPosition(x + w / 2.0f, 0.0f);
        x += w + padding;
    }
}

} // namespace engine
