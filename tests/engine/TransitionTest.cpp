// Scene transitions: who is running, when callbacks fire, and what the two scenes look like.
#include "EngineHarness.h"

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Layer.h"
#include "engine/LayerColor.h"
#include "engine/Repeat.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "engine/TransitionFade.h"
#include "engine/TransitionRotoZoom.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using namespace engine::test;

namespace {

class TransitionTest : public ::testing::Test {
protected:
    // A scene holding one layer tagged `tag` that logs its life into `log`.
    Scene* sceneWithLayer(const std::string& name, int tag, Layer** layerOut = nullptr) {
        Layer* layer = Layer::create();
        layer->setOnEnterCallback([this, name] { log.push_back(name + " enter"); });
        layer->setOnExitCallback([this, name] { log.push_back(name + " exit"); });
        layer->setOnEnterTransitionDidFinishCallback([this, name] {
            // The frame number pins the exact frame on which a transition ends, not just the order
            // of events.
            log.push_back(name + " entered at " + std::to_string(Director::getInstance()->getTotalFrames()));
        });
        Scene* scene = Scene::create();
        scene->addChild(layer, 1, tag);
        if (layerOut) {
            *layerOut = layer;
        }
        return scene;
    }

    // Looks only at direct children of the running scene. While a transition runs, that scene is
    // the transition itself, so the layers of both its scenes give null.
    Node* lookup(int tag) { return Director::getInstance()->getRunningScene()->getChildByTag(tag); }

    // Declared before `scope_` and so destroyed after it: the layers' callbacks write here through
    // `this`, and one fired while the engine is torn down still finds the log alive.
    std::vector<std::string> log;
    EngineScope scope_;
};

TEST_F(TransitionTest, FadeThroughWhiteHandsOverAtItsEnd) {
    Layer* oldLayer = nullptr;
    Scene* oldScene = sceneWithLayer("old", 28, &oldLayer);
    Director::getInstance()->runWithScene(oldScene);
    oldLayer->retain(); // looked at after its scene is gone
    int oldTicks = 0;
    // One tick each half second, so the count tells whether the old scene's actions are still
    // being run.
    oldLayer->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] { ++oldTicks; }), nullptr)));
    int touches = 0;
    auto* listener = EventListenerTouchOneByOne::create();
    // Counts the touch and, as the count is then above zero, always claims it.
    listener->onTouchBegan = [&](Touch*, Event*) { return ++touches > 0; };
    oldLayer->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, oldLayer);
    // Drops what entering the old scene logged, so the lists below hold the transition's events
    // alone.
    log.clear();

    Layer* newLayer = nullptr;
    Scene* newScene = sceneWithLayer("new", 10, &newLayer);
    auto* fade = TransitionFade::create(2.0f, newScene, Color3B::WHITE);
    ASSERT_NE(fade, nullptr);
    Director::getInstance()->replaceScene(fade);
    step();
    EXPECT_EQ(Director::getInstance()->getRunningScene(), fade);
    // The new scene enters as the fade starts, while the old one has not exited: both are live
    // until the end.
    EXPECT_EQ(log, (std::vector<std::string>{"new enter"}));
    EXPECT_EQ(lookup(10), nullptr);
    EXPECT_EQ(lookup(28), nullptr);
    EXPECT_FALSE(Director::getInstance()->getEventDispatcher()->isEnabled());
    EXPECT_TRUE(oldScene->isVisible());
    EXPECT_FALSE(newScene->isVisible());

    // Sent while the dispatcher is disabled, so the old layer's listener must not hear it;
    // `touches` is checked further down.
    touchBegan(Vec2(10, 10));
    // With the step above this makes 59 frames, the last one before the scenes swap.
    step(58);
    EXPECT_FALSE(newScene->isVisible());
    step(1); // 1 s: fully white, and the new scene shows under the colour
    EXPECT_EQ(touches, 0);
    EXPECT_EQ(fade->getColorLayer()->getOpacity(), 255);
    EXPECT_EQ(fade->getColorLayer()->getColor(), Color3B::WHITE);
    EXPECT_EQ(oldTicks, 2); // the old scene still runs during the fade
    EXPECT_TRUE(newScene->isVisible());
    EXPECT_FALSE(oldScene->isVisible());
    step(30);
    // Frame 90, or 1.5 s: the colour is halfway through fading out again, 255 / 2 = 127.5, hence
    // the tolerance of 1.
    EXPECT_NEAR(fade->getColorLayer()->getOpacity(), 128, 1);

    step(29); // frame 119
    EXPECT_EQ(log.size(), 1u);
    step(1); // frame 120: 2 s
    EXPECT_EQ(log, (std::vector<std::string>{"new enter", "old exit", "new entered at 120"}));
    EXPECT_EQ(Director::getInstance()->getRunningScene(), newScene);
    EXPECT_EQ(lookup(10), newLayer);
    EXPECT_TRUE(Director::getInstance()->getEventDispatcher()->isEnabled());
    EXPECT_EQ(oldLayer->getNumberOfRunningActions(), 0u); // the old scene was cleaned up
    const int ticksAtEnd = oldTicks;
    // Another second would add two ticks if the old layer's action were still running.
    step(60);
    EXPECT_EQ(oldTicks, ticksAtEnd);
    EXPECT_EQ(log.size(), 3u);
    oldLayer->release();
}

