#pragma once
// Actions that run over a duration. Subclasses override startWithTarget, update(t) and stop;
// a zero duration reaches t = 1 at the first step.

#include "engine/Action.h"

namespace engine {

class ActionInterval : public FiniteTimeAction {
public:
    bool initWithDuration(float duration);
    void startWithTarget(Node* target) override;
    bool isDone() const override;
    void step(float dt) override;
    double getElapsed() const { return elapsed_; }

protected:
    double elapsed_ = 0.0;
};

// Waits.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    void update(float t) override;
};

} // namespace engine
