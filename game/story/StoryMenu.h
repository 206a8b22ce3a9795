#pragma once
// The story menu, written once for both skins (NovelMenuDialog, RPGNovelMenuDialog): share
// buttons, the sound and vibration switches and a close button, opened by the talk window's
// menu button. It pops up and away without animation: open, it sits at the screen centre with a
// listener that swallows every touch (its own buttons still take theirs); closed, it is hidden
// and parked off screen. Its buttons call up only into a story layer of its own skin.

#include "core/ModalDialog.h"

#include <vector>

namespace engine {
class MenuItem;
class MenuItemToggle;
} // namespace engine

class StoryPlayer;
struct StorySkin;

class StoryMenu : public ModalDialog {
public:
    static constexpr float kScale = 0.6f;
    static constexpr float kButtonScale = 0.9f;
    static constexpr float kButtonGap = 15.0f;

    void showDialog();
    void closeDialog();
    void end();

    void twitterTapped();
    void facebookTapped();
    void lineTapped();
    void volumeTapped(engine::MenuItemToggle* toggle);
    void vibTapped(engine::MenuItemToggle* toggle);
    void closeTapped();

    engine::MenuItemToggle* getSoundSwitch() const { return soundSwitch; }
    engine::MenuItemToggle* getVibrationSwitch() const { return vibrationSwitch; }
    // The share buttons (Twitter, Facebook, LINE) and the close button; null where a frame is
    // missing.
    engine::MenuItem* getShareButton(int index) const;
    engine::MenuItem* getCloseButton() const { return closeButton; }

    const StorySkin& getSkin() const { return skin; }

protected:
    explicit StoryMenu(const StorySkin& skin);
    template <class Menu> static Menu* build(Menu* menu) {
        if (menu && menu->initMenu()) {
            return engine::autoreleased(menu);
        }
        delete menu;
        return nullptr;
    }

private:
    bool initMenu();
    // The share row; returns the unscaled height of its pictures.
    float layOutShareButtons();
    void layOutSwitches(float shareHeight);
    void layOutCloseButton();
    void addRow(const std::vector<engine::MenuItem*>& items, const engine::Vec2& centre);
    StoryPlayer* owner() const;

    const StorySkin& skin;
    engine::MenuItem* shareButtons[3] = {};
    engine::MenuItemToggle* soundSwitch = nullptr;
    engine::MenuItemToggle* vibrationSwitch = nullptr;
    engine::MenuItem* closeButton = nullptr;
};
