/*
 * Builds the panel's caption, buttons and switches and turns taps into setting changes or calls on
 * the scene. The scene is found through the parent each time, so the dialog stores no pointer to
 * it and works without one. Opening and closing run through the modal base, and the showing flag
 * and the owner's notice wait for its callbacks. The switches save their own settings, while the
 * share and close taps are passed on.
 */
#include "main/GameMenuDialog.h"

#include "core/GameSettings.h"
#include "core/LanguageFrame.h"
#include "core/MenuButton.h"
#include "core/SocialController.h"
#include "core/SoundController.h"
#include "core/VoiceController.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/MenuItemToggle.h"
#include "engine/Sprite.h"

#include <cmath>

namespace {

constexpr float kCaptionScale = 0.8f;
constexpr float kCaptionHeight = 0.8f;
// The switches sit this far below the share buttons.
constexpr float kRowDrop = 10.0f;
constexpr float kCloseInset = 15.0f;
constexpr int kButtonsZ = 2;

// Index 0 is the OFF frame and index 1 the ON frame, in the order addSwitches gives them. A sender
// that is not a toggle counts as off.
bool switchedOn(engine::Ref* sender) {
    auto* toggle = dynamic_cast<engine::MenuItemToggle*>(sender);
    return toggle && toggle->getSelectedIndex() != 0;
}

} // namespace

bool GameMenuDialog::init() {
    if (!initWithFrameName(kFrame)) {
        return false;
    }
    setScale(kScale);
    showing = false;
    const engine::Size size = getContentSize();
    if (engine::Sprite* caption = LanguageFrame::sprite("font_set")) {
        caption->setScale(kCaptionScale);
        caption->setPosition(size.width * 0.5f, size.height * kCaptionHeight);
        addChild(caption, kButtonsZ);
    }
    // The share buttons come before the switches, because addSwitches measures the first of them
    // to place its row.
    addShareButtons();
    addSwitches();
    addCloseButton();
    return true;
}

void GameMenuDialog::addShareButtons() {
    // The order here is the index order of getShareButton, and the loop bound of 3 must match the
    // number of rows and the size of shareButtons.
    const struct {
        const char* frame;
        void (GameMenuDialog::*tapped)(engine::Ref*);
    } buttons[] = {
        {"btnTwitter_ON", &GameMenuDialog::twitterTapped},
        {"btnFacebook_ON", &GameMenuDialog::facebookTapped},
        {"btnLine_ON", &GameMenuDialog::lineTapped},
    };
    for (int i = 0; i < 3; ++i) {
        // Copied out of the table so that the callback holds its own value; the table is gone once
        // this method returns, long before a tap.
        const auto tapped = buttons[i].tapped;
        shareButtons[i] =
            MenuButton::item(buttons[i].frame, [this, tapped](engine::Ref* s) { (this->*tapped)(s); });
        if (shareButtons[i]) {
            shareButtons[i]->setScale(kButtonScale);
        }
    }
    const engine::Size size = getContentSize();
    if (engine::Menu* row =
            MenuButton::rowOf({shareButtons[0], shareButtons[1], shareButtons[2]}, kButtonGap)) {
        row->setPosition(std::floor(size.width * 0.5f), std::floor(size.height * 0.5f));
        addChild(row, kButtonsZ);
    }
}

void GameMenuDialog::addSwitches() {
    GameSettings* settings = GameSettings::sharedSettings();
    // The stored setting picks the face the switch starts with, so the panel opens in step with
    // the settings.
    soundSwitch = MenuButton::switchItem("btnVolume_OFF", "btnVolume_ON", settings->getSound(),
                                         [this](engine::Ref* sender) { volumeTapped(sender); });
    vibrationSwitch = MenuButton::switchItem("btnVibe_OFF", "btnVibe_ON", settings->getVibration(),
                                             [this](engine::Ref* sender) { vibTapped(sender); });
    for (engine::MenuItemToggle* item : {soundSwitch, vibrationSwitch}) {
        if (item) {
            item->setScale(kButtonScale);
        }
    }
    const engine::Size size = getContentSize();
    const float shareHeight = shareButtons[0] ? shareButtons[0]->getContentSize().height : 0.0f;
    // The content height is unscaled, so it is multiplied by the button scale. With a panel 400
    // high and share buttons 100 high, the row sits at 200 - (10 + 90) = 100; without the first
    // share button it sits at 190.
    const float y = std::floor(std::floor(size.height * 0.5f) - (kRowDrop + shareHeight * kButtonScale));
    if (engine::Menu* row = MenuButton::rowOf({soundSwitch, vibrationSwitch}, kButtonGap)) {
        row->setPosition(std::floor(size.width * 0.5f), y);
        addChild(row, kButtonsZ);
    }
}

