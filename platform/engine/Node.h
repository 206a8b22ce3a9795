#pragma once
// The scene-graph node: transform, children in z order, colour and opacity with optional
// cascade, and the node's share of the scheduler, the actions and the touch listeners. A node
// that is not in the running scene is paused: its actions, timers, update and listeners wait
// until it enters.

#include "engine/Color.h"
#include "engine/Mat4.h"
#include "engine/Rect.h"
#include "engine/Ref.h"
#include "engine/Scheduler.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Action;
class ActionManager;
class EventDispatcher;
class Renderer;
class Scene;
class Touch;

class Node : public Ref {
public:
    static const int INVALID_TAG = -1;

    static Node* create();
    virtual bool init();
    ~Node() override;

    // --- transform ---
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return position_; }
    void getPosition(float* x, float* y) const;
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }

    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return anchorPoint_; }
    Vec2 getAnchorPointInPoints() const;
    // When set, the position places the node's origin rather than its anchor point.
    virtual void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorPointForPosition_; }

    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return contentSize_; }

    virtual void setScale(float scale);
    void setScale(float scaleX, float scaleY);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    float getScale() const { return scaleX_; } // the x scale, as when both are the same
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }

    // Degrees, clockwise.
    virtual void setRotation(float degrees);
    float getRotation() const { return rotation_; }

    virtual void setVisible(bool visible);
    bool isVisible() const { return visible_; }

    // Transform of this node's space into its parent's space.
    Mat4 getNodeToParentTransform() const;
    Mat4 getNodeToWorldTransform() const;
    Mat4 getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    // The content rectangle in the parent's space (the bounds of its transformed corners).
    Rect getBoundingBox() const;

    // --- identity and order ---
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }
    virtual void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZOrder_; }
    // Draw and touch order across the whole scene: a higher global z is in front.
    virtual void setGlobalZOrder(float z) { globalZOrder_ = z; }
    float getGlobalZOrder() const { return globalZOrder_; }
    unsigned int getOrderOfArrival() const { return orderOfArrival_; }

    // --- children ---
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    template <typename T> T getChildByTag(int tag) const { return dynamic_cast<T>(getChildByTag(tag)); }
    const std::vector<Node*>& getChildren() const { return children_; }
    size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    virtual void reorderChild(Node* child, int localZOrder);
    // Children sorted by z, equal z in the order added.
    virtual void sortAllChildren();

    virtual void removeFromParent();
    virtual void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(Node* child, bool cleanup = true);
    virtual void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildren();
    virtual void removeAllChildrenWithCleanup(bool cleanup);

    // --- life in the scene ---
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops actions, timers and listeners of this node and all its descendants.
    virtual void cleanup();
    bool isRunning() const { return running_; }
    void setOnEnterCallback(std::function<void()> callback) { onEnterCallback_ = std::move(callback); }
    void setOnExitCallback(std::function<void()> callback) { onExitCallback_ = std::move(callback); }
    void setOnEnterTransitionDidFinishCallback(std::function<void()> callback) {
        onEnterTransitionDidFinishCallback_ = std::move(callback);
    }
    // The scene this node is in, or null.
    Scene* getScene() const;

    // --- drawing (recorded into the renderer's queue) ---
    // Children with z < 0, then this node's draw, then the rest.
    virtual void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags);
    virtual void draw(Renderer* renderer, const Mat4& transform, uint32_t flags);
    // Visits as the root of a drawing (e.g. into a render texture).
    void visit();

    // --- colour and opacity ---
    virtual void setOpacity(uint8_t opacity);
    virtual uint8_t getOpacity() const { return realOpacity_; }
    uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);
    virtual void setColor(const Color3B& color);
    virtual const Color3B& getColor() const { return realColor_; }
    const Color3B& getDisplayedColor() const { return displayedColor_; }
    virtual void updateDisplayedColor(const Color3B& parentColor);
    virtual void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return cascadeOpacityEnabled_; }
    virtual void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return cascadeColorEnabled_; }

    // --- actions ---
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag);
    size_t getNumberOfRunningActions() const;

    // --- scheduling ---
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float dt);
    void schedule(SEL_SCHEDULE selector);
    void schedule(SEL_SCHEDULE selector, float interval);
    void schedule(SEL_SCHEDULE selector, float interval, unsigned int repeat, float delay);
    void scheduleOnce(SEL_SCHEDULE selector, float delay);
    void unschedule(SEL_SCHEDULE selector);
    bool isScheduled(SEL_SCHEDULE selector) const;
    void schedule(const std::function<void(float)>& callback, const std::string& key);
    void schedule(const std::function<void(float)>& callback, float interval, const std::string& key);
    void schedule(const std::function<void(float)>& callback, float interval, unsigned int repeat,
                  float delay, const std::string& key);
    void scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();

    // Pauses this node's actions, timers and listeners (not its children's).
    virtual void pause();
    virtual void resume();

    Scheduler* getScheduler() const { return scheduler_; }
    ActionManager* getActionManager() const { return actionManager_; }
    EventDispatcher* getEventDispatcher() const { return eventDispatcher_; }

protected:
    Node();
    // Called when the displayed colour or opacity changed (drawing nodes refresh their vertices).
    virtual void updateColor() {}
    void updateCascadeOpacity();
    void updateCascadeColor();

    Vec2 position_;
    Vec2 anchorPoint_;
    bool ignoreAnchorPointForPosition_ = false;
    Size contentSize_;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    float rotation_ = 0.0f;
    bool visible_ = true;

    int tag_ = INVALID_TAG;
    std::string name_;
    int localZOrder_ = 0;
    float globalZOrder_ = 0.0f;
    unsigned int orderOfArrival_ = 0;

    std::vector<Node*> children_;
    Node* parent_ = nullptr;
    bool reorderChildDirty_ = false;
    bool running_ = false;

    uint8_t realOpacity_ = 255;
    uint8_t displayedOpacity_ = 255;
    Color3B realColor_;
    Color3B displayedColor_;
    bool cascadeOpacityEnabled_ = false;
    bool cascadeColorEnabled_ = false;

    Scheduler* scheduler_;
    ActionManager* actionManager_;
    EventDispatcher* eventDispatcher_;

private:
    void insertChild(Node* child, int z);
    void detachChild(Node* child, bool cleanup);

    std::function<void()> onEnterCallback_;
    std::function<void()> onExitCallback_;
    std::function<void()> onEnterTransitionDidFinishCallback_;
};

} // namespace engine
