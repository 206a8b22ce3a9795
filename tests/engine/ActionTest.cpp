// Instant and interval actions, their composition and their start and stop hooks.
#include "EngineHarness.h"

#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/ActionManager.h"
#include "engine/Blink.h"
#include "engine/FadeTo.h"
#include "engine/JumpBy.h"
#include "engine/Layer.h"
#include "engine/MoveBy.h"
#include "engine/Repeat.h"
#include "engine/RotateBy.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"
#include "engine/Spawn.h"
#include "engine/TintTo.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;
using engine::test::step;

namespace {

// The frame numbers expected in these tests, such as 60 after one second, need this counter to
// stand at 0 when SetUp has finished.
uint64_t frameNow() {
    return Director::getInstance()->getTotalFrames();
}

// A jitter-like action written the way game code subclasses interval actions.
class Jitter : public ActionInterval {
public:
    // The log is borrowed: it must outlive the action, because stop() writes to it as well.
    static Jitter* create(float duration, std::vector<std::string>* log) {
        Jitter* action = new Jitter();
        action->initWithDuration(duration);
        action->log_ = log;
        return autoreleased(action);
    }
    // The base call comes first because this class never sets target_ itself, yet update() and
    // stop() depend on it. The position is read at the start, not at creation, so inside a
    // sequence it is the one the node has when its turn comes.
    void startWithTarget(Node* target) override {
        ActionInterval::startWithTarget(target);
        start_ = target->getPosition();
        log_->push_back("start");
    }
    // Offsets the recorded start, not the current position, so repeated frames do not add up: a
    // node at x 100 shows 103 on each frame.
    void update(float) override { target_->setPosition(start_ + Vec2(3.0f, 0.0f)); }
    // Puts the node back before the base stop runs, while target_ is still set for certain.
    void stop() override {
        target_->setPosition(start_);
        log_->push_back("stop");
        ActionInterval::stop();
    }

private:
    Vec2 start_;
    std::vector<std::string>* log_ = nullptr;
};

// Gives each test a fresh layer and node in a running scene, so that actions started on node_
// advance with step(). The pointers are plain: the scene tree keeps the objects alive, and a test
// that detaches a node has to retain it if it reads it afterwards.
class ActionTest : public engine::test::EngineTest {
protected:
    void SetUp() override {
        layer_ = Layer::create();
        node_ = Node::create();
        layer_->addChild(node_);
        engine::test::runScene(layer_);
    }
    Layer* layer_ = nullptr;
    Node* node_ = nullptr;
};

TEST_F(ActionTest, DelayThenCallFiresAtTheRightFrameOnce) {
    std::vector<uint64_t> calls;
    node_->runAction(Sequence::create(DelayTime::create(1.0f),
                                      CallFunc::create([&] { calls.push_back(frameNow()); }), nullptr));
    // A step is 1/60 s, so 59 steps fall just short of the one-second delay and the 60th completes
    // it. The callback has to run in that same frame, not the next.
    step(59);
    EXPECT_TRUE(calls.empty());
    step(1);
    EXPECT_EQ(calls, (std::vector<uint64_t>{60}));
    // A further second shows that the finished sequence neither fires again nor stays on the node.
    step(60);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
}

// Each callback starts the next sequence from inside the one that is ending. The delay begun on
// frame 60 takes its first step on frame 61 and its 60th on frame 120, so the chain does not
// drift.
TEST_F(ActionTest, ChainedDelaysKeepWholeSeconds) {
    std::vector<uint64_t> calls;
    std::function<void()> again = [&] {
        calls.push_back(frameNow());
        // Ends the chain at the third call; the callback would otherwise keep scheduling itself.
        if (calls.size() < 3) {
            node_->runAction(Sequence::create(DelayTime::create(1.0f), CallFunc::create(again), nullptr));
        }
    };
    node_->runAction(Sequence::create(DelayTime::create(1.0f), CallFunc::create(again), nullptr));
    step(200);
    EXPECT_EQ(calls, (std::vector<uint64_t>{60, 120, 180}));
}

TEST_F(ActionTest, BlinkTogglesAndRestoresVisibility) {
    for (bool visibleAtStart : {true, false}) {
        node_->setVisible(visibleAtStart);
        node_->runAction(Blink::create(1.0f, 4));
        std::vector<bool> seen;
        for (int i = 0; i < 60; ++i) {
            step();
            seen.push_back(node_->isVisible());
        }
        EXPECT_EQ(node_->isVisible(), visibleAtStart);
        int changes = 0;
        for (size_t i = 1; i < seen.size(); ++i) {
            changes += seen[i] != seen[i - 1];
        }
        // Four blinks make eight phases with seven borders between them, hence at least 7 changes
        // in the samples. The lower bound leaves room for one more when the starting visibility is
        // restored at the end.
        EXPECT_GE(changes, 7) << "visible at start " << visibleAtStart;
    }
    // Stopped halfway through a hidden phase: visible again.
    node_->setVisible(true);
    // One blink in a second is hidden through its first half, about 30 frames, so frame 10 lies
    // well inside it.
    Action* blink = node_->runAction(Blink::create(1.0f, 1));
    step(10);
    EXPECT_FALSE(node_->isVisible());
    node_->stopAction(blink);
    EXPECT_TRUE(node_->isVisible());
}

// The hook must run exactly once however the action ends: by running out, by stopAllActions, by
// removal of its node, or as the current member of a stopped sequence. The position is checked
// too, since the hook is what puts it back.
TEST_F(ActionTest, SubclassStopHookRunsAtTheEndAndOnEarlyStop) {
    struct Case {
        const char* name;
        std::function<void(Node*)> stopper; // null: let it run out
    };
    const Case cases[] = {
        {"natural end", nullptr},
        {"stopAction", [](Node* n) { n->stopAllActions(); }},
        {"removed with cleanup", [](Node* n) { n->removeFromParent(); }},
        {"inside a sequence, stopped", [](Node* n) { n->stopAllActions(); }},
    };
    for (const Case& c : cases) {
        Node* node = Node::create();
        // The removal case takes the node out of its parent, and the checks after it still read
        // the node, so the test holds a reference until the end of the loop body.
        node->retain();
        node->setPosition(100.0f, 200.0f);
        layer_->addChild(node);
        std::vector<std::string> log;
        Action* jitter = Jitter::create(0.5f, &log);
        // The case's name selects the wrapping in a sequence, so renaming that row would change
        // what it tests.
        if (std::string(c.name).find("sequence") != std::string::npos) {
            jitter =
                Sequence::create(static_cast<FiniteTimeAction*>(jitter), DelayTime::create(1.0f), nullptr);
        }
        node->runAction(jitter);
        // Ten frames are about 0.17 s of the 0.5 s action, so it is still running when the stopper
        // acts. In the sequence case the jitter is then the current member and the delay has not
        // begun.
        step(10);
        EXPECT_EQ(node->getPosition(), Vec2(103.0f, 200.0f)) << c.name;
        if (c.stopper) {
            c.stopper(node);
        } else {
            // 10 + 60 frames pass the 30 that the action lasts, with plenty to spare.
            step(60);
        }
        EXPECT_EQ(log, (std::vector<std::string>{"start", "stop"})) << c.name;
        EXPECT_EQ(node->getPosition(), Vec2(100.0f, 200.0f)) << c.name;
        // More frames after the end would reveal a stop hook that runs a second time.
        step(5);
        EXPECT_EQ(log.size(), 2u) << c.name;
        node->release();
    }
}

TEST_F(ActionTest, SpawnLastsItsLongestMember) {
    uint64_t doneAt = 0;
    auto* spawn = Spawn::create(MoveBy::create(0.5f, Vec2(30, 0)), DelayTime::create(2.0f),
                                ScaleTo::create(1.0f, 2.0f), nullptr);
    // The longest of 0.5, 2 and 1 second counts, although it stands in the middle of the list.
    EXPECT_FLOAT_EQ(spawn->getDuration(), 2.0f);
    node_->runAction(Sequence::create(spawn, CallFunc::create([&] { doneAt = frameNow(); }), nullptr));
    // After 30 frames the half-second move is complete while the other two members go on.
    step(30);
    EXPECT_EQ(node_->getPosition(), Vec2(30, 0));
    step(90);
    // 30 + 90 frames are the two seconds of the delay; the callback waits for it even though the
    // move and the scaling ended earlier.
    EXPECT_EQ(doneAt, 120u);
    EXPECT_FLOAT_EQ(node_->getScale(), 2.0f);
}

// Each row sets a starting state, makes one action, lets it run out and checks the final value.
// The making is put off to a function so that each action is created just before its node runs it.
TEST_F(ActionTest, IntervalActionsReachTheirEndValues) {
    struct Case {
        const char* name;
        std::function<void(Node*)> prepare;
        std::function<FiniteTimeAction*()> make;
        std::function<void(Node*)> check;
    };
    // Relative actions build on what prepare sets: scale 0.5 by 3 gives 1.5, and rotation 10 by
    // -60 gives -50. Turning from 350 to 10 takes the 20 degrees forward and ends at 370, as the
    // angle is not wrapped.
    const Case cases[] = {
        {"move to", [](Node* n) { n->setPosition(10, 10); },
         [] { return MoveTo::create(0.5f, Vec2(50, -20)); },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(50, -20)); }},
        {"move by", [](Node* n) { n->setPosition(10, 10); }, [] { return MoveBy::create(0.5f, Vec2(5, 6)); },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(15, 16)); }},
        {"scale to x/y", [](Node* n) { n->setScale(0.5f); }, [] { return ScaleTo::create(0.5f, 2.0f, 3.0f); },
         [](Node* n) {
             EXPECT_FLOAT_EQ(n->getScaleX(), 2.0f);
             EXPECT_FLOAT_EQ(n->getScaleY(), 3.0f);
         }},
        {"scale by", [](Node* n) { n->setScale(0.5f); }, [] { return ScaleBy::create(0.5f, 3.0f); },
         [](Node* n) { EXPECT_FLOAT_EQ(n->getScaleY(), 1.5f); }},
        {"rotate by", [](Node* n) { n->setRotation(10); }, [] { return RotateBy::create(0.5f, -60.0f); },
         [](Node* n) { EXPECT_FLOAT_EQ(n->getRotation(), -50.0f); }},
        {"rotate to the short way", [](Node* n) { n->setRotation(350); },
         [] { return RotateTo::create(0.5f, 10.0f); },
         [](Node* n) { EXPECT_FLOAT_EQ(n->getRotation(), 370.0f); }},
        {"fade in from the current opacity", [](Node* n) { n->setOpacity(100); },
         [] { return FadeIn::create(0.5f); }, [](Node* n) { EXPECT_EQ(n->getOpacity(), 255); }},
        {"fade out", [](Node* n) { n->setOpacity(200); }, [] { return FadeOut::create(0.5f); },
         [](Node* n) { EXPECT_EQ(n->getOpacity(), 0); }},
        {"fade to", [](Node*) {}, [] { return FadeTo::create(0.5f, 128); },
         [](Node* n) { EXPECT_EQ(n->getOpacity(), 128); }},
        {"tint to", [](Node*) {}, [] { return TintTo::create(0.5f, 255, 0, 64); },
         [](Node* n) { EXPECT_EQ(n->getColor(), Color3B(255, 0, 64)); }},
        {"tint by", [](Node* n) { n->setColor(Color3B(100, 100, 100)); },
         [] { return TintBy::create(0.5f, -50, 20, 0); },
         [](Node* n) { EXPECT_EQ(n->getColor(), Color3B(50, 120, 100)); }},
        {"jump by lands", [](Node* n) { n->setPosition(0, 0); },
         [] { return JumpBy::create(0.5f, Vec2(40, 0), 30, 2); },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(40, 0)); }},
        {"jump to", [](Node* n) { n->setPosition(5, 5); },
         [] { return JumpTo::create(0.5f, Vec2(0, 100), 30, 1); },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(0, 100)); }},
        {"place", [](Node*) {}, [] { return Place::create(Vec2(7, 8)); },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(7, 8)); }},
        {"hide", [](Node*) {}, [] { return Hide::create(); }, [](Node* n) { EXPECT_FALSE(n->isVisible()); }},
        {"show", [](Node* n) { n->setVisible(false); }, [] { return Show::create(); },
         [](Node* n) { EXPECT_TRUE(n->isVisible()); }},
        {"zero duration ends at the first step", [](Node*) {},
         [] { return MoveTo::create(0.0f, Vec2(9, 9)); },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(9, 9)); }},
        {"repeat", [](Node* n) { n->setPosition(0, 0); },
         [] { return Repeat::create(MoveBy::create(0.1f, Vec2(1, 0)), 4); },
         [](Node* n) { EXPECT_FLOAT_EQ(n->getPositionX(), 4.0f); }},
        {"back out overshoots then lands", [](Node* n) { n->setPosition(0, 0); },
         [] { return EaseBackOut::create(MoveTo::create(0.5f, Vec2(100, 0))); },
         [](Node* n) { EXPECT_FLOAT_EQ(n->getPositionX(), 100.0f); }},
    };
    for (const Case& c : cases) {
        Node* node = Node::create();
        layer_->addChild(node);
        c.prepare(node);
        FiniteTimeAction* action = c.make();
        ASSERT_NE(action, nullptr) << c.name;
        node->runAction(action);
        // The timed rows last at most 0.5 s, which is 30 frames; the 31st absorbs rounding in the
        // summed time. Instant and zero-length actions must be done after a single step.
        step(action->getDuration() > 0 ? 31 : 1);
        // The expectations inside the check functions do not know their row, so the trace adds its
        // name to a failure.
        SCOPED_TRACE(c.name);
        c.check(node);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}

