#pragma once
// The home screen's sliding menu panel. Stand-in (main/WidgetStandIn.h): it opens and closes
// at once, without sliding, and has no buttons.

#include "main/WidgetStandIn.h"

// What the panel's buttons call on the home screen.
class SlideMenuButtonOwner {
public:
    virtual ~SlideMenuButtonOwner() = default;
    // Work, shop, album, collection.
    virtual void button1Tapped() = 0;
    virtual void button2Tapped() = 0;
    virtual void button3Tapped() = 0;
    virtual void button4Tapped() = 0;
    virtual void titleTapped() = 0;
    virtual void tvTapped() = 0;
    // The settings button.
    virtual void snsTapped() = 0;
};

class SlideMenuButton : public WidgetStandIn {
public:
    CREATE_FUNC(SlideMenuButton);

    // Opens a closed panel, closes an open one.
    void buttonTapped() { open = !open; }
    void closeMenu() { open = false; }
    bool isMoving() const { return false; }
    bool isOpen() const { return open; }

private:
    SlideMenuButton() = default;

    bool open = false;
};
