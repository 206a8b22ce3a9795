#pragma once
// Toggles the target's visibility `times` times over the duration and restores the visibility
// it had at the start when it stops.

#include "engine/ActionInterval.h"

namespace engine {

class Blink : public ActionInterval {
public:
    static Blink* create(float duration, int times);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

protected:
    int times_ = 1;
    bool originalVisible_ = true;
};

} // namespace engine
