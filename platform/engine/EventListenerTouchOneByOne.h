#pragma once
// A touch listener that sees one touch at a time. Began answers whether it claims the touch;
// moved, ended and cancelled come only for touches it claimed. A swallowing listener that
// claims a touch keeps it from the listeners behind it.

#include "engine/Ref.h"

#include <functional>
#include <vector>

namespace engine {

class Event;
class Node;
class Touch;

class EventListener : public Ref {
public:
    Node* getAssociatedNode() const { return node_; }
    bool isRegistered() const { return registered_; }
    bool isPaused() const { return paused_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

protected:
    EventListener() = default;

private:
    friend class EventDispatcher;
    Node* node_ = nullptr;
    bool registered_ = false;
    bool paused_ = false;
    bool enabled_ = true;
};

class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();
    ~EventListenerTouchOneByOne() override;

    void setSwallowTouches(bool swallow) { swallow_ = swallow; }
    bool isSwallowTouches() const { return swallow_; }

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    bool hasClaimed(const Touch* touch) const;

private:
    friend class EventDispatcher;
    EventListenerTouchOneByOne() = default;
    void claim(Touch* touch);
    void unclaim(const Touch* touch);
    void unclaimAll();

    bool swallow_ = false;
    std::vector<Touch*> claimed_;
};

} // namespace engine
