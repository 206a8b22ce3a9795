#pragma once
// The base of every action: started on a target, stepped by the action manager each frame,
// stopped once (at its end or when stopped early).

#include "engine/Ref.h"

#include <cstdint>

namespace engine {

class Node;

class Action : public Ref {
public:
    static const int INVALID_TAG = -1;
    // Durations are compared with this tolerance, so that 60 steps of 1/60 s make a second.
    static constexpr double TOLERANCE = 1e-6;

    virtual void startWithTarget(Node* target);
    // The stop hook: runs once, at the natural end or when the action is stopped early.
    virtual void stop();
    virtual bool isDone() const;
    // Advances by dt seconds.
    virtual void step(float dt);
    // Applies the progress t in [0, 1].
    virtual void update(float t);

    Node* getTarget() const { return target_; }
    Node* getOriginalTarget() const { return originalTarget_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Action() = default;

    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;
    int tag_ = INVALID_TAG;

private:
    friend class ActionManager;
    bool managed_ = false;
    uint64_t firstFrame_ = 0;
};

// An action with a known duration.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    void setDuration(float duration) { duration_ = duration; }

protected:
    float duration_ = 0.0f;
};

} // namespace engine
