// The frame loop: the order of a frame's work, pause, stop and start, scene changes.
#include "EngineHarness.h"

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/GLView.h"
#include "engine/Layer.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using engine::test::step;

namespace {

// Writes a line to the test's log from its enter, exit, update and draw callbacks, so a test can
// compare the order of a frame's work as a list of strings. The callbacks use log_ without a null
// check, so the layer needs its log before it enters a scene; create() sets it right after init().
class Witness : public Layer {
public:
    static Witness* create(std::vector<std::string>* log) {
        Witness* w = new Witness();
        w->init();
        w->log_ = log;
        return autoreleased(w);
    }
    void onEnter() override {
        Layer::onEnter();
        log_->push_back("enter");
    }
    void onEnterTransitionDidFinish() override {
        Layer::onEnterTransitionDidFinish();
        log_->push_back("entered");
    }
    void onExit() override {
        Layer::onExit();
        log_->push_back("exit");
    }
    void update(float dt) override { log_->push_back("update " + std::to_string(dt)); }
    // Logs twice for one frame: "draw" while the tree is visited and "render" when the renderer
    // runs the queued command. The renderer gets the address of command_, which is why it is a
    // member and not a local that would be gone by then.
    void draw(Renderer* renderer, const Mat4&, uint32_t) override {
        log_->push_back("draw");
        command_.init(0);
        command_.func = [this] { log_->push_back("render"); };
        renderer->addCommand(&command_);
    }

private:
    std::vector<std::string>* log_ = nullptr;
    CustomCommand command_;
};

// Its destructor writes to the log, so autoreleasing one shows at which point of the frame the
// pool is drained.
class Mortal : public Ref {
public:
    explicit Mortal(std::vector<std::string>* log) : log_(log) {}
    ~Mortal() override { log_->push_back("drained"); }

private:
    std::vector<std::string>* log_;
};

class DirectorTest : public ::testing::Test {
protected:
    // Declared before the scope: the scenes' exit handlers still write here at teardown.
    std::vector<std::string> log, oldLog, newLog;
    engine::test::EngineScope scope;
};

// The function and the touch are both handed over before step(), and the expected list shows them
// handled ahead of the update. "drained" comes last: an object autoreleased early in the frame
// stays alive until its drawing is done.
TEST_F(DirectorTest, OneFrameRunsItsStepsInOrder) {
    Witness* layer = Witness::create(&log);
    engine::test::runScene(layer);
    EXPECT_EQ(log, (std::vector<std::string>{"enter", "entered"})); // run-with-scene: at once
    log.clear();
    layer->scheduleUpdate();
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch*, Event*) {
        log.push_back("touch");
        return true;
    };
    layer->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, layer);
    Director::getInstance()->getScheduler()->performFunctionInMainThread([&] {
        log.push_back("queued");
        (new Mortal(&log))->autorelease();
    });
    engine::test::touchBegan(Vec2(10, 10));
    // One frame of 0.5 s; std::to_string prints six decimals, hence "update 0.500000" below.
    step(1, 0.5f);
    EXPECT_EQ(log,
              (std::vector<std::string>{"queued", "touch", "update 0.500000", "draw", "render", "drained"}));
}

TEST_F(DirectorTest, PauseFreezesTheSchedulerButNotInputOrDrawing) {
    Witness* layer = Witness::create(&log);
    engine::test::runScene(layer);
    layer->scheduleUpdate();
    int touches = 0;
    auto* listener = EventListenerTouchOneByOne::create();
    // Counts the touch and claims it in one expression, since the incremented value is above 0.
    listener->onTouchBegan = [&](Touch*, Event*) { return ++touches > 0; };
    layer->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, layer);
    log.clear();
    Director::getInstance()->pause();
    EXPECT_TRUE(Director::getInstance()->isPaused());
    engine::test::touchBegan(Vec2(10, 10));
    step();
    EXPECT_EQ(touches, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"draw", "render"}));
    Director::getInstance()->resume();
    EXPECT_FALSE(Director::getInstance()->isPaused());
    log.clear();
    step();
    // rfind with position 0 is a prefix test, so the time after "update" does not matter here.
    EXPECT_EQ(log.front().rfind("update", 0), 0u);
}

