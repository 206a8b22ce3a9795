/*
 * Two actions that move a node's colour, channel by channel, in proportion to the progress t. Both
 * read the start colour when they start on a target, and every update works from that colour
 * rather than from the last one set, so rounding errors do not add up.
 */
#include "engine/TintTo.h"

#include "engine/Node.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace engine {

namespace {
// Clamps after rounding, so a large delta stops at the end of the range instead of wrapping: from
// 200 with delta 100, t = 0.5 gives 250 and t = 1 gives 255.
uint8_t mix(uint8_t from, float delta, float t) {
    return static_cast<uint8_t>(std::clamp(std::lround(from + delta * t), 0L, 255L));
}
} // namespace

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    return create(duration, Color3B(red, green, blue));
}

TintTo* TintTo::create(float duration, const Color3B& color) {
    TintTo* action = new (std::nothrow) TintTo();
    if (action) {
        action->initWithDuration(duration);
        action->to_ = color;
    }
    return autoreleased(action);
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getColor();
}

void TintTo::update(float t) {
    if (target_) {
        // A falling channel gets a negative delta: 200 to 50 is -150, so t = 0.5 gives 125.
        target_->setColor(Color3B(mix(from_.r, static_cast<float>(to_.r) - from_.r, t),
                                  mix(from_.g, static_cast<float>(to_.g) - from_.g, t),
                                  mix(from_.b, static_cast<float>(to_.b) - from_.b, t)));
    }
}

TintBy* TintBy::create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue) {
    TintBy* action = new (std::nothrow) TintBy();
    if (action) {
        action->initWithDuration(duration);
        action->deltaR_ = deltaRed;
        action->deltaG_ = deltaGreen;
        action->deltaB_ = deltaBlue;
    }
    return autoreleased(action);
}

void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getColor();
}

void TintBy::update(float t) {
    if (target_) {
        target_->setColor(
            Color3B(mix(from_.r, deltaR_, t), mix(from_.g, deltaG_, t), mix(from_.b, deltaB_, t)));
    }
}

} // namespace engine