void GameMenuDialog::addCloseButton() {
    closeButton = MenuButton::item("dialog_close", [this](engine::Ref* sender) { closeTapped(sender); });
    if (engine::Menu* menu = MenuButton::menuOf(closeButton)) {
        closeButton->setScale(kButtonScale);
        const engine::Size size = getContentSize();
        menu->setPosition(size.width - kCloseInset, size.height);
        addChild(menu, kButtonsZ);
    }
}

// An index outside 0 to 2 gives null, as does a button that could not be made.
engine::MenuItemSprite* GameMenuDialog::getShareButton(int index) const {
    return index >= 0 && index < 3 ? shareButtons[index] : nullptr;
}

// Null when there is no parent or the parent is not a GameMenuDialogOwner; the callers then skip
// their call.
GameMenuDialogOwner* GameMenuDialog::owner() const {
    return dynamic_cast<GameMenuDialogOwner*>(getParent());
}

// The flag changes when the zoom has finished, not when it is asked for, so isShowing() is still
// false while the panel grows. In closeDialog it likewise stays true until the panel is parked.
void GameMenuDialog::showDialog() {
    showModal(kScale, [this] {
        showing = true;
        if (GameMenuDialogOwner* o = owner()) {
            o->menuDialogShown();
        }
    });
}

void GameMenuDialog::closeDialog() {
    closeModal([this] {
        showing = false;
        if (GameMenuDialogOwner* o = owner()) {
            o->menuDialogClosed();
        }
    });
}

// Does not close the panel itself: the owner decides, and has to call closeDialog() if the panel
// is to go.
void GameMenuDialog::closeTapped(engine::Ref*) {
    SoundController::selectTapped();
    if (GameMenuDialogOwner* o = owner()) {
        o->menuCloseTapped();
    }
}

void GameMenuDialog::twitterTapped(engine::Ref*) {
    if (GameMenuDialogOwner* o = owner()) {
        o->twitterTapped();
    }
}

void GameMenuDialog::facebookTapped(engine::Ref*) {
    if (GameMenuDialogOwner* o = owner()) {
        o->facebookTapped();
    }
}

void GameMenuDialog::lineTapped(engine::Ref*) {
    if (GameMenuDialogOwner* o = owner()) {
        o->lineTapped();
    }
}

// Turning sound off also stops what is playing now, since the setting alone is just a stored
// value. Turning it on stores the setting before the select sound and the owner's music are asked
// for.
void GameMenuDialog::volumeTapped(engine::Ref* sender) {
    GameSettings* settings = GameSettings::sharedSettings();
    if (!switchedOn(sender)) {
        settings->setSound(false);
        SoundController::stopBackgroundMusic();
        VoiceController::stopAllVoice();
        return;
    }
    settings->setSound(true);
    SoundController::selectTapped();
    if (GameMenuDialogOwner* o = owner()) {
        o->menuSoundTurnedOn();
    }
}

// The setting is stored for both positions; the vibration is a sample given just when switching
// on.
void GameMenuDialog::vibTapped(engine::Ref* sender) {
    SoundController::selectTapped();
    const bool on = switchedOn(sender);
    GameSettings::sharedSettings()->setVibration(on);
    if (on) {
        SocialController::makeVibration();
    }
}

void GameMenuDialog::end() {
    endModal();
}
