/*
 * Builds the dialog's parts once in setInit and refills them in updateLabel for each dog shown.
 * The layout is worked out from the first picture's size and the dialog's own. A part that could
 * not be created stays null and is skipped, so the later methods check each one before use.
 * Opening, closing and shutting down are passed on to ModalDialog.
 */
#include "main/CompDialog.h"

#include "core/MenuButton.h"
#include "core/SoundController.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "main/CompCatSprite.h"
#include "main/WorkNumberLabel.h"

#include <cmath>

namespace {

// The picture hangs from its top-left corner, 20 in from the dialog's; the name sits beside its
// upper half, the bounty and the description below.
constexpr float kPictureInset = 20.0f;
constexpr float kPictureScale = 0.5f;
constexpr float kNameGap = 20.0f;
constexpr float kValueInset = 10.0f;
constexpr float kValueDrop = 30.0f;
constexpr float kDescriptionX = 20.0f;
constexpr float kDescriptionDrop = 100.0f;
constexpr float kTextScale = 0.28f;
constexpr float kCloseScale = 0.5f;
constexpr float kCloseInset = 15.0f;

constexpr int kContentZ = 1;
constexpr int kButtonZ = 5;

engine::Label* textLabel(const engine::Vec2& at) {
    engine::Label* label = engine::Label::createWithBMFont(CompDialog::kFont, "");
    if (label) {
        // Anchored at the middle of its left edge, so longer text grows to the right from the
        // given point.
        label->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        label->setPosition(at);
        label->setScale(kTextScale);
    }
    return label;
}

} // namespace

bool CompDialog::init() {
    return initWithFrameName(kFrame) && setInit();
}

bool CompDialog::setInit() {
    const engine::Size size = getContentSize();
    // Dog 1 stands in until updateLabel; its size fixes where the labels go, and they are not
    // moved for later dogs.
    picture = CompCatSprite::create(1);
    float pictureWidth = 0.0f;
    float pictureHeight = 0.0f;
    if (picture) {
        placePicture();
        addChild(picture, kContentZ);
        pictureWidth = picture->getContentSize().width;
        pictureHeight = picture->getContentSize().height;
    }
    const float top = std::trunc(size.height - kPictureInset);
    // Level with the picture's middle. A dialog 300 high and a picture 120 high give top = 280 and
    // nameY = 280 - 120 × 0.5 × 0.5 = 250; the bounty then sits at 220 and the description at 150.
    // Without a picture, nameY equals top.
    const float nameY = std::trunc(top - pictureHeight * kPictureScale * 0.5f);

    nameLabel = textLabel(engine::Vec2(std::trunc(10 + pictureWidth * kPictureScale + kNameGap), nameY));
    if (nameLabel) {
        addChild(nameLabel, kContentZ);
    }
    valueLabel = WorkNumberLabel::create();
    if (valueLabel) {
        // Anchored on its right edge, so a longer bounty grows to the left and still ends 10 short
        // of the dialog's side.
        valueLabel->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
        valueLabel->setPosition(size.width - kValueInset, nameY - kValueDrop);
        valueLabel->setScale(kTextScale);
        addChild(valueLabel, kContentZ);
    }
    descriptionLabel = textLabel(engine::Vec2(kDescriptionX, nameY - kDescriptionDrop));
    if (descriptionLabel) {
        addChild(descriptionLabel, kContentZ);
    }
    if (auto* close = MenuButton::item("work_dialog_close", [this](engine::Ref* sender) { closeTapped(sender); })) {
        close->setScale(kCloseScale);
        closeMenu = MenuButton::menuOf(close);
        closeMenu->setPosition(size.width - kCloseInset, size.height);
        addChild(closeMenu, kButtonZ);
    }
    return true;
}

// Needs a picture; both callers check for one. Anchoring its top-left corner keeps frames of
// different sizes hanging from the same point.
void CompDialog::placePicture() {
    picture->setScale(kPictureScale);
    picture->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    picture->setPosition(kPictureInset, std::trunc(getContentSize().height - kPictureInset));
}

void CompDialog::updateLabel(int, int index, const std::string& name, const std::string& valueText,
                             const std::string& description, bool silhouette) {
    if (picture) {
        // The index counts from 0 and the kinds from 1: index 4 shows "dog_05_03".
        picture->setCatSprite(index + 1);
        picture->setBlackColor(silhouette);
        placePicture();
    }
    if (nameLabel) {
        nameLabel->setString(name);
    }
    if (valueLabel) {
        valueLabel->setString(valueText);
    }
    if (descriptionLabel) {
        descriptionLabel->setString(description);
    }
}

void CompDialog::showDialog() {
    showModal(1.0f);
}

void CompDialog::closeDialog() {
    closeModal();
}

void CompDialog::closeTapped(engine::Ref*) {
    SoundController::selectTapped();
    closeDialog();
}

void CompDialog::end() {
    endModal();
    if (valueLabel) {
        valueLabel->end();
    }
}
