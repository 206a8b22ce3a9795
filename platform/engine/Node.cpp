/*
 * Implements the scene tree: child lists, entering and leaving a running scene, drawing order, and
 * forwarding to the shared scheduler, action manager and event dispatcher. A parent holds one
 * reference to each child, while the child points back without owning. running_ ties the parts
 * together: work added to a node that is not running starts paused, and onEnter resumes it. Child
 * order is only marked as stale on a change and is sorted at the next visit. Loops that call
 * handlers work on a snapshot, since a handler may change the tree.
 */
#include "engine/Node.h"

#include "engine/Action.h"
#include "engine/ActionManager.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"

#include <algorithm>
#include <new>

namespace engine {

namespace {
// One counter for all nodes; it breaks ties between siblings of equal z order.
unsigned int nextOrderOfArrival = 1;

// Keeps the nodes alive and in hand while callbacks run that may change the child list.
class ChildrenSnapshot {
public:
    explicit ChildrenSnapshot(const std::vector<Node*>& children) : nodes_(children) {
        for (Node* node : nodes_) {
            node->retain();
        }
    }
    ~ChildrenSnapshot() {
        for (Node* node : nodes_) {
            node->release();
        }
    }
    // A copy would release the nodes a second time without having retained them.
    ChildrenSnapshot(const ChildrenSnapshot&) = delete;
    ChildrenSnapshot& operator=(const ChildrenSnapshot&) = delete;
    const std::vector<Node*>& nodes() const { return nodes_; }

private:
    std::vector<Node*> nodes_;
};
} // namespace

Node::Node()
    : scheduler_(Director::getInstance()->getScheduler()),
      actionManager_(Director::getInstance()->getActionManager()),
      eventDispatcher_(Director::getInstance()->getEventDispatcher()) {}

Node::~Node() {
    for (Node* child : children_) {
        // A child that someone else still holds outlives this node, so its back pointer must be
        // cleared first.
        child->parent_ = nullptr;
        child->release();
    }
    children_.clear();
    // The node's registrations are removed so that nothing calls back into it once it is gone.
    actionManager_->removeAllActionsFromTarget(this);
    actionManager_->resumeTarget(this);
    scheduler_->unscheduleAllForTarget(this);
    eventDispatcher_->removeEventListenersForTarget(this);
}

Node* Node::create() {
    Node* node = new (std::nothrow) Node();
    if (node && node->init()) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

bool Node::init() {
    return true;
}

// --- identity and order ---

void Node::setLocalZOrder(int z) {
    if (parent_) {
        // The parent does the change because it must also mark its list for sorting.
        parent_->reorderChild(this, z);
    } else {
        localZOrder_ = z;
    }
}

// --- children ---

void Node::addChild(Node* child) {
    if (child) {
        addChild(child, child->localZOrder_, child->tag_);
    }
}

void Node::addChild(Node* child, int localZOrder) {
    if (child) {
        addChild(child, localZOrder, child->tag_);
    }
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    // A child that already has a parent is ignored without notice; remove it from there first.
    if (!child || child == this || child->parent_) {
        return;
    }
    child->tag_ = tag;
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (!child || child == this || child->parent_) {
        return;
    }
    child->name_ = name;
    insertChild(child, localZOrder);
}

// Both attaching overloads end here once the child is known to be free. The list, the order and
// the parent pointer are complete before onEnter runs, so its handlers can already use the parent.
void Node::insertChild(Node* child, int z) {
    child->retain();
    children_.push_back(child);
    child->localZOrder_ = z;
    child->orderOfArrival_ = nextOrderOfArrival++;
    child->parent_ = this;
    reorderChildDirty_ = true;
    // Under a parent that is not running, the child enters later, together with the parent.
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
    // Its displayed values may still carry a former parent's cascade.
    child->updateCascadeColor();
    child->updateCascadeOpacity();
}

Node* Node::getChildByTag(int tag) const {
    // INVALID_TAG stands for no tag, so it never matches. If siblings share a tag, the first in
    // the current list order wins, and sorting can change which one that is.
    if (tag == INVALID_TAG) {
        return nullptr;
    }
    for (Node* child : children_) {
        if (child->tag_ == tag) {
            return child;
        }
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    if (name.empty()) {
        return nullptr;
    }
    for (Node* child : children_) {
        if (child->name_ == name) {
            return child;
        }
    }
    return nullptr;
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (!child || child->parent_ != this) {
        return;
    }
    child->localZOrder_ = localZOrder;
    // A new arrival number is given even if z stays the same, which moves the child behind its
    // equals in the list and so draws it last among them.
    child->orderOfArrival_ = nextOrderOfArrival++;
    reorderChildDirty_ = true;
}

void Node::sortAllChildren() {
    if (!reorderChildDirty_) {
        return;
    }
    // Sorts by z, then arrival: (z 0, arrival 5), (z -1, arrival 9), (z 0, arrival 7) come out
    // with arrivals 9, 5, 7.
    std::stable_sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
        if (a->localZOrder_ != b->localZOrder_) {
            return a->localZOrder_ < b->localZOrder_;
        }
        return a->orderOfArrival_ < b->orderOfArrival_;
    });
    reorderChildDirty_ = false;
}

void Node::removeFromParent() {
    removeFromParentAndCleanup(true);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) {
        parent_->removeChild(this, cleanup);
    }
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) {
        return;
    }
    detachChild(child, cleanup);
}

