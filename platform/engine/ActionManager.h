#pragma once
// Runs the actions of every target once per frame. A target is retained while it has actions;
// actions and targets may be added, stopped or removed from inside any action's callback.

#include "engine/Ref.h"

#include <cstddef>
#include <memory>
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

    const Scheduler* frameSource_;
    std::vector<std::shared_ptr<Element>> elements_;
    std::unordered_set<const Node*> pausedTargets_;
    // What update() steps (kept to reuse their capacity).
    std::vector<std::shared_ptr<Element>> elementsInStep_;
    std::vector<Action*> actionsInStep_;
};

} // namespace engine
