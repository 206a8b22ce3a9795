/*
 * Lays out the album's page dialog once and refills it for the page to be shown. The album calls
 * updateLabel first and showDialog after it, so the panel opens with the right title, picture and
 * text. Both buttons close the panel; the watch button first tells the parent, if it is a
 * HistoryDialogOwner. Zooming and parking are left to the modal base.
 */
#include "main/HistoryDialog.h"

#include "core/GameSettings.h"
#include "core/LanguageFrame.h"
#include "core/MenuButton.h"
#include "core/SoundController.h"
#include "core/Util.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "main/HistoryTitleSprite.h"

#include <cmath>

namespace {

// The title's baseline sits this far below the dialog's top, the description 160 lower.
constexpr float kTitleDrop = 40.0f;
// Counted from the title, not from the top: in a dialog 400 high the title sits at 360 and the
// description at 200.
constexpr float kDescriptionDrop = 160.0f;
constexpr float kDescriptionX = 20.0f;
constexpr float kTitleScale = 0.4f;
// The title ends at this share of the width: the English caption is wider.
constexpr float kTitleEndJapanese = 0.38f;
constexpr float kTitleEndEnglish = 0.54f;
constexpr float kDescriptionScale = 0.3f;
constexpr float kPictureDrop = 100.0f;
constexpr float kPictureScale = 0.5f;
constexpr float kWatchScale = 0.3333f;
constexpr float kWatchHeight = 0.14f;
constexpr float kCloseScale = 0.5f;
constexpr float kCloseInset = 15.0f;

constexpr int kContentZ = 1;
constexpr int kButtonZ = 5;

// Any language number other than 0 takes the English layout.
bool english() {
    return GameSettings::sharedSettings()->getLanguageNumber() != 0;
}

} // namespace

bool HistoryDialog::init() {
    return initWithFrameName(kFrame) && setInit();
}

bool HistoryDialog::setInit() {
    const engine::Size size = getContentSize();
    const float top = size.height - kTitleDrop;
    title = HistoryTitleSprite::create();
    title->setScale(kTitleScale);
    title->setPosition(size.width * (english() ? kTitleEndEnglish : kTitleEndJapanese), top);
    addChild(title, kContentZ);

    description = engine::Label::createWithBMFont(kFont, "");
    if (description) {
        // Anchored at its left edge, so texts of different lengths begin at the same x.
        description->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        description->setPosition(kDescriptionX, top - kDescriptionDrop);
        description->setScale(kDescriptionScale);
        addChild(description, kContentZ);
    }

    // A button whose frame is missing is left out and its menu stays null; the rest of the dialog
    // still works.
    if (auto* watch = MenuButton::item(LanguageFrame::name("btnHistWatch"),
                                       [this](engine::Ref* sender) { buyTapped(sender); })) {
        watch->setScale(kWatchScale);
        watchMenu = MenuButton::menuOf(watch);
        watchMenu->setPosition(size.width * 0.5f, size.height * kWatchHeight);
        addChild(watchMenu, kButtonZ);
    }
    if (auto* close = MenuButton::item("dialog_close", [this](engine::Ref* sender) { closeTapped(sender); })) {
        close->setScale(kCloseScale);
        closeMenu = MenuButton::menuOf(close);
        closeMenu->setPosition(size.width - kCloseInset, size.height);
        addChild(closeMenu, kButtonZ);
    }
    return true;
}

void HistoryDialog::updateLabel(const std::string& titleText, const std::string& pictureFrame,
                                const std::string& descriptionText) {
    // The dialog is reused, so the last page's picture goes first. If the new frame is missing,
    // the space stays empty instead of showing the wrong chapter.
    removeChildByTag(kPictureTag);
    if (engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(pictureFrame)) {
        const engine::Size size = getContentSize();
        // Cut to a whole number: a height of 250.5 gives 150, not 150.5.
        picture->setPosition(size.width * 0.5f, std::trunc(size.height - kPictureDrop));
        picture->setScale(kPictureScale);
        addChild(picture, kContentZ, kPictureTag);
    }
    title->setString(titleText);
    if (description) {
        description->setString(Util::sharedUtil()->replaceString(descriptionText, ','));
    }
}

void HistoryDialog::showDialog() {
    // Opens at full size; the contents carry their own smaller scales.
    showModal(1.0f);
}

void HistoryDialog::closeDialog() {
    closeModal();
}

void HistoryDialog::closeTapped(engine::Ref*) {
    SoundController::selectTapped();
    closeDialog();
}

// The owner is told before the panel closes, so the dialog is used again after the owner's
// buyTapped returns and must still exist then.
void HistoryDialog::buyTapped(engine::Ref*) {
    if (auto* album = dynamic_cast<HistoryDialogOwner*>(getParent())) {
        album->buyTapped();
    }
    closeDialog();
}

void HistoryDialog::end() {
    endModal();
}
