#pragma once
// The base of the RPG dialogs that pop up from the centre of the screen (`RPGDialog`,
// `RPGShopDialog`): core/ModalDialog.h's zoom in and out with the select sound. Both are
// plain nodes without a size of their own, so a closed one parks at x = 0, out of sight and out
// of reach at scale 0.

#include "core/ModalDialog.h"

class RPGPopupDialog : public ModalDialog {
public:
    // Zooms in from the centre in 0.2 s; ignored while animating.
    void showDialog();
    // Zooms out in 0.2 s and parks; ignored while animating.
    void closeDialog();
    // Stops the dialog's actions and timers and removes its listener.
    void end();

protected:
    RPGPopupDialog() = default;
};
