/*
 * Derives visibility from progress alone, so a skipped frame cannot put the blinking out of step.
 */
#include "engine/Blink.h"

#include "engine/Node.h"

#include <cmath>
#include <new>

namespace engine {

Blink* Blink::create(float duration, int times) {
    Blink* action = new (std::nothrow) Blink();
    if (action) {
        action->initWithDuration(duration);
        action->times_ = times > 0 ? times : 0;
    }
    return autoreleased(action);
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    originalVisible_ = target->isVisible();
}

void Blink::update(float t) {
    // Zero blinks leave visibility alone and would divide by zero below.
    if (!target_ || times_ == 0) {
        return;
    }
    // The end needs its own case, since t = 1 could count as the start of another slice.
    if (t >= 1.0f) {
        target_->setVisible(originalVisible_);
        return;
    }
    // Each of the `times` slices shows the opposite visibility in its first half.
    const float slice = 1.0f / static_cast<float>(times_);
    // With 2 blinks a slice is 0.5; t = 0.6 is 0.1 into the second, below 0.25, so the opposite
    // visibility shows.
    const float within = std::fmod(t, slice);
    target_->setVisible(within < slice / 2.0f ? !originalVisible_ : originalVisible_);
}

void Blink::stop() {
    if (target_) {
        target_->setVisible(originalVisible_);
    }
    ActionInterval::stop();
}

} // namespace engine
