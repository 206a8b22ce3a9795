#pragma once
// Hands touches to the listeners attached to nodes, front-most node in draw order first: a
// node's own listener ranks below its children of z >= 0 and above its children of z < 0, and a
// higher global z is in front. Listeners of paused nodes and of nodes outside the running scene
// are skipped. Listeners may be added or removed from inside any handler.

#include "engine/EventTouch.h"
#include "engine/Ref.h"

#include <cstddef>
#include <vector>

namespace engine {

class EventListener;
class Node;

class EventDispatcher : public Ref {
public:
    EventDispatcher();
    ~EventDispatcher() override;

    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node, bool recursive = false);
    void removeAllEventListeners();
    void pauseEventListenersForTarget(Node* node, bool recursive = false);
    void resumeEventListenersForTarget(Node* node, bool recursive = false);
    std::vector<EventListener*> getListenersForTarget(const Node* node) const;
    size_t getListenerCount() const { return listeners_.size(); }

    // Off during scene transitions.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    void dispatchEvent(EventTouch* event);

private:
    std::vector<EventListener*> orderedTouchListeners() const;
    void dispatchTouch(EventTouch* event, Touch* touch, const std::vector<EventListener*>& ordered);
    static bool isLive(const EventListener* listener);

    std::vector<EventListener*> listeners_;
    bool enabled_ = true;
};

} // namespace engine
