// Touch dispatch: coordinates, claim and swallow, scene-graph priority, paused and removed
// listeners, and reports that make no sense.
#include "EngineHarness.h"

#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/GLView.h"
#include "engine/Layer.h"
#include "engine/Node.h"
#include "engine/Touch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using namespace engine::test;

namespace {

// Runs one layer in a scene and gathers what the listeners report in log. As log is declared
// before scope_, it is destroyed after it and is still there while the engine shuts down. layer_
// is a plain pointer that owns nothing.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        layer_ = Layer::create();
        runScene(layer_);
    }

    // A listener that logs "<name> <phase>" and claims when `claims` says so.
    EventListenerTouchOneByOne* listen(Node* node, const std::string& name, bool claims = true,
                                       bool swallows = false) {
        auto* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallows);
        // name and claims are captured by value because the callbacks run long after listen() has
        // returned.
        listener->onTouchBegan = [this, name, claims](Touch*, Event*) {
            log.push_back(name + " began");
            return claims;
        };
        listener->onTouchMoved = [this, name](Touch*, Event*) { log.push_back(name + " moved"); };
        listener->onTouchEnded = [this, name](Touch*, Event*) { log.push_back(name + " ended"); };
        listener->onTouchCancelled = [this, name](Touch*, Event*) { log.push_back(name + " cancelled"); };
        node->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
        return listener;
    }

    // The parent keeps the node alive; the returned pointer must not be used once the node has
    // been removed, unless the caller retained it.
    Node* child(Node* parent, int z) {
        Node* node = Node::create();
        parent->addChild(node, z);
        return node;
    }

    // Both reports are made before the single step, so one frame delivers a whole touch, first
    // began and then ended.
    void tap() {
        touchBegan(Vec2(100, 100));
        touchEnded(Vec2(100, 100));
        step();
    }

    std::vector<std::string> log;
    EngineScope scope_;
    Layer* layer_ = nullptr;
};

TEST_F(InputTest, TouchesCarryViewAndDesignCoordinates) {
    std::vector<Vec2> seen;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch* t, Event*) {
        seen.push_back(t->getLocation());
        seen.push_back(t->getLocationInView());
        return true;
    };
    listener->onTouchMoved = [&](Touch* t, Event*) {
        seen.push_back(t->getLocation());
        seen.push_back(t->getPreviousLocation());
        seen.push_back(t->getDelta());
        seen.push_back(t->getStartLocation());
    };
    layer_->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, layer_);
    touchBegan(Vec2(320, 480), 7); // the frame's centre, 640 x 960
    touchMoved(Vec2(320, 0), 7);   // the top edge
    step();
    // The first two values come from began, the other four from moved. View (320, 0) becomes
    // design (160, 480), as y is halved and flipped: 480 − 0 / 2. The delta from (160, 240) is
    // then (0, 240), pointing up.
    const std::vector<Vec2> expected = {Vec2(160, 240), Vec2(320, 480), Vec2(160, 480),
                                        Vec2(160, 240), Vec2(0, 240),   Vec2(160, 240)};
    EXPECT_EQ(seen, expected);
}

// Swallowing takes effect only together with a claim: a front listener that swallows without
// claiming still lets the touch through to the back. A listener that does not claim gets no
// "ended" either.
TEST_F(InputTest, ClaimAndSwallow) {
    struct Case {
        const char* name;
        bool frontClaims;
        bool frontSwallows;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"claims, does not swallow", true, false, {"front began", "back began", "front ended", "back ended"}},
        {"claims and swallows", true, true, {"front began", "front ended"}},
        {"swallows but does not claim", false, true, {"front began", "back began", "back ended"}},
        {"neither", false, false, {"front began", "back began", "back ended"}},
    };
    for (const Case& c : cases) {
        log.clear();
        Node* back = child(layer_, 0);
        Node* front = child(layer_, 1);
        listen(back, "back");
        listen(front, "front", c.frontClaims, c.frontSwallows);
        tap();
        EXPECT_EQ(log, c.expected) << c.name;
        // Both nodes go with their listeners, or the next case would log their lines as well.
        back->removeFromParent();
        front->removeFromParent();
    }
}

// At equal z the node added later is in front, so "b" is told before "a" in every phase.
TEST_F(InputTest, TwoNonSwallowingListenersBothSeeOneTouch) {
    listen(child(layer_, 0), "a");
    listen(child(layer_, 0), "b");
    touchBegan(Vec2(10, 10));
    touchMoved(Vec2(20, 20));
    touchEnded(Vec2(20, 20));
    step();
    EXPECT_EQ(log,
              (std::vector<std::string>{"b began", "a began", "b moved", "a moved", "b ended", "a ended"}));
}

