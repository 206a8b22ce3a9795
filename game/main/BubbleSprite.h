#pragma once
// A floating word bubble; a tap on it opens question time. Stand-in (main/WidgetStandIn.h):
// its appearance only starts its timer (the tutorial bubble's does not).

#include "main/WidgetStandIn.h"

// What a bubble calls on, and reads from, the home screen.
class BubbleSpriteOwner {
public:
    virtual ~BubbleSpriteOwner() = default;
    virtual void bubbleTapped() = 0;
    // The tutorial's bubble exercise.
    virtual void tutorialBubbleTapped() = 0;
    // While a balloon shows a tap on a bubble does nothing.
    virtual bool isAnswerBalloonVisible() const = 0;
    virtual bool isIdleBalloonVisible() const = 0;
};

class BubbleSprite : public WidgetStandIn {
public:
    CREATE_FUNC(BubbleSprite);

    void startAnimation() { startTimer(); }
    void startTutorialAnimation() { tutorial = true; }
    bool isTutorialBubble() const { return tutorial; }

private:
    BubbleSprite() = default;

    bool tutorial = false;
};
