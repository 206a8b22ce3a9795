// Sprite-frame animation: which frame shows when, loops, the end and the restored frame.
#include "EngineHarness.h"

#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

#include <gtest/gtest.h>

using namespace engine;
using engine::test::step;

namespace {

// Checks which sprite frame is showing by the width of the sprite's content. The sprite starts on
// f9, which no animation here contains, so a width of 9 means its own frame is showing.
class AnimateTest : public test::EngineTest {
protected:
    void SetUp() override {
        // Blank frames told apart by their width.
        for (int w : {1, 2, 3, 9})
            SpriteFrameCache::getInstance()->addSpriteFrame("f" + std::to_string(w), Size(float(w), 1));
    }
    // The frame cache is a shared instance, so the frames would otherwise still be there for later
    // tests.
    void TearDown() override { SpriteFrameCache::getInstance()->removeSpriteFrames(); }

    Sprite* runningSprite() {
        Layer* layer = Layer::create();
        Sprite* sprite = Sprite::createWithSpriteFrameName("f9");
        layer->addChild(sprite);
        test::runScene(layer);
        // The scene gets one frame before any action starts, so the tests can count frames from
        // the action's own beginning.
        step();
        return sprite;
    }
    static Animation* threeFrames(float delay, unsigned loops) {
        Animation* animation = Animation::create();
        for (const char* name : {"f1", "f2", "f3"})
            animation->addSpriteFrameWithName(name);
        // An unknown name must add nothing; the count of 3 checked in the first test relies on it.
        animation->addSpriteFrameWithName("missing"); // skipped
        animation->setDelayPerUnit(delay);
        animation->setLoops(loops);
        return animation;
    }
    static int shownWidth(Sprite* s) { return int(s->getContentSize().width); }
};

// Two loops of three frames at 0.1 s make 0.6 s, or 36 steps. Step 18 is the border between loops
// and shows width 1 again, while step 36 is the end and keeps width 3 instead of wrapping round.
TEST_F(AnimateTest, EachFrameHoldsItsDelayLoopAfterLoopAndTheLastStays) {
    Sprite* sprite = runningSprite();
    Animation* animation = threeFrames(0.1f, 2);
    ASSERT_EQ(animation->getFrames().size(), 3u);
    Animate* animate = Animate::create(animation);
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.6f);
    sprite->runAction(animate);
    struct Case {
        int frames; // total frames stepped so far
        int width;
    };
    // 0.1 s is six frames of 1/60 s.
    const Case cases[] = {{1, 1},  {5, 1},  {6, 2},  {11, 2}, {12, 3},
                          {17, 3}, {18, 1}, {24, 2}, {30, 3}, {36, 3}};
    int stepped = 0;
    for (const Case& c : cases) {
        // The table holds running totals, so only the difference is stepped: from {1, 1} to {5, 1}
        // that is 4 frames. The rows must therefore stay in rising order.
        step(c.frames - stepped);
        stepped = c.frames;
        EXPECT_EQ(shownWidth(sprite), c.width) << "after " << c.frames << " frames";
    }
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
    step(10);
    EXPECT_EQ(shownWidth(sprite), 3);
}

TEST_F(AnimateTest, RestoresTheOriginalFrameAtTheEndAndWhenStoppedEarly) {
    Sprite* sprite = runningSprite();
    Animation* animation = threeFrames(0.1f, 1);
    animation->retain(); // played twice, across frames
    animation->setRestoreOriginalFrame(true);
    sprite->runAction(Animate::create(animation));
    // One frame past the change at 6, so the second picture shows.
    step(7);
    EXPECT_EQ(shownWidth(sprite), 2);
    step(20);
    EXPECT_EQ(shownWidth(sprite), 9) << "natural end";

    Action* again = sprite->runAction(Animate::create(animation));
    // Past the change at 12 but before the end at 18, so the action is still running when it is
    // stopped.
    step(13);
    EXPECT_EQ(shownWidth(sprite), 3);
    sprite->stopAction(again);
    EXPECT_EQ(shownWidth(sprite), 9) << "stopped early";
    animation->release();
}

TEST_F(AnimateTest, NullAnimationAndNonSpriteTargetsAreHarmless) {
    EXPECT_EQ(Animate::create(nullptr), nullptr);
    Layer* layer = Layer::create();
    test::runScene(layer);
    // A layer has no sprite frame to set; the action must still run out its 0.3 s and leave the
    // node.
    layer->runAction(Animate::create(threeFrames(0.1f, 1)));
    step(40);
    EXPECT_EQ(layer->getNumberOfRunningActions(), 0u);
    Sprite* sprite = runningSprite();
    // Without pictures there is nothing to show, and a loop count of 0 is read as 1. The sprite
    // keeps f9.
    Animation* empty = Animation::createWithSpriteFrames({}, 0.1f, 0);
    EXPECT_EQ(empty->getLoops(), 1u);
    sprite->runAction(Animate::create(empty));
    step(2);
    EXPECT_EQ(shownWidth(sprite), 9);
}

} // namespace
