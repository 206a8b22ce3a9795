/*
 * Builds the dialog's panel, labels and buttons once, then turns each tap into a call on the
 * parent. A tap handler asks owner() which role the parent has, and the type set beforehand picks
 * the call within that role. The texts start empty, so the parent has to fill them, and set the
 * type and any stage numbers, before it shows the dialog.
 */
#include "rpg/RPGDialog.h"

#include "core/Util.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "core/ErrorShake.h"
#include "rpg/EscapeDialogOwner.h"
#include "rpg/MapDialogOwner.h"
#include "rpg/RPGButtons.h"
#include "rpg/ShopDialogOwner.h"

namespace {

// Types the map gives its dialogs.
constexpr int kIconType = 0;
constexpr int kShopType = 1;

constexpr float kPanelScaleY = 0.7f;
constexpr float kLabelScale = 0.4f;
constexpr float kAnswerScale = 0.4f;
constexpr float kAnswerSpacing = 30.0f;
constexpr float kCloseScale = 0.5f;

const engine::Vec2 kTitleAt(0.0f, 60.0f);
const engine::Vec2 kTextAt(0.0f, 10.0f);
const engine::Vec2 kAnswersAt(0.0f, -60.0f);
const engine::Vec2 kCloseAt(135.0f, 105.0f);

} // namespace

bool RPGDialog::init() {
    if (!ModalDialog::init()) {
        return false;
    }
    setInit();
    // Lets a fade of the dialog take its panel, labels and buttons along.
    setCascadeOpacityEnabled(true);
    return true;
}

void RPGDialog::setInit() {
    // Each piece is optional: a missing image or font leaves that piece out and the dialog still
    // works.
    if (engine::Sprite* panel = engine::Sprite::createWithSpriteFrameName("rpg_set_back")) {
        panel->setScale(1.0f, kPanelScaleY);
        addChild(panel, 1);
    }
    // Returns null when the font can't be loaded, which is why the later uses of textLabel check
    // it.
    auto label = [this](const engine::Vec2& at) {
        engine::Label* made = engine::Label::createWithBMFont(kFont, "", engine::TextHAlignment::LEFT);
        if (made) {
            made->setScale(kLabelScale);
            made->setPosition(at);
            addChild(made, 1);
        }
        return made;
    };
    titleLabel = label(kTitleAt);
    textLabel = label(kTextAt);

    if (engine::Menu* answers = RPGButtons::answers([this](engine::Ref* sender) { okTapped(sender); },
                                                   [this](engine::Ref* sender) { cancelTapped(sender); },
                                                   kAnswerScale, kAnswerSpacing)) {
        answers->setPosition(kAnswersAt);
        addChild(answers, 1);
    }

    if (engine::Menu* close =
            RPGButtons::close([this](engine::Ref* sender) { closeTapped(sender); }, kCloseScale)) {
        close->setPosition(kCloseAt);
        // One layer above the panel, the texts and the answers.
        addChild(close, 2);
    }
}

void RPGDialog::setLabelString(const std::string& text) {
    if (textLabel) {
        textLabel->setString(Util::sharedUtil()->replaceString(text, ','));
    }
}

void RPGDialog::shakeExpLabel() {
    engine::Label* label = textLabel;
    // The present colour is passed on, not a fixed one, because the owner may have tinted the
    // text.
    ErrorShake::start(label, shaking, label ? label->getColor() : engine::Color3B::WHITE,
                      [label](const engine::Color3B& colour) { label->setColor(colour); });
}

// Looked up at each tap, so it follows the dialog to whichever parent holds it. At most one of the
// three pointers is set; with no parent, or one without any of the roles, all are null and the
// taps call nobody.
RPGDialog::Owner RPGDialog::owner() const {
    engine::Node* parent = getParent();
    if (auto* map = dynamic_cast<MapDialogOwner*>(parent)) {
        return {map, nullptr, nullptr};
    }
    if (auto* shop = dynamic_cast<ShopDialogOwner*>(parent)) {
        return {nullptr, shop, nullptr};
    }
    return {nullptr, nullptr, dynamic_cast<EscapeDialogOwner*>(parent)};
}

void RPGDialog::okTapped(engine::Ref*) {
    // Yes is dropped while the dialog zooms, so a tap during the opening can't start a scene
    // change or a purchase; the player has to tap again.
    if (isAnimating()) {
        return;
    }
    const Owner parent = owner();
    if (parent.map) {
        if (type == kIconType) {
            parent.map->changeScene(unique, stageLevel);
        } else if (type == kShopType) {
            parent.map->confirmScene(true);
        } else {
            parent.map->returnYesTapped();
        }
    } else if (parent.shop) {
        // The shop shares the map's numbering only for type 0; every other type, not just 1, goes
        // to homeOKTapped().
        if (type == kIconType) {
            parent.shop->okTapped();
        } else {
            parent.shop->homeOKTapped();
        }
    } else if (parent.battle) {
        parent.battle->escapeOKTapped();
    }
}

void RPGDialog::cancelTapped(engine::Ref*) {
    const Owner parent = owner();
    // Of the map's types only 1 hears about a no; for the others, and for a battle, the dialog
    // just closes.
    if (parent.map && type == kShopType) {
        parent.map->confirmScene(false);
    } else if (parent.shop) {
        parent.shop->closeTapped();
    }
    // Reached for every parent, after the parent has been told.
    closeDialog();
}

void RPGDialog::closeTapped(engine::Ref*) {
    // On the map close only closes (the shop dialog's no leads to the shop, its close does not).
    if (ShopDialogOwner* shop = owner().shop) {
        shop->closeTapped();
    }
    closeDialog();
}
