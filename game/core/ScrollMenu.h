#pragma once
// A menu whose items sit inside a scroll view. Its listener does not swallow, so the scroll
// view under it gets the touches too; once told that the finger dragged (setMenuInMoving), the
// current touch ends as a cancel instead of activating an item.

#include "engine/Menu.h"

#include <vector>

class ScrollMenuItemSprite;

class ScrollMenu : public engine::Menu {
public:
    static ScrollMenu* createWithArray(const std::vector<ScrollMenuItemSprite*>& items);

    virtual int getState() { return state; }
    virtual void setState(int s) { state = s; }
    virtual int getUnique() { return unique; }
    virtual void setUnique(int u) { unique = u; }

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    void setMenuInMoving() { inMoving = true; }
    bool isMenuInMoving() const { return inMoving; }
    void addTouch();
    void removeTouch();
    void end();
    void initSetting();

protected:
    ScrollMenu() = default;
    bool initWithScrollItems(const std::vector<ScrollMenuItemSprite*>& items);

    int state = 0;
    int unique = 0;
    bool inMoving = false;
};
