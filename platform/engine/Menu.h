#pragma once
// A layer of menu items with a swallowing one-by-one touch listener. A touch is claimed when it
// begins on an enabled, visible item of non-zero area in world space, while the menu is enabled
// and it and all its ancestors are visible; the item shows its selected look while pressed,
// moving reselects, ending activates the item under the finger, cancelling unselects. The four
// handlers are public so a menu with a listener of its own (one that does not swallow) can
// chain them.

#include "engine/Layer.h"

#include <vector>

namespace engine {

class Event;
class EventListenerTouchOneByOne;
class MenuItem;
class Touch;

class Menu : public Layer {
public:
    enum class State { WAITING, TRACKING_TOUCH };

    static Menu* create();
    // The list ends at the first null (callers write a trailing nullptr).
    template <typename... Rest> static Menu* create(MenuItem* first, Rest... rest) {
        return createWithArray(std::vector<MenuItem*>{first, static_cast<MenuItem*>(rest)...});
    }
    static Menu* createWithArray(const std::vector<MenuItem*>& items);
    static Menu* createWithItem(MenuItem* item);
    bool init() override;
    bool initWithArray(const std::vector<MenuItem*>& items);

    void alignItemsVertically();
    void alignItemsVerticallyWithPadding(float padding);
    void alignItemsHorizontally();
    void alignItemsHorizontallyWithPadding(float padding);

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    State getState() const { return state_; }
    MenuItem* getSelectedItem() const { return selectedItem_; }

    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

    void removeChild(Node* child, bool cleanup = true) override;
    void onExit() override;

protected:
    Menu() = default;
    // The front-most item that would take a touch at this point, or null.
    MenuItem* getItemForTouch(Touch* touch);

    bool enabled_ = false;
    State state_ = State::WAITING;
    MenuItem* selectedItem_ = nullptr;
    EventListenerTouchOneByOne* touchListener_ = nullptr;
};

} // namespace engine
