/*
 * Moves a node's scale in a straight line from the value read at the start to an end value, each
 * axis on its own. ScaleBy shares the fields and update() of ScaleTo and differs only in how it
 * derives the deltas.
 */
#include "engine/ScaleTo.h"

#include "engine/Node.h"

#include <new>

namespace engine {

bool ScaleTo::initWithScale(float duration, float scaleX, float scaleY) {
    initWithDuration(duration);
    endScaleX_ = scaleX;
    endScaleY_ = scaleY;
    return true;
}

ScaleTo* ScaleTo::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    ScaleTo* action = new (std::nothrow) ScaleTo();
    if (action) {
        action->initWithScale(duration, scaleX, scaleY);
    }
    return autoreleased(action);
}

// The scale is read here and not in create(), so changes made to the node before the action starts
// are taken into account.
void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startScaleX_ = target->getScaleX();
    startScaleY_ = target->getScaleY();
    deltaX_ = endScaleX_ - startScaleX_;
    deltaY_ = endScaleY_ - startScaleY_;
}

void ScaleTo::update(float t) {
    if (target_) {
        target_->setScaleX(startScaleX_ + deltaX_ * t);
        target_->setScaleY(startScaleY_ + deltaY_ * t);
    }
}

ScaleBy* ScaleBy::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY) {
    ScaleBy* action = new (std::nothrow) ScaleBy();
    if (action) {
        action->initWithScale(duration, scaleX, scaleY);
    }
    return autoreleased(action);
}

// Here the end fields hold factors. The base call must run first to read the start scale; its
// deltas are then replaced. Start 2 with factor 1.5 gives delta 1 and ends at 3.
void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    deltaX_ = startScaleX_ * endScaleX_ - startScaleX_;
    deltaY_ = startScaleY_ * endScaleY_ - startScaleY_;
}

} // namespace engine
