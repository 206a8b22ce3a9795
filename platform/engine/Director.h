#pragma once
// The director: the view, the running scene and the frame loop. mainLoop(dt) runs one frame:
// the functions queued for it, a pending scene change, the queued touches, the scheduler
// (timers, updates, actions; frozen while paused), the visit of the running scene into the
// renderer and the render, then the drain of the autorelease pool.

#include "engine/Mat4.h"
#include "engine/Size.h"
#include "engine/Vec2.h"

#include <cstdint>
#include <vector>

namespace engine {

class ActionManager;
class EventDispatcher;
class GLView;
class Renderer;
class Scene;
class Scheduler;
class TransitionScene;

class Director {
public:
    static Director* getInstance();

    GLView* getOpenGLView() const { return glView_; }
    void setOpenGLView(GLView* view);
    // Design units once a design resolution is set: 320 x 480 for the game.
    Size getWinSize() const;
    Size getWinSizeInPixels() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;

    // The first scene: it enters at once and its entering-transition-finished callback follows.
    void runWithScene(Scene* scene);
    // Takes effect at the start of the next frame; a transition runs from then on.
    void replaceScene(Scene* scene);
    // During a transition this is the transition itself.
    Scene* getRunningScene() const { return runningScene_; }
    Scene* getNextScene() const { return nextScene_; }

    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    // A stopped frame loop does nothing; after start the first frame has a dt of 0.
    void stopAnimation();
    void startAnimation();
    bool isAnimating() const { return animating_; }
    void setAnimationInterval(double interval);
    double getAnimationInterval() const { return animationInterval_; }

    void mainLoop(float dt);
    float getDeltaTime() const { return deltaTime_; }
    uint64_t getTotalFrames() const { return totalFrames_; }
    // Seconds of all frames' dt so far.
    double getTotalTime() const { return totalTime_; }

    Scheduler* getScheduler() const { return scheduler_; }
    ActionManager* getActionManager() const { return actionManager_; }
    EventDispatcher* getEventDispatcher() const { return eventDispatcher_; }
    Renderer* getRenderer() const { return renderer_; }
    // Replaces the renderer (the drawing renderer); the director owns it.
    void setRenderer(Renderer* renderer);

    // The model-view matrix stack, for custom drawing that reads the current transform. A pop
    // never removes the bottom identity.
    void pushModelViewMatrix() { modelViewStack_.push_back(modelViewStack_.back()); }
    void loadModelViewMatrix(const Mat4& m) { modelViewStack_.back() = m; }
    void popModelViewMatrix() {
        if (modelViewStack_.size() > 1)
            modelViewStack_.pop_back();
    }
    const Mat4& getModelViewMatrix() const { return modelViewStack_.back(); }
    size_t getModelViewDepth() const { return modelViewStack_.size(); }

    // Back to a fresh state: scenes exit and are cleaned up, every timer, action and listener
    // goes, the view is dropped and the pool is drained (host exit, test teardown).
    void reset();

    // Called by a transition at its end: the incoming scene becomes the running scene.
    void finishTransition(TransitionScene* transition);

private:
    Director();
    void setNextScene();

    Scheduler* scheduler_;
    ActionManager* actionManager_;
    EventDispatcher* eventDispatcher_;
    Renderer* renderer_;
    GLView* glView_ = nullptr;

    Scene* runningScene_ = nullptr;
    Scene* nextScene_ = nullptr;
    bool paused_ = false;
    bool animating_ = true;
    bool nextDeltaTimeZero_ = false;
    double animationInterval_ = 1.0 / 60.0;
    float deltaTime_ = 0.0f;
    uint64_t totalFrames_ = 0;
    double totalTime_ = 0.0;
    std::vector<Mat4> modelViewStack_{Mat4()};
};

} // namespace engine
