#pragma once
// The base of menu items: enabled, selected while pressed, and a callback with the item on
// activation.

#include "engine/Node.h"

#include <functional>

namespace engine {

typedef std::function<void(Ref*)> ccMenuCallback;

class MenuItem : public Node {
public:
    static MenuItem* create();
    static MenuItem* create(const ccMenuCallback& callback);
    bool initWithCallback(const ccMenuCallback& callback);

    // The item's rectangle in its parent's space.
    Rect rect() const;
    // Calls the callback with this item when enabled.
    virtual void activate();
    virtual void selected();
    virtual void unselected();
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    bool isSelected() const { return selected_; }
    void setCallback(const ccMenuCallback& callback) { callback_ = callback; }

protected:
    MenuItem() = default;

    bool selected_ = false;
    bool enabled_ = true;
    ccMenuCallback callback_;
};

} // namespace engine
