/*
 * Keeps the touches a listener has claimed, each with one reference held from the claim to its
 * unclaim, so that a touch stays alive between its phases. The destructor gives back whatever is
 * still held.
 */
#include "engine/EventListenerTouchOneByOne.h"

#include "engine/Touch.h"

#include <algorithm>
#include <new>

namespace engine {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    return autoreleased(new (std::nothrow) EventListenerTouchOneByOne());
}

EventListenerTouchOneByOne::~EventListenerTouchOneByOne() {
    unclaimAll();
}

bool EventListenerTouchOneByOne::hasClaimed(const Touch* touch) const {
    return std::find(claimed_.begin(), claimed_.end(), touch) != claimed_.end();
}

void EventListenerTouchOneByOne::claim(Touch* touch) {
    // A repeated claim would take a second reference that a single unclaim does not return.
    if (!hasClaimed(touch)) {
        touch->retain();
        claimed_.push_back(touch);
    }
}

void EventListenerTouchOneByOne::unclaim(const Touch* touch) {
    auto it = std::find(claimed_.begin(), claimed_.end(), touch);
    if (it != claimed_.end()) {
        Touch* held = *it;
        claimed_.erase(it);
        held->release();
    }
}

void EventListenerTouchOneByOne::unclaimAll() {
    std::vector<Touch*> held;
    // The list is emptied before the first release, so it never holds a touch already given up.
    held.swap(claimed_);
    for (Touch* touch : held) {
        touch->release();
    }
}

} // namespace engine
