#pragma once
// Buttons are one-item menus. The item shows a frame and, while pressed, a copy of it dimmed to
// 70 % (Util::getOffButton); a caption frame may sit on it. A locked button (one the player has
// not unlocked yet) shows two dimmed copies, a dimmed caption, and has no action.
//
//   auto* item = MenuButton::item("btnSet", [this](engine::Ref*) { menuTapped(); });
//   MenuButton::addCaption(item, LanguageFrame::name("font_set"), 1.2f);
//   engine::Menu* menu = MenuButton::menuOf(item);   // the item sits on the menu's position
//   menu->setPosition(...); addChild(menu, 5);
//
// Every creator returns null when its frame is missing (the scene goes on without the button).

#include "engine/MenuItem.h"
#include "engine/Vec2.h"

#include <string>
#include <vector>

namespace engine {
class Menu;
class MenuItemSprite;
class MenuItemToggle;
class Sprite;
} // namespace engine

class MenuButton {
public:
    static engine::MenuItemSprite* item(const std::string& frame, const engine::ccMenuCallback& callback);
    static engine::MenuItemSprite* lockedItem(const std::string& frame);
    // A button whose both images show the frame mirrored (a pager pointing back).
    static engine::MenuItemSprite* mirroredItem(const std::string& frame, const engine::ccMenuCallback& callback);
    // A switch of two states, 0 `offFrame` and 1 `onFrame`, each showing its own frame also
    // while pressed, in state 1 when `on`; the callback sees the new state
    // (MenuItemToggle::getSelectedIndex of the sender).
    static engine::MenuItemToggle* switchItem(const std::string& offFrame, const std::string& onFrame,
                                              bool on, const engine::ccMenuCallback& callback);

    // A menu holding `item` alone, the item at the menu's origin; null for a null item.
    static engine::Menu* menuOf(engine::MenuItem* item);
    // A menu of the items that are there (missing buttons are null), side by side `gap` apart
    // and centred on the menu's origin; null when none is.
    static engine::Menu* rowOf(const std::vector<engine::MenuItem*>& items, float gap);

    // The caption frame on the item's centre at `scale`, dimmed on a locked item; null (and
    // nothing added) when the item or the frame is missing.
    static engine::Sprite* addCaption(engine::MenuItem* item, const std::string& frame, float scale);
    // The same at `position` in the item's own space.
    static engine::Sprite* addCaption(engine::MenuItem* item, const std::string& frame, float scale,
                                      const engine::Vec2& position);

    static bool isLocked(const engine::MenuItem* item);

private:
    MenuButton() = delete;
};
