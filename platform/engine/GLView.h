#pragma once
// The view: its frame size in pixels, the design resolution laid over it, and the touches the
// host reports in view coordinates (frame pixels, y down). Touches are queued and handed out
// at the start of the next frame, converted to design units (y up).

#include "engine/EventTouch.h"
#include "engine/Ref.h"
#include "engine/Size.h"
#include "engine/Vec2.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {

class EventDispatcher;
class Touch;

// Exact fit: the design area is stretched over the whole frame, x and y independently.
enum class ResolutionPolicy { EXACT_FIT };

class GLView : public Ref {
public:
    static GLView* create(const std::string& viewName);
    static GLView* createWithFrameSize(const std::string& viewName, const Size& frameSize);
    // The frame size of views made by create(): a setting of the host and of each test.
    static void setDefaultFrameSize(const Size& size);
    static Size getDefaultFrameSize();
    ~GLView() override;

    const std::string& getViewName() const { return viewName_; }
    virtual void setFrameSize(float width, float height);
    const Size& getFrameSize() const { return frameSize_; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    // The frame size until a design resolution is set.
    Size getDesignResolutionSize() const;
    ResolutionPolicy getResolutionPolicy() const { return policy_; }
    Size getVisibleSize() const { return getDesignResolutionSize(); }
    Vec2 getVisibleOrigin() const { return Vec2::ZERO; }
    float getScaleX() const;
    float getScaleY() const;

    Vec2 convertViewToDesign(const Vec2& view) const;
    Vec2 convertDesignToView(const Vec2& design) const;

    // The host's touch reports, one event each (several fingers at once allowed).
    void handleTouchesBegin(int count, const intptr_t ids[], const float xs[], const float ys[]);
    void handleTouchesMove(int count, const intptr_t ids[], const float xs[], const float ys[]);
    void handleTouchesEnd(int count, const intptr_t ids[], const float xs[], const float ys[]);
    void handleTouchesCancel(int count, const intptr_t ids[], const float xs[], const float ys[]);
    size_t getQueuedEventCount() const { return queue_.size(); }
    size_t getActiveTouchCount() const { return active_.size(); }
    // Hands the queued events to the dispatcher (the director calls it first thing in a frame).
    void dispatchQueuedTouches(EventDispatcher* dispatcher);
    // Forgets queued events and fingers down.
    void clearTouches();

    virtual bool isOpenGLReady() { return true; }
    virtual void swapBuffers() {}

protected:
    GLView() = default;

private:
    struct Report {
        intptr_t id;
        Vec2 view;
    };
    struct Queued {
        EventTouch::EventCode code;
        std::vector<Report> reports;
    };
    void queue(EventTouch::EventCode code, int count, const intptr_t ids[], const float xs[],
               const float ys[]);
    void dispatchOne(EventDispatcher* dispatcher, const Queued& queued);

    std::string viewName_;
    Size frameSize_;
    Size designSize_;
    bool hasDesignSize_ = false;
    ResolutionPolicy policy_ = ResolutionPolicy::EXACT_FIT;
    std::vector<Queued> queue_;
    std::map<intptr_t, Touch*> active_;
};

} // namespace engine
