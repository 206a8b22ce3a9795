#pragma once
// The touch counter: touches left and the countdown to the next. Stand-in
// (main/WidgetStandIn.h).

#include "main/WidgetStandIn.h"

class TouchTimeSprite : public WidgetStandIn {
public:
    CREATE_FUNC(TouchTimeSprite);

    // Shows the stored touches left.
    void updateLabel() {}

private:
    TouchTimeSprite() = default;
};
