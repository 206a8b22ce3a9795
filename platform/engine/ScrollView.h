#pragma once
// A window onto a larger container: the view has a size, the container is moved by the content
// offset (its position) within the view, dragging scrolls it along the allowed direction, the
// content may overshoot and bounce back, and drawing is clipped to the view by scissor. Touch
// handling lives in virtual handlers that a subclass can override and chain.

#include "engine/Layer.h"
#include "engine/RenderCommand.h"

namespace engine {

class Event;
class EventListenerTouchOneByOne;
class ScrollView;
class Touch;

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView* view) { (void)view; }
    virtual void scrollViewDidZoom(ScrollView* view) { (void)view; }
};

class ScrollView : public Layer {
public:
    enum class Direction { NONE = -1, HORIZONTAL = 0, VERTICAL, BOTH };

    // A null container is replaced by an empty layer at the origin.
    static ScrollView* create(const Size& viewSize, Node* container = nullptr);
    static ScrollView* create();
    bool init() override;
    bool initWithViewSize(const Size& viewSize, Node* container = nullptr);
    ~ScrollView() override;

    void setViewSize(const Size& size);
    const Size& getViewSize() const { return viewSize_; }
    Node* getContainer() const { return container_; }
    void setContainer(Node* container);
    // The content size is the container's.
    void setContentSize(const Size& size) override;
    const Size& getContentSize() const;

    // The container's position; without bounce it is kept between the minimum and maximum.
    void setContentOffset(const Vec2& offset, bool animated = false);
    Vec2 getContentOffset() const;
    // Moves to the offset over `duration` seconds.
    void setContentOffsetInDuration(const Vec2& offset, float duration);
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const;

    void setDirection(Direction direction) { direction_ = direction; }
    Direction getDirection() const { return direction_; }
    void setBounceable(bool bounceable) { bounceable_ = bounceable; }
    bool isBounceable() const { return bounceable_; }
    void setClippingToBounds(bool clipping) { clipping_ = clipping; }
    bool isClippingToBounds() const { return clipping_; }
    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }
    ScrollViewDelegate* getDelegate() const { return delegate_; }
    bool isDragging() const { return dragging_; }
    bool isTouchMoved() const { return touchMoved_; }
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return listener_ != nullptr; }

    // Children go into the container.
    using Node::addChild;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;

    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

    void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;
    void update(float dt) override;

protected:
    ScrollView() = default;
    // Brings an overshooting container back inside the bounds.
    void relocateContainer(bool animated);
    Rect getViewRect() const;

private:
    void moveTo(const Vec2& offset);
    Vec2 clamped(const Vec2& offset) const;
    void startMotion();

    Size viewSize_;
    Node* container_ = nullptr;
    Direction direction_ = Direction::BOTH;
    bool bounceable_ = true;
    bool clipping_ = true;
    ScrollViewDelegate* delegate_ = nullptr;
    EventListenerTouchOneByOne* listener_ = nullptr;
    Touch* touch_ = nullptr;
    bool dragging_ = false;
    bool touchMoved_ = false;
    Vec2 scrollDistance_;
    // An animated move: from, to, elapsed and duration.
    bool animating_ = false;
    Vec2 animFrom_;
    Vec2 animTo_;
    float animElapsed_ = 0.0f;
    float animDuration_ = 0.0f;
    bool decelerating_ = false;
    CustomCommand beginClip_;
    CustomCommand endClip_;
};

} // namespace engine
