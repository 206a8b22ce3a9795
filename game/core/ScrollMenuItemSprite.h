#pragma once
// An icon of a scroll menu: an appearance animation that grows it to its scale, three idle
// animations (pulse, wiggle, shake), and a report to the RPG map when an animation ends.

#include "engine/MenuItemSprite.h"

class ScrollMenuItemSprite : public engine::MenuItemSprite {
public:
    enum WaitType { Pulse = 0, Wiggle = 1, ShakeType = 2 };

    static ScrollMenuItemSprite* create(engine::Node* normal, engine::Node* selected, engine::Node* disabled,
                                        const engine::ccMenuCallback& callback);

    virtual int getState() { return state; }
    virtual void setState(int s) { state = s; }
    virtual int getUnique() { return unique; }
    virtual void setUnique(int u) { unique = u; }
    virtual float getChangeScale() { return changeScale; }
    virtual void setChangeScale(float s) { changeScale = s; }

    void startAnimation(float delay);
    // Type 0 pulse, 1 wiggle, 2 shake; any other type draws one of the three.
    void startWaitAnimation(float delay, int type);
    void stopAnimation();
    void end();
    void animationDone();

    bool isAnimating() const { return animating; }
    bool isStopped() const { return stopped; }

protected:
    ScrollMenuItemSprite() = default;
    void appear();
    void finishAnimation();

    int state = 0;
    int unique = 0;
    float changeScale = 0.0f;
    bool stopped = false;
    bool animating = false;
};