// Samples each curve in the middle and again at the end, where all of them must land on 100.
TEST_F(ActionTest, HalfwayValuesAndEases) {
    struct Case {
        const char* name;
        std::function<ActionInterval*()> make;
        float expectedX; // at t = 0.5 of a move from 0 to 100
    };
    // Worked for t = 0.5: ease in gives 0.5 squared, 0.25, and ease out gives the square root,
    // 0.7071. Back in is t*t*((s+1)*t - s) with s = 1.70158, about -0.0877, and back out mirrors
    // it to 1.0877. Each is then multiplied by 100.
    const Case cases[] = {
        {"linear", [] { return MoveTo::create(1.0f, Vec2(100, 0)); }, 50.0f},
        {"back in dips below", [] { return EaseBackIn::create(MoveTo::create(1.0f, Vec2(100, 0))); }, -8.77f},
        {"back out runs ahead", [] { return EaseBackOut::create(MoveTo::create(1.0f, Vec2(100, 0))); },
         108.77f},
        {"ease in rate 2", [] { return EaseIn::create(MoveTo::create(1.0f, Vec2(100, 0)), 2.0f); }, 25.0f},
        {"ease out rate 2", [] { return EaseOut::create(MoveTo::create(1.0f, Vec2(100, 0)), 2.0f); }, 70.71f},
        {"sine in out", [] { return EaseSineInOut::create(MoveTo::create(1.0f, Vec2(100, 0))); }, 50.0f},
    };
    for (const Case& c : cases) {
        Node* node = Node::create();
        layer_->addChild(node);
        node->runAction(c.make());
        engine::test::advanceExact(0.5);
        // The expected values are rounded to two decimals, which the tolerance covers.
        EXPECT_NEAR(node->getPositionX(), c.expectedX, 0.05f) << c.name;
        // The back-out peak overshoots 100 before settling.
        engine::test::advanceExact(0.5);
        EXPECT_FLOAT_EQ(node->getPositionX(), 100.0f) << c.name;
    }
}

