/*
 * Maps between frame pixels and design units, and turns the host's touch reports into events. The
 * handle methods only queue copies of the reports; dispatchQueuedTouches later converts them and
 * sends them out in order. Between those calls active_ keeps one retained Touch for each finger
 * that is down, which links a finger's moves and its end to the touch that began. Listeners run in
 * the middle of dispatch and may change this state, so the code there holds references of its own.
 */
#include "engine/GLView.h"

#include "engine/EventDispatcher.h"
#include "engine/Touch.h"

#include <new>

namespace engine {

namespace {
Size defaultFrameSize(640.0f, 960.0f);
}

GLView* GLView::create(const std::string& viewName) {
    return createWithFrameSize(viewName, defaultFrameSize);
}

GLView* GLView::createWithFrameSize(const std::string& viewName, const Size& frameSize) {
    GLView* view = new (std::nothrow) GLView();
    if (view) {
        view->viewName_ = viewName;
        view->setFrameSize(frameSize.width, frameSize.height);
    }
    return autoreleased(view);
}

void GLView::setDefaultFrameSize(const Size& size) {
    defaultFrameSize = size;
}

Size GLView::getDefaultFrameSize() {
    return defaultFrameSize;
}

GLView::~GLView() {
    clearTouches();
}

void GLView::setFrameSize(float width, float height) {
    frameSize_ = Size(width, height);
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    // A size that is not positive is ignored and the previous one stays, which keeps zero out of
    // the scale divisions.
    if (width <= 0.0f || height <= 0.0f) {
        return;
    }
    designSize_ = Size(width, height);
    hasDesignSize_ = true;
    policy_ = policy;
}

Size GLView::getDesignResolutionSize() const {
    return hasDesignSize_ ? designSize_ : frameSize_;
}

// Frame pixels per design unit: a frame 1280 wide over a design 640 wide gives 2.
float GLView::getScaleX() const {
    const Size design = getDesignResolutionSize();
    return design.width > 0.0f ? frameSize_.width / design.width : 1.0f;
}

float GLView::getScaleY() const {
    const Size design = getDesignResolutionSize();
    return design.height > 0.0f ? frameSize_.height / design.height : 1.0f;
}

Vec2 GLView::convertViewToDesign(const Vec2& view) const {
    const float sx = getScaleX();
    const float sy = getScaleY();
    // An empty frame has scale 0 and no meaningful position, so the origin is returned instead of
    // dividing by zero.
    if (sx == 0.0f || sy == 0.0f) {
        return Vec2::ZERO;
    }
    // The y axis flips here. With a 640 × 960 frame over a 320 × 480 design, view point (100, 160)
    // becomes (50, 400); convertDesignToView takes it back.
    return {view.x / sx, (frameSize_.height - view.y) / sy};
}

Vec2 GLView::convertDesignToView(const Vec2& design) const {
    return {design.x * getScaleX(), frameSize_.height - design.y * getScaleY()};
}

void GLView::queue(EventTouch::EventCode code, int count, const intptr_t ids[], const float xs[],
                   const float ys[]) {
    if (count <= 0 || !ids || !xs || !ys) {
        return;
    }
    // The reports are copied, so the host's arrays need to last only for this call.
    Queued queued{code, {}};
    for (int i = 0; i < count; ++i) {
        queued.reports.push_back({ids[i], Vec2(xs[i], ys[i])});
    }
    queue_.push_back(std::move(queued));
}

void GLView::handleTouchesBegin(int count, const intptr_t ids[], const float xs[], const float ys[]) {
    queue(EventTouch::EventCode::BEGAN, count, ids, xs, ys);
}

void GLView::handleTouchesMove(int count, const intptr_t ids[], const float xs[], const float ys[]) {
    queue(EventTouch::EventCode::MOVED, count, ids, xs, ys);
}

void GLView::handleTouchesEnd(int count, const intptr_t ids[], const float xs[], const float ys[]) {
    queue(EventTouch::EventCode::ENDED, count, ids, xs, ys);
}

void GLView::handleTouchesCancel(int count, const intptr_t ids[], const float xs[], const float ys[]) {
    queue(EventTouch::EventCode::CANCELLED, count, ids, xs, ys);
}

void GLView::dispatchQueuedTouches(EventDispatcher* dispatcher) {
    std::vector<Queued> events;
    // Swapping the queue out lets listeners cause new reports during dispatch; those wait for the
    // next call and do not disturb this loop.
    events.swap(queue_);
    for (const Queued& queued : events) {
        dispatchOne(dispatcher, queued);
    }
}

void GLView::dispatchOne(EventDispatcher* dispatcher, const Queued& queued) {
    std::vector<Touch*> touches;
    std::vector<intptr_t> ids;
    const bool began = queued.code == EventTouch::EventCode::BEGAN;
    for (const Report& report : queued.reports) {
        const Vec2 design = convertViewToDesign(report.view);
        auto it = active_.find(report.id);
        if (began) {
            if (it != active_.end()) {
                // A finger reported down twice: the first one is cancelled.
                Touch* stale = it->second;
                // The entry leaves the map before listeners run, so a listener that calls
                // clearTouches cannot release the stale touch a second time. The map's reference
                // is given up after the event.
                active_.erase(it);
                EventTouch cancel(EventTouch::EventCode::CANCELLED, {stale});
                dispatcher->dispatchEvent(&cancel);
                stale->release();
            }
            Touch* touch = Touch::create(static_cast<int>(report.id), design, report.view);
            // This reference belongs to active_ and lasts until the touch ends, is replaced or is
            // cleared.
            touch->retain();
            active_[report.id] = touch;
            touches.push_back(touch);
            ids.push_back(report.id);
        } else if (it != active_.end()) {
            // Reports of fingers never seen down are dropped.
            it->second->setTouchInfo(design, report.view);
            touches.push_back(it->second);
            ids.push_back(report.id);
        }
    }
    // A move or end that names only unknown fingers sends no event.
    if (touches.empty()) {
        return;
    }
    // A listener may clear the active touches, which drops the map's references while the event
    // and the loops below still use these pointers.
    for (Touch* touch : touches) {
        touch->retain();
    }
    EventTouch event(queued.code, touches);
    dispatcher->dispatchEvent(&event);
    if (queued.code == EventTouch::EventCode::ENDED || queued.code == EventTouch::EventCode::CANCELLED) {
        for (size_t i = 0; i < touches.size(); ++i) {
            // The finger is looked up again because a listener may have cleared or replaced it, in
            // which case its map reference is already gone. This also handles an id listed twice
            // in one end report: the second lookup finds nothing, so the touch is released once.
            auto it = active_.find(ids[i]);
            if (it != active_.end() && it->second == touches[i]) {
                active_.erase(it);
                touches[i]->release();
            }
        }
    }
    for (Touch* touch : touches) {
        touch->release();
    }
}

// Listeners get no CANCELLED event for the fingers dropped here.
void GLView::clearTouches() {
    queue_.clear();
    for (auto& entry : active_) {
        entry.second->release();
    }
    active_.clear();
}

} // namespace engine