// Touch order is draw order reversed. Children with a negative z are drawn before their parent and
// the others after it, so the tree draws behind, parent, z0, z2, later, and touches go the other
// way. The node with global z 1 comes before them all despite its local z of -5.
TEST_F(InputTest, FrontMostInDrawOrderComesFirst) {
    Node* parent = child(layer_, 0);
    listen(child(parent, -1), "behind");
    listen(parent, "parent");
    listen(child(parent, 0), "z0");
    listen(child(parent, 2), "z2");
    Node* later = child(layer_, 0); // added after the parent at the same z: in front of it all
    listen(later, "later");
    Node* global = child(parent, -5);
    global->setGlobalZOrder(1.0f); // a higher global z wins over the tree order
    listen(global, "global");
    touchBegan(Vec2(1, 1));
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"global began", "later began", "z2 began", "z0 began",
                                             "parent began", "behind began"}));
}

TEST_F(InputTest, PausedAndDetachedNodesAreSkipped) {
    Node* paused = child(layer_, 0);
    Node* pausedChild = child(paused, 0);
    listen(paused, "paused");
    listen(pausedChild, "child of paused");
    Node* detached = Node::create();
    // No parent holds this node yet, so without the retain it would not survive until it is added
    // to the layer.
    detached->retain();
    listen(detached, "detached");
    paused->pause(); // that node only
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"child of paused began", "child of paused ended"}));

    log.clear();
    paused->resume();
    layer_->addChild(detached, 5);
    tap();
    EXPECT_EQ(log.front(), "detached began");
    // Three listeners claim without swallowing, and each logs began and ended: 3 × 2 = 6.
    EXPECT_EQ(log.size(), 6u);
    detached->release();
}

// "once" sits on the node added first, so it comes after x and y, which share one node and are
// called in the order they were added. It has claimed the touch but removes itself while handling
// it, so it gets no "ended" and is absent from the second tap.
TEST_F(InputTest, ListenersRemovedByThemselvesOrWithTheirNode) {
    Node* node = child(layer_, 0);
    auto* once = EventListenerTouchOneByOne::create();
    once->onTouchBegan = [&](Touch*, Event*) {
        log.push_back("once began");
        node->getEventDispatcher()->removeEventListener(once);
        return true;
    };
    once->onTouchEnded = [&](Touch*, Event*) { log.push_back("once ended"); };
    node->getEventDispatcher()->addEventListenerWithSceneGraphPriority(once, node);
    Node* other = child(layer_, 0);
    listen(other, "x");
    listen(other, "y");
    tap();
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"x began", "y began", "once began", "x ended", "y ended",
                                             "x began", "y began", "x ended", "y ended"}));
    log.clear();
    other->getEventDispatcher()->removeEventListenersForTarget(other);
    Node* cleaned = child(layer_, 0);
    listen(cleaned, "cleaned");
    cleaned->removeFromParent(); // with cleanup: its listeners go
    tap();
    EXPECT_TRUE(log.empty());
    // Covers the three ways of removal used here: by the listener itself, by target, and with the
    // node.
    EXPECT_EQ(layer_->getEventDispatcher()->getListenerCount(), 0u);
}

// Only id 1 leaves a trace. Its second began first cancels the running touch and then starts a new
// one, which the first ended closes; the second ended finds nothing. Ids 3 and 9 never began, so
// their reports are dropped.
TEST_F(InputTest, NonsenseReportsAreHarmless) {
    listen(layer_, "layer");
    touchMoved(Vec2(5, 5), 3); // never went down
    touchEnded(Vec2(5, 5), 3);
    touchBegan(Vec2(5, 5), 1);
    touchBegan(Vec2(6, 6), 1); // down twice: the first is cancelled
    touchEnded(Vec2(6, 6), 1);
    touchEnded(Vec2(6, 6), 1); // up twice
    touchCancelled(Vec2(6, 6), 9);
    GLView* view = Director::getInstance()->getOpenGLView();
    // With a count of zero or less, the null arrays must not be read.
    view->handleTouchesBegin(0, nullptr, nullptr, nullptr);
    view->handleTouchesBegin(-4, nullptr, nullptr, nullptr);
    step();
    EXPECT_EQ(log,
              (std::vector<std::string>{"layer began", "layer cancelled", "layer began", "layer ended"}));
    // A touch left open would keep its slot, so the count has to be back at 0.
    EXPECT_EQ(view->getActiveTouchCount(), 0u);
}

} // namespace