TEST_F(ActionTest, RepeatForeverKeepsGoingUntilStopped) {
    int calls = 0;
    auto* forever = RepeatForever::create(
        Sequence::create(DelayTime::create(0.25f), CallFunc::create([&] { ++calls; }), nullptr));
    node_->runAction(forever);
    engine::test::advanceExact(2.0);
    // 2.0 s hold eight rounds of 0.25 s, so no time may be lost between one round and the next.
    EXPECT_EQ(calls, 8);
    EXPECT_FALSE(forever->isDone());
    node_->stopAction(forever);
    // Four more rounds would fit into this second; the count staying at 8 shows that the stop took
    // effect.
    engine::test::advanceExact(1.0);
    EXPECT_EQ(calls, 8);
}

// Two moves run on one node at once. Each has to add its own share to the position; if each wrote
// a position computed from its own start, the later one would wipe out the other's axis.
TEST_F(ActionTest, MovesStackWithOtherMoves) {
    node_->runAction(MoveBy::create(1.0f, Vec2(100, 0)));
    node_->runAction(MoveBy::create(1.0f, Vec2(0, 50)));
    engine::test::advance(1.0);
    EXPECT_TRUE(node_->getPosition().equals(Vec2(100, 50)));
}

TEST_F(ActionTest, ActionOfADetachedNodeBeginsWhenItEnters) {
    Node* late = Node::create();
    uint64_t doneAt = 0;
    late->runAction(Sequence::create(MoveBy::create(1.0f, Vec2(60, 0)),
                                     CallFunc::create([&] { doneAt = frameNow(); }), nullptr));
    // Time spent outside the scene must not count towards the move.
    step(30);
    EXPECT_EQ(late->getPosition(), Vec2(0, 0));
    EXPECT_EQ(late->getNumberOfRunningActions(), 1u); // the pool did not drop it: the action holds it
    layer_->addChild(late);
    step(30);
    EXPECT_NEAR(late->getPositionX(), 30.0f, 0.01f);
    step(30);
    // 30 frames of waiting plus 60 of moving, so the second is counted from when the node entered
    // the scene.
    EXPECT_EQ(doneAt, 90u);
}

