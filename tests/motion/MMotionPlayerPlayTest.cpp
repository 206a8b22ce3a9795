/*
 * Drives a player through Play, SetChara and the direction setters, and checks which motion
 * results, under which public and stealth names and at what time. Flags are passed as numbers: 0x1
 * forces, 0x2 keeps the time, 0x4 does not interrupt and 0x10 is stealth. A rebuilt layer tree is
 * recognised by a new layers[1].uniqId, and layerCount tells whether a motion brought layers
 * besides the root. The last test checks that thread-safe players keep their curves in caches of
 * their own.
 */
#include "MotionTestSupport.h"

#include <gtest/gtest.h>

using namespace motiontest;

namespace {

// Motions a, b, x, y of "hero", a type-2 motion, a directional one and "other"'s motion a.
struct PlayFixture : ::testing::Test {
    PlayFixture() {
        ArchiveBuilder b;
        // Only a and b of "hero" have a layer, so layerCount is 2 for them and 1 for x and y.
        b.motionWithLayers("hero", "a", {layer("L", 0)});
        b.motionWithLayers("hero", "b", {layer("L", 0)});
        b.motion("hero", "x");
        b.motion("hero", "y");
        b.motion("hero", "odd")["type"] = 2;
        PSBWriterValue& dir = b.motion("hero", "dir");
        dir["type"] = 1;
        // These are upper bounds: entry i of motionList plays up to and including division[i], and
        // angles above 315 wrap round to entry 0.
        dir["division"] = floats({45, 135, 225, 315});
        dir["motionList"] = list({PSBWriterValue(), PSBWriterValue(), PSBWriterValue(), PSBWriterValue()});
        const char* names[] = {"x", "a", "b", "y"};
        for (unsigned i = 0; i < 4; ++i)
            dir["motionList"][i] = names[i];
        PSBWriterValue& emptyDir = b.motion("hero", "emptyDir");
        emptyDir["type"] = 1;
        // Both lists exist here but are empty, while shortDir below has two bounds and only one
        // motion. They cover two different ways for the lists to be unusable.
        emptyDir["division"].toArray();
        emptyDir["motionList"].toArray();
        PSBWriterValue& shortDir = b.motion("hero", "shortDir");
        shortDir["type"] = 1;
        shortDir["division"] = floats({10, 20});
        shortDir["motionList"] = list({PSBWriterValue()});
        // The suffix makes this an unsigned index. A plain 0 is also a null pointer constant and
        // could match an overload taking a string key.
        shortDir["motionList"][0u] = "a";
        // The second character has a motion of the same name, so a test can tell a failed lookup
        // from a player that was stopped on purpose.
        b.motion("other", "a");
        archive = b.build();
        manager.RegisterArchive(archive.get());
    }
    // Declared before the manager and so destroyed after it, because the manager has this archive
    // registered.
    std::unique_ptr<PSBObject> archive;
    FakeManager manager;
};

TEST_F(PlayFixture, NewPlayerIsHiddenAndIdle) {
    MMotionPlayer p(&manager, "hero");
    EXPECT_TRUE(p.IsHidden());
    EXPECT_FALSE(p.IsPlaying());
    EXPECT_EQ(p.CharaId(), "hero");
    EXPECT_EQ(p.layerCount, 1u);
    MMotionPlayer::transform_method order[4];
    MMotionPlayer::GetDefaultTransformOrder(order);
    EXPECT_EQ(order[0], 0);
    EXPECT_EQ(order[1], 3);
    EXPECT_EQ(order[2], 2);
    EXPECT_EQ(order[3], 1);
    p.Show();
    EXPECT_FALSE(p.IsHidden());
}

TEST_F(PlayFixture, PlayFlagTable) {
    struct Step {
        const char* name;
        unsigned flags;
        bool restarts;  // a new layer tree was built
        const char* id; // PlayingId after the call
        bool playing;
    };
    // A call can change the id, the layers and the playing state separately. "zzz" stops the
    // player but leaves id and layers of "a"; "odd" takes over the id while the layers of "a" stay
    // and playing goes on.
    struct Case {
        const char* what;
        bool stopFirst;
        std::vector<Step> steps;
    } cases[] = {
        {"same motion twice does nothing", false, {{"a", 0, true, "a", true}, {"a", 0, false, "a", true}}},
        {"force restarts", false, {{"a", 0, true, "a", true}, {"a", 0x1, true, "a", true}}},
        {"keep time switches", false, {{"b", 0, true, "b", true}, {"a", 0x2, true, "a", true}}},
        {"no interrupt refuses while playing",
         false,
         {{"a", 0, true, "a", true}, {"b", 0x4, false, "a", true}}},
        {"no interrupt with force plays", false, {{"a", 0, true, "a", true}, {"b", 0x5, true, "b", true}}},
        {"no interrupt restarts a stopped last motion",
         true,
         {{"b", 0, true, "b", true}, {"b", 0x4, true, "b", true}}},
        {"unknown motion stops and keeps ids",
         false,
         {{"a", 0, true, "a", true}, {"zzz", 0, false, "a", false}}},
        {"type 2 changes the id only", false, {{"a", 0, true, "a", true}, {"odd", 0, false, "odd", true}}},
    };
    for (const Case& c : cases) {
        MMotionPlayer p(&manager, "hero");
        for (size_t i = 0; i < c.steps.size(); ++i) {
            const Step& s = c.steps[i];
            // Stops between the two calls, so the no-interrupt flag of the second meets an idle
            // player and has nothing to refuse.
            if (i == 1 && c.stopFirst)
                p.Stop();
            // 0 stands for a tree with the root only. The first successful Play goes from 0 to a
            // real id and so counts as a restart too.
            unsigned before = p.layerCount > 1 ? p.layers[1].uniqId : 0;
            p.Play(s.name, s.flags);
            unsigned after = p.layerCount > 1 ? p.layers[1].uniqId : 0;
            EXPECT_EQ(before != after, s.restarts) << c.what << " step " << i;
            EXPECT_EQ(p.PlayingId(), s.id) << c.what << " step " << i;
            EXPECT_EQ(p.IsPlaying(), s.playing) << c.what << " step " << i;
        }
    }
}

TEST_F(PlayFixture, KeepTimeCuesAtThePresentTickOtherwiseTimeRestarts) {
    MMotionPlayer p(&manager, "hero");
    p.Play("b", 0);
    EXPECT_TRUE(p.tickHeld);
    // Both flags are cleared by hand, so what is read below was set by the next Play and is not
    // left over from the first.
    p.tickHeld = p.cueRequested = false;
    p.tickCount = 42;
    p.Play("a", 0x2);
    EXPECT_EQ(p.TickCount(), 42.0f);
    EXPECT_TRUE(p.cueRequested);
    EXPECT_FALSE(p.tickHeld);
    // Without 0x2 the time goes back from 42 to 0 and is held again, as after the very first Play.
    p.Play("b", 0);
    EXPECT_EQ(p.TickCount(), 0.0f);
    EXPECT_TRUE(p.tickHeld);
}

TEST_F(PlayFixture, StealthBeforeAnyCharacterIsRemembered) {
    MMotionPlayer p(&manager, "");
    // Without a character the name cannot be looked up. It is kept together with its flag, and the
    // stealth id stays empty until the motion really plays.
    p.Play("y", 0x10);
    EXPECT_FALSE(p.IsPlaying());
    EXPECT_EQ(p.StealthPlayingId(), "");
    p.SetChara("hero", 0);
    p.Play("x", 0);
    // x, then the remembered y with the stealth flag: the public id stays x.
    EXPECT_EQ(p.PlayingId(), "x");
    EXPECT_EQ(p.StealthPlayingId(), "y");
    EXPECT_TRUE(p.IsPlaying());
}

TEST_F(PlayFixture, StealthCharacterChangesTheLookupOnly) {
    MMotionPlayer p(&manager, "hero");
    p.Play("a", 0);
    // "other" has a motion "a" as well, yet nothing resumes by itself: both ids are cleared and
    // the player stops until the next Play.
    p.SetChara("other", 0x10);
    EXPECT_EQ(p.CharaId(), "hero");
    EXPECT_EQ(p.StealthCharaId(), "other");
    EXPECT_EQ(p.PlayingId(), "");
    EXPECT_EQ(p.StealthPlayingId(), "");
    EXPECT_FALSE(p.IsPlaying());
    EXPECT_EQ(p.layerCount, 2u); // the layer tree is not touched
    p.SetChara("hero", 0);       // equal to the public name: nothing
    EXPECT_EQ(p.StealthCharaId(), "other");

    MMotionPlayer q(&manager, "");
    q.SetChara("other", 0x10); // no character yet: remembered
    EXPECT_EQ(q.StealthCharaId(), "");
    q.SetChara("hero", 0);
    EXPECT_EQ(q.CharaId(), "hero");
    EXPECT_EQ(q.StealthCharaId(), "other");
}

TEST_F(PlayFixture, DirectionalSectors) {
    // The offset is added before the sector is chosen: 300 + 30 = 330 lies above 315 and gives x,
    // and 10 + 100 = 110 gives a. 45 lies on a bound and still belongs to x, while 46 is already
    // a.
    struct {
        float direction;
        float offset;
        const char* plays;
    } cases[] = {{90, 0, "a"},  {10, 0, "x"},  {350, 0, "x"},  {45, 0, "x"},  {46, 0, "a"},
                 {200, 0, "b"}, {300, 0, "y"}, {300, 30, "x"}, {10, 100, "a"}};
    for (auto c : cases) {
        manager.SetDirectionOffset(c.offset);
        MMotionPlayer p(&manager, "hero");
        p.SetAngleDeg(c.direction); // moves into the direction when the motion starts
        p.Play("dir", 0);
        ASSERT_TRUE(p.directional);
        EXPECT_EQ(p.PlayingId(), "dir");
        // AngleDeg returns the angle as it was set, without the manager's offset. The root layer
        // must hold 0, or the chosen motion would be rotated by the same angle as well.
        EXPECT_FLOAT_EQ(p.AngleDeg(), c.direction);
        EXPECT_EQ(p.layers[0].userParam.angle, 0.0f);
        unsigned expected = std::string(c.plays) == "x"   ? 0
                            : std::string(c.plays) == "a" ? 1
                            : std::string(c.plays) == "b" ? 2
                                                          : 3;
        EXPECT_EQ(p.directionIndex, static_cast<int>(expected)) << c.direction << "+" << c.offset;
    }
    manager.SetDirectionOffset(0);
}

TEST_F(PlayFixture, DirectionChangesAndLeavingDirectionalMode) {
    MMotionPlayer p(&manager, "hero");
    p.Play("dir", 0);
    EXPECT_EQ(p.directionIndex, 0);
    EXPECT_EQ(p.layerCount, 1u); // x has no layers
    // 450 wraps to 90, which lies between 45 and 135 and switches from x to a.
    p.SetDirection(450);
    EXPECT_FLOAT_EQ(p.Direction(), 90.0f);
    EXPECT_EQ(p.directionIndex, 1);
    EXPECT_EQ(p.layerCount, 2u); // a
    unsigned id = p.layers[1].uniqId;
    p.SetAngleDeg(100); // same sector: the motion keeps playing
    EXPECT_EQ(p.layers[1].uniqId, id);
    EXPECT_FLOAT_EQ(p.AngleRad(), static_cast<float>(100 * 6.283185307179586 / 360));
    // Leaving directional mode hands the direction back to the root layer as a plain angle, so
    // AngleDeg reads 100 before and after although Direction drops to 0.
    p.Play("b", 0);
    EXPECT_FALSE(p.directional);
    EXPECT_FLOAT_EQ(p.layers[0].userParam.angle, 100.0f);
    EXPECT_EQ(p.Direction(), 0.0f);
    EXPECT_FLOAT_EQ(p.AngleDeg(), 100.0f);
}

TEST_F(PlayFixture, DirectionalMotionWithoutItsListsIsNotFound) {
    // The direction is 0, which falls in shortDir's first sector, and that one does have a motion.
    // The motion is refused all the same, so the lists are judged as a whole; the outcome is that
    // of an unknown name.
    for (const char* name : {"emptyDir", "shortDir"}) {
        MMotionPlayer p(&manager, "hero");
        p.Play("a", 0);
        p.Play(name, 0);
        EXPECT_FALSE(p.IsPlaying()) << name;
        EXPECT_FALSE(p.directional) << name;
        EXPECT_EQ(p.PlayingId(), "a") << name;
    }
}

TEST_F(PlayFixture, ListenersMayRenameTheMotionAndAreRegisteredOnce) {
    MMotionPlayer p(&manager, "hero");
    // No motion is called "walk", so Play succeeds only because the listener swaps the name for
    // the lookup. The public id stays "walk", and the two layers show that b was loaded.
    RecordingListener l;
    l.renameFrom = "walk";
    l.renameTo = "b";
    p.RegisterEventListener(&l);
    p.RegisterEventListener(&l);
    EXPECT_EQ(p.listeners.size(), 1u);
    p.Play("walk", 0);
    EXPECT_TRUE(p.IsPlaying());
    EXPECT_EQ(p.PlayingId(), "walk");
    EXPECT_EQ(p.layerCount, 2u);
    p.UnregisterEventListener(&l);
    // The second call finds nothing to remove and must leave the list as it is.
    p.UnregisterEventListener(&l);
    EXPECT_TRUE(p.listeners.empty());
}

// A tween layer with an easing, a coordinate path and a bezier patch: one curve of each kind.
std::unique_ptr<PSBObject> curveArchive() {
    using namespace psbtest;
    ModelBuilder b;
    // A straight line from (0, 0) to (1, 1). It serves both as the easing, which the tween refers
    // to by index 0, and as the timing of the path.
    PSBWriterValue spline;
    spline["x"] = floats({0, 1});
    spline["y"] = floats({0, 1});
    spline["p"] = floats({0, 0});
    b.root()["easing"] = motiontest::list({motiontest::list({spline})});
    PSBWriterValue path;
    // Four evenly spaced control points make one straight cubic segment, covering t from 0 to 1.
    path["x"] = floats({0, 1, 2, 3});
    path["y"] = floats({0, 1, 2, 3});
    path["t"] = floats({0, 1});
    path["s"] = motiontest::list({spline});
    FrameContent tween;
    tween.source("blank", "8:8").coord(0, 0).set("ccc", wv(0), CONTENT_COORD_EASING).set("cp", path,
                                                                                        CONTENT_COORD_PATH);
    FrameContent end;
    end.source("blank", "8:8").coord(3, 3);
    // meshTransform gives the layer a patch, whose factors are the third kind of curve. The tween
    // needs the key frame at 10 as the end to move towards.
    b.motion("hero", "curves",
             Motion().layer(Layer("L").set("meshTransform", wv(1)).frame(0, FRAME_TWEEN, tween).frame(10, FRAME_KEY,
                                                                                                     end)));
    return open(b);
}

// Whether a cache holds this very entity.
template <class Cache, class Entity> bool holds(const Cache* cache, const Entity* entity) {
    // Compares addresses, not contents: an equal curve built in another cache does not count as a
    // match.
    for (const auto& entry : cache->entities)
        if (entry.second == entity)
            return true;
    return false;
}

TEST(MotionPlayerCaches, ThreadSafePlayersResolveCurvesInTheirOwnCaches) {
    std::unique_ptr<PSBObject> archive = curveArchive();
    FakeManager manager;
    manager.RegisterArchive(archive.get());
    // The maps are global and may hold entries of other players, so the checks below compare with
    // these sizes and not with zero.
    const size_t globalEasings = gEasingEntityMap.entities.size(),
                 globalPaths = gBezierPathEntityMap.entities.size();
    // The returned pointer leads into the player's layer array and holds only until another Play
    // rebuilds it.
    auto play = [&](MMotionPlayer& p) {
        p.Play("curves", 0);
        p.Show();
        p.CalcLayerFrameInfo(1);
        return &p.layers[1];
    };
    {
        MMotionPlayer safe(&manager, "hero");
        safe.CoerceThreadSafe();
        MFactorEntityMap* cache = safe.factorCache;
        safe.CoerceThreadSafe(); // a second call keeps the caches
        EXPECT_EQ(safe.factorCache, cache);
        // The player is the only owner, and the repeated call has not added a second reference.
        EXPECT_EQ(cache->refCount, 1);
        MMotionPlayer::LayerInfo* own = play(safe);
        MMotionPlayer plain(&manager, "hero");
        MMotionPlayer::LayerInfo* shared = play(plain);

        // The same curves, built once per cache: the thread-safe player's in its own.
        const auto& ownFrame = own->frames[0];
        const auto& sharedFrame = shared->frames[0];
        ASSERT_NE(ownFrame.coordEasing.entity, nullptr);
        ASSERT_NE(ownFrame.coordPath.entity, nullptr);
        ASSERT_NE(own->meshParam->patch->columnFactors.entity, nullptr);
        EXPECT_TRUE(holds(safe.easingCache, ownFrame.coordEasing.entity));
        EXPECT_TRUE(holds(safe.bezierPathCache, ownFrame.coordPath.entity));
        EXPECT_TRUE(holds(safe.factorCache, own->meshParam->patch->columnFactors.entity));
        EXPECT_TRUE(holds(&gEasingEntityMap, sharedFrame.coordEasing.entity));
        EXPECT_TRUE(holds(&gBezierPathEntityMap, sharedFrame.coordPath.entity));
        EXPECT_TRUE(holds(&gFactorEntityMap, shared->meshParam->patch->columnFactors.entity));
        EXPECT_FALSE(holds(&gEasingEntityMap, ownFrame.coordEasing.entity));
        EXPECT_FALSE(holds(&gFactorEntityMap, own->meshParam->patch->columnFactors.entity));
        // Two players use each curve, but the shared maps grow by one entry only, the plain
        // player's.
        EXPECT_EQ(gEasingEntityMap.entities.size(), globalEasings + 1);
        EXPECT_EQ(gBezierPathEntityMap.entities.size(), globalPaths + 1);
    }
    // Both players are gone here, so a shared entity must leave its map together with its last
    // user.
    EXPECT_EQ(gEasingEntityMap.entities.size(), globalEasings);
    EXPECT_EQ(gBezierPathEntityMap.entities.size(), globalPaths);
    // Comes after the inner scope, when no player reads the archive any more.
    manager.UnregisterArchive(archive.get());
}

} // namespace
