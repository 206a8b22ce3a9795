/*
 * Lets the player pick a language in two stages. The marks hold the choice not yet confirmed, the
 * language number in GameSettings the confirmed one. Tapping a bar changes the marks alone; OK
 * compares them with the stored number and writes it on a difference; closing sets the marks back
 * to what is stored. The parent node hears of a close or a switch if it implements
 * LanguageDialogOwner.
 */
#include "main/LanguageDialog.h"

#include "core/GameSettings.h"
#include "core/LanguageFrame.h"
#include "core/MenuButton.h"
#include "core/SoundController.h"
#include "core/Util.h"
#include "engine/Director.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"

#include <cmath>

const engine::Color3B LanguageDialog::kBarTint(255, 192, 203);
const engine::Color3B LanguageDialog::kLineTint(255, 20, 147);

namespace {

constexpr float kHeadingScale = 0.6f;
constexpr float kFontScale = 0.7f;
constexpr float kMarkScale = 0.3f;
constexpr float kCloseScale = 0.5f;
constexpr float kOkScale = 0.3f;
constexpr float kOkCaptionScale = 2.0f;
// The bars' inset from their ends, and the Japanese bar's height in the dialog.
constexpr float kBarInset = 20.0f;
constexpr float kJapaneseBarHeight = 0.6f;
// The dialog's parts in z order.
constexpr int kHeadingZ = 1;
constexpr int kJapaneseZ = 5;
constexpr int kEnglishZ = 1;
constexpr int kButtonZ = 12;
// On a bar: its font frame, mark and lines above the item's images.
constexpr int kOnBarZ = 1;

bool japaneseStored() {
    return GameSettings::sharedSettings()->getLanguageNumber() == 0;
}

engine::Sprite* frameAt(const std::string& frame, const engine::Vec2& anchor, const engine::Vec2& position,
                        float scale) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    if (sprite) {
        sprite->setAnchorPoint(anchor);
        sprite->setPosition(position);
        sprite->setScale(scale);
    }
    return sprite;
}

} // namespace

bool LanguageDialog::init() {
    if (!initWithFrameName("back_log")) {
        return false;
    }
    const engine::Size size = getContentSize();
    if (engine::Sprite* heading = LanguageFrame::sprite("lang_title")) {
        heading->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
        heading->setPosition(size.width * 0.5f, size.height - 10);
        heading->setScale(kHeadingScale);
        addChild(heading, kHeadingZ);
    }
    jpMenu = addLanguageBar("lang_font", &jpMark, true, &LanguageDialog::buttonJpTapped);
    enMenu = addLanguageBar("lang_font_en", &enMark, false, &LanguageDialog::buttonEnTapped);
    const float jpY = std::trunc(size.height * kJapaneseBarHeight);
    if (jpMenu) {
        jpMenu->setPosition(size.width * 0.5f, jpY);
        addChild(jpMenu, kJapaneseZ);
    }
    if (enMenu) {
        // The menu's first child is the bar's item, which has the bar's size. One bar height
        // lower, the two bars touch: in a dialog 500 high with bars 60 high, the Japanese one is
        // at y 300 and the English one at 240.
        const float barHeight = enMenu->getChildren().front()->getContentSize().height;
        enMenu->setPosition(size.width * 0.5f, std::trunc(jpY - barHeight));
        addChild(enMenu, kEnglishZ);
    }
    addButtons();
    // Needs the bars built: it shows one mark and hides the other, and until then both are
    // visible.
    checkLanguage();
    setVisible(false);
    park();
    return true;
}

engine::Sprite* LanguageDialog::getButtonSprite(bool pressed) {
    if (pressed) {
        return Util::sharedUtil()->getOffButton("lang_bar");
    }
    engine::Sprite* bar = engine::Sprite::createWithSpriteFrameName("lang_bar");
    if (bar) {
        bar->setColor(kBarTint);
    }
    return bar;
}