// Covers removal from a plain callback and through RemoveSelf, both in the middle of a sequence
// that still has a member to run.
TEST_F(ActionTest, NodeMayRemoveItselfFromItsOwnCallback) {
    int after = 0;
    bool removedHere = false;
    node_->runAction(Sequence::create(DelayTime::create(0.1f), CallFuncN::create([&](Node* n) {
                                          n->removeFromParent();
                                          // Reads the node after its removal, so it has to stay
                                          // alive until its own callback returns.
                                          removedHere = n->getParent() == nullptr;
                                      }),
                                      CallFunc::create([&] { ++after; }), nullptr));
    Node* other = Node::create();
    layer_->addChild(other);
    other->runAction(Sequence::create(DelayTime::create(0.1f), RemoveSelf::create(),
                                      CallFunc::create([&] { ++after; }), nullptr));
    // The removals come after 6 frames; the remaining ones give a wrongly surviving callback time
    // to show up in the count.
    step(20);
    EXPECT_TRUE(removedHere);
    EXPECT_EQ(layer_->getChildrenCount(), 0u);
    EXPECT_EQ(after, 0); // removal with cleanup stops the rest of the sequence
}

TEST_F(ActionTest, CompletionCallbackFiresOnceEvenWhenItStopsEverything) {
    int calls = 0;
    node_->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] {
                                          ++calls;
                                          node_->stopAllActions();
                                      }),
                                      nullptr));
    // The zero-length rounds are through before the other sequence stops everything at 0.1 s, so
    // they add 3 calls and that callback adds 1, which makes 4.
    node_->runAction(Repeat::create(
        Sequence::create(DelayTime::create(0.0f), CallFunc::create([&] { ++calls; }), nullptr), 3));
    step(20);
    EXPECT_EQ(calls, 4);
}

