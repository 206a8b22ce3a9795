/*
 * Keeps two lists, interval timers and per-frame updates, and steps both from update(), the
 * per-frame entries first. Each entry carries a removed flag and the first frame in which it
 * counts, and both are checked just before it is stepped. Pausing works on targets, not entries.
 * Targets are held as plain pointers and retained only during a callback, so a target must be
 * unscheduled before it dies.
 */
#include "engine/Scheduler.h"

#include <algorithm>

namespace engine {

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

void Scheduler::addTimer(std::shared_ptr<Timer> timer, bool paused) {
    // A timer is identified by its target plus either its selector or its key. The two kinds must
    // also agree, since a selector timer's key is never set and should not be compared with a real
    // one.
    for (const auto& existing : timers_) {
        const bool same =
            timer->selector ? existing->selector == timer->selector : existing->key == timer->key;
        if (existing->target == timer->target && !existing->selector == !timer->selector && same) {
            removeTimer(existing);
            break;
        }
    }
    timer->firstFrame = firstCountingFrame();
    // This pauses the target as a whole, including entries it already had. Passing false does not
    // resume a target that is paused.
    if (paused) {
        pausedTargets_.insert(timer->target);
    }
    timers_.push_back(std::move(timer));
}

void Scheduler::removeTimer(const std::shared_ptr<Timer>& timer) {
    // The flag is for update(), whose copy of the list may still hold this timer after it has left
    // timers_.
    timer->removed = true;
    timers_.erase(std::remove(timers_.begin(), timers_.end(), timer), timers_.end());
}

void Scheduler::schedule(const ccSchedulerFunc& callback, Ref* target, float interval, unsigned int repeat,
                         float delay, bool paused, const std::string& key) {
    if (!callback || !target) {
        return;
    }
    auto timer = std::make_shared<Timer>();
    timer->target = target;
    timer->key = key;
    timer->callback = callback;
    timer->interval = std::max(0.0f, interval);
    timer->delay = std::max(0.0f, delay);
    // Without a positive delay the first call waits for one interval.
    timer->useDelay = delay > 0.0f;
    timer->repeat = repeat;
    addTimer(std::move(timer), paused);
}

void Scheduler::schedule(const ccSchedulerFunc& callback, Ref* target, float interval, bool paused,
                         const std::string& key) {
    schedule(callback, target, interval, REPEAT_FOREVER, 0.0f, paused, key);
}

void Scheduler::schedule(SEL_SCHEDULE selector, Ref* target, float interval, unsigned int repeat, float delay,
                         bool paused) {
    if (!selector || !target) {
        return;
    }
    auto timer = std::make_shared<Timer>();
    timer->target = target;
    timer->selector = selector;
    timer->callback = [target, selector](float dt) { (target->*selector)(dt); };
    timer->interval = std::max(0.0f, interval);
    timer->delay = std::max(0.0f, delay);
    timer->useDelay = delay > 0.0f;
    timer->repeat = repeat;
    addTimer(std::move(timer), paused);
}

void Scheduler::schedule(SEL_SCHEDULE selector, Ref* target, float interval, bool paused) {
    schedule(selector, target, interval, REPEAT_FOREVER, 0.0f, paused);
}

void Scheduler::unschedule(const std::string& key, Ref* target) {
    for (const auto& timer : timers_) {
        if (timer->target == target && !timer->selector && timer->key == key) {
            // Erasing invalidates the loop's iterators, so the search has to end here.
            removeTimer(timer);
            return;
        }
    }
}

void Scheduler::unschedule(SEL_SCHEDULE selector, Ref* target) {
    for (const auto& timer : timers_) {
        if (timer->target == target && timer->selector && timer->selector == selector) {
            removeTimer(timer);
            return;
        }
    }
}

bool Scheduler::isScheduled(const std::string& key, const Ref* target) const {
    return std::any_of(timers_.begin(), timers_.end(), [&](const std::shared_ptr<Timer>& t) {
        return t->target == target && !t->selector && t->key == key;
    });
}

bool Scheduler::isScheduled(SEL_SCHEDULE selector, const Ref* target) const {
    return std::any_of(timers_.begin(), timers_.end(), [&](const std::shared_ptr<Timer>& t) {
        return t->target == target && t->selector && t->selector == selector;
    });
}

void Scheduler::schedulePerFrame(const ccSchedulerFunc& callback, Ref* target, int priority, bool paused) {
    // Unlike a timer, an existing entry is kept rather than replaced, and the new priority and
    // paused flag are dropped with the call.
    if (!callback || !target || isScheduledForUpdate(target)) {
        return;
    }
    auto entry = std::make_shared<PerFrame>();
    entry->target = target;
    entry->priority = priority;
    entry->callback = callback;
    entry->firstFrame = firstCountingFrame();
    if (paused) {
        pausedTargets_.insert(target);
    }
    // upper_bound places the entry behind those of equal priority, so they run in the order they
    // were added: a new 0 in the list 0, 0, 5 goes to index 2.
    auto at = std::upper_bound(updates_.begin(), updates_.end(), priority,
                               [](int p, const std::shared_ptr<PerFrame>& e) { return p < e->priority; });
    updates_.insert(at, std::move(entry));
}

void Scheduler::unscheduleUpdate(Ref* target) {
    for (auto it = updates_.begin(); it != updates_.end(); ++it) {
        if ((*it)->target == target) {
            (*it)->removed = true;
            updates_.erase(it);
            return;
        }
    }
}

bool Scheduler::isScheduledForUpdate(const Ref* target) const {
    return std::any_of(updates_.begin(), updates_.end(),
                       [&](const std::shared_ptr<PerFrame>& e) { return e->target == target; });
}

void Scheduler::unscheduleAllForTarget(Ref* target) {
    // Collected first because removeTimer() erases from the list being walked.
    std::vector<std::shared_ptr<Timer>> removing;
    for (const auto& timer : timers_) {
        if (timer->target == target) {
            removing.push_back(timer);
        }
    }
    for (const auto& timer : removing) {
        removeTimer(timer);
    }
    unscheduleUpdate(target);
    // Forgets the pause too, so entries scheduled for this target later are not held back by it.
    pausedTargets_.erase(target);
}

// Drops all timers but keeps system-priority updates in their order. Paused targets stay paused.
void Scheduler::unscheduleAll() {
    for (const auto& timer : timers_) {
        timer->removed = true;
    }
    timers_.clear();
    std::vector<std::shared_ptr<PerFrame>> kept;
    for (const auto& entry : updates_) {
        if (entry->priority == PRIORITY_SYSTEM) {
            kept.push_back(entry);
        } else {
            entry->removed = true;
        }
    }
    updates_.swap(kept);
}

void Scheduler::pauseTarget(Ref* target) {
    if (target) {
        pausedTargets_.insert(target);
    }
}

void Scheduler::resumeTarget(Ref* target) {
    pausedTargets_.erase(target);
}

bool Scheduler::isTargetPaused(const Ref* target) const {
    return pausedTargets_.count(target) != 0;
}

void Scheduler::update(float dt) {
    // Entries are stepped from a copy, so callbacks may add or remove entries; the shared
    // pointers keep a removed entry (and its callback) alive until the end of the frame, and a
    // target dropping its last reference from inside its own callback is held by `retain`.
    updatesInFrame_.assign(updates_.begin(), updates_.end());
    for (const auto& entry : updatesInFrame_) {
        if (entry->removed || entry->firstFrame > frame_ || isTargetPaused(entry->target)) {
            continue;
        }
        Ref* target = entry->target;
        target->retain();
        entry->callback(dt);
        target->release();
    }
    updatesInFrame_.clear();

    // Copied after the per-frame callbacks, so it can hold timers they have just added. Those are
    // held back by firstFrame: made during frame 7, they carry 8 and are skipped until then.
    timersInFrame_.assign(timers_.begin(), timers_.end());
    for (const auto& timer : timersInFrame_) {
        // Skipped before dt is added, so time spent paused does not count towards the interval.
        if (timer->removed || timer->firstFrame > frame_ || isTargetPaused(timer->target)) {
            continue;
        }
        timer->elapsed += dt;
        const double due = timer->useDelay ? timer->delay : timer->interval;
        if (timer->elapsed + TOLERANCE < due) {
            continue;
        }
        timer->useDelay = false;
        ++timer->executed;
        // The count already includes this call. With repeat 2, delay 1 and interval 0.5 the calls
        // fall due at 1, 1.5 and 2 seconds, and the third, where 3 > 2, is the last.
        const bool last = timer->repeat != REPEAT_FOREVER && timer->executed > timer->repeat;
        Ref* target = timer->target;
        target->retain();
        // The callback gets the time really elapsed, which may exceed the interval.
        timer->callback(static_cast<float>(timer->elapsed));
        target->release();
        // The excess is dropped and a timer fires at most once per update. With interval 0.1 and
        // frames of 0.06, calls come at 0.12 and 0.24.
        timer->elapsed = 0.0;
        // The callback may have unscheduled or replaced this timer already.
        if (last && !timer->removed) {
            removeTimer(timer);
        }
    }
    timersInFrame_.clear();
}

void Scheduler::performFunctionInMainThread(std::function<void()> function) {
    if (function) {
        pending_.push_back(std::move(function));
    }
}

void Scheduler::runPendingFunctions() {
    // The swap leaves pending_ empty, so a function posted by a running one waits for the next
    // call instead of growing the vector being walked.
    std::vector<std::function<void()>> running;
    running.swap(pending_);
    for (auto& function : running) {
        function();
    }
}

// Entries are flagged as well as cleared, so an update() in progress skips the rest of its copies.
// The frame counter keeps its value.
void Scheduler::reset() {
    for (const auto& timer : timers_) {
        timer->removed = true;
    }
    for (const auto& entry : updates_) {
        entry->removed = true;
    }
    timers_.clear();
    updates_.clear();
    pausedTargets_.clear();
    pending_.clear();
}

} // namespace engine
