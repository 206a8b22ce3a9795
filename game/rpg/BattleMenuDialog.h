#pragma once
// The RPG settings dialog, shared by the battle and the status scene: share buttons (Twitter,
// Facebook, Line), the sound and vibration switches and a close button, on the "rpg_set_back"
// panel. While shown it holds every touch below it (core/ModalDialog.h). The vibration switch
// acts by itself; every other button goes to the owner (SettingsDialogOwner).

#include "core/ModalDialog.h"

#include <new>

class SettingsDialogOwner;

namespace engine {
class MenuItemToggle;
class Ref;
} // namespace engine

class BattleMenuDialog : public ModalDialog {
public:
    static constexpr float kScale = 0.8f;

    CREATE_FUNC(BattleMenuDialog);
    bool init() override;

    // At the window's centre, shown, with a fresh listener.
    void showDialog();
    // Hidden, parked at (-its width, half the window height), listener removed.
    void closeDialog();
    void end();

    void twitterTapped(engine::Ref* sender);
    void facebookTapped(engine::Ref* sender);
    void lineTapped(engine::Ref* sender);
    void volumeTapped(engine::Ref* sender);
    void vibTapped(engine::Ref* sender);
    void closeTapped(engine::Ref* sender);

    engine::MenuItemToggle* getSoundSwitch() const { return soundSwitch; }
    engine::MenuItemToggle* getVibrationSwitch() const { return vibrationSwitch; }

protected:
    BattleMenuDialog() = default;

private:
    void setInit();
    SettingsDialogOwner* settingsOwner() const;

    engine::MenuItemToggle* soundSwitch = nullptr;
    engine::MenuItemToggle* vibrationSwitch = nullptr;
};
