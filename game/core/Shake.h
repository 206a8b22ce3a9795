#pragma once
// A timed jitter around the position the target had when the action started; the target is put
// back there when the action stops, at its end or early.

#include "engine/ActionInterval.h"

// A float in [a, b) from the platform's 48-bit generator (shared with Util::getRandInt).
float fgRangeRand(float a, float b);

class Shake : public engine::ActionInterval {
public:
    static Shake* actionWithDuration(float duration, float strengthX, float strengthY);
    static Shake* actionWithDuration(float duration, float strength);

    void startWithTarget(engine::Node* target) override;
    void update(float t) override;
    void stop() override;

protected:
    Shake() = default;
    bool initWithDuration(float duration, float strengthX, float strengthY);

    float strengthX = 0.0f;
    float strengthY = 0.0f;
    float startX = 0.0f;
    float startY = 0.0f;
};
