/*
 * Sets up a clipped, bouncing scroll view that moves in both directions, and looks at touches
 * before passing them on to the base class. onTouchBegan() records the starting point from which
 * onTouchMoved() measures.
 */
#include "core/ScrollMenuView.h"

#include "core/SceneServices.h"
#include "engine/Touch.h"

#include <new>

ScrollMenuView* ScrollMenuView::create(const engine::Size& viewSize, engine::Node* container) {
    ScrollMenuView* view = new (std::nothrow) ScrollMenuView();
    if (view && view->initMenuView(viewSize, container)) {
        return engine::autoreleased(view);
    }
    delete view;
    return nullptr;
}

ScrollMenuView* ScrollMenuView::create() {
    return create(engine::Size(200, 200));
}

bool ScrollMenuView::init() {
    return initMenuView(engine::Size(200, 200), nullptr);
}

bool ScrollMenuView::initMenuView(const engine::Size& viewSize, engine::Node* container) {
    // This has to come first, because the container positioned below is available only once it has
    // succeeded.
    if (!initWithViewSize(viewSize, container)) {
        return false;
    }
    getContainer()->setPosition(engine::Vec2::ZERO);
    setTouchEnabled(true);
    setDirection(Direction::BOTH);
    setBounceable(true);
    setClippingToBounds(true);
    return true;
}

bool ScrollMenuView::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    touchStart = touch->getLocationInView();
    return ScrollView::onTouchBegan(touch, event);
}

void ScrollMenuView::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    // This is the straight distance from the start, not the path travelled: a move of (3, 4) is
    // exactly 5 and does not count yet, while (4, 4), about 5.7, does.
    if (touchStart.distance(touch->getLocationInView()) > kDragDistance) {
        if (RPGMapLayerServices* map = runningLayer<RPGMapLayerServices>(SceneTag::RPGMap)) {
            map->setAllMenuTouch();
        }
    }
    ScrollView::onTouchMoved(touch, event);
}
