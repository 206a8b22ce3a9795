/*
 * Builds the settings panel once, leaves it hidden, and turns taps into calls on its parent.
 * init() loads the panel, setInit() places the title, the share row, the switch row and the close
 * button, and closeDialog() then parks the result until showDialog(). Missing frames shrink the
 * layout instead of failing it; a panel that does not load ends init() with false. A tap looks up
 * the parent as a SettingsDialogOwner at that moment, and without such a parent the forwarded taps
 * have no effect. The vibration switch writes GameSettings here, while the sound switch hands its
 * new index to the owner.
 */
#include "rpg/BattleMenuDialog.h"

#include "core/GameSettings.h"
#include "core/LanguageFrame.h"
#include "core/MenuButton.h"
#include "core/SocialController.h"
#include "core/SoundController.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/MenuItemToggle.h"
#include "engine/Sprite.h"
#include "rpg/RPGButtons.h"
#include "rpg/SettingsDialogOwner.h"

#include <vector>

namespace {

constexpr float kTitleScale = 0.6f;
constexpr float kTitleHeight = 0.78f;
constexpr float kButtonScale = 0.8f;
constexpr float kButtonSpacing = 15.0f;
// Between the share row and the switch row, above the share buttons' height.
constexpr float kRowGap = 10.0f;
constexpr float kCloseScale = 0.6f;
constexpr float kCloseInset = 15.0f;

// Null entries are dropped before the menu is made, so a button whose frame is missing leaves no
// gap in the row. With no entry left the result is null, and the callers then add nothing.
engine::Menu* row(const std::vector<engine::MenuItem*>& items) {
    std::vector<engine::MenuItem*> present;
    for (engine::MenuItem* item : items) {
        if (item) {
            item->setScale(kButtonScale);
            present.push_back(item);
        }
    }
    if (present.empty()) {
        return nullptr;
    }
    engine::Menu* menu = engine::Menu::createWithArray(present);
    menu->alignItemsHorizontallyWithPadding(kButtonSpacing);
    return menu;
}

// A two-state switch, 0 `off` and 1 `on`, showing `state`; null when a frame is missing.
engine::MenuItemToggle* toggle(const char* off, const char* on, bool state, const engine::ccMenuCallback& callback) {
    engine::MenuItemSprite* offItem = MenuButton::item(off, nullptr);
    engine::MenuItemSprite* onItem = MenuButton::item(on, nullptr);
    if (offItem == nullptr || onItem == nullptr) {
        return nullptr;
    }
    // The two faces carry no callback of their own; the tap is reported once, by the toggle. The
    // last nullptr ends the variable argument list.
    engine::MenuItemToggle* item = engine::MenuItemToggle::createWithCallback(callback, offItem, onItem, nullptr);
    item->setSelectedIndex(state ? 1 : 0);
    return item;
}

// A sender that is not a toggle, or is null, counts as index 0, the "off" face.
unsigned int selectedIndex(engine::Ref* sender) {
    auto* item = dynamic_cast<engine::MenuItemToggle*>(sender);
    return item ? item->getSelectedIndex() : 0;
}

} // namespace

bool BattleMenuDialog::init() {
    if (!initWithFrameName("rpg_set_back")) {
        return false;
    }
    setScale(kScale);
    setInit();
    // Comes after setInit(), so a new dialog is complete but invisible and takes no touches until
    // showDialog().
    closeDialog();
    return true;
}

