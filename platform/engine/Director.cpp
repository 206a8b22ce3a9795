/*
 * Drives the frame and owns the running scene. A scene change is queued by replaceScene() and
 * carried out by setNextScene() at the start of a later mainLoop(), so a scene is not swapped out
 * in the middle of its own update or drawing. The director holds one reference on the running
 * scene and one on the queued scene. reset() takes everything down and leaves the director ready
 * for another start.
 */
#include "engine/Director.h"

#include "engine/ActionManager.h"
#include "engine/AutoreleasePool.h"
#include "engine/EventDispatcher.h"
#include "engine/GLView.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/SimpleAudioEngine.h"
#include "engine/TransitionScene.h"

namespace engine {

Director* Director::getInstance() {
    // Never destroyed: nodes released late still reach its scheduler and dispatcher.
    static Director* director = new Director();
    return director;
}

Director::Director()
    : scheduler_(new Scheduler()), actionManager_(new ActionManager(scheduler_)),
      eventDispatcher_(new EventDispatcher()), renderer_(new Renderer()) {
    // The action manager is driven as a scheduled update, so pausing the director stops actions
    // along with timers.
    scheduler_->scheduleUpdate(actionManager_, Scheduler::PRIORITY_SYSTEM, false);
}

void Director::setOpenGLView(GLView* view) {
    if (view == glView_) {
        return;
    }
    // The new view is retained before the old one is released, in case the old one holds the last
    // other reference to it.
    if (view) {
        view->retain();
    }
    if (glView_) {
        glView_->release();
    }
    glView_ = view;
}

Size Director::getWinSize() const {
    return glView_ ? glView_->getDesignResolutionSize() : Size::ZERO;
}

Size Director::getWinSizeInPixels() const {
    return glView_ ? glView_->getFrameSize() : Size::ZERO;
}

Size Director::getVisibleSize() const {
    return glView_ ? glView_->getVisibleSize() : Size::ZERO;
}

Vec2 Director::getVisibleOrigin() const {
    return glView_ ? glView_->getVisibleOrigin() : Vec2::ZERO;
}

void Director::runWithScene(Scene* scene) {
    if (!scene) {
        return;
    }
    if (runningScene_) {
        replaceScene(scene);
        return;
    }
    scene->retain();
    runningScene_ = scene;
    scene->onEnter();
    // A transition has only begun at this point, so the finished callback is left out for it.
    if (!dynamic_cast<TransitionScene*>(scene)) {
        scene->onEnterTransitionDidFinish();
    }
}

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        return;
    }
    if (!runningScene_) {
        runWithScene(scene);
        return;
    }
    // Already queued and retained; a second reference would never be released.
    if (scene == nextScene_) {
        return;
    }
    scene->retain();
    if (nextScene_) {
        // A replace that never ran.
        nextScene_->release();
    }
    nextScene_ = scene;
}

// Needs a queued scene. The reference taken by replaceScene() passes to runningScene_, so there is
// no further retain here.
void Director::setNextScene() {
    Scene* next = nextScene_;
    // Cleared before any callback runs, so a scene that calls replaceScene() while entering or
    // leaving queues a new change that is kept.
    nextScene_ = nullptr;
    // The scene is already running and has its own reference, so the queued one is dropped.
    if (next == runningScene_) {
        next->release();
        return;
    }
    // A transition still running ends at once and hands over before the next change.
    if (auto* running = dynamic_cast<TransitionScene*>(runningScene_)) {
        // Finishing can change runningScene_ through finishTransition(), which is why it is read
        // again below.
        running->finish();
    }
    auto* nextTransition = dynamic_cast<TransitionScene*>(next);
    if (nextTransition) {
        nextTransition->replaceOutScene(runningScene_);
        // The outgoing scene stays alive and running inside the transition.
        if (runningScene_) {
            runningScene_->release();
        }
    } else if (runningScene_) {
        Scene* old = runningScene_;
        // The old scene leaves completely before the new one enters.
        old->onExitTransitionDidStart();
        old->onExit();
        old->cleanup();
        old->release();
    }
    runningScene_ = next;
    next->onEnter();
    if (!nextTransition) {
        next->onEnterTransitionDidFinish();
    }
}

