// Reference counting, the scene graph, transforms, visit order and the colour cascade.
#include "EngineHarness.h"

#include "engine/AutoreleasePool.h"
#include "engine/Layer.h"
#include "engine/Node.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Writes its name to a shared log when visited, and "render " with its name when its queued
// command runs. One log thus holds both orders: first the visit, then the rendering. The log is
// borrowed and must outlive the marker.
class Marker : public Node {
public:
    static Marker* create(const std::string& name, std::vector<std::string>* log) {
        Marker* marker = new Marker();
        marker->setName(name);
        marker->log_ = log;
        // The new object's single reference goes to the autorelease pool, so a marker nobody
        // retains is destroyed when the pool is drained.
        return autoreleased(marker);
    }
    ~Marker() override {
        // Counting deaths is optional; a marker without a counter simply goes.
        if (deaths_) {
            ++*deaths_;
        }
    }
    void draw(Renderer* renderer, const Mat4&, uint32_t) override {
        log_->push_back(getName());
        // The renderer receives the address of this command and runs it after draw() has returned.
        // That is why it is a member and not a local, and why the marker must live until rendering
        // is done.
        command_.init(getGlobalZOrder());
        command_.func = [this] { log_->push_back("render " + getName()); };
        renderer->addCommand(&command_);
    }
    int* deaths_ = nullptr;

private:
    std::vector<std::string>* log_ = nullptr;
    CustomCommand command_;
};

using NodeTest = engine::test::EngineTest;

// Both markers share one death counter. The kept one is added to a parent and survives the pool;
// the dropped one has only the pool's reference.
TEST_F(NodeTest, CreateHandsItsReferenceToThePoolAndParentsRetain) {
    int deaths = 0;
    std::vector<std::string> log;
    Marker* kept = Marker::create("kept", &log);
    Marker* dropped = Marker::create("dropped", &log);
    kept->deaths_ = dropped->deaths_ = &deaths;
    Node* parent = Node::create();
    // The parent is in the pool as well and would be destroyed by step() without this reference;
    // the release() at the end matches it.
    parent->retain();
    parent->addChild(kept);
    // One reference is the pool's and one the parent's. After the frame only the parent's is left,
    // so removing the child destroys it.
    EXPECT_EQ(kept->getReferenceCount(), 2u);
    EXPECT_TRUE(AutoreleasePool::getInstance()->contains(dropped));
    engine::test::step(); // the frame drains the pool
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    parent->removeChild(kept);
    EXPECT_EQ(deaths, 2);
    parent->release();
}

// Children with a negative z come before their parent and the others after it, in ascending z,
// with ties in the order they were added. The rule holds again inside the nested node, so
// f1.child-1 precedes f1.
TEST_F(NodeTest, VisitOrderFollowsZThenOrderAdded) {
    std::vector<std::string> log;
    Node* root = Marker::create("root", &log);
    root->addChild(Marker::create("a0", &log), 0);
    root->addChild(Marker::create("b-1", &log), -1);
    root->addChild(Marker::create("c2", &log), 2);
    root->addChild(Marker::create("d0", &log), 0);
    root->addChild(Marker::create("e-5", &log), -5);
    Node* nested = Marker::create("f1", &log);
    root->addChild(nested, 1);
    nested->addChild(Marker::create("f1.child-1", &log), -1);
    engine::test::runScene(root);
    engine::test::step();
    const std::vector<std::string> order = {"e-5", "b-1", "root", "a0", "d0", "f1.child-1", "f1", "c2"};
    // Each of the eight markers logs twice in a frame, so the first eight entries are the visit
    // and the last eight the rendering.
    std::vector<std::string> drawn(log.begin(), log.begin() + order.size());
    EXPECT_EQ(drawn, order);
    // Commands run in queue order after the visit.
    ASSERT_EQ(log.size(), order.size() * 2);
    EXPECT_EQ(log[order.size()], "render e-5");

    log.clear();
    // With z 3 this child now passes c2. Hiding d0 leaves seven markers, so the visit is entries 0
    // to 6 and a0 is the last of them.
    root->getChildByName("a0")->setLocalZOrder(3); // moves to the front, behind nothing
    root->getChildByName("d0")->setVisible(false);
    engine::test::step();
    drawn.assign(log.begin(), log.begin() + 6);
    EXPECT_EQ(drawn, (std::vector<std::string>{"e-5", "b-1", "root", "f1.child-1", "f1", "c2"}));
    EXPECT_EQ(log[6], "a0");
}

