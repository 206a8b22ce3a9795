/*
 * Builds menu items from sprite frame names, groups them into menus and puts captions on them. The
 * sprite items all come from makeItem, which turns a missing image into a null item; menuOf, rowOf
 * and addCaption accept such a null, so a caller can chain the calls without checking. A locked
 * item is known by its node name alone: lockedItem writes it and addCaption reads it back through
 * isLocked.
 */
#include "core/MenuButton.h"

#include "core/Util.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/MenuItemToggle.h"
#include "engine/Sprite.h"

namespace {

// Locked items carry this name, so a caption added later knows to dim itself.
constexpr const char* kLockedName = "locked";

engine::MenuItemSprite* makeItem(engine::Node* normal, engine::Node* pressed,
                                 const engine::ccMenuCallback& callback) {
    if (normal == nullptr || pressed == nullptr) {
        return nullptr;
    }
    return engine::MenuItemSprite::create(normal, pressed, callback);
}

} // namespace

engine::MenuItemSprite* MenuButton::item(const std::string& frame, const engine::ccMenuCallback& callback) {
    Util* util = Util::sharedUtil();
    return makeItem(engine::Sprite::createWithSpriteFrameName(frame), util->getOffButton(frame), callback);
}

engine::MenuItemSprite* MenuButton::mirroredItem(const std::string& frame, const engine::ccMenuCallback& callback) {
    engine::Sprite* normal = engine::Sprite::createWithSpriteFrameName(frame);
    engine::Sprite* pressed = Util::sharedUtil()->getOffButton(frame);
    // Both images are flipped, or the button would turn round while pressed. Either may still be
    // null here, as makeItem does its check only afterwards.
    for (engine::Sprite* image : {normal, pressed}) {
        if (image) {
            image->setFlippedX(true);
        }
    }
    return makeItem(normal, pressed, callback);
}

engine::MenuItemSprite* MenuButton::lockedItem(const std::string& frame) {
    Util* util = Util::sharedUtil();
    // Normal and pressed are separate nodes of the item, so the dimmed image is fetched twice. The
    // null callback leaves the item without an action.
    engine::MenuItemSprite* locked = makeItem(util->getOffButton(frame), util->getOffButton(frame), nullptr);
    if (locked) {
        locked->setName(kLockedName);
    }
    return locked;
}

engine::MenuItemToggle* MenuButton::switchItem(const std::string& offFrame, const std::string& onFrame,
                                               bool on, const engine::ccMenuCallback& callback) {
    // Each state uses the same frame for normal and pressed, and has no callback of its own: the
    // toggle carries the one callback for both.
    const auto state = [](const std::string& frame) {
        return makeItem(engine::Sprite::createWithSpriteFrameName(frame),
                        engine::Sprite::createWithSpriteFrameName(frame), nullptr);
    };
    engine::MenuItemSprite* off = state(offFrame);
    engine::MenuItemSprite* onItem = state(onFrame);
    if (off == nullptr || onItem == nullptr) {
        return nullptr;
    }
    // The order of the items fixes the indices, off 0 and on 1; the last nullptr ends the argument
    // list.
    engine::MenuItemToggle* toggle =
        engine::MenuItemToggle::createWithCallback(callback, off, onItem, nullptr);
    toggle->setSelectedIndex(on ? 1 : 0);
    return toggle;
}

bool MenuButton::isLocked(const engine::MenuItem* item) {
    // Giving a locked item another name makes it count as unlocked, and later captions would be
    // drawn undimmed.
    return item != nullptr && item->getName() == kLockedName;
}

engine::Menu* MenuButton::menuOf(engine::MenuItem* item) {
    if (item == nullptr) {
        return nullptr;
    }
    engine::Menu* menu = engine::Menu::createWithItem(item);
    if (menu) {
        item->setPosition(engine::Vec2::ZERO);
    }
    return menu;
}

engine::Menu* MenuButton::rowOf(const std::vector<engine::MenuItem*>& items, float gap) {
    // Nulls are dropped before the layout, so {a, null, b} becomes a row of two with a single gap
    // and no hole.
    std::vector<engine::MenuItem*> present;
    for (engine::MenuItem* item : items) {
        if (item) {
            present.push_back(item);
        }
    }
    if (present.empty()) {
        return nullptr;
    }
    engine::Menu* row = engine::Menu::createWithArray(present);
    if (row) {
        row->alignItemsHorizontallyWithPadding(gap);
    }
    return row;
}

engine::Sprite* MenuButton::addCaption(engine::MenuItem* item, const std::string& frame, float scale) {
    if (item == nullptr) {
        return nullptr;
    }
    // Half the content size is the centre in the item's own space: an item of 200 x 80 puts the
    // caption at (100, 40).
    const engine::Size size = item->getContentSize();
    return addCaption(item, frame, scale, engine::Vec2(size.width * 0.5f, size.height * 0.5f));
}

engine::Sprite* MenuButton::addCaption(engine::MenuItem* item, const std::string& frame, float scale,
                                       const engine::Vec2& position) {
    if (item == nullptr) {
        return nullptr;
    }
    engine::Sprite* caption = isLocked(item) ? Util::sharedUtil()->getOffButton(frame)
                                             : engine::Sprite::createWithSpriteFrameName(frame);
    if (caption) {
        caption->setPosition(position);
        caption->setScale(scale);
        item->addChild(caption, 1);
    }
    return caption;
}