engine::Menu* LanguageDialog::addLanguageBar(const char* fontFrame, engine::Sprite** mark, bool lineOnTop,
                                             void (LanguageDialog::*tapped)(engine::Ref*)) {
    engine::Sprite* normal = getButtonSprite(false);
    engine::Sprite* pressed = getButtonSprite(true);
    // Without both images there is no item to carry the font, mark and lines. The menu and its
    // mark then stay null, which init and showMarks check for.
    if (normal == nullptr || pressed == nullptr) {
        return nullptr;
    }
    // The member pointer lets one builder serve both bars. The lambda holds a plain this, so the
    // item must not outlive the dialog.
    auto* item = engine::MenuItemSprite::create(normal, pressed, [this, tapped](engine::Ref* sender) {
        (this->*tapped)(sender);
    });
    const engine::Size bar = item->getContentSize();
    if (engine::Sprite* font = frameAt(fontFrame, engine::Vec2(1.0f, 0.0f), engine::Vec2(bar.width - kBarInset, 0),
                                       kFontScale)) {
        item->addChild(font, kOnBarZ);
    }
    *mark = frameAt("btnTap", engine::Vec2::ANCHOR_BOTTOM_LEFT, engine::Vec2(kBarInset, 0), kMarkScale);
    if (*mark) {
        item->addChild(*mark, kOnBarZ);
    }
    const auto addLine = [item](const engine::Vec2& anchor, const engine::Vec2& at) {
        if (engine::Sprite* line = frameAt("back_white", anchor, at, 1.0f)) {
            line->setColor(kLineTint);
            item->addChild(line, kOnBarZ);
        }
    };
    // Only the upper bar asks for a line on top; its bottom line also parts it from the lower bar,
    // so three lines frame the two.
    if (lineOnTop) {
        addLine(engine::Vec2(0.5f, 1.0f), engine::Vec2(bar.width * 0.5f, bar.height));
    }
    addLine(engine::Vec2(0.5f, 0.0f), engine::Vec2(bar.width * 0.5f, 0));
    return MenuButton::menuOf(item);
}

void LanguageDialog::addButtons() {
    const engine::Size size = getContentSize();
    engine::MenuItemSprite* close =
        MenuButton::item("dialog_close", [this](engine::Ref* sender) { closeTapped(sender); });
    if (close) {
        close->setScale(kCloseScale);
        engine::Menu* menu = MenuButton::menuOf(close);
        // The content size leaves out the scale, so half the drawn width is width × 0.5 × 0.5: a
        // frame 80 wide gives 20 in from the right edge.
        menu->setPosition(size.width - close->getContentSize().width * kCloseScale * 0.5f, size.height);
        addChild(menu, kButtonZ);
    }
    engine::MenuItemSprite* ok = MenuButton::item("btnOK", [this](engine::Ref* sender) { okTapped(sender); });
    if (ok) {
        ok->setScale(kOkScale);
        MenuButton::addCaption(ok, "font_ok", kOkCaptionScale);
        engine::Menu* menu = MenuButton::menuOf(ok);
        menu->setPosition(size.width * 0.5f, 10 + ok->getContentSize().height * kOkScale * 0.5f);
        addChild(menu, kButtonZ);
    }
}

// Looked up at each call, so the dialog can be built before it has a parent. Null when the parent
// is missing or is no owner; callers then skip the notice.
LanguageDialogOwner* LanguageDialog::owner() const {
    return dynamic_cast<LanguageDialogOwner*>(getParent());
}

void LanguageDialog::showDialog() {
    SoundController::selectTapped();
    placeAtCentre();
}

void LanguageDialog::buttonJpTapped(engine::Ref*) {
    SoundController::selectTapped();
    showMarks(true);
}

void LanguageDialog::buttonEnTapped(engine::Ref*) {
    SoundController::selectTapped();
    showMarks(false);
}

void LanguageDialog::showMarks(bool japanese) {
    if (jpMark) {
        jpMark->setVisible(japanese);
    }
    if (enMark) {
        enMark->setVisible(!japanese);
    }
}

// After a switch busy stays set, so further OK taps do nothing while the scene starts over. An
// unchanged choice clears it and leaves the dialog open. If jpMark is missing, the stored language
// counts as the choice and nothing is written.
void LanguageDialog::okTapped(engine::Ref*) {
    if (busy) {
        return;
    }
    SoundController::selectTapped();
    busy = true;
    // Any stored number but 0 is English: a switch is stored only when the choice differs.
    const bool japaneseChosen = jpMark ? jpMark->isVisible() : japaneseStored();
    if (japaneseChosen == japaneseStored()) {
        busy = false;
        return;
    }
    // Stored before the owner is told, because the owner starts over in the new language. With 0
    // stored and English marked, the two sides differ and 1 is written.
    GameSettings::sharedSettings()->setLanguageNumber(japaneseChosen ? 0 : 1);
    if (LanguageDialogOwner* title = owner()) {
        title->okTapped();
    }
}

void LanguageDialog::closeTapped(engine::Ref*) {
    closeDialog();
}

void LanguageDialog::closeDialog() {
    SoundController::selectTapped();
    setVisible(false);
    removeTouch();
    park();
    // Drops an unconfirmed choice: with 0 stored and English marked, the mark returns to Japanese.
    // showDialog does not set the marks itself, so it relies on this.
    checkLanguage();
    if (LanguageDialogOwner* title = owner()) {
        title->closeTapped();
    }
}

void LanguageDialog::checkLanguage() {
    showMarks(japaneseStored());
}

void LanguageDialog::end() {
    endModal();
}
