/*
 * One dialog serves two owners: a shop that sells an item and a battle that uses one.
 * setItemString() fills it with a price, setUsetItemString() with a count, and both numbers go
 * through setPrice() into the same label. The OK button is passed on to whichever owner the parent
 * node turns out to be, while cancel closes the dialog here. The setters test their labels for
 * null, so a label that could not be made just stays blank.
 */
#include "rpg/RPGShopDialog.h"

#include "core/GameSettings.h"
#include "core/NumberLabel.h"
#include "core/Util.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "core/ErrorShake.h"
#include "rpg/ItemUseDialogOwner.h"
#include "rpg/RPGButtons.h"
#include "rpg/ShopDialogOwner.h"

#include <cstdio>

namespace {

constexpr float kSecScale = 0.4f;
constexpr float kTextScale = 0.38f;
constexpr float kAnswerScale = 0.8f;
constexpr float kAnswerSpacing = 50.0f;
constexpr float kAnswerMenuScale = 0.5f;

const engine::Vec2 kSecAt(0.0f, 90.0f);
const engine::Vec2 kNameAt(-110.0f, 40.0f);
const engine::Vec2 kPriceAt(110.0f, 10.0f);
// Its anchor is the right edge, so the caption ends at x 50, to the left of the number at x 110,
// in either language.
const engine::Vec2 kCaptionAt(50.0f, 10.0f);
const engine::Vec2 kExpAt(-110.0f, -10.0f);
// The menu scales about the window's centre, so its buttons end up at (0, -90) of the dialog.
const engine::Vec2 kAnswersAt(-80.0f, -210.0f);

constexpr const char* kCountCaptionJapanese = "個数:";
constexpr const char* kCountCaptionEnglish = "Num:";

} // namespace

bool RPGShopDialog::init() {
    if (!ModalDialog::init()) {
        return false;
    }
    setInit();
    return true;
}

void RPGShopDialog::setInit() {
    if (engine::Sprite* panel = engine::Sprite::createWithSpriteFrameName("rpg_set_back")) {
        addChild(panel, 1);
    }
    // Makes an empty label for the setters to fill later; returns null if the font gives none.
    auto label = [this](const engine::Vec2& at, const engine::Vec2& anchor, float scale) {
        engine::Label* made = engine::Label::createWithBMFont(kFont, "");
        if (made) {
            made->setAnchorPoint(anchor);
            made->setPosition(at);
            made->setScale(scale);
            addChild(made, 1);
        }
        return made;
    };
    secLabel = label(kSecAt, engine::Vec2::ANCHOR_MIDDLE, kSecScale);
    nameLabel = label(kNameAt, engine::Vec2(0.0f, 0.5f), kTextScale);
    countCaption = label(kCaptionAt, engine::Vec2(1.0f, 0.5f), kTextScale);
    // Anchored at its top left corner, so a longer explanation grows downwards and its first line
    // stays in place.
    expLabel = label(kExpAt, engine::Vec2(0.0f, 1.0f), kTextScale);
    if (countCaption) {
        // Hidden until setUsetItemString() shows it, as a price needs no caption.
        countCaption->setVisible(false);
        countCaption->setColor(engine::Color3B::GREEN);
    }
    priceLabel = NumberLabel::create();
    if (priceLabel) {
        priceLabel->setPosition(kPriceAt);
        priceLabel->setScale(kTextScale);
        addChild(priceLabel, 1);
    }

    if (engine::Menu* answers = RPGButtons::answers([this](engine::Ref* sender) { okTapped(sender); },
                                                    [this](engine::Ref* sender) { cancelTapped(sender); },
                                                    kAnswerScale, kAnswerSpacing)) {
        answers->setPosition(kAnswersAt);
        answers->setScale(kAnswerMenuScale);
        addChild(answers, 1);
    }
    // Lets the labels and buttons fade together with the dialog when its opacity changes.
    setCascadeOpacityEnabled(true);
}

void RPGShopDialog::setSecLabelString(const std::string& text) {
    if (secLabel) {
        secLabel->setString(text);
    }
}

void RPGShopDialog::setPrice(const std::string& text, const engine::Color3B& colour) {
    // Kept even without a label, because shakePriceLabel() hands this colour to the shake.
    priceColour = colour;
    if (priceLabel) {
        priceLabel->setString(text);
        priceLabel->setStringColor(colour);
    }
}

void RPGShopDialog::setItemString(const std::string& name, uint64_t price, const std::string& explanation) {
    if (nameLabel) {
        nameLabel->setString(name);
    }
    setPrice(Util::sharedUtil()->formatNumber(price), engine::Color3B::WHITE);
    if (expLabel) {
        expLabel->setString(explanation);
    }
}

void RPGShopDialog::setUsetItemString(const std::string& name, const std::string& explanation, int count) {
    if (nameLabel) {
        nameLabel->setString(name);
    }
    if (expLabel) {
        expLabel->setString(explanation);
    }
    // Room for any 32-bit int: -2147483648 takes 11 characters and the terminator.
    char digits[16];
    std::snprintf(digits, sizeof digits, "%d", count);
    setPrice(digits, engine::Color3B::GREEN);
    if (countCaption) {
        // Read on each call, so the caption follows the language in force when the item is shown.
        const bool japanese = GameSettings::sharedSettings()->getLanguageNumber() == 0;
        countCaption->setString(japanese ? kCountCaptionJapanese : kCountCaptionEnglish);
        countCaption->setVisible(true);
    }
}

void RPGShopDialog::initDialog() {
    // Ends the modal state first, then puts the dialog away without a zoom or a sound.
    endModal();
    setScale(0.0f);
    // The scale is already 0, so the product is 0 and the dialog parks at x = 0 whatever its
    // width.
    setPositionX(-getContentSize().width * getScaleX());
}

void RPGShopDialog::shakePriceLabel() {
    NumberLabel* label = priceLabel;
    // The callback holds the label's pointer and not the dialog's, so the label has to live as
    // long as the shake.
    ErrorShake::start(label, shaking, priceColour,
                      [label](const engine::Color3B& colour) { label->setStringColor(colour); });
}

void RPGShopDialog::okTapped(engine::Ref*) {
    if (isAnimating()) {
        return;
    }
    engine::Node* parent = getParent();
    // The parent is asked at the tap, the shop interface first. A parent with neither interface
    // gets nothing. The dialog stays open here; closing it is left to the owner.
    if (auto* shop = dynamic_cast<ShopDialogOwner*>(parent)) {
        shop->okTapped();
    } else if (auto* battle = dynamic_cast<ItemUseDialogOwner*>(parent)) {
        battle->itemOKTapped();
    }
}

void RPGShopDialog::cancelTapped(engine::Ref*) {
    // Needs no isAnimating() test, as closeDialog() makes it.
    closeDialog();
}
