#pragma once
// Runs the actions of every target once per frame, targets in the order they got their first
// action (a target whose actions all ended goes to the back when it gets a new one). A target is
// retained while it has actions; actions and targets may be added, stopped or removed from inside
// any action's callback. Targets are found by hash, so adding and stopping cost the same with
// thousands of targets running.

#include "engine/Ref.h"

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

class Action;
class Node;
class Scheduler;

class ActionManager : public Ref {
public:
    explicit ActionManager(const Scheduler* frameSource);
    ~ActionManager() override;

    // Starts the action on the target; a paused target's actions wait.
    void addAction(Action* action, Node* target, bool paused);
    void removeAllActions();
    void removeAllActionsFromTarget(Node* target);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;

    void update(float dt);

private:
    struct Element {
        Node* target = nullptr;
        std::vector<Action*> actions;
        bool removed = false;
    };

    std::shared_ptr<Element> find(const Node* target) const;
    void detach(const std::shared_ptr<Element>& element, Action* action);
    // Drops the removed elements from the step order.
    void compact();

    const Scheduler* frameSource_;
    // The step order; removed elements stay until the next compaction.
    std::vector<std::shared_ptr<Element>> elements_;
    std::unordered_map<const Node*, std::shared_ptr<Element>> byTarget_;
    size_t removedElements_ = 0;
    bool stepping_ = false;
    std::unordered_set<const Node*> pausedTargets_;
    // What update() steps (kept to reuse their capacity).
    std::vector<std::shared_ptr<Element>> elementsInStep_;
    std::vector<Action*> actionsInStep_;
};

} // namespace engine
