#pragma once
// The heart shown at an ordinary counted stroke. Stand-in (main/WidgetStandIn.h): an empty
// node that leaves its parent when its second is over.

#include "engine/Node.h"

#include <new>

class HeartSprite : public engine::Node {
public:
    static constexpr float kLife = 1.0f;

    CREATE_FUNC(HeartSprite);
    void startAnimation();

private:
    HeartSprite() = default;
};
