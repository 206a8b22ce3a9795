#pragma once
// What the RPG settings dialog (`BattleMenuDialog`) asks of the scene that shows it: the battle
// (`BattleLayer`) or the status scene (`RPGStatusLayer`). The vibration switch acts by itself.

class SettingsDialogOwner {
public:
    virtual ~SettingsDialogOwner() = default;
    virtual void twitterTapped() = 0;
    virtual void facebookTapped() = 0;
    virtual void lineTapped() = 0;
    // The sound switch's new state: 1 on, 0 off.
    virtual void volumeTapped(int on) = 0;
    // After the select sound: close the dialog (and resume what it paused).
    virtual void menuCloseTapped() = 0;
};
