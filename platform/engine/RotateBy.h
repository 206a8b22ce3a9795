#pragma once
// Rotates the target by an angle, or to an angle the short way round (degrees, clockwise).

#include "engine/ActionInterval.h"

namespace engine {

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float deltaAngle);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float delta_ = 0.0f;
    float start_ = 0.0f;
};

class RotateTo : public RotateBy {
public:
    static RotateTo* create(float duration, float angle);
    void startWithTarget(Node* target) override;

protected:
    float end_ = 0.0f;
};

} // namespace engine
