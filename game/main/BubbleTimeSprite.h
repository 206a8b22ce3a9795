#pragma once
// The bubble countdown of the heads-up display. Stand-in (main/WidgetStandIn.h).

#include "main/WidgetStandIn.h"

// What the bubble countdown calls on the home screen.
class BubbleTimeSpriteOwner {
public:
    virtual ~BubbleTimeSpriteOwner() = default;
    // The countdown ran out: one more bubble, unless five wait.
    virtual void makeBubble() = 0;
};

class BubbleTimeSprite : public WidgetStandIn {
public:
    CREATE_FUNC(BubbleTimeSprite);

private:
    BubbleTimeSprite() = default;
};
