#pragma once
// Moves the target by an offset (or to a point) in `jumps` parabolic hops of the given height.

#include "engine/ActionInterval.h"
#include "engine/Vec2.h"

namespace engine {

class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec2 delta_;
    float height_ = 0.0f;
    int jumps_ = 1;
    Vec2 startPosition_;
    Vec2 previousPosition_;
};

class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
    void startWithTarget(Node* target) override;

protected:
    Vec2 end_;
};

} // namespace engine