void Node::detachChild(Node* child, bool cleanup) {
    // Held until the end: the child's exit handlers may run any code, including removing it again.
    child->retain();
    // The exit handlers run while the child is still in the list and has its parent, so they can
    // reach both.
    if (running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    // Without cleanup the actions, schedules and listeners stay, paused by onExit, and resume when
    // the child is added again.
    if (cleanup) {
        child->cleanup();
    }
    // Looked up only now, because a handler may have removed the child already; the list's
    // reference is then gone and must not be released twice.
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) {
        children_.erase(it);
        child->parent_ = nullptr;
        child->release();
    }
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    // An unknown tag gives null, which removeChild ignores.
    removeChild(getChildByTag(tag), cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    removeChild(getChildByName(name), cleanup);
}

void Node::removeAllChildren() {
    removeAllChildrenWithCleanup(true);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    ChildrenSnapshot snapshot(children_);
    for (Node* child : snapshot.nodes()) {
        // A handler of an earlier child may have detached this one or moved it to another parent.
        if (child->parent_ == this) {
            detachChild(child, cleanup);
        }
    }
}

// --- life in the scene ---

void Node::onEnter() {
    if (onEnterCallback_) {
        onEnterCallback_();
    }
    {
        // Taken after the callback, so children it added are included; running_ is still false at
        // that point, so addChild has not entered them.
        ChildrenSnapshot snapshot(children_);
        for (Node* child : snapshot.nodes()) {
            if (child->parent_ == this && !child->running_) {
                child->onEnter();
            }
        }
    }
    // Set before resume, so that children enter first and this node's own updates, actions and
    // listeners start last.
    running_ = true;
    resume();
}

void Node::onEnterTransitionDidFinish() {
    if (onEnterTransitionDidFinishCallback_) {
        onEnterTransitionDidFinishCallback_();
    }
    ChildrenSnapshot snapshot(children_);
    for (Node* child : snapshot.nodes()) {
        if (child->parent_ == this) {
            child->onEnterTransitionDidFinish();
        }
    }
}

void Node::onExitTransitionDidStart() {
    ChildrenSnapshot snapshot(children_);
    for (Node* child : snapshot.nodes()) {
        if (child->parent_ == this) {
            child->onExitTransitionDidStart();
        }
    }
}

void Node::onExit() {
    if (onExitCallback_) {
        onExitCallback_();
    }
    pause();
    // Cleared before the children leave, so a child added by one of their exit handlers is not
    // entered into a node that is going away.
    running_ = false;
    ChildrenSnapshot snapshot(children_);
    for (Node* child : snapshot.nodes()) {
        if (child->parent_ == this && child->running_) {
            child->onExit();
        }
    }
}

void Node::cleanup() {
    // Unlike pause, this cannot be undone by resume: a node that is used again has to schedule its
    // work anew. The whole subtree is treated the same way.
    stopAllActions();
    unscheduleAllCallbacks();
    eventDispatcher_->removeEventListenersForTarget(this);
    ChildrenSnapshot snapshot(children_);
    for (Node* child : snapshot.nodes()) {
        child->cleanup();
    }
}

Scene* Node::getScene() const {
    const Node* node = this;
    while (node->parent_) {
        node = node->parent_;
    }
    // Null when the topmost node is not a Scene, as in a tree that is not attached to one.
    return dynamic_cast<Scene*>(const_cast<Node*>(node));
}

// --- drawing ---

void Node::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
    // Hides the whole subtree; a pending sort waits until the node is visited while visible.
    if (!visible_) {
        return;
    }
    const Mat4 transform = parentTransform * getNodeToParentTransform();
    sortAllChildren();
    size_t i = 0;
    // Relies on the sort just above. With children at z -1, 0 and 2, the order is -1, this node,
    // 0, 2, so children at zero cover their parent.
    for (; i < children_.size() && children_[i]->localZOrder_ < 0; ++i) {
        children_[i]->visit(renderer, transform, parentFlags);
    }
    draw(renderer, transform, parentFlags);
    for (; i < children_.size(); ++i) {
        children_[i]->visit(renderer, transform, parentFlags);
    }
}

