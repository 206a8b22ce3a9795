/*
 * Builds the menu on the skin's frame, then lays out the heading, the share row, the switches and
 * the close button. Share, volume and close taps are passed on to the StoryPlayer that owner
 * finds, and do nothing if there is none. The vibration switch is handled here, straight on
 * GameSettings.
 */
#include "story/StoryMenu.h"

#include "core/GameSettings.h"
#include "core/LanguageFrame.h"
#include "core/MenuButton.h"
#include "core/SocialController.h"
#include "core/SoundController.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/MenuItemToggle.h"
#include "story/StoryPlayer.h"
#include "story/StorySkin.h"

#include <cmath>
#include <vector>

namespace {

constexpr int kHeadingZ = 1;
constexpr int kButtonsZ = 2;
constexpr int kCloseZ = 5;
constexpr float kHeadingScale = 0.8f;
constexpr float kHeadingHeight = 0.78f;
constexpr float kSwitchDrop = 10.0f;
constexpr float kCloseScale = 0.8f;
constexpr float kCloseInset = 15.0f;

} // namespace

// The skin is kept by reference, so it has to outlive the menu.
StoryMenu::StoryMenu(const StorySkin& skin) : skin(skin) {}

bool StoryMenu::initMenu() {
    if (!initWithFrameName(skin.menuFrame)) {
        return false;
    }
    // The children inherit this scale, while getContentSize stays unscaled, so the layout below
    // works in the frame's own units. A share button ends up at 0.6 * 0.9 = 0.54 of its picture's
    // size.
    setScale(kScale);
    const engine::Size size = getContentSize();
    if (engine::Sprite* heading = LanguageFrame::sprite("font_set")) {
        heading->setScale(kHeadingScale);
        heading->setPosition(size.width * 0.5f, size.height * kHeadingHeight);
        addChild(heading, kHeadingZ);
    }
    // The share row has to come first: its height tells how far down the switches go.
    layOutSwitches(layOutShareButtons());
    layOutCloseButton();
    return true;
}

float StoryMenu::layOutShareButtons() {
    const struct {
        const char* frame;
        void (StoryMenu::*tapped)();
    } rows[] = {
        {"btnTwitter_ON", &StoryMenu::twitterTapped},
        {"btnFacebook_ON", &StoryMenu::facebookTapped},
        {"btnLine_ON", &StoryMenu::lineTapped},
    };
    // Ends as the height of the last button that could be made, or 0 if none could.
    float height = 0.0f;
    for (int i = 0; i < 3; ++i) {
        // Copied so that the callback holds its own method pointer; rows is gone once this
        // function returns.
        auto tapped = rows[i].tapped;
        shareButtons[i] =
            MenuButton::item(rows[i].frame, [this, tapped](engine::Ref*) { (this->*tapped)(); });
        if (shareButtons[i]) {
            shareButtons[i]->setScale(kButtonScale);
            height = shareButtons[i]->getContentSize().height;
        }
    }
    const engine::Size size = getContentSize();
    addRow({shareButtons[0], shareButtons[1], shareButtons[2]},
           engine::Vec2(std::floor(size.width * 0.5f), std::floor(size.height * 0.5f)));
    return height;
}

void StoryMenu::layOutSwitches(float shareHeight) {
    GameSettings* settings = GameSettings::sharedSettings();
    soundSwitch = MenuButton::switchItem(
        "btnVolume_OFF", "btnVolume_ON", settings->getSound(),
        [this](engine::Ref* sender) { volumeTapped(dynamic_cast<engine::MenuItemToggle*>(sender)); });
    vibrationSwitch = MenuButton::switchItem(
        "btnVibe_OFF", "btnVibe_ON", settings->getVibration(),
        [this](engine::Ref* sender) { vibTapped(dynamic_cast<engine::MenuItemToggle*>(sender)); });
    for (engine::MenuItem* item :
         {static_cast<engine::MenuItem*>(soundSwitch), static_cast<engine::MenuItem*>(vibrationSwitch)}) {
        if (item) {
            item->setScale(kButtonScale);
        }
    }
    const engine::Size size = getContentSize();
    // The drop uses the scaled button height. With a frame 400 high and buttons 60 high, the row
    // sits at 200 - (10 + 60 * 0.9) = 136.
    const float y = std::floor(std::floor(size.height * 0.5f) - (kSwitchDrop + shareHeight * kButtonScale));
    addRow({soundSwitch, vibrationSwitch}, engine::Vec2(std::floor(size.width * 0.5f), y));
}

void StoryMenu::addRow(const std::vector<engine::MenuItem*>& items, const engine::Vec2& centre) {
    if (engine::Menu* row = MenuButton::rowOf(items, kButtonGap)) {
        row->setAnchorPoint(engine::Vec2::ZERO);
        row->setPosition(centre);
        addChild(row, kButtonsZ);
    }
}

void StoryMenu::layOutCloseButton() {
    closeButton = MenuButton::item("talk_dialog_close", [this](engine::Ref*) { closeTapped(); });
    if (!closeButton) {
        return;
    }
    closeButton->setScale(kCloseScale);
    engine::Menu* menu = MenuButton::menuOf(closeButton);
    const engine::Size size = getContentSize();
    menu->setPosition(size.width - kCloseInset, size.height);
    addChild(menu, kCloseZ);
}

engine::MenuItem* StoryMenu::getShareButton(int index) const {
    return index >= 0 && index < 3 ? shareButtons[index] : nullptr;
}

StoryPlayer* StoryMenu::owner() const {
    // The skin's address goes along, so the search can tell a player of this skin from one of the
    // other.
    return StoryPlayer::ownerOf(this, &skin);
}

void StoryMenu::showDialog() {
    placeAtCentre();
}

void StoryMenu::closeDialog() {
    setVisible(false);
    park();
    // The listener swallows touches wherever they fall, so hiding the menu alone wouldn't give
    // them back to the scene.
    removeTouch();
}

void StoryMenu::end() {
    endModal();
}

void StoryMenu::twitterTapped() {
    if (StoryPlayer* player = owner()) {
        player->twitterTapped();
    }
}

void StoryMenu::facebookTapped() {
    if (StoryPlayer* player = owner()) {
        player->facebookTapped();
    }
}

void StoryMenu::lineTapped() {
    if (StoryPlayer* player = owner()) {
        player->lineTapped();
    }
}

// The chapter switches the sound and its music; the menu itself plays nothing.
void StoryMenu::volumeTapped(engine::MenuItemToggle* toggle) {
    StoryPlayer* player = owner();
    // The toggle is null if the sender wasn't a MenuItemToggle, as the callback uses dynamic_cast.
    if (player && toggle) {
        player->volumeTapped(static_cast<int>(toggle->getSelectedIndex()));
    }
}

void StoryMenu::vibTapped(engine::MenuItemToggle* toggle) {
    if (!toggle) {
        return;
    }
    SoundController::selectTapped();
    // Index 0 is the OFF picture and 1 the ON picture, in the order layOutSwitches names them.
    const bool on = toggle->getSelectedIndex() != 0;
    GameSettings::sharedSettings()->setVibration(on);
    // Only switching on buzzes, as a sample of what was chosen.
    if (on) {
        SocialController::makeVibration();
    }
}

void StoryMenu::closeTapped() {
    StoryPlayer* player = owner();
    // Tested before the sound, so a tap without a player makes no click either.
    if (!player) {
        return;
    }
    SoundController::selectTapped();
    // The menu doesn't close itself here; the player is told and decides what is shown.
    player->showMenuView();
}
