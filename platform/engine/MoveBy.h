#pragma once
// Moves the target by an offset or to a point. Moves stack: a move by keeps any change another
// action made to the position meanwhile.

#include "engine/ActionInterval.h"
#include "engine/Vec2.h"

namespace engine {

class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec2 delta_;
    Vec2 startPosition_;
    Vec2 previousPosition_;
};

class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Vec2& position);
    void startWithTarget(Node* target) override;

protected:
    Vec2 end_;
};

} // namespace engine
