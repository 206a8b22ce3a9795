/*
 * Drives the change between two scenes that it retains until its destructor. onEnter() turns event
 * dispatch off and enters the incoming scene, subclasses animate through runOnScene(), and
 * finish() resets both scenes and tells the director. onExit() then stops leftover actions, turns
 * dispatch on again and exits the outgoing scene.
 */
#include "engine/TransitionScene.h"

#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"

#include <new>

namespace engine {

namespace {
// Marks the actions a transition runs on its scenes, so they stop with it.
const int kTransitionActionTag = 0x7ffffff0;
} // namespace

TransitionScene* TransitionScene::create(float duration, Scene* scene) {
    TransitionScene* transition = new (std::nothrow) TransitionScene();
    if (transition && transition->initWithDuration(duration, scene)) {
        return autoreleased(transition);
    }
    delete transition;
    return nullptr;
}

bool TransitionScene::initWithDuration(float duration, Scene* scene) {
    if (!scene || !Scene::init()) {
        return false;
    }
    // A negative duration becomes 0, and so does NaN, for which the comparison is false.
    duration_ = duration > 0.0f ? duration : 0.0f;
    inScene_ = scene;
    inScene_->retain();
    outScene_ = Director::getInstance()->getRunningScene();
    // With no scene running, an empty one stands in, so later methods can use outScene_ without a
    // null check.
    if (!outScene_) {
        outScene_ = Scene::create();
    }
    if (!outScene_ || outScene_ == inScene_) {
        return false;
    }
    outScene_->retain();
    return true;
}

TransitionScene::~TransitionScene() {
    if (inScene_) {
        inScene_->release();
    }
    if (outScene_) {
        outScene_->release();
    }
}

void TransitionScene::replaceOutScene(Scene* scene) {
    if (!scene || scene == outScene_) {
        return;
    }
    scene->retain();
    if (outScene_) {
        outScene_->release();
    }
    outScene_ = scene;
}

void TransitionScene::finish() {
    for (Scene* scene : {inScene_, outScene_}) {
        scene->setPosition(Vec2::ZERO);
        scene->setScale(1.0f);
        scene->setRotation(0.0f);
    }
    inScene_->setVisible(true);
    outScene_->setVisible(false);
    Director::getInstance()->finishTransition(this);
}

void TransitionScene::hideOutShowIn() {
    inScene_->setVisible(true);
    outScene_->setVisible(false);
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    eventDispatcher_->setEnabled(false);
    // The outgoing scene is only told that its exit begins; it keeps running, and can still be
    // drawn, until onExit().
    outScene_->onExitTransitionDidStart();
    inScene_->onEnter();
}

void TransitionScene::runOnScene(Scene* scene, Action* action) {
    if (action) {
        action->setTag(kTransitionActionTag);
        scene->runAction(action);
    }
}

void TransitionScene::onExit() {
    inScene_->stopAllActionsByTag(kTransitionActionTag);
    outScene_->stopAllActionsByTag(kTransitionActionTag);
    Scene::onExit();
    eventDispatcher_->setEnabled(true);
    // The check keeps a scene that has already exited from exiting twice.
    if (outScene_->isRunning()) {
        outScene_->onExit();
    }
    inScene_->onEnterTransitionDidFinish();
}

// The incoming scene is left out because it lives on after the transition.
void TransitionScene::cleanup() {
    Scene::cleanup();
    outScene_->cleanup();
}

// Calls Scene::onExit() rather than its own onExit(), so the incoming scene gets no
// transition-finished callback; it is exited and cleaned up like the outgoing one.
void TransitionScene::abandon() {
    finished_ = true;
    Scene::onExit();
    eventDispatcher_->setEnabled(true);
    for (Scene* scene : {outScene_, inScene_}) {
        if (scene->isRunning()) {
            scene->onExit();
        }
        scene->cleanup();
    }
    Scene::cleanup();
}

void TransitionScene::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
    // The scene visited second is painted over the first.
    Scene* first = inSceneOnTop_ ? outScene_ : inScene_;
    Scene* second = inSceneOnTop_ ? inScene_ : outScene_;
    first->visit(renderer, transform, flags);
    second->visit(renderer, transform, flags);
}

} // namespace engine
