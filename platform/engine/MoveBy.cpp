/*
 * Moves a node by an offset in proportion to the action's progress, while taking in position
 * changes made by others between updates. MoveTo only works out its offset at the start and leaves
 * the rest to MoveBy.
 */
#include "engine/MoveBy.h"

#include "engine/Node.h"

#include <new>

namespace engine {

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    MoveBy* action = new (std::nothrow) MoveBy();
    if (action) {
        action->initWithDuration(duration);
        action->delta_ = delta;
    }
    return autoreleased(action);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startPosition_ = previousPosition_ = target->getPosition();
}

void MoveBy::update(float t) {
    if (!target_) {
        return;
    }
    const Vec2 current = target_->getPosition();
    // Whatever moved the node since the last update shifts the start too. With an offset of 100
    // from x 0, half way gives 50; if something adds 10, the step at 0.6 yields 10 + 60 = 70.
    startPosition_ += current - previousPosition_;
    const Vec2 next = startPosition_ + delta_ * t;
    target_->setPosition(next);
    previousPosition_ = next;
}

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    MoveTo* action = new (std::nothrow) MoveTo();
    if (action) {
        action->initWithDuration(duration);
        action->end_ = position;
    }
    return autoreleased(action);
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // Worked out at the start, not in create, because the node's position is only known now: from
    // x 20 to 100 the offset is 80.
    delta_ = end_ - target->getPosition();
}

} // namespace engine
