/*
 * Keeps the list of registered listeners and leads each touch through them. For one event, the
 * running scene's tree is numbered in draw order, the touch listeners on its nodes are sorted
 * front to back, and every touch of the event walks that sorted list. A began phase lets listeners
 * claim the touch; the later phases reach only the claimants. Handlers may change the
 * registrations at any moment, so the walk uses a retained copy of the list and checks each
 * listener's state again just before calling it.
 */
#include "engine/EventDispatcher.h"

#include "engine/Director.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Node.h"
#include "engine/Scene.h"

#include <algorithm>
#include <unordered_map>

namespace engine {

namespace {
// Numbers every node of the tree in draw order.
void numberInDrawOrder(Node* node, std::unordered_map<const Node*, size_t>& order) {
    // The loops below split the children at z 0 by position, which works only on a sorted list.
    node->sortAllChildren();
    const auto& children = node->getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
        numberInDrawOrder(children[i], order);
    }
    // The map's size before the insertion is the next free index. A node with one child at z -1
    // and one at z 0 gets index 1, its children 0 and 2.
    order.emplace(node, order.size());
    for (; i < children.size(); ++i) {
        numberInDrawOrder(children[i], order);
    }
}
} // namespace

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher() {
    removeAllEventListeners();
}

// Takes a reference to the listener but only a plain pointer to the node, so the listener has to
// be removed before its node goes away. A listener that is already registered is left as it is,
// even if another node is given; remove it first to move it.
void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!listener || !node || listener->registered_) {
        return;
    }
    listener->retain();
    listener->node_ = node;
    listener->registered_ = true;
    listener->paused_ = false;
    listeners_.push_back(listener);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    auto it = std::find(listeners_.begin(), listeners_.end(), listener);
    if (it == listeners_.end()) {
        return;
    }
    // The listener leaves the list and loses its flags before the release, which may delete it. A
    // dispatch still holding it in its copy then sees it as no longer registered and skips it.
    listeners_.erase(it);
    listener->registered_ = false;
    listener->node_ = nullptr;
    if (auto* touchListener = dynamic_cast<EventListenerTouchOneByOne*>(listener)) {
        touchListener->unclaimAll();
    }
    listener->release();
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
    // The lookup returns a separate vector, so removing from the registered list does not disturb
    // this loop.
    for (EventListener* listener : getListenersForTarget(node)) {
        removeEventListener(listener);
    }
    if (recursive && node) {
        for (Node* child : node->getChildren()) {
            removeEventListenersForTarget(child, true);
        }
    }
}

void EventDispatcher::removeAllEventListeners() {
    while (!listeners_.empty()) {
        removeEventListener(listeners_.back());
    }
}

void EventDispatcher::pauseEventListenersForTarget(Node* node, bool recursive) {
    for (EventListener* listener : getListenersForTarget(node)) {
        // The pause is a flag on each listener, not on the node: a listener added to the node
        // afterwards starts unpaused.
        listener->paused_ = true;
    }
    if (recursive && node) {
        for (Node* child : node->getChildren()) {
            pauseEventListenersForTarget(child, true);
        }
    }
}

void EventDispatcher::resumeEventListenersForTarget(Node* node, bool recursive) {
    for (EventListener* listener : getListenersForTarget(node)) {
        listener->paused_ = false;
    }
    if (recursive && node) {
        for (Node* child : node->getChildren()) {
            resumeEventListenersForTarget(child, true);
        }
    }
}

std::vector<EventListener*> EventDispatcher::getListenersForTarget(const Node* node) const {
    std::vector<EventListener*> found;
    for (EventListener* listener : listeners_) {
        if (listener->node_ == node) {
            found.push_back(listener);
        }
    }
    return found;
}

// Asked per listener and touch right before the call, because a handler that ran earlier in the
// same event may have removed, disabled or paused this listener or taken its node off the running
// scene.
bool EventDispatcher::isLive(const EventListener* listener) {
    return listener->registered_ && listener->enabled_ && !listener->paused_ && listener->node_ &&
           listener->node_->isRunning();
}