TEST_F(ActionTest, PausedDirectorFreezesActions) {
    node_->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
    step(30);
    Director::getInstance()->pause();
    // Stepped for longer than the whole move lasts, so any progress during the pause would be
    // plain to see.
    step(100);
    EXPECT_NEAR(node_->getPositionX(), 30.0f, 0.01f);
    Director::getInstance()->resume();
    // The move goes on from 30 without catching up on the paused time: 30 frames before and 30
    // after make the full second.
    step(30);
    EXPECT_FLOAT_EQ(node_->getPositionX(), 60.0f);
}

TEST_F(ActionTest, TargetsStepInTheOrderOfTheirFirstActionAndARestartedOneGoesLast) {
    std::string order;
    // The endless zero-length sequence logs once per frame. The letter is captured by value
    // because the callback runs after this helper has returned, while order belongs to the test
    // and is shared by the three nodes.
    auto logEveryFrame = [&order](Node* node, char name) {
        node->runAction(RepeatForever::create(static_cast<ActionInterval*>(
            Sequence::create(DelayTime::create(0.0f), CallFunc::create([&order, name] { order += name; }), nullptr))));
    };
    Node* nodes[3];
    for (int i = 0; i < 3; ++i) {
        nodes[i] = Node::create();
        layer_->addChild(nodes[i]);
        logEveryFrame(nodes[i], static_cast<char>('a' + i));
    }
    step();
    EXPECT_EQ(order, "abc");
    nodes[1]->runAction(MoveBy::create(1.0f, Vec2(1, 0))); // a second action keeps b's place
    order.clear();
    step();
    EXPECT_EQ(order, "abc");
    // With its last action gone, b gives up its place; the action started next puts it behind c,
    // which gives "acb".
    nodes[1]->stopAllActions();
    logEveryFrame(nodes[1], 'b');
    order.clear();
    step();
    EXPECT_EQ(order, "acb");
}