// The one-second timer is the probe for lost time. It is still pending after the first 30 steps,
// so if either 3600 s frame were counted, it would fire at once and fired would be 1 too early.
TEST_F(DirectorTest, StoppedLoopDoesNothingAndStartDoesNotApplyTheGap) {
    Witness* layer = Witness::create(&log);
    engine::test::runScene(layer);
    layer->scheduleUpdate();
    int fired = 0;
    layer->scheduleOnce([&](float) { ++fired; }, 1.0f, "once");
    step(30);
    Director* director = Director::getInstance();
    director->stopAnimation();
    EXPECT_FALSE(director->isAnimating());
    const uint64_t frames = director->getTotalFrames();
    log.clear();
    step(1, 3600.0f); // the host keeps calling while stopped
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(director->getTotalFrames(), frames);
    director->startAnimation();
    step(1, 3600.0f); // the first frame after a start counts 0 s
    EXPECT_EQ(log.front(), "update 0.000000");
    EXPECT_EQ(fired, 0);
    step(30);
    EXPECT_EQ(fired, 1);
}

TEST_F(DirectorTest, ReplaceSceneSwitchesAtTheNextFrameAndCleansTheOldScene) {
    Witness* oldLayer = Witness::create(&oldLog);
    Scene* oldScene = engine::test::runScene(oldLayer);
    // Keeps the old scene alive after the director lets go of it, so that it and its layer can
    // still be examined below. The release at the end balances this.
    oldScene->retain();
    int oldActionCalls = 0;
    // Would call back after 1 s. The 90 steps after the switch last longer than that, so a count
    // of 0 shows that the action went with the scene.
    oldLayer->runAction(
        Sequence::create(DelayTime::create(1.0f), CallFunc::create([&] { ++oldActionCalls; }), nullptr));
    oldLog.clear();

    Witness* newLayer = Witness::create(&newLog);
    newLayer->setTag(10);
    Scene* newScene = Scene::create();
    newScene->addChild(newLayer);
    Director::getInstance()->replaceScene(newScene);
    // replaceScene() only notes the new scene; the old one runs on until the next frame.
    EXPECT_EQ(Director::getInstance()->getRunningScene(), oldScene);
    step();
    EXPECT_EQ(Director::getInstance()->getRunningScene(), newScene);
    // The log was cleared before the switch, so "exit" in front means the old layer was not drawn
    // again first.
    EXPECT_EQ(oldLog.front(), "exit");
    EXPECT_EQ(newLog[0], "enter");
    EXPECT_EQ(newLog[1], "entered");
    EXPECT_FALSE(oldScene->isRunning());
    EXPECT_EQ(oldLayer->getNumberOfRunningActions(), 0u); // cleaned up
    EXPECT_EQ(Director::getInstance()->getRunningScene()->getChildByTag(10), newLayer);
    step(90);
    EXPECT_EQ(oldActionCalls, 0);
    oldScene->release();
}

// The design size is 320 × 480 for every frame, view y runs down and design y runs up. For the 320
// × 240 frame, view (160, 60) gives x = 160 · 320 / 320 = 160 and y = 480 − 60 · 480 / 240 = 360.
TEST_F(DirectorTest, FrameSizeIsASettingAndDesignSizeStaysExactFit) {
    struct Case {
        Size frame;
        Vec2 view;
        Vec2 design;
    };
    const Case cases[] = {
        {Size(640, 960), Vec2(0, 0), Vec2(0, 480)},
        {Size(640, 960), Vec2(320, 480), Vec2(160, 240)},
        {Size(1080, 1920), Vec2(540, 1920), Vec2(160, 0)},
        {Size(320, 240), Vec2(160, 60), Vec2(160, 360)}, // aspect not kept: y stretched alone
    };
    for (const Case& c : cases) {
        // Hides the fixture's scope for this pass, so the view has to be fetched from the director
        // again for each frame size.
        engine::test::EngineScope scope(c.frame.width, c.frame.height);
        GLView* view = Director::getInstance()->getOpenGLView();
        EXPECT_EQ(Director::getInstance()->getWinSize(), Size(320, 480));
        EXPECT_EQ(Director::getInstance()->getWinSizeInPixels(), c.frame);
        EXPECT_TRUE(view->convertViewToDesign(c.view).equals(c.design));
        EXPECT_TRUE(view->convertDesignToView(c.design).equals(c.view));
    }
    EXPECT_EQ(GLView::getDefaultFrameSize(), Size(640, 960));
}

} // namespace
