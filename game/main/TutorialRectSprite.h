#pragma once
// The pulsing highlight a tutorial puts over what it explains. Stand-in
// (main/WidgetStandIn.h).

#include "main/WidgetStandIn.h"

class TutorialRectSprite : public WidgetStandIn {
public:
    // Kind n names the frames "tuto_light_rect%02d" and "tuto_rect%02d".
    static TutorialRectSprite* create(int kind);
    int getKind() const { return kind; }

    void startAnimation() { startTimer(); }
    void endAnimation() { stopTimer(); }

private:
    TutorialRectSprite() = default;

    int kind = 0;
};