// Neither node belongs to a running scene. A direct visit() still walks the tree and skips hidden
// nodes, but it only queues the commands; nothing is rendered until render() is called, which also
// empties the queue.
TEST_F(NodeTest, ANodeCanBeVisitedOutsideTheSceneGraph) {
    std::vector<std::string> log;
    Node* loose = Marker::create("loose", &log);
    loose->addChild(Marker::create("child", &log), 1);
    loose->addChild(Marker::create("hidden", &log), 2);
    loose->getChildByName("hidden")->setVisible(false);
    Renderer* renderer = Director::getInstance()->getRenderer();
    loose->visit(); // as a render texture does between its begin and end
    EXPECT_EQ(log, (std::vector<std::string>{"loose", "child"}));
    EXPECT_EQ(renderer->getQueue().size(), 2u);
    renderer->render();
    EXPECT_EQ(log.back(), "render child");
    EXPECT_TRUE(renderer->getQueue().empty());
}

// The child's anchor point, (10, 5) in its own space, lies at (10, 10) in the parent, so its
// origin is at (0, 5). The parent doubles that and adds (100, 50), which gives the world point
// (100, 60).
TEST_F(NodeTest, TransformsAnchorScaleRotation) {
    Node* parent = Node::create();
    parent->setPosition(100, 50);
    parent->setScale(2.0f);
    Node* child = Node::create();
    child->setContentSize(Size(20, 10));
    child->setAnchorPoint(Vec2(0.5f, 0.5f));
    child->setPosition(10, 10);
    parent->addChild(child);

    struct Case {
        Vec2 local;
        Vec2 world;
    };
    // The child's centre sits at its position in the parent.
    const Case plain[] = {
        {Vec2(10, 5), Vec2(120, 70)}, {Vec2(0, 0), Vec2(100, 60)}, {Vec2(20, 10), Vec2(140, 80)}};
    for (const Case& c : plain) {
        EXPECT_TRUE(child->convertToWorldSpace(c.local).equals(c.world)) << c.local.x << "," << c.local.y;
        EXPECT_TRUE(child->convertToNodeSpace(c.world).equals(c.local));
    }
    // This variant measures from the anchor point, so zero is the child's centre.
    EXPECT_TRUE(child->convertToWorldSpaceAR(Vec2::ZERO).equals(Vec2(120, 70)));

    // 90 degrees clockwise around the anchor: the local +x edge now points down.
    child->setRotation(90.0f);
    // The point is 10 units right of the centre. Turned clockwise it is 10 below, which the
    // parent's scale makes 20: 70 - 20 = 50.
    EXPECT_TRUE(child->convertToWorldSpace(Vec2(20, 5)).equals(Vec2(120, 50)));
    // The box is in the parent's space, so the parent's scale does not count. The quarter turn
    // swaps 20 x 10 to 10 x 20 around the same centre.
    const Rect box = child->getBoundingBox();
    EXPECT_NEAR(box.size.width, 10.0f, 1e-4f);
    EXPECT_NEAR(box.size.height, 20.0f, 1e-4f);
    EXPECT_NEAR(box.getMidX(), 10.0f, 1e-4f);

    child->setRotation(0.0f);
    child->setScale(1.0f, 3.0f);
    // The height grows to 30 around the anchor at y 10, so the box starts at 10 - 15 = -5.
    EXPECT_TRUE(child->getBoundingBox().equals(Rect(0, -5, 20, 30)));
    // Ignoring the anchor for positioning places the origin at the position.
    child->setScale(1.0f);
    child->setIgnoreAnchorPointForPosition(true);
    // The origin itself is now at (10, 10), which the parent maps to (100 + 20, 50 + 20).
    EXPECT_TRUE(child->getBoundingBox().origin.equals(Vec2(10, 10)));
    EXPECT_TRUE(child->convertToWorldSpace(Vec2::ZERO).equals(Vec2(120, 70)));

    // Zero scale: no inverse, no crash.
    child->setScale(0.0f);
    EXPECT_FLOAT_EQ(child->getNodeToWorldTransform().areaScale(), 0.0f);
    (void)child->convertToNodeSpace(Vec2(5, 5));
}

TEST_F(NodeTest, MatrixInverseRoundTrips) {
    // Translation, rotation and uneven scaling together involve every part of the inverse.
    const Mat4 m = Mat4::translation(3, -4, 2) * Mat4::rotationZ(0.7f) * Mat4::scaling(2, 0.5f, 3);
    Mat4 inv;
    ASSERT_TRUE(m.inverse(&inv));
    const Mat4 product = m * inv;
    for (int i = 0; i < 16; ++i) {
        EXPECT_NEAR(product.m[i], Mat4::IDENTITY.m[i], 1e-5f) << i;
    }
    // A scale of zero flattens one axis, so no inverse exists and the call has to say so.
    EXPECT_FALSE(Mat4::scaling(0, 1).inverse(&inv));
}

