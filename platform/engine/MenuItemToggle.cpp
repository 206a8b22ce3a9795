/*
 * Holds a list of menu items of which one at a time is a child of the toggle and so gets drawn.
 * The list keeps its own reference to each item, so items can leave and rejoin the child list
 * freely. Activation moves to the next index before the callback runs, and presses are passed on
 * to the current item.
 */
#include "engine/MenuItemToggle.h"

#include <new>

namespace engine {

MenuItemToggle* MenuItemToggle::createWithCallback(const ccMenuCallback& callback,
                                                   const std::vector<MenuItem*>& items) {
    MenuItemToggle* toggle = new (std::nothrow) MenuItemToggle();
    if (!toggle || !toggle->initWithCallback(callback)) {
        delete toggle;
        return nullptr;
    }
    for (MenuItem* item : items) {
        if (!item) {
            break;
        }
        toggle->addSubItem(item);
    }
    // With an empty list this does nothing, and getSelectedItem then returns null.
    toggle->setSelectedIndex(0);
    return autoreleased(toggle);
}

MenuItemToggle* MenuItemToggle::create(MenuItem* item) {
    return createWithCallback(nullptr, std::vector<MenuItem*>{item});
}

MenuItemToggle::~MenuItemToggle() {
    for (MenuItem* item : subItems_) {
        // Drops only the list's reference; the shown item has a second one as a child, which
        // Node's destructor releases.
        item->release();
    }
}

void MenuItemToggle::addSubItem(MenuItem* item) {
    if (item) {
        item->retain();
        subItems_.push_back(item);
    }
}

void MenuItemToggle::setSelectedIndex(unsigned int index) {
    if (index >= subItems_.size()) {
        return;
    }
    selectedIndex_ = index;
    MenuItem* item = subItems_[index];
    // The same item may stand at two indexes; the index has changed by now, but the child can
    // stay.
    if (shown_ == item) {
        return;
    }
    if (shown_) {
        // Removed without cleanup, so the item keeps its actions and schedules for when it is
        // shown again.
        removeChild(shown_, false);
    }
    shown_ = item;
    addChild(item, 0);
    const Size size = item->getContentSize();
    setContentSize(size);
    // Uses half the toggle's new size as the position: an item of 80 by 40 goes to (40, 20).
    item->setPosition(size.width / 2.0f, size.height / 2.0f);
}

MenuItem* MenuItemToggle::getSelectedItem() const {
    return selectedIndex_ < subItems_.size() ? subItems_[selectedIndex_] : nullptr;
}

void MenuItemToggle::activate() {
    if (enabled_ && !subItems_.empty()) {
        // Wraps at the end: with three items, index 2 is followed by 0. The callback therefore
        // sees the new selection.
        setSelectedIndex(static_cast<unsigned int>((selectedIndex_ + 1) % subItems_.size()));
    }
    MenuItem::activate();
}

void MenuItemToggle::selected() {
    MenuItem::selected();
    if (MenuItem* item = getSelectedItem()) {
        item->selected();
    }
}

void MenuItemToggle::unselected() {
    MenuItem::unselected();
    if (MenuItem* item = getSelectedItem()) {
        item->unselected();
    }
}

void MenuItemToggle::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    // Hidden items are updated too, so the state already fits when one is shown.
    for (MenuItem* item : subItems_) {
        item->setEnabled(enabled);
    }
}

} // namespace engine