void Node::draw(Renderer*, const Mat4&, uint32_t) {}

void Node::visit() {
    Renderer* renderer = Director::getInstance()->getRenderer();
    // Starts a drawing pass at this node alone, so the ancestors' transforms, otherwise passed
    // down by visit, are computed here.
    const Mat4 parentTransform = parent_ ? parent_->getNodeToWorldTransform() : Mat4::IDENTITY;
    visit(renderer, parentTransform, 0);
}

// --- actions ---

Action* Node::runAction(Action* action) {
    if (!action) {
        return nullptr;
    }
    // The last argument is the paused state: an action given to a node outside the scene waits for
    // onEnter.
    actionManager_->addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() {
    actionManager_->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    actionManager_->removeAction(action);
}

void Node::stopActionByTag(int tag) {
    actionManager_->removeActionByTag(tag, this);
}

void Node::stopAllActionsByTag(int tag) {
    actionManager_->removeAllActionsByTag(tag, this);
}

Action* Node::getActionByTag(int tag) {
    return actionManager_->getActionByTag(tag, this);
}

size_t Node::getNumberOfRunningActions() const {
    return actionManager_->getNumberOfRunningActionsInTarget(this);
}

// --- scheduling ---

void Node::scheduleUpdate() {
    scheduleUpdateWithPriority(0);
}

void Node::scheduleUpdateWithPriority(int priority) {
    scheduler_->scheduleUpdate(this, priority, !running_);
}

void Node::unscheduleUpdate() {
    scheduler_->unscheduleUpdate(this);
}

void Node::update(float) {}

void Node::schedule(SEL_SCHEDULE selector) {
    schedule(selector, 0.0f, Scheduler::REPEAT_FOREVER, 0.0f);
}

void Node::schedule(SEL_SCHEDULE selector, float interval) {
    schedule(selector, interval, Scheduler::REPEAT_FOREVER, 0.0f);
}

void Node::schedule(SEL_SCHEDULE selector, float interval, unsigned int repeat, float delay) {
    scheduler_->schedule(selector, this, interval, repeat, delay, !running_);
}

void Node::scheduleOnce(SEL_SCHEDULE selector, float delay) {
    // A repeat count of zero means a single call after the delay.
    schedule(selector, 0.0f, 0, delay);
}

void Node::unschedule(SEL_SCHEDULE selector) {
    scheduler_->unschedule(selector, this);
}

bool Node::isScheduled(SEL_SCHEDULE selector) const {
    return scheduler_->isScheduled(selector, this);
}

void Node::schedule(const std::function<void(float)>& callback, const std::string& key) {
    schedule(callback, 0.0f, Scheduler::REPEAT_FOREVER, 0.0f, key);
}

void Node::schedule(const std::function<void(float)>& callback, float interval, const std::string& key) {
    schedule(callback, interval, Scheduler::REPEAT_FOREVER, 0.0f, key);
}

void Node::schedule(const std::function<void(float)>& callback, float interval, unsigned int repeat,
                    float delay, const std::string& key) {
    // The key and this node together name the callback, so unschedule and isScheduled need the
    // same key.
    scheduler_->schedule(callback, this, interval, repeat, delay, !running_, key);
}

void Node::scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key) {
    schedule(callback, 0.0f, 0, delay, key);
}

void Node::unschedule(const std::string& key) {
    scheduler_->unschedule(key, this);
}

bool Node::isScheduled(const std::string& key) const {
    return scheduler_->isScheduled(key, this);
}

void Node::unscheduleAllCallbacks() {
    scheduler_->unscheduleAllForTarget(this);
}

void Node::pause() {
    // Affects only this node; children are paused by their own onExit. resume must cover the same
    // three managers, or part of the node would stay stopped after it re-enters.
    scheduler_->pauseTarget(this);
    actionManager_->pauseTarget(this);
    eventDispatcher_->pauseEventListenersForTarget(this);
}

void Node::resume() {
    scheduler_->resumeTarget(this);
    actionManager_->resumeTarget(this);
    eventDispatcher_->resumeEventListenersForTarget(this);
}

} // namespace engine
