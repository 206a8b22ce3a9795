/*
 * Starts all its retained members together and derives each one's own progress from the elapsed
 * seconds, with the longest member setting the total duration. A flag per member marks who is
 * still running, so a shorter one is finished and stopped once while the others carry on.
 */
#include "engine/Spawn.h"

#include <algorithm>
#include <new>

namespace engine {

Spawn* Spawn::createWithList(const std::vector<FiniteTimeAction*>& actions) {
    Spawn* spawn = new (std::nothrow) Spawn();
    if (!spawn) {
        return nullptr;
    }
    float longest = 0.0f;
    for (FiniteTimeAction* action : actions) {
        if (!action) {
            break;
        }
        action->retain();
        spawn->actions_.push_back(action);
        longest = std::max(longest, action->getDuration());
    }
    spawn->initWithDuration(longest);
    spawn->running_.assign(spawn->actions_.size(), false);
    return autoreleased(spawn);
}

Spawn* Spawn::createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two) {
    return createWithList({one, two});
}

Spawn::~Spawn() {
    for (FiniteTimeAction* action : actions_) {
        action->release();
    }
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    running_.assign(actions_.size(), true);
    for (FiniteTimeAction* action : actions_) {
        action->startWithTarget(target);
    }
}

void Spawn::update(float t) {
    // With members of 1 and 2 seconds, t = 0.25 gives now = 0.5 and local progress 0.5 and 0.25;
    // at t = 0.5 the first gets 1.0 and is stopped.
    const double now = static_cast<double>(t) * duration_;
    for (size_t i = 0; i < actions_.size() && target_; ++i) {
        if (!running_[i]) {
            continue;
        }
        FiniteTimeAction* action = actions_[i];
        const float length = action->getDuration();
        double local = 1.0;
        if (t < 1.0f && length > 0.0f && now + TOLERANCE < length) {
            local = std::clamp(now / length, 0.0, 1.0);
        }
        action->update(static_cast<float>(local));
        // A member's update may stop this whole action, and stop() has then already dealt with the
        // flags and members.
        if (!target_) {
            return;
        }
        if (local >= 1.0) {
            running_[i] = false;
            action->stop();
        }
    }
}

void Spawn::stop() {
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (running_[i]) {
            running_[i] = false;
            actions_[i]->stop();
        }
    }
    ActionInterval::stop();
}

} // namespace engine
