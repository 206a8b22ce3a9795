#pragma once
// The button rows that the shop and the collection share: the three tab buttons at the top
// ("shop_button00", "shop_button02", "shop_button01", each with its caption in the stored
// language) and the three buttons at the bottom, home ("btnBack"), the store review
// ("btnFight") and the comic page ("btnManga"). Each row is one menu added to its owner.
//
//   tabMenu = ShopButtons::addTabs(this, {{"font_infoques", 0.8f, &kYellow, tapped}, ...}, 1);
//   ShopButtons::Bottom bottom = ShopButtons::addBottomRow(this, home, review, comic, 5);

#include "engine/Color.h"
#include "engine/MenuItem.h"

#include <vector>

namespace engine {
class Menu;
class MenuItemSprite;
class Node;
} // namespace engine

class ShopButtons {
public:
    // A tab: its caption frame (plain name), the caption's scale and tint (none: untinted) and
    // what a tap does. The tabs take the three button frames in order.
    struct Tab {
        const char* caption;
        float captionScale;
        const engine::Color3B* tint;
        engine::ccMenuCallback tapped;
    };
    // The tabs side by side, 0.84 of the window's height up; null when none could be made.
    static engine::Menu* addTabs(engine::Node* owner, const std::vector<Tab>& tabs, int z);

    struct Bottom {
        engine::MenuItemSprite* home = nullptr;
        engine::MenuItemSprite* review = nullptr;
        engine::MenuItemSprite* comic = nullptr;
        engine::Menu* menu = nullptr;
    };
    // The bottom row, 50 above the window's bottom. Without a `home` action the home button is
    // the locked one (dimmed, doing nothing).
    static Bottom addBottomRow(engine::Node* owner, const engine::ccMenuCallback& home,
                               const engine::ccMenuCallback& review, const engine::ccMenuCallback& comic, int z);

private:
    ShopButtons() = delete;
};