void BattleMenuDialog::setInit() {
    const engine::Size size = getContentSize();
    if (engine::Sprite* title = LanguageFrame::sprite("rpg_font_set")) {
        title->setScale(kTitleScale);
        title->setPosition(size.width * 0.5f, size.height * kTitleHeight);
        addChild(title, 1);
    }

    engine::MenuItemSprite* twitter =
        MenuButton::item("rpgBtnTwitter_ON", [this](engine::Ref* sender) { twitterTapped(sender); });
    engine::MenuItemSprite* facebook =
        MenuButton::item("rpgBtnFacebook_ON", [this](engine::Ref* sender) { facebookTapped(sender); });
    engine::MenuItemSprite* line = MenuButton::item("rpgBtnLine_ON", [this](engine::Ref* sender) { lineTapped(sender); });
    // Taken from the Twitter button alone, as the height before scaling; without that button it is
    // 0 and the switch row moves up to just kRowGap below the share row.
    const float shareHeight = twitter ? twitter->getContentSize().height : 0.0f;
    const int centreX = static_cast<int>(size.width * 0.5f);
    const int shareY = static_cast<int>(size.height * 0.5f);
    if (engine::Menu* share = row({twitter, facebook, line})) {
        share->setPosition(centreX, shareY);
        addChild(share, 2);
    }

    // The settings are read here once, for the starting faces; showing the dialog again does not
    // read them anew.
    GameSettings* settings = GameSettings::sharedSettings();
    soundSwitch = toggle("rpgBtnVolume_OFF", "rpgBtnVolume_ON", settings->getSound(),
                         [this](engine::Ref* sender) { volumeTapped(sender); });
    vibrationSwitch = toggle("rpgBtnVibe_OFF", "rpgBtnVibe_ON", settings->getVibration(),
                             [this](engine::Ref* sender) { vibTapped(sender); });
    if (engine::Menu* switches = row({soundSwitch, vibrationSwitch})) {
        // The button height is unscaled, so kButtonScale is applied here. With shareY 200 and a
        // height of 50 the row lands at 200 - (10 + 50 * 0.8) = 150.
        switches->setPosition(centreX, static_cast<int>(shareY - (kRowGap + shareHeight * kButtonScale)));
        addChild(switches, 2);
    }

    if (engine::Menu* close = RPGButtons::close([this](engine::Ref* sender) { closeTapped(sender); }, kCloseScale)) {
        close->setPosition(size.width - kCloseInset, size.height);
        addChild(close, 5);
    }
}

void BattleMenuDialog::showDialog() {
    placeAtCentre();
}

void BattleMenuDialog::closeDialog() {
    setVisible(false);
    park();
    removeTouch();
}

void BattleMenuDialog::end() {
    endModal();
}

// The cast gives null both without a parent and under a parent of another class, so each caller
// tests the result.
SettingsDialogOwner* BattleMenuDialog::settingsOwner() const {
    return dynamic_cast<SettingsDialogOwner*>(getParent());
}

void BattleMenuDialog::twitterTapped(engine::Ref*) {
    if (SettingsDialogOwner* owner = settingsOwner()) {
        owner->twitterTapped();
    }
}

void BattleMenuDialog::facebookTapped(engine::Ref*) {
    if (SettingsDialogOwner* owner = settingsOwner()) {
        owner->facebookTapped();
    }
}

void BattleMenuDialog::lineTapped(engine::Ref*) {
    if (SettingsDialogOwner* owner = settingsOwner()) {
        owner->lineTapped();
    }
}

void BattleMenuDialog::volumeTapped(engine::Ref* sender) {
    if (SettingsDialogOwner* owner = settingsOwner()) {
        // Passes the index after the tap, 1 for on and 0 for off; nothing is stored on this side.
        owner->volumeTapped(static_cast<int>(selectedIndex(sender)));
    }
}

void BattleMenuDialog::vibTapped(engine::Ref* sender) {
    SoundController::rpgSelectTapped();
    const bool on = selectedIndex(sender) != 0;
    // Stored before the sample vibration below, so the setting is already on when that runs.
    // Switching off gives no vibration.
    GameSettings::sharedSettings()->setVibration(on);
    if (on) {
        SocialController::makeVibration();
    }
}

void BattleMenuDialog::closeTapped(engine::Ref*) {
    SoundController::rpgSelectTapped();
    if (SettingsDialogOwner* owner = settingsOwner()) {
        // The dialog does not hide itself here; closing is left to the owner.
        owner->menuCloseTapped();
    }
}
