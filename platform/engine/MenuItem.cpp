/*
 * Holds a callback with enabled and selected flags, and runs the callback on activate(). The item
 * itself does not listen for touches; callers drive selected(), unselected() and activate().
 */
#include "engine/MenuItem.h"

#include <new>

namespace engine {

MenuItem* MenuItem::create() {
    return create(nullptr);
}

MenuItem* MenuItem::create(const ccMenuCallback& callback) {
    MenuItem* item = new (std::nothrow) MenuItem();
    if (item && item->initWithCallback(callback)) {
        return autoreleased(item);
    }
    delete item;
    return nullptr;
}

bool MenuItem::initWithCallback(const ccMenuCallback& callback) {
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    callback_ = callback;
    enabled_ = true;
    selected_ = false;
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

Rect MenuItem::rect() const {
    // The box in the parent's space, found by stepping back from the anchor; scale and rotation
    // are left out.
    return Rect(position_.x - contentSize_.width * anchorPoint_.x,
                position_.y - contentSize_.height * anchorPoint_.y, contentSize_.width, contentSize_.height);
}

void MenuItem::activate() {
    if (enabled_ && callback_) {
        // The callback may drop the item's last other reference.
        retain();
        // Calling a copy lets the callback be replaced while it is running.
        ccMenuCallback callback = callback_;
        callback(this);
        release();
    }
}

void MenuItem::selected() {
    selected_ = true;
}

void MenuItem::unselected() {
    selected_ = false;
}

void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
}

} // namespace engine
