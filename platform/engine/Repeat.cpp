/*
 * Two wrappers that replay an inner action, which they retain until destroyed. Repeat spreads a
 * fixed number of rounds over its own duration and works out the current round in update();
 * RepeatForever passes frame time straight to the inner action and restarts it when done.
 */
#include "engine/Repeat.h"

#include <algorithm>
#include <new>

namespace engine {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
    if (!action) {
        return nullptr;
    }
    Repeat* repeat = new (std::nothrow) Repeat();
    if (!repeat) {
        return nullptr;
    }
    action->retain();
    repeat->inner_ = action;
    repeat->times_ = times;
    repeat->initWithDuration(action->getDuration() * static_cast<float>(times));
    return autoreleased(repeat);
}

Repeat::~Repeat() {
    if (inner_) {
        inner_->release();
    }
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    executed_ = 0;
    innerRunning_ = false;
}

void Repeat::update(float t) {
    const double length = inner_->getDuration();
    const double now = static_cast<double>(t) * duration_;
    while (executed_ < times_ && target_) {
        if (!innerRunning_) {
            // Set before the start, so that a stop() arriving during it also stops the inner
            // action.
            innerRunning_ = true;
            inner_->startWithTarget(target_);
        }
        const double end = (executed_ + 1) * length;
        // With a 2 s action run 3 times, t = 0.5 gives now = 3: round one ends at 2 and is
        // completed, then round two is updated to (3 - 2) / 2 = 0.5. A zero-length action always
        // takes this branch, so the division below never sees length 0.
        if (t >= 1.0f || end <= now + TOLERANCE) {
            inner_->update(1.0f);
            if (!target_) {
                return;
            }
            innerRunning_ = false;
            inner_->stop();
            ++executed_;
            continue;
        }
        inner_->update(static_cast<float>(std::clamp((now - executed_ * length) / length, 0.0, 1.0)));
        return;
    }
}

void Repeat::stop() {
    if (innerRunning_) {
        innerRunning_ = false;
        inner_->stop();
    }
    // Marks all rounds as done, so an update() loop still in progress ends.
    executed_ = times_;
    ActionInterval::stop();
}

RepeatForever* RepeatForever::create(ActionInterval* action) {
    if (!action) {
        return nullptr;
    }
    RepeatForever* repeat = new (std::nothrow) RepeatForever();
    if (!repeat) {
        return nullptr;
    }
    action->retain();
    repeat->inner_ = action;
    repeat->initWithDuration(0.0f);
    return autoreleased(repeat);
}

RepeatForever::~RepeatForever() {
    if (inner_) {
        inner_->release();
    }
}

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::step(float dt) {
    inner_->step(dt);
    if (!target_ || !inner_->isDone()) {
        return;
    }
    // One restart per frame at most; the time past the end carries into the next round.
    const double over = inner_->getElapsed() - inner_->getDuration();
    inner_->stop();
    inner_->startWithTarget(target_);
    // A 1 s action that reached 1.05 s starts its next round with a 0.05 s step.
    if (over > TOLERANCE && inner_->getDuration() > 0.0f) {
        inner_->step(static_cast<float>(over));
    }
}

void RepeatForever::stop() {
    if (target_) {
        inner_->stop();
    }
    ActionInterval::stop();
}

} // namespace engine
