/*
 * Moves a node's opacity in a straight line from its value at the start to a target value. FadeIn
 * and FadeOut only fix that target at 255 and 0; the run itself is shared.
 */
#include "engine/FadeTo.h"

#include "engine/Node.h"

#include <cmath>
#include <new>

namespace engine {

namespace {
template <typename T> T* makeFade(float duration) {
    T* action = new (std::nothrow) T();
    if (action) {
        action->initWithDuration(duration);
    }
    // Not yet autoreleased: the create methods set the target value first, and a failed allocation
    // passes through them as null.
    return action;
}
} // namespace

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    FadeTo* action = makeFade<FadeTo>(duration);
    if (action) {
        action->to_ = opacity;
    }
    return autoreleased(action);
}

FadeIn* FadeIn::create(float duration) {
    FadeIn* action = makeFade<FadeIn>(duration);
    if (action) {
        action->to_ = 255;
    }
    return autoreleased(action);
}

FadeOut* FadeOut::create(float duration) {
    FadeOut* action = makeFade<FadeOut>(duration);
    if (action) {
        action->to_ = 0;
    }
    return autoreleased(action);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read at the start and not at creation, so changes made to the opacity in between count.
    from_ = target->getOpacity();
}

void FadeTo::update(float t) {
    if (target_) {
        // Computed in float because the difference may be negative, then rounded: from 255 to 0 at
        // t = 0.5 gives 127.5 and so 128.
        const float value = from_ + (static_cast<float>(to_) - from_) * t;
        target_->setOpacity(static_cast<uint8_t>(std::lround(value)));
    }
}

} // namespace engine
