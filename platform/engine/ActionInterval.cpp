/*
 * Accumulates time and turns it into a progress from 0 to 1 for update().
 */
#include "engine/ActionInterval.h"

#include <algorithm>
#include <new>

namespace engine {

bool ActionInterval::initWithDuration(float duration) {
    // A negative duration counts as zero.
    duration_ = std::max(0.0f, duration);
    elapsed_ = 0.0;
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0.0;
}

bool ActionInterval::isDone() const {
    return elapsed_ + TOLERANCE >= duration_;
}

void ActionInterval::step(float dt) {
    elapsed_ += dt;
    float t = 1.0f;
    // Within the tolerance t is exactly 1: with a duration of 1, 0.9999995 elapsed seconds finish
    // the action. This branch also keeps a zero duration out of the division.
    if (!isDone()) {
        t = std::clamp(static_cast<float>(elapsed_ / duration_), 0.0f, 1.0f);
    }
    update(t);
}

DelayTime* DelayTime::create(float duration) {
    DelayTime* action = new (std::nothrow) DelayTime();
    if (action) {
        action->initWithDuration(duration);
    }
    return autoreleased(action);
}

void DelayTime::update(float) {}

} // namespace engine