// Changes the set of running actions on a large scale while that set is being stepped, and checks
// that no target is lost, doubled or skipped.
TEST_F(ActionTest, ThousandsOfTargetsStartAndStopInsideOneFrame) {
    constexpr int kTargets = 3000;
    std::vector<Node*> nodes;
    int ended = 0;
    for (int i = 0; i < kTargets; ++i) {
        Node* n = Node::create();
        layer_->addChild(n);
        nodes.push_back(n);
        n->runAction(MoveBy::create(10.0f, Vec2(1, 0)));
    }
    // One callback stops every other target and starts a short action on each it stopped.
    node_->runAction(CallFunc::create([&] {
        // Only even indices are touched, so the odd ones serve as a control that must keep its
        // original move.
        for (int i = 0; i < kTargets; i += 2) {
            nodes[i]->stopAllActions();
            nodes[i]->runAction(Sequence::create(DelayTime::create(0.05f), CallFunc::create([&] { ++ended; }), nullptr));
        }
    }));
    step();
    for (int i = 0; i < kTargets; ++i) {
        // Even targets hold just the new short action and odd ones just their move; 0 or 2 would
        // mean a stop or a start went wrong inside the frame.
        ASSERT_EQ(nodes[i]->getNumberOfRunningActions(), 1u) << i;
    }
    // The short actions last 0.05 s, or 3 frames, so 5 are enough for all 1500 to end.
    step(5);
    EXPECT_EQ(ended, kTargets / 2);
    for (int i = 0; i < kTargets; ++i) {
        EXPECT_EQ(nodes[i]->getNumberOfRunningActions(), i % 2 == 0 ? 0u : 1u);
    }
    EXPECT_GT(nodes[1]->getPositionX(), 0.0f) << "the others kept moving";
    // The callback's node got its action last and so steps last: target 0 has moved one frame,
    // about 0.0017, before it is stopped, while target 1 goes on for six frames to about 0.01.
    EXPECT_LT(nodes[0]->getPositionX(), nodes[1]->getPositionX()) << "stopped after its first step";
}

} // namespace
