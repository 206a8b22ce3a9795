/*
 * Binds an action to its target; stop() clears target_ only, so originalTarget_ still names the
 * node.
 */
#include "engine/Action.h"

namespace engine {

void Action::startWithTarget(Node* target) {
    target_ = target;
    originalTarget_ = target;
}

void Action::stop() {
    target_ = nullptr;
}

bool Action::isDone() const {
    return true;
}

void Action::step(float) {}

void Action::update(float) {}

} // namespace engine
