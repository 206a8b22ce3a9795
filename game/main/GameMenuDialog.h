#pragma once
// The settings and share dialog of the home screen and the work scene: three share buttons
// (Twitter, Facebook, LINE), the sound and vibration switches and a close button on "back_log",
// drawn at 0.6. It zooms in over the scene and holds every touch below it until it is closed
// (core/ModalDialog.h); its busy flag is the zoom's animating flag. The switches act by
// themselves; the rest goes to the scene that holds it (GameMenuDialogOwner).

#include "core/ModalDialog.h"

#include <new>

namespace engine {
class MenuItemSprite;
class MenuItemToggle;
class Ref;
} // namespace engine

// What the dialog calls on the scene that holds it (the home screen, the work scene).
class GameMenuDialogOwner {
public:
    virtual ~GameMenuDialogOwner() = default;
    // It has opened (home and work: showSNSDialog).
    virtual void menuDialogShown() = 0;
    // It has closed (home: closeSNSDialog; work: nothing).
    virtual void menuDialogClosed() = 0;
    // Its close button, after the select sound (home: closeSNSTapped; work: closeSNSDialog).
    virtual void menuCloseTapped() = 0;
    virtual void twitterTapped() = 0;
    virtual void facebookTapped() = 0;
    virtual void lineTapped() = 0;
    // The sound switch was turned on, after the select sound (home: the main music starts;
    // work: nothing).
    virtual void menuSoundTurnedOn() = 0;
};

class GameMenuDialog : public ModalDialog {
public:
    static constexpr const char* kFrame = "back_log";
    static constexpr float kScale = 0.6f;
    static constexpr float kButtonScale = 0.9f;
    static constexpr float kButtonGap = 10.0f;

    // Null when the sheet lacks the panel. Left where its owner puts it (parked off screen).
    CREATE_FUNC(GameMenuDialog);
    bool init() override;

    // Unless busy: zooms in at the window's centre; the owner hears of it once it is open.
    void showDialog();
    // Unless busy: zooms out and parks; the owner hears of it once it is parked.
    void closeDialog();
    void closeTapped(engine::Ref* sender);
    void twitterTapped(engine::Ref* sender);
    void facebookTapped(engine::Ref* sender);
    void lineTapped(engine::Ref* sender);
    // Off: the setting, the music and every voice stop, silently. On: the setting, the select
    // sound, and the owner's music.
    void volumeTapped(engine::Ref* sender);
    // The select sound; on: the setting and one vibration.
    void vibTapped(engine::Ref* sender);
    void end();

    bool isBusy() const { return isAnimating(); }
    // Fully open: the home scene makes no bubble meanwhile.
    bool isShowing() const { return showing; }
    engine::MenuItemToggle* getSoundSwitch() const { return soundSwitch; }
    engine::MenuItemToggle* getVibrationSwitch() const { return vibrationSwitch; }
    // Twitter, Facebook, LINE; null where a frame is missing.
    engine::MenuItemSprite* getShareButton(int index) const;
    engine::MenuItemSprite* getCloseButton() const { return closeButton; }

private:
    GameMenuDialog() = default;

    void addShareButtons();
    void addSwitches();
    void addCloseButton();
    GameMenuDialogOwner* owner() const;

    bool showing = false;
    engine::MenuItemSprite* shareButtons[3] = {};
    engine::MenuItemToggle* soundSwitch = nullptr;
    engine::MenuItemToggle* vibrationSwitch = nullptr;
    engine::MenuItemSprite* closeButton = nullptr;
};
