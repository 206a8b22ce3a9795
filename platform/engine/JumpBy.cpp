/*
 * Moves a node in parabolic hops, setting its position from a start point, the fraction t of the
 * offset and a hop height. The absolute-target variant shares that update and only works out its
 * offset at start.
 */
#include "engine/JumpBy.h"

#include "engine/Node.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace engine {

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    JumpBy* action = new (std::nothrow) JumpBy();
    if (action) {
        action->initWithDuration(duration);
        action->delta_ = delta;
        action->height_ = height;
        action->jumps_ = std::max(0, jumps);
    }
    return autoreleased(action);
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startPosition_ = previousPosition_ = target->getPosition();
}

void JumpBy::update(float t) {
    if (!target_) {
        return;
    }
    float hop = 0.0f;
    if (t < 1.0f) {
        // With 2 jumps and height 40, t 0.125 gives phase 0.25 and hop 30; zero jumps keep phase
        // at 0, a straight line.
        const float phase = std::fmod(t * static_cast<float>(jumps_), 1.0f);
        hop = height_ * 4.0f * phase * (1.0f - phase);
    }
    const Vec2 current = target_->getPosition();
    // Movement made by others since the last update is added to the start, so it is kept rather
    // than overwritten.
    startPosition_ += current - previousPosition_;
    const Vec2 next = startPosition_ + Vec2(delta_.x * t, delta_.y * t + hop);
    target_->setPosition(next);
    previousPosition_ = next;
}

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    JumpTo* action = new (std::nothrow) JumpTo();
    if (action) {
        action->initWithDuration(duration);
        action->end_ = position;
        action->height_ = height;
        action->jumps_ = std::max(0, jumps);
    }
    return autoreleased(action);
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    delta_ = end_ - target->getPosition();
}

} // namespace engine
