/*
 * Shows a container node through a fixed view and scrolls by moving the container. A drag moves it
 * directly; on release it either glides on or is brought back inside its limits. Glide and timed
 * animation are two flags served by update(), which unschedules itself when neither is set. Offset
 * changes go through moveTo(), which tells the delegate. Drawing is wrapped in a pair of scissor
 * commands when clipping is on.
 */
#include "engine/ScrollView.h"

#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/GLRenderer.h"
#include "engine/Renderer.h"
#include "engine/Touch.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace engine {

namespace {
// Per-frame (1/60 s) keep factor of the glide after a drag, and where it stops.
constexpr float kDeceleration = 0.95f;
constexpr float kStopSpeed = 1.0f;
constexpr float kBounceDuration = 0.15f;
} // namespace

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
    auto* view = new (std::nothrow) ScrollView();
    if (view && view->initWithViewSize(viewSize, container)) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

ScrollView* ScrollView::create() {
    return create(Size(200, 200));
}

bool ScrollView::init() {
    return initWithViewSize(Size(200, 200));
}

bool ScrollView::initWithViewSize(const Size& viewSize, Node* container) {
    if (!Layer::init())
        return false;
    if (!container) {
        container = Layer::create();
        if (!container)
            return false;
        container->setIgnoreAnchorPointForPosition(false);
        container->setAnchorPoint(Vec2::ZERO);
    }
    setViewSize(viewSize);
    setContainer(container);
    setTouchEnabled(true);
    return true;
}

ScrollView::~ScrollView() {
    if (listener_)
        listener_->release();
    // A touch is still held if the view is destroyed in the middle of a drag.
    if (touch_)
        touch_->release();
}

void ScrollView::setViewSize(const Size& size) {
    viewSize_ = size;
    // Calls the Node version on purpose: the override in this class would resize the container
    // instead of the view.
    Node::setContentSize(size);
}

void ScrollView::setContainer(Node* container) {
    if (!container || container == container_)
        return;
    if (container_)
        removeChild(container_, true);
    // Set before the container is added, so that addChild() can tell it from ordinary children,
    // which are passed on to the container.
    container_ = container;
    container_->setIgnoreAnchorPointForPosition(false);
    container_->setAnchorPoint(Vec2::ZERO);
    Node::addChild(container_, 0, container_->getTag());
    setViewSize(viewSize_);
}

void ScrollView::setContentSize(const Size& size) {
    if (container_)
        container_->setContentSize(size);
    else
        Node::setContentSize(size);
}

// Reports the size of the scrolled content, not of the view; code that needs the view's extent
// uses viewSize_.
const Size& ScrollView::getContentSize() const {
    return container_ ? container_->getContentSize() : contentSize_;
}

void ScrollView::addChild(Node* child, int localZOrder, int tag) {
    if (container_ && child != container_)
        container_->addChild(child, localZOrder, tag);
    else
        Node::addChild(child, localZOrder, tag);
}

void ScrollView::addChild(Node* child, int localZOrder, const std::string& name) {
    if (container_ && child != container_)
        container_->addChild(child, localZOrder, name);
    else
        Node::addChild(child, localZOrder, name);
}

Vec2 ScrollView::getContentOffset() const {
    return container_ ? container_->getPosition() : Vec2::ZERO;
}

Vec2 ScrollView::maxContainerOffset() const {
    return Vec2::ZERO;
}

// The offset at which the content's far edges meet the view's. A view 200 high with content 500
// high gives -300, or -800 at container scale 2. This relies on the container's anchor being at
// zero.
Vec2 ScrollView::minContainerOffset() const {
    if (!container_)
        return Vec2::ZERO;
    const Size& content = container_->getContentSize();
    return Vec2(viewSize_.width - content.width * container_->getScaleX(),
                viewSize_.height - content.height * container_->getScaleY());
}

// For a view of 200 and content of 500 the range is -300 to 0, so 50 becomes 0 and -400 becomes
// -300.
Vec2 ScrollView::clamped(const Vec2& offset) const {
    const Vec2 lo = minContainerOffset();
    const Vec2 hi = maxContainerOffset();
    // Content smaller than the view rests at its minimum (its top stays at the view's top).
    return Vec2(std::max(std::min(lo.x, hi.x), std::min(offset.x, hi.x)),
                std::max(std::min(lo.y, hi.y), std::min(offset.y, hi.y)));
}

