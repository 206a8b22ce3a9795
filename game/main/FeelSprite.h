#pragma once
// The affection gauge. Stand-in (main/WidgetStandIn.h): it adds each change to the in-memory
// affection value, floored at 0, and draws nothing (no maximum, no key-item release).

#include "main/WidgetStandIn.h"

class ProgressSprite;

// What the gauge calls on the home screen.
class FeelSpriteOwner {
public:
    virtual ~FeelSpriteOwner() = default;
    // The gauge filled on story level 0: the tutorial's stroking exercise is done.
    virtual void tutorialTouchDone() = 0;
};

class FeelSprite : public WidgetStandIn {
public:
    CREATE_FUNC(FeelSprite);

    void updateLabel(int delta);
    void initLabel();
    // The bar the home tutorial empties; null while there is none.
    ProgressSprite* getBar() const { return nullptr; }

private:
    FeelSprite() = default;
};
