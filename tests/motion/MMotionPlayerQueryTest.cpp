/*
 * Plays a small archive, a top motion with one child player, and checks what the player answers
 * about itself: root setters, tick counts, random draws, hit tests, layer ids, tags and copies.
 * The fixture plays the top first, since the child player is taken from a record of the played
 * motion, and then gives that child its own character and motion. Family ids number the top's
 * records first and the kid's after them. The copy tests then step and delete players to show that
 * a copy runs on its own records, while thread-safe copies share reference-counted caches.
 */
#include "CountingAllocator.h"
#include "MotionTestSupport.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

using namespace motiontest;
using namespace psbtest;

namespace {

// "top": A (1) { B (2) }, kid (3, motion layer playing "kid"), S (4, shape), tagged;
// "kid": K (1), B (2).
struct QueryFixture : ::testing::Test {
    // Record 0 is the root, so the first declared layer has id 1 and the motion layer lands at
    // layers[3]. Play has to come before childPlayer(), because the layer records read here belong
    // to the played motion.
    QueryFixture() {
        ModelBuilder b;
        Layer a("A");
        a.child(Layer("B"));
        Motion top;
        top.layer(a)
            .layer(Layer("kid", LAYER_MOTION).frame(0, FRAME_KEY, FrameContent().source("hero", "kid")))
            .layer(Layer("S", LAYER_SHAPE).set("shape", wv(2)));
        top.tag(10, "mid", false, false, "").tag(20, "late");
        top.lastTime(100);
        b.motion("hero", "top", top);
        Motion kid;
        kid.layer(Layer("K")).layer(Layer("B"));
        // Ten divisions over 0..1 make the frame time ten times the value: 0.2 gives 2 and 0.5
        // gives 5, the numbers the copy test relies on.
        kid.set("parameter", list({[] {
                    PSBWriterValue p;
                    p["id"] = "x";
                    p["rangeBegin"] = 0.0f;
                    p["rangeEnd"] = 1.0f;
                    p["division"] = 10.0f;
                    return p;
                }()}));
        b.motion("hero", "kid", kid);
        archive = open(b);
        manager.RegisterArchive(archive.get());
        top_ = std::make_unique<MMotionPlayer>(&manager, "hero");
        top_->Play("top", 0);
        kid_ = top_->layers[3].childPlayer();
        kid_->SetChara("hero", 0);
        kid_->Play("kid", 0);
    }
    // Members are destroyed in reverse order, so the player goes before the manager it points to,
    // and the manager before the archive registered with it. Keep this order when adding members.
    std::unique_ptr<PSBObject> archive;
    FakeManager manager;
    std::unique_ptr<MMotionPlayer> top_;
    // Borrowed from the layer record of top_, which owns it; it dangles as soon as top_ is reset.
    MMotionPlayer* kid_ = nullptr;
};

TEST_F(QueryFixture, RootSettersMarkOnlyRealChanges) {
    MMotionPlayer& p = *top_;
    // The steps build on each other: each is judged against the values the earlier ones left, so
    // they can't be reordered freely. SetCoord(1, 2) marks nothing after (1, 2, 3) because the
    // two-argument form leaves z alone. Hide() marks nothing because the player starts out hidden.
    struct Step {
        std::function<void()> set;
        bool marks;
    } steps[] = {
        {[&] { p.SetCoord(1, 2, 3); }, true},
        {[&] { p.SetCoord(1, 2); }, false},
        {[&] { p.SetCoord(1, 2, 4); }, true},
        {[&] { p.SetFlip(false, false); }, false},
        {[&] { p.SetFlip(true, false); }, true},
        {[&] { p.SetZoom(1); }, false},
        {[&] { p.SetZoom(2, 1); }, true},
        {[&] { p.SetSlant(0, 0); }, false},
        {[&] { p.SetOpacity(255); }, false},
        {[&] { p.SetOpacity(3); }, true},
        {[&] { p.Hide(); }, false},
        {[&] { p.Show(); }, true},
        {[&] { p.SetAngleDeg(0); }, false},
        {[&] { p.SetAngleRad(1); }, true},
        {[&] { p.SetIndependentLayerInherit(false); }, false},
        {[&] { p.SetIndependentLayerInherit(true); }, true},
    };
    int i = 0;
    for (auto& s : steps) {
        // Nothing in the setters takes the mark back, so it is cleared by hand before each step;
        // otherwise one real change would make the following no-op steps look like changes.
        p.layers[0].userParam.changed = false;
        s.set();
        EXPECT_EQ(p.layers[0].userParam.changed, s.marks) << "step " << i++;
    }
    float x, y, z;
    p.GetCoord(x, y, z);
    EXPECT_EQ(z, 4.0f);
    EXPECT_FALSE(p.IsHidden());
    EXPECT_EQ(p.Opacity(), 3u);
    // The last angle was set as 1 radian, which reads back as about 57.3 degrees.
    EXPECT_FLOAT_EQ(p.AngleDeg(), static_cast<float>(360.0f / 6.283185307179586));

    MMotionPlayer::transform_method order[4] = {MMotionPlayer::transform_flip, MMotionPlayer::transform_zoom,
                                                MMotionPlayer::transform_slant,
                                                MMotionPlayer::transform_rotate};
    p.layers[0].userParam.changed = false;
    p.SetTransformOrder(order);
    EXPECT_TRUE(p.layers[0].userParam.changed);
    MMotionPlayer::transform_method out[4];
    p.GetTransformOrder(out);
    EXPECT_EQ(out[1], MMotionPlayer::transform_zoom);
    EXPECT_EQ(out[2], MMotionPlayer::transform_slant);
}

TEST_F(QueryFixture, TickCountTable) {
    // The tick count and the motion time part ways past the end: 500 is kept as the tick count,
    // while currentTime stops at the last time, 100. Below zero and NaN both become 0 in both
    // values.
    struct {
        float set, tick, current;
    } cases[] = {{-5, 0, 0}, {500, 500, 100}, {40, 40, 40}, {NAN, 0, 0}, {100, 100, 100}};
    for (auto c : cases) {
        // Both flags are lowered first, so that each case proves SetTickCount raises them again,
        // even when the count it stores is unchanged.
        top_->tickHeld = top_->cueRequested = false;
        top_->SetTickCount(c.set);
        EXPECT_EQ(top_->TickCount(), c.tick) << c.set;
        EXPECT_EQ(top_->currentTime, c.current) << c.set;
        EXPECT_TRUE(top_->tickHeld);
        EXPECT_TRUE(top_->cueRequested);
    }
}

TEST_F(QueryFixture, RandomRangeDrawsOnlyWhenNeeded) {
    // Draws are taken from this list in order. Equal bounds return at once and leave all three;
    // then 2 + 0.25 * 4 = 3, 0.5 * 10 = 5, and 0.999 * 10 is cut down to 9, so the upper bound of
    // an integer draw is not reached.
    manager.randoms = {0.25f, 0.5f, 0.999f};
    EXPECT_EQ(top_->RandomRange(2, 2), 2.0f);
    EXPECT_EQ(manager.randoms.size(), 3u);
    EXPECT_FLOAT_EQ(top_->RandomRange(2, 6), 3.0f);
    EXPECT_EQ(top_->Random(10u), 5u);
    EXPECT_EQ(top_->Random(10u), 9u);
}

TEST_F(QueryFixture, ShapesHitTest) {
    auto* shape = top_->layers[4].extAs<MMotionPlayer::ShapeParam>();
    ASSERT_NE(shape, nullptr);
    // Kind 1 is a circle (centre, radius) whose edge counts as inside: (3, 4) lies exactly 5 away.
    // Kind 2 is left, top, right, bottom, with the left and top edges inside and the right edge
    // outside. Kind 3 is a quad of four corners that must work in both windings, hence the
    // mirrored corner lists. Kind 0 hits nothing.
    struct Case {
        int kind;
        std::vector<float> values;
        float x, y;
        bool hit;
    } cases[] = {
        {2, {0, 0, 10, 10}, 0, 0, true},
        {2, {0, 0, 10, 10}, 9.9f, 5, true},
        {2, {0, 0, 10, 10}, 10, 5, false},
        {1, {0, 0, 5}, 3, 4, true},
        {1, {0, 0, 5}, 3.1f, 4, false},
        {3, {0, 0, 10, 0, 10, 10, 0, 10}, 5, 5, true},
        {3, {0, 10, 10, 10, 10, 0, 0, 0}, 5, 5, true},
        {3, {0, 0, 10, 0, 10, 10, 0, 10}, 11, 5, false},
        {3, {0, 10, 10, 10, 10, 0, 0, 0}, 5, -1, false},
        {0, {0, 0, 10, 10}, 1, 1, false},
    };
    for (const Case& c : cases) {
        shape->shape = c.kind;
        // Slots a case doesn't use are zeroed, so that a circle after a rectangle doesn't inherit
        // its fourth value.
        for (size_t k = 0; k < 8; ++k)
            shape->values[k] = k < c.values.size() ? c.values[k] : 0;
        EXPECT_EQ(top_->Contains(c.x, c.y, false), c.hit) << c.kind << " " << c.x << "," << c.y;
        EXPECT_EQ(top_->Contains(MPointTemplate<float>(c.x, c.y), true), c.hit);
    }
}

TEST_F(QueryFixture, FamilyWideLayerIds) {
    // The top has 5 records, the kid 3: family ids 5..7 are the kid's.
    MMotionPlayer* holder = nullptr;
    // Id 6 is past the top's 5 records, so it becomes 6 - 5 = 1 in the kid, and holder receives
    // the player that owns the record. Id 8 is the first one beyond the family.
    EXPECT_EQ(top_->GetLayer(6, &holder), &kid_->layers[1]);
    EXPECT_EQ(holder, kid_);
    EXPECT_EQ(top_->GetLayer(8), nullptr);
    EXPECT_EQ(top_->GetLayerType(8), static_cast<MMotionPlayer::layer_type>(-1));
    EXPECT_STREQ(top_->GetLayerName(8), "");
    EXPECT_EQ(top_->GetLayerParam(8), nullptr);
    EXPECT_STREQ(top_->GetLayerName(0), "");
    EXPECT_STREQ(top_->GetLayerName(6), "K");
    EXPECT_EQ(top_->GetMotion(3), kid_);
    EXPECT_EQ(top_->GetShapeParam(4), top_->layers[4].extAs<MMotionPlayer::ShapeParam>());
    EXPECT_EQ(top_->GetShapeParam(1), nullptr);
    // Asking for the user parameters hands out a writable pointer and marks them as changed at
    // once, whether or not the caller writes to them.
    top_->layers[2].userParam.changed = false;
    EXPECT_EQ(top_->GetLayerUserParam(2), &top_->layers[2].userParam);
    EXPECT_TRUE(top_->layers[2].userParam.changed);

    unsigned id = 0;
    // The last argument decides whether child players are searched. K exists only in the kid, so
    // it is found as 5 + 1 = 6 with the flag and not at all without it.
    EXPECT_TRUE(top_->FindLayerId("K", &id, true));
    EXPECT_EQ(id, 6u);
    EXPECT_FALSE(top_->FindLayerId("K", &id, false));
    EXPECT_TRUE(top_->FindLayerId(std::string("B"), &id, false));
    EXPECT_EQ(id, 2u);
    std::vector<unsigned> ids;
    // Both layers named B are listed, the kid's as 5 + 2 = 7. The same vector is passed to the
    // calls below without being cleared, so each call has to replace the old contents.
    top_->FindLayerIdList("B", &ids, true);
    EXPECT_EQ(ids, (std::vector<unsigned>{2, 7}));
    top_->FindTypicalLayerIdList(MMotionPlayer::layer_object, &ids, true);
    EXPECT_EQ(ids, (std::vector<unsigned>{1, 2, 6, 7}));
    top_->FindTypicalLayerIdList(MMotionPlayer::layer_shape, &ids, false);
    EXPECT_EQ(ids, (std::vector<unsigned>{4}));

    std::vector<std::string> names;
    // Names come back sorted by character code, capitals first, and without duplicates: B occurs
    // in both motions but is listed once.
    top_->GetLayerNames(&names, "", true);
    EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "K", "S", "kid"}));
    // The filter matches anywhere in a name, so "i" finds "kid".
    top_->GetLayerNames(&names, std::string("i"), false);
    EXPECT_EQ(names, (std::vector<std::string>{"kid"}));
    EXPECT_EQ(top_->GetLayerPath(2), "/A/B");
    EXPECT_EQ(top_->GetLayerPath(9), "");

    // A player that has not played anything has to answer layer queries too, without a motion to
    // look in.
    MMotionPlayer lone(&manager, "hero");
    EXPECT_FALSE(lone.FindLayerId("A", &id, false));
    EXPECT_FALSE(lone.HasChildMotion());
    EXPECT_TRUE(top_->HasChildMotion());
}