void ScrollView::moveTo(const Vec2& offset) {
    if (!container_)
        return;
    container_->setPosition(offset);
    if (delegate_)
        delegate_->scrollViewDidScroll(this);
}

void ScrollView::setContentOffset(const Vec2& offset, bool animated) {
    // A bounceable view accepts offsets outside the limits as they are.
    const Vec2 target = bounceable_ ? offset : clamped(offset);
    if (animated) {
        setContentOffsetInDuration(target, kBounceDuration);
        return;
    }
    animating_ = false;
    moveTo(target);
}

void ScrollView::setContentOffsetInDuration(const Vec2& offset, float duration) {
    // A zero duration must not reach update(), which divides by it.
    if (duration <= 0.0f) {
        animating_ = false;
        moveTo(offset);
        return;
    }
    animating_ = true;
    // The new animation replaces any glide, which would otherwise resume once the animation ends.
    decelerating_ = false;
    animFrom_ = getContentOffset();
    animTo_ = offset;
    animElapsed_ = 0.0f;
    animDuration_ = duration;
    startMotion();
}

void ScrollView::startMotion() {
    scheduleUpdate();
}

void ScrollView::relocateContainer(bool animated) {
    const Vec2 now = getContentOffset();
    const Vec2 inside = clamped(now);
    // Without this test a container already in place would start an animation that goes nowhere.
    if (inside != now)
        setContentOffset(inside, animated);
}

void ScrollView::update(float dt) {
    if (animating_) {
        animElapsed_ += dt;
        // Capped at 1 so that a long last frame lands on the target instead of passing it.
        const float t = std::min(1.0f, animElapsed_ / animDuration_);
        moveTo(animFrom_ + (animTo_ - animFrom_) * t);
        if (t >= 1.0f)
            animating_ = false;
    } else if (decelerating_) {
        if (dragging_) {
            decelerating_ = false;
        } else {
            // Elapsed time in units of 1/60 s, which keeps the glide much the same at other frame
            // rates. A frame of 1/30 s counts as 2: the speed is multiplied by 0.95 twice, about
            // 0.9, and the step is doubled.
            const float frames = dt * 60.0f;
            scrollDistance_ = scrollDistance_ * std::pow(kDeceleration, frames);
            Vec2 next = getContentOffset() + scrollDistance_ * frames;
            if (!bounceable_)
                next = clamped(next);
            moveTo(next);
            const Vec2 inside = clamped(next);
            const bool outside = inside != next;
            // Outside the limits, possible only when bounceable, the glide ends below speed 8
            // instead of 1. At 60 frames a second, a speed of 9 falls to 8.55, 8.12 and then 7.72,
            // where it stops and the container is brought back.
            if (scrollDistance_.length() <= kStopSpeed || (outside && scrollDistance_.length() < 8.0f)) {
                decelerating_ = false;
                relocateContainer(true);
            }
        }
    }
    // Tested last, because relocateContainer() may just have started an animation that still needs
    // the updates.
    if (!animating_ && !decelerating_)
        unscheduleUpdate();
}

void ScrollView::setTouchEnabled(bool enabled) {
    // The listener itself is the enabled state, so a repeated call adds no second one.
    if (enabled == (listener_ != nullptr))
        return;
    EventDispatcher* dispatcher = getEventDispatcher();
    if (!enabled) {
        dispatcher->removeEventListener(listener_);
        listener_->release();
        listener_ = nullptr;
        dragging_ = false;
        return;
    }
    listener_ = EventListenerTouchOneByOne::create();
    // The view keeps its own reference, given back on disabling or in the destructor.
    listener_->retain();
    listener_->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    listener_->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    listener_->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    listener_->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    dispatcher->addEventListenerWithSceneGraphPriority(listener_, this);
}