std::vector<EventListener*> EventDispatcher::orderedTouchListeners() const {
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene) {
        return {};
    }
    std::unordered_map<const Node*, size_t> order;
    numberInDrawOrder(scene, order);

    struct Ranked {
        EventListener* listener;
        float globalZ;
        size_t drawIndex;
    };
    std::vector<Ranked> ranked;
    for (EventListener* listener : listeners_) {
        // Other kinds of listener are left out here, and the static cast in dispatchTouch relies
        // on it.
        if (!dynamic_cast<EventListenerTouchOneByOne*>(listener)) {
            continue;
        }
        auto it = order.find(listener->node_);
        // A node missing from the map is not in the running scene's tree, so its listeners get no
        // touches.
        if (it != order.end()) {
            ranked.push_back({listener, listener->node_->getGlobalZOrder(), it->second});
        }
    }
    // Front-most first; listeners of one node keep the order they were added in.
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        if (a.globalZ != b.globalZ) {
            return a.globalZ > b.globalZ;
        }
        // A higher index was drawn later and lies on top, hence the descending order.
        return a.drawIndex > b.drawIndex;
    });
    std::vector<EventListener*> ordered;
    for (const Ranked& r : ranked) {
        ordered.push_back(r.listener);
    }
    return ordered;
}

void EventDispatcher::dispatchEvent(EventTouch* event) {
    if (!enabled_ || !event) {
        return;
    }
    // The order is fixed once for the whole event. A listener added by a handler waits for the
    // next event, and one removed by a handler stays alive through the retain until the last touch
    // is done.
    std::vector<EventListener*> ordered = orderedTouchListeners();
    for (EventListener* listener : ordered) {
        listener->retain();
    }
    for (Touch* touch : event->getTouches()) {
        dispatchTouch(event, touch, ordered);
    }
    for (EventListener* listener : ordered) {
        listener->release();
    }
}

void EventDispatcher::dispatchTouch(EventTouch* event, Touch* touch,
                                    const std::vector<EventListener*>& ordered) {
    const EventTouch::EventCode code = event->getEventCode();
    for (EventListener* base : ordered) {
        auto* listener = static_cast<EventListenerTouchOneByOne*>(base);
        if (!isLive(listener)) {
            continue;
        }
        if (code == EventTouch::EventCode::BEGAN) {
            // The registration is tested again after the call, since the handler may have removed
            // its own listener. Removal has already dropped its claims, and a new claim would hold
            // the touch for a listener that is no longer served.
            if (listener->onTouchBegan && listener->onTouchBegan(touch, event) && listener->registered_) {
                listener->claim(touch);
                if (listener->swallow_) {
                    break;
                }
            }
            continue;
        }
        if (!listener->hasClaimed(touch)) {
            continue;
        }
        switch (code) {
        case EventTouch::EventCode::MOVED:
            if (listener->onTouchMoved) {
                listener->onTouchMoved(touch, event);
            }
            break;
        case EventTouch::EventCode::ENDED:
            // The claim ends before the handler runs, so inside it hasClaimed already answers
            // false for this touch.
            listener->unclaim(touch);
            if (listener->onTouchEnded) {
                listener->onTouchEnded(touch, event);
            }
            break;
        case EventTouch::EventCode::CANCELLED:
            listener->unclaim(touch);
            if (listener->onTouchCancelled) {
                listener->onTouchCancelled(touch, event);
            }
            break;
        case EventTouch::EventCode::BEGAN:
            break;
        }
        // Reached only by a listener that claimed the touch, so a swallowing one that did not
        // claim it never blocks those behind it.
        if (listener->swallow_) {
            break;
        }
    }
    if (code == EventTouch::EventCode::ENDED || code == EventTouch::EventCode::CANCELLED) {
        // A finished touch is forgotten everywhere, also by listeners that were skipped.
        const std::vector<EventListener*> all = listeners_;
        // Runs over the full list rather than the sorted one, to reach paused listeners and those
        // outside the scene as well. Where there is no claim, unclaim does nothing.
        for (EventListener* base : all) {
            if (auto* listener = dynamic_cast<EventListenerTouchOneByOne*>(base)) {
                listener->unclaim(touch);
            }
        }
    }
}

} // namespace engine
