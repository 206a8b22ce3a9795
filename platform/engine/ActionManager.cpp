/*
 * Keeps one element per target with its running actions, reachable both through an ordered list
 * for stepping and a map for lookup. addAction() retains the target and the action; every removal
 * goes through detach(), which runs the stop hook and gives those references back. An emptied
 * element leaves the map at once but is only marked in the ordered list, which compact() cleans
 * later. Stepping works on copies, so the removed and managed_ flags tell it what has gone since
 * the copy was made.
 */
#include "engine/ActionManager.h"

#include "engine/Action.h"
#include "engine/Node.h"
#include "engine/Scheduler.h"

#include <algorithm>

namespace engine {

ActionManager::ActionManager(const Scheduler* frameSource) : frameSource_(frameSource) {}

ActionManager::~ActionManager() {
    removeAllActions();
}

std::shared_ptr<ActionManager::Element> ActionManager::find(const Node* target) const {
    const auto it = byTarget_.find(target);
    return it == byTarget_.end() ? nullptr : it->second;
}

void ActionManager::compact() {
    elements_.erase(std::remove_if(elements_.begin(), elements_.end(),
                                   [](const std::shared_ptr<Element>& element) { return element->removed; }),
                    elements_.end());
    removedElements_ = 0;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    // An action can run on one target at a time; adding it again while it is managed does nothing.
    if (!action || !target || action->managed_) {
        return;
    }
    auto element = find(target);
    if (!element) {
        element = std::make_shared<Element>();
        element->target = target;
        target->retain();
        elements_.push_back(element);
        byTarget_.emplace(target, element);
    }
    // Passing false does not resume a target that is already paused.
    if (paused) {
        pausedTargets_.insert(target);
    }
    action->retain();
    action->managed_ = true;
    // Holds the action back until that frame: with firstFrame_ 8, the update of frame 7 skips it.
    action->firstFrame_ = frameSource_->firstCountingFrame();
    element->actions.push_back(action);
    // Started last, when the action is fully registered, so code run by the start can already find
    // or remove it.
    action->startWithTarget(target);
}

// Takes the action out, runs its stop hook, and drops the element when it is empty.
void ActionManager::detach(const std::shared_ptr<Element>& element, Action* action) {
    auto it = std::find(element->actions.begin(), element->actions.end(), action);
    if (it == element->actions.end()) {
        return;
    }
    // Taken out and unmarked before the stop hook runs, so a removal made from inside the hook
    // finds nothing and the hook is not run twice.
    element->actions.erase(it);
    action->managed_ = false;
    action->stop();
    action->release();
    // Checked after the hook, which may have added a new action to this target or already dropped
    // the element.
    if (element->actions.empty() && !element->removed) {
        element->removed = true;
        byTarget_.erase(element->target);
        ++removedElements_;
        // Outside a step, compacting once half the order is gone keeps removal O(1) amortised.
        if (!stepping_ && removedElements_ * 2 > elements_.size()) {
            // With 5 elements in the list, the third removal compacts, as 3 * 2 > 5.
            compact();
        }
        // Comes last because it may destroy the target.
        element->target->release();
    }
}

void ActionManager::removeAllActions() {
    // A copy, since detaching can compact the list during the loop.
    const auto elements = elements_;
    for (const auto& element : elements) {
        // A removed element's target may be gone: its pointer is never looked up again.
        if (!element->removed) {
            removeAllActionsFromTarget(element->target);
        }
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    auto element = find(target);
    if (!element) {
        return;
    }
    // The target may go with its last action; keep it until every stop hook has run.
    target->retain();
    // The list is read afresh on each pass, so actions added by a stop hook are removed too.
    while (!element->removed && !element->actions.empty()) {
        detach(element, element->actions.front());
    }
    target->release();
}

void ActionManager::removeAction(Action* action) {
    if (!action || !action->managed_) {
        return;
    }
    // The original target is the key the action was filed under; target_ is cleared by stop().
    auto element = find(action->getOriginalTarget());
    if (element) {
        detach(element, action);
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    if (Action* action = getActionByTag(tag, target)) {
        removeAction(action);
    }
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    while (Action* action = getActionByTag(tag, target)) {
        removeAction(action);
    }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    // Untagged actions share this value, so it matches none of them, and removing by it does
    // nothing.
    if (tag == Action::INVALID_TAG) {
        return nullptr;
    }
    auto element = find(target);
    if (!element) {
        return nullptr;
    }
    for (Action* action : element->actions) {
        if (action->getTag() == tag) {
            return action;
        }
    }
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    auto element = find(target);
    return element ? element->actions.size() : 0;
}

void ActionManager::pauseTarget(Node* target) {
    if (target) {
        pausedTargets_.insert(target);
    }
}

void ActionManager::resumeTarget(Node* target) {
    pausedTargets_.erase(target);
}

bool ActionManager::isTargetPaused(const Node* target) const {
    return pausedTargets_.count(target) != 0;
}

void ActionManager::update(float dt) {
    // Stepped from copies, so actions may add, stop or remove actions and targets as they run.
    const uint64_t frame = frameSource_->getFrame();
    // Keeps detach() from compacting while the step runs; the marked elements are swept at the
    // end.
    stepping_ = true;
    elementsInStep_.assign(elements_.begin(), elements_.end());
    for (const auto& element : elementsInStep_) {
        // The removed flag is tested first, as a removed element's target pointer may be stale.
        if (element->removed || isTargetPaused(element->target)) {
            continue;
        }
        Node* target = element->target;
        target->retain();
        actionsInStep_.assign(element->actions.begin(), element->actions.end());
        for (Action* action : actionsInStep_) {
            action->retain();
        }
        for (Action* action : actionsInStep_) {
            // Tested before each action, because the one before it may have paused the target or
            // removed everything on it.
            if (element->removed || isTargetPaused(target)) {
                break;
            }
            if (!action->managed_ || action->firstFrame_ > frame) {
                continue;
            }
            action->step(dt);
            // A step can remove its own action, as RemoveSelf with cleanup may; managed_ is then
            // false and the action must not be detached again.
            if (action->managed_ && action->isDone()) {
                detach(element, action);
            }
        }
        for (Action* action : actionsInStep_) {
            action->release();
        }
        target->release();
    }
    elementsInStep_.clear();
    actionsInStep_.clear();
    stepping_ = false;
    if (removedElements_ > 0) {
        compact();
    }
}

} // namespace engine
