#pragma once
// Scales the target to a scale, or by a factor of its scale at the start.

#include "engine/ActionInterval.h"

namespace engine {

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    bool initWithScale(float duration, float scaleX, float scaleY);

    float endScaleX_ = 1.0f;
    float endScaleY_ = 1.0f;
    float startScaleX_ = 1.0f;
    float startScaleY_ = 1.0f;
    float deltaX_ = 0.0f;
    float deltaY_ = 0.0f;
};

class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float scale);
    static ScaleBy* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
};

} // namespace engine
