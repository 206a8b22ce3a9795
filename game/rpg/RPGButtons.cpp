/*
 * Assembles the dialogs' button menus from sprite frames; the caller places the menu and adds it
 * to its own node, after checking for null.
 */
#include "rpg/RPGButtons.h"

#include "core/LanguageFrame.h"
#include "core/MenuButton.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"

#include <vector>

engine::Menu* RPGButtons::answers(const engine::ccMenuCallback& yes, const engine::ccMenuCallback& no,
                                  float buttonScale, float spacing) {
    struct Answer {
        const char* frame;
        const char* caption;
        // A reference is enough, since the caller's callbacks outlive the loop that reads them.
        const engine::ccMenuCallback& callback;
    };
    std::vector<engine::MenuItem*> items;
    for (const Answer& answer :
         {Answer{"rpg_btnAttack", "font_btnyes", yes}, Answer{"rpg_btnCancel", "font_btnno", no}}) {
        // With one frame missing, the other answer still gets its menu.
        if (engine::MenuItemSprite* item = MenuButton::item(answer.frame, answer.callback)) {
            MenuButton::addCaption(item, LanguageFrame::name(answer.caption), kCaptionScale);
            item->setScale(buttonScale);
            items.push_back(item);
        }
    }
    if (items.empty()) {
        // Stops before alignment, so that the caller never receives an empty menu.
        return nullptr;
    }
    engine::Menu* menu = engine::Menu::createWithArray(items);
    menu->alignItemsHorizontallyWithPadding(spacing);
    return menu;
}

engine::Menu* RPGButtons::close(const engine::ccMenuCallback& callback, float buttonScale) {
    engine::MenuItemSprite* item = MenuButton::item("rpg_talk_dialog_close", callback);
    engine::Menu* menu = MenuButton::menuOf(item);
    // A menu exists only when there is an item in it, so this check covers the item as well.
    if (menu) {
        item->setScale(buttonScale);
    }
    return menu;
}