TEST_F(TransitionTest, RotatingZoomEndsWithTheNewSceneUpright) {
    Director::getInstance()->runWithScene(sceneWithLayer("old", 1));
    Scene* newScene = sceneWithLayer("new", 2);
    log.clear();
    Director::getInstance()->replaceScene(TransitionRotoZoom::create(1.0f, newScene));
    step(15);
    // A quarter of the way in, the new scene is still at its tiny starting scale and has not begun
    // to grow.
    EXPECT_FLOAT_EQ(newScene->getScale(), 0.001f);
    EXPECT_NE(Director::getInstance()->getRunningScene(), newScene);
    step(30); // three quarters through: growing and turning
    EXPECT_GT(newScene->getScale(), 0.1f);
    EXPECT_NE(newScene->getRotation(), 0.0f);
    step(15);
    EXPECT_EQ(Director::getInstance()->getRunningScene(), newScene);
    // Exact comparisons: the end has to leave precisely 1 and 0, not the nearly finished values of
    // a last animation step.
    EXPECT_EQ(newScene->getScale(), 1.0f);
    EXPECT_EQ(newScene->getRotation(), 0.0f);
    EXPECT_EQ(log.back(), "new entered at 60");
    step(10);
}

TEST_F(TransitionTest, ReplacingDuringATransitionFinishesItFirst) {
    Director::getInstance()->runWithScene(sceneWithLayer("a", 1));
    Director::getInstance()->replaceScene(TransitionRotoZoom::create(1.0f, sceneWithLayer("b", 2)));
    step(10);
    // Both replacements come within one frame. The second takes the place of the first before it
    // starts, so "c" never enters and leaves nothing in the log.
    Director::getInstance()->replaceScene(TransitionFade::create(0.5f, sceneWithLayer("c", 3)));
    Director::getInstance()->replaceScene(
        TransitionFade::create(0.5f, sceneWithLayer("d", 4))); // replaces "c"
    step(40);
    EXPECT_EQ(lookup(4) != nullptr, true);
    // The unfinished zoom is ended at frame 10, with "a" exiting and "b" entering fully, before
    // "d" enters. The half-second fade then takes 30 frames, from 10 to 40.
    EXPECT_EQ(log, (std::vector<std::string>{"a enter", "a entered at 0", "b enter", "a exit",
                                             "b entered at 10", "d enter", "b exit", "d entered at 40"}));
    step(60);
    EXPECT_EQ(log.size(), 8u);
}

TEST_F(TransitionTest, LayerColorFillsTheWindow) {
    // The one colour argument is split: its first three parts become the layer's colour and the
    // fourth, 40, its opacity.
    LayerColor* layer = LayerColor::create(Color4B(10, 20, 30, 40));
    EXPECT_EQ(layer->getContentSize(), Size(320, 480));
    EXPECT_EQ(layer->getColor(), Color3B(10, 20, 30));
    EXPECT_EQ(layer->getOpacity(), 40);
    layer->changeWidthAndHeight(5, 6);
    EXPECT_EQ(layer->getContentSize(), Size(5, 6));
}

} // namespace
