/*
 * Runs an icon's animations as action sequences whose last step is a callback, and reports to the
 * running RPG map, by the icon's unique number, when one runs through. The animating flag admits
 * one animation at a time: both start methods return while it is set. The stopped flag holds back
 * the growth step until startWaitAnimation() lowers it.
 */
#include "core/ScrollMenuItemSprite.h"

#include "core/SceneServices.h"
#include "core/Shake.h"
#include "core/Util.h"
#include "engine/ActionInstant.h"
#include "engine/RotateBy.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"

#include <new>

ScrollMenuItemSprite* ScrollMenuItemSprite::create(engine::Node* normal, engine::Node* selected,
                                                   engine::Node* disabled,
                                                   const engine::ccMenuCallback& callback) {
    ScrollMenuItemSprite* item = new (std::nothrow) ScrollMenuItemSprite();
    if (item && item->initWithNormalSprite(normal, selected, disabled, callback)) {
        return engine::autoreleased(item);
    }
    delete item;
    return nullptr;
}

void ScrollMenuItemSprite::startAnimation(float delay) {
    if (animating) {
        return;
    }
    animating = true;
    // The delay and the growth are separate sequences, so stopped is read when the delay is over
    // and not when the animation is requested.
    runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                       engine::CallFunc::create([this] { appear(); }), nullptr));
}

void ScrollMenuItemSprite::appear() {
    if (stopped) {
        animating = false;
        return;
    }
    // changeScale starts at 0, so setChangeScale() has to come first or the icon shrinks to
    // nothing.
    runAction(engine::Sequence::create(engine::ScaleTo::create(0.5f, changeScale),
                                       engine::CallFunc::create([this] { finishAnimation(); }), nullptr));
}

void ScrollMenuItemSprite::startWaitAnimation(float delay, int type) {
    if (animating) {
        return;
    }
    stopped = false;
    animating = true;
    if (type != Pulse && type != Wiggle && type != ShakeType) {
        type = Util::sharedUtil()->getRandInt(0, 2);
    }
    engine::FiniteTimeAction* wait = engine::DelayTime::create(delay);
    engine::FiniteTimeAction* done = engine::CallFunc::create([this] { finishAnimation(); });
    engine::Sequence* sequence = nullptr;
    switch (type) {
    case Pulse: {
        // The current scale is read so that the pulse returns to it: from 1.0 the icon goes to
        // 1.2, 1.0, 1.2 and 1.0 over 1.6 s.
        const float s = getScale();
        sequence = engine::Sequence::create(
            wait, engine::ScaleTo::create(0.4f, s + 0.2f), engine::ScaleTo::create(0.4f, s),
            engine::ScaleTo::create(0.4f, s + 0.2f), engine::ScaleTo::create(0.4f, s), done, nullptr);
        break;
    }
    case Wiggle:
        // The turns add up to 30 - 60 + 30 = 0, so the icon ends at the angle it started from.
        sequence = engine::Sequence::create(wait, engine::RotateBy::create(0.2f, 30.0f),
                                            engine::RotateBy::create(0.4f, -60.0f),
                                            engine::RotateBy::create(0.2f, 30.0f), done, nullptr);
        break;
    default:
        // The vertical strength is 0, so the icon moves only sideways, by up to 3 units.
        sequence = engine::Sequence::create(wait, Shake::actionWithDuration(0.8f, 3.0f, 0.0f), done, nullptr);
        break;
    }
    runAction(sequence);
}

void ScrollMenuItemSprite::finishAnimation() {
    // The flag falls before the report, so the map can start the next animation on this icon from
    // within its handler.
    animating = false;
    animationDone();
}

void ScrollMenuItemSprite::stopAnimation() {
    stopped = true;
    animating = false;
    // This also discards the sequence's closing callback, so the map gets no report of a stopped
    // animation, and the flag has to be cleared by hand above.
    stopAllActions();
    unscheduleAllCallbacks();
}

void ScrollMenuItemSprite::end() {
    unscheduleAllCallbacks();
    stopAllActions();
}

void ScrollMenuItemSprite::animationDone() {
    if (RPGMapLayerServices* map = runningLayer<RPGMapLayerServices>(SceneTag::RPGMap)) {
        map->animationDone(unique);
    }
}
