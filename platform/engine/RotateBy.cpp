/*
 * Turns a node by writing an absolute angle for each fraction t, so rounding does not build up
 * from frame to frame. RotateTo only works out a delta when it starts, then runs through
 * RotateBy's update().
 */
#include "engine/RotateBy.h"

#include "engine/Node.h"

#include <cmath>
#include <new>

namespace engine {

RotateBy* RotateBy::create(float duration, float deltaAngle) {
    RotateBy* action = new (std::nothrow) RotateBy();
    if (action) {
        action->initWithDuration(duration);
        action->delta_ = deltaAngle;
    }
    return autoreleased(action);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

void RotateBy::update(float t) {
    if (target_) {
        target_->setRotation(start_ + delta_ * t);
    }
}

RotateTo* RotateTo::create(float duration, float angle) {
    RotateTo* action = new (std::nothrow) RotateTo();
    if (action) {
        action->initWithDuration(duration);
        action->end_ = angle;
    }
    return autoreleased(action);
}

// The base call must come first, as it reads start_. From 350 to 10 the difference is -340, which
// becomes 20, so the node turns on to 370.
void RotateTo::startWithTarget(Node* target) {
    RotateBy::startWithTarget(target);
    start_ = std::fmod(start_, 360.0f);
    float delta = end_ - start_;
    delta = std::fmod(delta, 360.0f);
    if (delta > 180.0f) {
        delta -= 360.0f;
    } else if (delta < -180.0f) {
        delta += 360.0f;
    }
    delta_ = delta;
}

} // namespace engine