// For a turned view this is larger than the view itself: 200 by 100 turned by 90 degrees gives 100
// by 200, and at 45 degrees the corners of the result lie outside the view.
Rect ScrollView::getViewRect() const {
    // The view's rectangle in world space (bounds of its transformed corners).
    const Mat4 toWorld = getNodeToWorldTransform();
    const Vec2 corners[4] = {toWorld.transformPoint(Vec2(0, 0)),
                             toWorld.transformPoint(Vec2(viewSize_.width, 0)),
                             toWorld.transformPoint(Vec2(0, viewSize_.height)),
                             toWorld.transformPoint(Vec2(viewSize_.width, viewSize_.height))};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

bool ScrollView::onTouchBegan(Touch* touch, Event*) {
    // One touch at a time; a second finger is refused while touch_ is held.
    if (!isVisible() || touch_ || !container_)
        return false;
    // A node's own flag stays true under a hidden parent, so the ancestors are checked as well.
    for (Node* n = getParent(); n; n = n->getParent())
        if (!n->isVisible())
            return false;
    if (!getViewRect().containsPoint(touch->getLocation()))
        return false;
    touch_ = touch;
    touch_->retain();
    dragging_ = true;
    touchMoved_ = false;
    // Putting a finger down catches a moving container. update() then finds both flags clear and
    // unschedules itself.
    decelerating_ = false;
    animating_ = false;
    scrollDistance_ = Vec2::ZERO;
    return true;
}

// Subtracting two converted points cancels the view's position but keeps its scale: in a view
// scaled by 2, a finger move of 20 scrolls by 10.
void ScrollView::onTouchMoved(Touch* touch, Event*) {
    if (touch != touch_ || !dragging_)
        return;
    touchMoved_ = true;
    // The finger's move in the view's own space.
    Vec2 delta = convertToNodeSpace(touch->getLocation()) - convertToNodeSpace(touch->getPreviousLocation());
    switch (direction_) {
    case Direction::HORIZONTAL:
        delta.y = 0.0f;
        break;
    case Direction::VERTICAL:
        delta.x = 0.0f;
        break;
    case Direction::NONE:
        delta = Vec2::ZERO;
        break;
    case Direction::BOTH:
        break;
    }
    // The latest move becomes the glide's starting speed. It is stored after the locked axis is
    // zeroed, so the glide keeps to the same direction.
    scrollDistance_ = delta;
    Vec2 next = getContentOffset() + delta;
    if (!bounceable_)
        next = clamped(next);
    moveTo(next);
}

void ScrollView::onTouchEnded(Touch* touch, Event*) {
    if (touch != touch_)
        return;
    touch_->release();
    touch_ = nullptr;
    dragging_ = false;
    if (touchMoved_ && scrollDistance_.length() > kStopSpeed) {
        decelerating_ = true;
        startMotion();
    } else {
        relocateContainer(true);
    }
    touchMoved_ = false;
}

// A cancelled touch does not glide, however fast it was; the container only returns inside its
// limits.
void ScrollView::onTouchCancelled(Touch* touch, Event*) {
    if (touch != touch_)
        return;
    touch_->release();
    touch_ = nullptr;
    dragging_ = false;
    touchMoved_ = false;
    relocateContainer(true);
}

void ScrollView::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
    if (!isVisible())
        return;
    if (!clipping_) {
        Layer::visit(renderer, parentTransform, parentFlags);
        return;
    }
    // The clip rectangle in the world of this drawing (which may be a render texture's).
    const Mat4 transform = parentTransform * getNodeToParentTransform();
    const Vec2 a = transform.transformPoint(Vec2(0, 0));
    const Vec2 b = transform.transformPoint(Vec2(viewSize_.width, viewSize_.height));
    // min and fabs keep the size positive when a negative scale swaps the corners: x values of 300
    // and 100 give an origin of 100 and a width of 200.
    const Rect clip(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y));
    beginClip_.init(getGlobalZOrder());
    // Captures the rectangle by value, as the function runs when the command is carried out, after
    // this local is gone.
    beginClip_.func = [clip] {
        if (GLRenderer* r = GLRenderer::current())
            r->pushScissor(clip);
    };
    renderer->addCommand(&beginClip_);
    // The children's commands must be added between the two scissor commands to be clipped.
    Layer::visit(renderer, parentTransform, parentFlags);
    endClip_.init(getGlobalZOrder());
    endClip_.func = [] {
        if (GLRenderer* r = GLRenderer::current())
            r->popScissor();
    };
    renderer->addCommand(&endClip_);
}

} // namespace engine
