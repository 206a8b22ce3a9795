#pragma once
// The swaying hand that shows where to stroke. Stand-in (main/WidgetStandIn.h).

#include "main/WidgetStandIn.h"

class TutorialHandSprite : public WidgetStandIn {
public:
    CREATE_FUNC(TutorialHandSprite);

    void startAnimation() { startTimer(); }
    void endAnimation() { stopTimer(); }

private:
    TutorialHandSprite() = default;
};
