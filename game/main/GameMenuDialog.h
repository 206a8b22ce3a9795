#pragma once
// The settings and share dialog of the home screen and the work scene. Stand-in
// (main/WidgetStandIn.h): showing and closing only raise and clear its showing flag.

#include "main/WidgetStandIn.h"

// What the dialog calls on the scene that holds it (the home screen, the work scene).
class GameMenuDialogOwner {
public:
    virtual ~GameMenuDialogOwner() = default;
    // It has opened (home and work: showSNSDialog).
    virtual void menuDialogShown() = 0;
    // It has closed and is parked (home: closeSNSDialog; work: nothing).
    virtual void menuDialogClosed() = 0;
    // Its close button (home: closeSNSTapped; work: closeSNSDialog).
    virtual void menuCloseTapped() = 0;
    virtual void twitterTapped() = 0;
    virtual void facebookTapped() = 0;
    virtual void lineTapped() = 0;
    // The sound switch was turned on (home: the main music starts).
    virtual void menuSoundTurnedOn() = 0;
};

class GameMenuDialog : public WidgetStandIn {
public:
    CREATE_FUNC(GameMenuDialog);

    void showDialog() { showing = true; }
    void closeDialog() { showing = false; }
    // Fully open: the home scene makes no bubble meanwhile.
    bool isShowing() const { return showing; }

private:
    GameMenuDialog() = default;

    bool showing = false;
};
