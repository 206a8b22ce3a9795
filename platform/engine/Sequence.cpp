/*
 * Builds a retained list of actions with their cumulative end times, then plays them back from a
 * single progress value. Each update turns the progress into seconds and walks forward from the
 * current member, finishing those whose end has passed and feeding a partial progress to the one
 * still running. A start rewinds the states and the position, so the same object can run again.
 */
#include "engine/Sequence.h"

#include <algorithm>
#include <new>

namespace engine {

Sequence* Sequence::createWithList(const std::vector<FiniteTimeAction*>& actions) {
    Sequence* sequence = new (std::nothrow) Sequence();
    if (!sequence) {
        return nullptr;
    }
    double total = 0.0;
    for (FiniteTimeAction* action : actions) {
        if (!action) {
            break;
        }
        action->retain();
        sequence->actions_.push_back(action);
        total += action->getDuration();
        sequence->ends_.push_back(total);
    }
    sequence->initWithDuration(static_cast<float>(total));
    sequence->states_.assign(sequence->actions_.size(), State::Waiting);
    return autoreleased(sequence);
}

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two) {
    return createWithList({one, two});
}

Sequence::~Sequence() {
    for (FiniteTimeAction* action : actions_) {
        action->release();
    }
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    states_.assign(actions_.size(), State::Waiting);
    next_ = 0;
}

void Sequence::update(float t) {
    // With members of 1 and 3 seconds the ends are 1 and 4; at t = 0.5, now is 2, so the first
    // gets a final 1.0 and the second (2 - 1) / 3.
    const double now = static_cast<double>(t) * duration_;
    while (next_ < actions_.size() && target_) {
        FiniteTimeAction* action = actions_[next_];
        if (states_[next_] == State::Waiting) {
            states_[next_] = State::Running;
            action->startWithTarget(target_);
        }
        const double start = ends_[next_] - action->getDuration();
        if (t >= 1.0f || ends_[next_] <= now + TOLERANCE) {
            action->update(1.0f);
            if (!target_) {
                return; // the sequence was stopped from inside that member
            }
            states_[next_] = State::Stopped;
            action->stop();
            ++next_;
            continue;
        }
        const double local = action->getDuration() > 0.0f ? (now - start) / action->getDuration() : 1.0;
        action->update(static_cast<float>(std::clamp(local, 0.0, 1.0)));
        return;
    }
}

// Only a member that has started and not finished is stopped; moving the position to the end keeps
// later updates from starting the rest.
void Sequence::stop() {
    if (next_ < actions_.size() && states_[next_] == State::Running) {
        states_[next_] = State::Stopped;
        actions_[next_]->stop();
    }
    next_ = actions_.size();
    ActionInterval::stop();
}

} // namespace engine
