/*
 * Shakes a node by placing it at a new random offset from its starting position on each step.
 * Since startWithTarget() records that position and update() works from it, offsets do not add up,
 * but a position set by other code during the shake is overwritten.
 */
#include "core/Shake.h"

#include "engine/Node.h"

#include <cstdlib>
#include <new>

float fgRangeRand(float a, float b) {
    // lrand48() gives 0 to 2^31 - 1, so r lies from 0 to just under 1; for the range -3 to 3, an r
    // of 0.5 gives 0.
    const double r = static_cast<double>(lrand48()) * 0x1p-31;
    return static_cast<float>(a + r * (static_cast<double>(b) - a));
}

Shake* Shake::actionWithDuration(float duration, float strengthX, float strengthY) {
    Shake* shake = new (std::nothrow) Shake();
    if (shake && shake->initWithDuration(duration, strengthX, strengthY)) {
        return engine::autoreleased(shake);
    }
    delete shake;
    return nullptr;
}

Shake* Shake::actionWithDuration(float duration, float strength) {
    return actionWithDuration(duration, strength, strength);
}

bool Shake::initWithDuration(float duration, float x, float y) {
    if (!ActionInterval::initWithDuration(duration)) {
        return false;
    }
    strengthX = x;
    strengthY = y;
    return true;
}

void Shake::startWithTarget(engine::Node* target) {
    ActionInterval::startWithTarget(target);
    startX = target->getPositionX();
    startY = target->getPositionY();
}

void Shake::update(float) {
    // Both draws happen in this order on every step, so a still axis still takes its draw.
    const float dx = fgRangeRand(-strengthX, strengthX);
    const float dy = fgRangeRand(-strengthY, strengthY);
    if (target_) {
        target_->setPosition(startX + dx, startY + dy);
    }
}

void Shake::stop() {
    // The node is put back before the base class's stop(), which clears target_.
    if (target_) {
        target_->setPosition(startX, startY);
    }
    ActionInterval::stop();
}
