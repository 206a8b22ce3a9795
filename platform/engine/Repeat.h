/*
 * Two wrappers that run one inner action again and again. Repeat overrides update(), so its
 * progress comes from the fraction t it is given; RepeatForever overrides step() and works from dt
 * instead.
 */
#pragma once
// Repeats an action a number of times, or forever.

#include "engine/ActionInterval.h"

namespace engine {

class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned int times);
    ~Repeat() override;

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    FiniteTimeAction* getInnerAction() const { return inner_; }

protected:
    FiniteTimeAction* inner_ = nullptr;
    unsigned int times_ = 0;
    unsigned int executed_ = 0;
    bool innerRunning_ = false;
};

class RepeatForever : public ActionInterval {
public:
    static RepeatForever* create(ActionInterval* action);
    ~RepeatForever() override;

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    // Never done by itself, so the repetition lasts until something outside ends it.
    bool isDone() const override { return false; }
    void stop() override;
    ActionInterval* getInnerAction() const { return inner_; }

protected:
    ActionInterval* inner_ = nullptr;
};

} // namespace engine
