/*
 * Keeps up to three child nodes, one for each state of a menu item, and makes at most one of them
 * visible at a time. The create overloads all lead to initWithNormalSprite, which fills the slots
 * through the setters. Each setter goes through replaceImage, and each state change ends in
 * updateImagesVisibility, which picks the image from enabled_ and selected_.
 */
#include "engine/MenuItemSprite.h"

#include <new>

namespace engine {

namespace {
// A slot's tag is given to its node on addChild and replaces any tag the node had before.
enum { kNormalTag = 0x1, kSelectedTag = 0x2, kDisabledTag = 0x3 };
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled) {
    return create(normal, selected, disabled, nullptr);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, const ccMenuCallback& callback) {
    return create(normal, selected, nullptr, callback);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled,
                                       const ccMenuCallback& callback) {
    MenuItemSprite* item = new (std::nothrow) MenuItemSprite();
    if (item && item->initWithNormalSprite(normal, selected, disabled, callback)) {
        return autoreleased(item);
    }
    delete item;
    return nullptr;
}

bool MenuItemSprite::initWithNormalSprite(Node* normal, Node* selected, Node* disabled,
                                          const ccMenuCallback& callback) {
    if (!initWithCallback(callback)) {
        return false;
    }
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    if (normalImage_) {
        setContentSize(normalImage_->getContentSize());
    }
    return true;
}

void MenuItemSprite::replaceImage(Node*& slot, Node* image, int tag) {
    // Setting the same node again must stop here: addChild would ignore it because it already has
    // a parent, and removeChild would then detach the very node the slot keeps.
    if (image == slot) {
        return;
    }
    if (image) {
        addChild(image, 0, tag);
        // With the anchor at the bottom left, the image's corner rather than its centre sits on
        // its position inside the item.
        image->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    }
    if (slot) {
        removeChild(slot, true);
    }
    // The slot is written before the visibility update, which reads all three slots and must no
    // longer see the removed node. A null image simply empties the slot.
    slot = image;
    updateImagesVisibility();
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(normalImage_, image, kNormalTag);
    // Clearing the normal image leaves the content size as it was.
    if (normalImage_) {
        setContentSize(normalImage_->getContentSize());
    }
}

void MenuItemSprite::setSelectedImage(Node* image) {
    replaceImage(selectedImage_, image, kSelectedTag);
}

void MenuItemSprite::setDisabledImage(Node* image) {
    replaceImage(disabledImage_, image, kDisabledTag);
}

void MenuItemSprite::selected() {
    // The base call comes first because the choice of image depends on the item's state.
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled) {
    if (enabled_ != enabled) {
        MenuItem::setEnabled(enabled);
        updateImagesVisibility();
    }
}

void MenuItemSprite::updateImagesVisibility() {
    // Shows exactly one image: disabled, selected or normal, falling back to normal.
    Node* shown = normalImage_;
    // A disabled item without a disabled image shows the normal one, even if selected_ is still
    // set.
    if (!enabled_ && disabledImage_) {
        shown = disabledImage_;
    } else if (enabled_ && selected_ && selectedImage_) {
        shown = selectedImage_;
    }
    for (Node* image : {normalImage_, selectedImage_, disabledImage_}) {
        if (image) {
            // If the normal slot is empty and no other case applies, shown is null and every image
            // is hidden.
            image->setVisible(image == shown);
        }
    }
}

} // namespace engine