void Director::finishTransition(TransitionScene* transition) {
    if (!transition || transition != runningScene_ || transition->finished_) {
        return;
    }
    // Set before the exit callbacks, so a repeated call during them returns at the check above.
    transition->finished_ = true;
    Scene* in = transition->getInScene();
    // The director's own reference, taken before the transition is cleaned up.
    in->retain();
    runningScene_ = in;
    transition->onExit();
    transition->cleanup();
    // Its own action may be calling: let it go at the end of the frame.
    transition->autorelease();
}

void Director::pause() {
    paused_ = true;
}

void Director::resume() {
    paused_ = false;
}

void Director::stopAnimation() {
    animating_ = false;
}

void Director::startAnimation() {
    if (!animating_) {
        animating_ = true;
        // The next frame counts as 0 seconds, so the time spent stopped does not arrive as one
        // large step.
        nextDeltaTimeZero_ = true;
    }
}

void Director::setAnimationInterval(double interval) {
    if (interval > 0.0) {
        animationInterval_ = interval;
    }
}

void Director::mainLoop(float dt) {
    if (!animating_) {
        return;
    }
    // Runs before the scene check, so a replaceScene() from a pending function takes effect in
    // this same frame.
    scheduler_->runPendingFunctions();
    if (nextScene_) {
        setNextScene();
    }
    if (nextDeltaTimeZero_ || dt < 0.0f) {
        dt = 0.0f;
        nextDeltaTimeZero_ = false;
    }
    deltaTime_ = dt;
    totalTime_ += dt;
    ++totalFrames_;
    SimpleAudioEngine::setFrameTime(totalTime_);

    scheduler_->beginFrame();
    if (glView_) {
        glView_->dispatchQueuedTouches(eventDispatcher_);
    }
    // While paused, touches, pending functions, scene changes and drawing go on, and the total
    // time still grows.
    if (!paused_) {
        scheduler_->update(dt);
    }
    // Commands queued earlier in the frame (a render texture drawn from a touch or a timer) stay
    // ahead of the scene's own.
    if (runningScene_) {
        runningScene_->visit(renderer_, Mat4::IDENTITY, 0);
    }
    renderer_->render();
    // Comes last, so objects autoreleased during the frame stay alive through its drawing.
    AutoreleasePool::getInstance()->clear();
}

// The director takes ownership and deletes the renderer it had; null is ignored.
void Director::setRenderer(Renderer* renderer) {
    if (renderer && renderer != renderer_) {
        delete renderer_;
        renderer_ = renderer;
    }
}

void Director::reset() {
    if (nextScene_) {
        nextScene_->release();
        nextScene_ = nullptr;
    }
    if (runningScene_) {
        Scene* old = runningScene_;
        // Cleared first, so callbacks during teardown find no running scene.
        runningScene_ = nullptr;
        if (auto* transition = dynamic_cast<TransitionScene*>(old)) {
            transition->abandon();
        } else {
            if (old->isRunning()) {
                old->onExitTransitionDidStart();
                old->onExit();
            }
            old->cleanup();
        }
        old->release();
    }
    actionManager_->removeAllActions();
    scheduler_->reset();
    // The scheduler reset also drops the action manager's update, so it is registered again as in
    // the constructor.
    scheduler_->scheduleUpdate(actionManager_, Scheduler::PRIORITY_SYSTEM, false);
    eventDispatcher_->removeAllEventListeners();
    eventDispatcher_->setEnabled(true);
    if (glView_) {
        glView_->clearTouches();
    }
    setOpenGLView(nullptr);
    renderer_->clear();
    modelViewStack_.assign(1, Mat4());
    // Drains repeatedly, since a release may autorelease further objects.
    AutoreleasePool::getInstance()->clearAll();
    // Objects drained above may have left actions or timers behind in their destructors.
    actionManager_->removeAllActions();
    AutoreleasePool::getInstance()->clearAll();
    paused_ = false;
    animating_ = true;
    nextDeltaTimeZero_ = false;
    animationInterval_ = 1.0 / 60.0;
    deltaTime_ = 0.0f;
    totalFrames_ = 0;
    totalTime_ = 0.0;
}

} // namespace engine
