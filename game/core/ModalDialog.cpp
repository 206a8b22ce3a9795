/*
 * Runs the life of a modal dialog: placed with a touch listener, zoomed in, zoomed out, parked.
 * The animating flag spans each zoom and is cleared by the callback at the end of its sequence, so
 * a second showModal or closeModal in between is refused. The listener pointer doubles as the
 * record of whether touches are blocked.
 */
#include "core/ModalDialog.h"

#include "engine/ActionInstant.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"
#include "engine/SpriteFrameCache.h"

bool ModalDialog::initWithFrameName(const std::string& frame) {
    return initWithSpriteFrame(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame));
}

void ModalDialog::setParkedPosition(const engine::Vec2& position) {
    parkedPosition = position;
    parkedPositionSet = true;
}

void ModalDialog::setShownPosition(const engine::Vec2& position) {
    shownPosition = position;
    shownPositionSet = true;
}

void ModalDialog::onModalTouchEnded(engine::Touch*) {}

bool ModalDialog::showModal(float scale, std::function<void()> shown) {
    if (animating) {
        return false;
    }
    // Placing the dialog also adds the listener, so touches are blocked from the start of the
    // zoom, not from its end.
    placeAtCentre();
    setScale(0.0f);
    animating = true;
    runAction(engine::Sequence::create(engine::ScaleTo::create(kZoomTime, scale),
                                       engine::CallFunc::create([this, shown] {
                                           // The flag is cleared before `shown` runs, so that
                                           // callback may itself call closeModal and not be
                                           // refused.
                                           animating = false;
                                           if (shown) {
                                               shown();
                                           }
                                       }),
                                       nullptr));
    return true;
}

bool ModalDialog::closeModal(std::function<void()> closed) {
    if (animating) {
        return false;
    }
    animating = true;
    // Touches pass to the scene again as soon as the zoom out begins.
    removeTouch();
    runAction(engine::Sequence::create(engine::ScaleTo::create(kZoomTime, 0.0f),
                                       engine::CallFunc::create([this, closed] {
                                           // Parking comes first and the flag is cleared next, so
                                           // `closed` finds the dialog at rest and may show it
                                           // again at once.
                                           park();
                                           animating = false;
                                           if (closed) {
                                               closed();
                                           }
                                       }),
                                       nullptr));
    return true;
}

void ModalDialog::placeAtCentre() {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    setPosition(shownPositionSet ? shownPosition : engine::Vec2(win.width * 0.5f, win.height * 0.5f));
    setVisible(true);
    addTouch();
}

void ModalDialog::park() {
    if (parkedPositionSet) {
        setPosition(parkedPosition);
        return;
    }
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    // A dialog 400 wide in a window 640 high parks at (-400, 320).
    setPosition(-getContentSize().width, win.height * 0.5f);
}

void ModalDialog::addTouch() {
    // Dropping the old listener first keeps it to one at a time, however often the dialog is
    // placed.
    removeTouch();
    listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Returning true claims the touch; without that neither the swallowing nor onTouchEnded would
    // take effect.
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event*) { onModalTouchEnded(touch); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void ModalDialog::removeTouch() {
    if (listener) {
        getEventDispatcher()->removeEventListener(listener);
        // Clearing the pointer makes hasTouch() false and turns a repeated call into a no-op.
        listener = nullptr;
    }
}

void ModalDialog::endModal() {
    stopAllActions();
    unscheduleAllCallbacks();
    unscheduleUpdate();
    removeTouch();
    // The stopped sequence will no longer run its callback, so the flag is cleared here, or
    // showModal would refuse from then on.
    animating = false;
}
