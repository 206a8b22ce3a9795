/*
 * Builds the two button rows as menus and adds them to the node that is passed in, keeping no
 * state of its own. In both rows captions are placed in a button's full-size coordinates first,
 * the button is then scaled with its caption, and the row is laid out last. Buttons that cannot be
 * made are left out.
 */
#include "main/ShopButtons.h"

#include "core/LanguageFrame.h"
#include "core/MenuButton.h"
#include "engine/Director.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"

#include <algorithm>

namespace {

// Indexed by tab position, so the order here is the order on screen. The length also limits the
// row: a fourth tab would be ignored.
const char* const kTabFrames[] = {"shop_button00", "shop_button02", "shop_button01"};
constexpr float kTabScale = 0.46f;
constexpr float kTabGap = 10.0f;
constexpr float kTabHeight = 0.84f;
constexpr float kTabCaptionHeight = 0.58f;

constexpr float kBottomScale = 0.3333f;
constexpr float kBottomGap = 10.0f;
constexpr float kBottomAbove = 50.0f;
// The home and review captions sit right of the buttons' middle, the comic's at its left end.
constexpr float kCaptionX = 0.64f;
// Measured inside the unscaled button: at a scale of 0.3333 the 10 points come to about 3.3 on
// screen.
constexpr float kComicCaptionInset = 10.0f;

engine::Size winSize() {
    return engine::Director::getInstance()->getWinSize();
}

} // namespace

// A tab without its button is skipped, but the index still moves on, so the tabs after it keep
// their own frames.
engine::Menu* ShopButtons::addTabs(engine::Node* owner, const std::vector<Tab>& tabs, int z) {
    std::vector<engine::MenuItem*> items;
    const size_t count = std::min(tabs.size(), std::size(kTabFrames));
    for (size_t i = 0; i < count; ++i) {
        const Tab& tab = tabs[i];
        engine::MenuItemSprite* item = MenuButton::item(kTabFrames[i], tab.tapped);
        if (item == nullptr) {
            continue;
        }
        const engine::Size size = item->getContentSize();
        // The caption's scale multiplies with the button's: 0.8 on a tab of 0.46 shows at about
        // 0.37.
        engine::Sprite* caption =
            MenuButton::addCaption(item, LanguageFrame::name(tab.caption), tab.captionScale,
                                   engine::Vec2(size.width * 0.5f, size.height * kTabCaptionHeight));
        // The tint is read through its pointer during this call, so it has to be valid until
        // addTabs returns.
        if (caption && tab.tint) {
            caption->setColor(*tab.tint);
        }
        item->setScale(kTabScale);
        items.push_back(item);
    }
    engine::Menu* menu = MenuButton::rowOf(items, kTabGap);
    if (menu) {
        const engine::Size win = winSize();
        menu->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
        menu->setPosition(win.width / 2, win.height * kTabHeight);
        owner->addChild(menu, z);
    }
    return menu;
}

ShopButtons::Bottom ShopButtons::addBottomRow(engine::Node* owner, const engine::ccMenuCallback& home,
                                              const engine::ccMenuCallback& review,
                                              const engine::ccMenuCallback& comic, int z) {
    Bottom row;
    row.home = home ? MenuButton::item("btnBack", home) : MenuButton::lockedItem("btnBack");
    row.review = MenuButton::item("btnFight", review);
    row.comic = MenuButton::item("btnManga", comic);
    for (auto [item, caption] : {std::pair{row.home, "font_btnBack"}, std::pair{row.review, "font_btnCheer"}}) {
        if (item) {
            const engine::Size size = item->getContentSize();
            MenuButton::addCaption(item, LanguageFrame::name(caption), 1.0f,
                                   engine::Vec2(size.width * kCaptionX, size.height * 0.5f));
        }
    }
    if (row.comic) {
        engine::Sprite* caption =
            MenuButton::addCaption(row.comic, LanguageFrame::name("font_btnManga"), 1.0f,
                                   engine::Vec2(kComicCaptionInset, row.comic->getContentSize().height * 0.5f));
        if (caption) {
            // Anchored at its left edge, the caption starts at the inset and grows to the right
            // whatever its width in the stored language.
            caption->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        }
    }
    for (engine::MenuItemSprite* item : {row.home, row.review, row.comic}) {
        if (item) {
            item->setScale(kBottomScale);
        }
    }
    // Unlike the tab list, this one can hold nulls, so rowOf has to go on accepting them.
    row.menu = MenuButton::rowOf({row.home, row.review, row.comic}, kBottomGap);
    if (row.menu) {
        // The review button's height stands for the whole row. Content sizes ignore scale, so it
        // is scaled by hand: 150 high gives 50 + 150 × 0.3333 × 0.5, about 75, which puts the
        // button's lower edge at 50. Without that button the row's centre is at 50.
        const float middle = row.review ? row.review->getContentSize().height : 0.0f;
        row.menu->setPosition(winSize().width / 2, kBottomAbove + middle * kBottomScale * 0.5f);
        owner->addChild(row.menu, z);
    }
    return row;
}
