#pragma once
// The idle balloon: after 30 s alone the heroine poses or says an idle line. Stand-in
// (main/WidgetStandIn.h): starting and stopping its count hide it.

#include "main/WidgetStandIn.h"

#include <string>

// What the idle balloon calls on the home screen.
class FukidashiQuesSpriteOwner {
public:
    virtual ~FukidashiQuesSpriteOwner() = default;
    // The heroine plays the timeline of an idle pose or line.
    virtual void changeTimeLine(const std::string& name) = 0;
};

class FukidashiQuesSprite : public WidgetStandIn {
public:
    CREATE_FUNC(FukidashiQuesSprite);

    void startTimer() override {
        WidgetStandIn::startTimer();
        setVisible(false);
    }
    void stopTimer() override {
        WidgetStandIn::stopTimer();
        setVisible(false);
    }

private:
    FukidashiQuesSprite() = default;
};
