/*
 * Lets a test decide when frames run on the shared director. The scope gives the director a view,
 * runScene() puts a layer on it, the touch functions pass points to the view, and step() runs the
 * main loop in which they take effect. Nothing moves between calls, so a touch needs a step after
 * it.
 */
#include "EngineHarness.h"

#include "engine/GLView.h"
#include "engine/Node.h"
#include "engine/Scene.h"

#include <cmath>

namespace engine {
namespace test {

EngineScope::EngineScope(float frameWidth, float frameHeight) {
    Director* director = Director::getInstance();
    director->reset();
    GLView* view = GLView::createWithFrameSize("test", Size(frameWidth, frameHeight));
    view->setDesignResolutionSize(320.0f, 480.0f, ResolutionPolicy::EXACT_FIT);
    director->setOpenGLView(view);
}

EngineScope::~EngineScope() {
    Director::getInstance()->reset();
}

void step(int frames, float dt) {
    for (int i = 0; i < frames; ++i) {
        Director::getInstance()->mainLoop(dt);
    }
}

void advance(double seconds) {
    // Rounds to the nearest frame: 0.1 s is 6 frames, and less than half a frame runs none.
    step(static_cast<int>(std::lround(seconds * 60.0)), kFrame);
}

void advanceExact(double seconds) {
    // Adding up 1/64 brings no rounding drift: 0.5 s is 32 frames that sum to exactly 0.5.
    step(static_cast<int>(std::lround(seconds * 64.0)), kBinaryFrame);
}

Scene* runScene(Node* layer) {
    Scene* scene = Scene::create();
    if (layer) {
        scene->addChild(layer);
    }
    Director* director = Director::getInstance();
    if (director->getRunningScene()) {
        director->replaceScene(scene);
    } else {
        director->runWithScene(scene);
    }
    return scene;
}

Vec2 viewPoint(const Vec2& design) {
    GLView* view = Director::getInstance()->getOpenGLView();
    return view ? view->convertDesignToView(design) : design;
}

namespace {
// Sends a single touch through the given GLView member function; without a view the touch is
// dropped.
template <typename Handler> void report(Handler handler, const Vec2& point, int id) {
    GLView* view = Director::getInstance()->getOpenGLView();
    if (!view) {
        return;
    }
    const intptr_t ids[1] = {id};
    const float xs[1] = {point.x};
    const float ys[1] = {point.y};
    (view->*handler)(1, ids, xs, ys);
}
} // namespace

void touchBegan(const Vec2& view, int id) {
    report(&GLView::handleTouchesBegin, view, id);
}

void touchMoved(const Vec2& view, int id) {
    report(&GLView::handleTouchesMove, view, id);
}

void touchEnded(const Vec2& view, int id) {
    report(&GLView::handleTouchesEnd, view, id);
}

void touchCancelled(const Vec2& view, int id) {
    report(&GLView::handleTouchesCancel, view, id);
}

void tapDesign(const Vec2& design, int id) {
    const Vec2 point = viewPoint(design);
    touchBegan(point, id);
    // This frame lets the press be handled before the release arrives; the last step delivers the
    // release.
    step();
    touchEnded(point, id);
    step();
}

} // namespace test
} // namespace engine
