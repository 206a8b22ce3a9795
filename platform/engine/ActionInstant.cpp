/*
 * Gives each instant action its effect in update(), which ignores the progress it is passed. Since
 * isDone() is true from the start, the action manager detaches such an action right after its
 * first step.
 */
#include "engine/ActionInstant.h"

#include "engine/Node.h"

#include <new>

namespace engine {

// The elapsed time does not matter: even a step of 0 seconds does the whole work.
void ActionInstant::step(float) {
    update(1.0f);
}

CallFunc* CallFunc::create(const std::function<void()>& function) {
    CallFunc* action = new (std::nothrow) CallFunc();
    if (action) {
        action->function_ = function;
    }
    return autoreleased(action);
}

void CallFunc::update(float) {
    // Calling an empty std::function would throw, so an action without a function does nothing.
    if (function_) {
        function_();
    }
}

CallFuncN* CallFuncN::create(const std::function<void(Node*)>& function) {
    CallFuncN* action = new (std::nothrow) CallFuncN();
    if (action) {
        action->function_ = function;
    }
    return autoreleased(action);
}

void CallFuncN::update(float) {
    if (function_) {
        function_(target_);
    }
}

Show* Show::create() {
    return autoreleased(new (std::nothrow) Show());
}

void Show::update(float) {
    target_->setVisible(true);
}

Hide* Hide::create() {
    return autoreleased(new (std::nothrow) Hide());
}

void Hide::update(float) {
    target_->setVisible(false);
}

ToggleVisibility* ToggleVisibility::create() {
    return autoreleased(new (std::nothrow) ToggleVisibility());
}

void ToggleVisibility::update(float) {
    target_->setVisible(!target_->isVisible());
}

RemoveSelf* RemoveSelf::create(bool cleanup) {
    RemoveSelf* action = new (std::nothrow) RemoveSelf();
    if (action) {
        action->cleanup_ = cleanup;
    }
    return autoreleased(action);
}

void RemoveSelf::update(float) {
    // This may drop the parent's reference to the target and, with cleanup, stop this very action.
    // The action manager retains both for the length of the step, so they outlive the call.
    target_->removeFromParentAndCleanup(cleanup_);
}

Place* Place::create(const Vec2& position) {
    Place* action = new (std::nothrow) Place();
    if (action) {
        action->position_ = position;
    }
    return autoreleased(action);
}

void Place::update(float) {
    target_->setPosition(position_);
}

} // namespace engine