TEST_F(NodeTest, ScenesAndLayersFillTheWindowAndIgnoreTheirAnchor) {
    Scene* scene = Scene::create();
    Layer* layer = Layer::create();
    // The casts give both list entries the same type, which the braced list needs.
    for (Node* n : {static_cast<Node*>(scene), static_cast<Node*>(layer)}) {
        EXPECT_EQ(n->getContentSize(), Size(320, 480));
        EXPECT_TRUE(n->isIgnoreAnchorPointForPosition());
        EXPECT_EQ(n->getPosition(), Vec2::ZERO);
    }
    EXPECT_EQ(Director::getInstance()->getWinSize(), Size(320, 480));
    EXPECT_EQ(Director::getInstance()->getVisibleSize(), Size(320, 480));
    EXPECT_EQ(Director::getInstance()->getVisibleOrigin(), Vec2::ZERO);
}

// Displayed values are the node's own times the parent's displayed ones, over 255, wherever the
// parent cascades. Opacity 128 under 128 gives 128 * 128 / 255 = 64, and the leaf's green gives
// 200 * 128 / 255 = 100.
TEST_F(NodeTest, OpacityAndColourCascade) {
    Node* top = Node::create();
    Node* middle = Node::create();
    Node* leaf = Node::create();
    top->addChild(middle);
    middle->addChild(leaf);
    top->setOpacity(128);
    top->setColor(Color3B(255, 128, 0));
    middle->setOpacity(128);
    leaf->setColor(Color3B(100, 200, 255));

    struct Case {
        bool topCascades;
        bool middleCascades;
        uint8_t middleOpacity;
        uint8_t leafOpacity;
        Color3B leafColor;
    };
    const Case cases[] = {
        {false, false, 128, 255, Color3B(100, 200, 255)},
        {true, false, 64, 255, Color3B(100, 200, 255)},
        {true, true, 64, 64, Color3B(100, 100, 0)},
        {false, true, 128, 128, Color3B(100, 200, 255)}, // a non-cascading node breaks the chain
    };
    // The same three nodes serve all cases, so each change of a flag must also refresh what the
    // nodes below already display.
    for (const Case& c : cases) {
        top->setCascadeOpacityEnabled(c.topCascades);
        top->setCascadeColorEnabled(c.topCascades);
        middle->setCascadeOpacityEnabled(c.middleCascades);
        middle->setCascadeColorEnabled(c.middleCascades);
        EXPECT_EQ(middle->getDisplayedOpacity(), c.middleOpacity);
        EXPECT_EQ(leaf->getDisplayedOpacity(), c.leafOpacity);
        EXPECT_EQ(leaf->getDisplayedColor(), c.leafColor);
        EXPECT_EQ(leaf->getOpacity(), 255); // own values stay
    }
    // A child added under a cascading parent takes the chain at once.
    top->setCascadeOpacityEnabled(true);
    Node* late = Node::create();
    top->addChild(late);
    EXPECT_EQ(late->getDisplayedOpacity(), 128);

    // Moved under a parent that does not cascade, it shows its own values again.
    top->setCascadeColorEnabled(true);
    // This reference carries the node from one parent to the next. It is released only after the
    // new parent has taken its own.
    late->retain();
    late->removeFromParentAndCleanup(false);
    Node* plain = Node::create();
    plain->addChild(late);
    late->release();
    EXPECT_EQ(late->getDisplayedOpacity(), 255);
    EXPECT_EQ(late->getDisplayedColor(), Color3B::WHITE);
}

TEST_F(NodeTest, TagsLookupsAndRemoval) {
    Layer* layer = Layer::create();
    Node* a = Node::create();
    Node* b = Layer::create();
    layer->addChild(a, 1, 10);
    layer->addChild(b, 2, 11);
    layer->addChild(a, 3, 12); // already has a parent: ignored
    // Tag 10 still finds a, so the refused second add did not change its tag either.
    EXPECT_EQ(layer->getChildByTag(10), a);
    EXPECT_EQ(layer->getChildByTag<Layer*>(11), b);
    // The typed lookup gives null when the tagged child is of another class; a is a plain node.
    EXPECT_EQ(layer->getChildByTag<Layer*>(10), nullptr);
    EXPECT_EQ(layer->getChildByTag(Node::INVALID_TAG), nullptr);
    EXPECT_EQ(dynamic_cast<Layer*>(a->getParent()), layer);
    Scene* scene = engine::test::runScene(layer);
    EXPECT_EQ(a->getScene(), scene);
    EXPECT_TRUE(a->isRunning());

    bool exited = false;
    // Leaving a running scene calls this, which is why the layer was put on stage before the
    // removal.
    a->setOnExitCallback([&] { exited = true; });
    layer->removeChildByTag(10);
    EXPECT_TRUE(exited);
    EXPECT_EQ(layer->getChildByTag(10), nullptr);
    layer->removeChild(a); // not a child any more: harmless
    layer->removeAllChildren();
    EXPECT_EQ(layer->getChildrenCount(), 0u);
}

} // namespace