TEST_F(QueryFixture, TagsAndModifiedLayers) {
    EXPECT_FLOAT_EQ(top_->FindTag("late"), 20.0f);
    EXPECT_FLOAT_EQ(top_->FindTag("mid"), 10.0f);
    // -1 stands for a tag that isn't found, and also for a player with no motion playing.
    EXPECT_EQ(top_->FindTag("none"), -1.0f);
    MMotionPlayer stopped(&manager, "hero");
    EXPECT_EQ(stopped.FindTag("late"), -1.0f);
    EXPECT_FALSE(top_->IsModified());
    // One touched layer in a child is enough to make the whole family count as modified.
    kid_->layers[2].touched = true;
    EXPECT_TRUE(top_->IsModified());
}

TEST_F(QueryFixture, CopiesOwnTheirChildrenAndOutliveTheirSource) {
    RecordingListener l;
    top_->RegisterEventListener(&l);
    top_->Show();
    // The first step after Play only settles the cue; the second brings the players to a state
    // worth copying. The assertion below makes sure that stepping did not replace the child, since
    // kid_ is used further on.
    top_->CalcLayerFrameInfo(0);
    top_->CalcLayerFrameInfo(3);
    ASSERT_EQ(top_->layers[3].childPlayer(), kid_);
    // Saved now because the source and its child are destroyed before these counts are compared.
    const float topTicks = top_->tickCount, kidTicks = kid_->tickCount;
    top_->SetVariable("x", 0.2f, 0);
    // Cleared so that whatever the listener holds at the end could only have come from the copy.
    l.newLayers.clear();
    auto* copy = new MMotionPlayer(*top_, nullptr);
    EXPECT_TRUE(copy->listeners.empty());
    EXPECT_EQ(copy->owner, copy);
    MMotionPlayer* copiedKid = copy->layers[3].childPlayer();
    ASSERT_NE(copiedKid, nullptr);
    EXPECT_NE(copiedKid, kid_);
    EXPECT_EQ(copiedKid->parent, copy);
    EXPECT_EQ(copiedKid->owner, copy);
    EXPECT_EQ(copiedKid->PlayingId(), "kid");
    // The root is left out; the played layers each need a unique id that differs from their
    // source's.
    for (unsigned id = 1; id < copy->layerCount; ++id)
        EXPECT_NE(copy->layers[id].uniqId, top_->layers[id].uniqId);
    // The pointer has to lead into the copy's own slots. One carried over from the source would
    // dangle after the reset below.
    EXPECT_EQ(copy->layers[1].frameInfo, &copy->drawSlots[0]);
    EXPECT_TRUE(copy->layers[0].userParam.changed);

    // A variable set on the copy reaches the copy's family only, and no listener hears it.
    copy->SetVariable("x", 0.5f, 0);
    EXPECT_FLOAT_EQ(copiedKid->parameters[0].frameTime, 5.0f);
    EXPECT_FLOAT_EQ(kid_->parameters[0].frameTime, 2.0f);
    EXPECT_EQ(copy->parameterTargets.count("x"), 1u);
    // With a single entry that points to the copied child, no target still leads back to the
    // source's parameters.
    EXPECT_EQ(copy->parameterTargets.find("x")->second, &copiedKid->parameters[0]);

    // The copy goes on from where the source stood, on its own records, once the source is gone.
    top_.reset();
    // Three steps of 2 add 6 ticks to both players, with drawing included so that the draw slots
    // are used without the source as well.
    for (int i = 0; i < 3; ++i) {
        copy->CalcLayerFrameInfo(2);
        copy->DrawLayerFrameInfo();
    }
    EXPECT_EQ(copy->layers[3].childPlayer(), copiedKid);
    EXPECT_TRUE(copiedKid->IsPlaying());
    EXPECT_FLOAT_EQ(copiedKid->tickCount, kidTicks + 6);
    EXPECT_FLOAT_EQ(copy->tickCount, topTicks + 6);
    copy->SetVariable("x", 1.0f, 0);
    EXPECT_FLOAT_EQ(copiedKid->parameters[0].frameTime, 10.0f);
    delete copy;
    EXPECT_TRUE(l.newLayers.empty());
}

TEST_F(QueryFixture, ThreadSafeCopiesShareCachesThatAreFreedOnce) {
    // Installed after the fixture has built its players, so the balance at the end concerns the
    // players made in the block below.
    testsupport::CountingAllocator counting;
    {
        auto* source = new MMotionPlayer(&manager, "hero");
        source->CoerceThreadSafe();
        source->Play("top", 0);
        auto* copy = new MMotionPlayer(*source, nullptr);
        // Equal pointers show that the caches are shared, not duplicated. The count goes from 2
        // (source and copy) to 1 when the source goes, and the second copy then takes its share
        // from the first. Deleting the last holder must free the caches, once.
        EXPECT_EQ(copy->factorCache, source->factorCache);
        EXPECT_EQ(copy->easingCache, source->easingCache);
        EXPECT_EQ(source->bezierPathCache->refCount, 2);
        delete source;
        EXPECT_EQ(copy->bezierPathCache->refCount, 1);
        auto* second = new MMotionPlayer(*copy, nullptr);
        delete copy;
        delete second;
    }
    EXPECT_EQ(testsupport::CountingAllocator::live(), 0);
}

} // namespace
