/*
 * Checks the shared tables behind animation curves: factor tables per division, easing curves and
 * bezier paths. Handles given a map either join the entity already there for the same key or
 * create it, and the entity leaves the map with its last handle. CurveArchive builds one archive
 * in memory with both good and malformed curves, and the tests hand nodes from it, with a map, to
 * the handles. Easing and path handles also keep a cursor between calls, so the order in which a
 * test asks for values can change the result at a knot.
 */
#include "CountingAllocator.h"
#include "MotionTestSupport.h"

#include <gtest/gtest.h>

using namespace motiontest;

namespace {

// The three lists run in parallel, one entry per knot. Lengths are not checked here, which is what
// lets the archive hold a curve with two knots and a single p.
PSBWriterValue segment(std::initializer_list<float> x, std::initializer_list<float> y,
                       std::initializer_list<float> p) {
    PSBWriterValue s;
    s["x"] = floats(x);
    s["y"] = floats(y);
    s["p"] = floats(p);
    return s;
}

// Root "easing": 0 linear knots, 1 two segments with curvature, 2 a step (two knots at one x),
// 3 a plain curve, 4 a short list, 5 falling knots; "path" members hold bezier paths.
struct CurveArchive {
    CurveArchive() {
        ArchiveBuilder b;
        b.root["easing"] = list({
            list({segment({0, 1}, {0, 1}, {0, 0})}),
            list({segment({0, 0.5f}, {0, 0.8f}, {0, -1}), segment({0.5f, 1}, {0.8f, 1}, {-1, 0})}),
            list({segment({0, 0.5f, 0.5f, 1}, {0, 0.2f, 0.8f, 1}, {0, 0, 0, 0})}),
            list({segment({0, 0.25f, 1}, {0, 0.1f, 1}, {0, 2, 0})}),
            list({segment({0, 1}, {0, 1}, {0})}),
            list({segment({0, 0.5f, 0.25f, 1}, {0, 1, 0, 1}, {0, 0, 0, 0})}),
        });
        // Easing handles are given an index node, not the curve itself, so the archive needs
        // integers that point into the "easing" list.
        for (int i = 0; i < 7; ++i)
            b.root["index"][std::to_string(i)] = i;
        b.root["index"]["minus"] = -1;
        // One segment from (0,0) to (3,3) with a linear spline d = u.
        PSBWriterValue& path = b.root["path"]["line"];
        path["x"] = floats({0, 1, 2, 3});
        path["y"] = floats({0, 0, 3, 3});
        path["t"] = floats({0, 1});
        path["s"] = list({segment({0, 1}, {0, 1}, {0, 0})});
        // One cubic segment needs four control points and this path has three, so a handle must
        // refuse it.
        PSBWriterValue& bad = b.root["path"]["shortPoints"];
        bad["x"] = floats({0, 1, 2});
        bad["y"] = floats({0, 1, 2});
        bad["t"] = floats({0, 1});
        bad["s"] = list({segment({0, 1}, {0, 1}, {0, 0})});
        // (0,0) to (3,3), a zero-width segment from there to (6,6), then on to (9,9).
        PSBWriterValue& jump = b.root["path"]["jump"];
        // Neighbouring segments share an end point, so three segments take 3 * 3 + 1 = 10 points
        // and four t knots. The points are evenly spaced, which makes x equal y and lets a single
        // number describe each expected position.
        jump["x"] = floats({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
        jump["y"] = floats({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
        jump["t"] = floats({0, 1, 1, 2});
        jump["s"] = list({segment({0, 1}, {0, 1}, {0, 0}), segment({0, 1}, {0, 1}, {0, 0}),
                          segment({0, 1}, {0, 1}, {0, 0})});
        PSBWriterValue& back = b.root["path"]["backwards"];
        back["x"] = floats({0, 1, 2, 3});
        back["y"] = floats({0, 0, 3, 3});
        // The t knots fall from 1 to 0, and this alone makes the path malformed; its points are
        // those of "line".
        back["t"] = floats({1, 0});
        back["s"] = list({segment({0, 1}, {0, 1}, {0, 0})});
        // Only a zero-width last segment: x past it reads its end, x on it its start.
        PSBWriterValue& point = b.root["path"]["point"];
        point["x"] = floats({0, 1, 2, 3});
        point["y"] = floats({0, 0, 3, 3});
        point["t"] = floats({1, 1});
        point["s"] = list({segment({0, 1}, {0, 1}, {0, 0})});
        archive = b.build();
    }
    PSBValue index(const char* name) const { return archive->root()["index"][name]; }
    PSBValue path(const char* name) const { return archive->root()["path"][name]; }
    // Each test declares its CurveArchive first, so the archive is destroyed after the map and the
    // handles made from its nodes.
    std::unique_ptr<PSBObject> archive;
};

TEST(MFactorEntity, BernsteinTablesAreSharedPerDivision) {
    testsupport::CountingAllocator counting;
    {
        // The handles keep a pointer to the map, so it is declared before them and destroyed after
        // them. The inner block ends both before the live allocations are counted.
        MFactorEntityMap map;
        MMotionManager::FactorRef a(&map), b(&map);
        a.setDivision(2);
        b.setDivision(2);
        ASSERT_EQ(a.entity, b.entity);
        EXPECT_EQ(a.entity->refCount, 2);
        ASSERT_EQ(a.entity->factors.size(), 3u);
        // Division 2 gives three entries, for u = 0, 1/2 and 1. Entry 1 holds the cubic weights at
        // u = 1/2: (1/2)^3 = 0.125 at the ends and 3 * (1/2)^3 = 0.375 in the middle.
        const auto* mid = a.factorAt(1);
        const float expect[4] = {0.125f, 0.375f, 0.375f, 0.125f};
        for (int k = 0; k < 4; ++k)
            EXPECT_FLOAT_EQ((*mid)[k], expect[k]);
        // Changing the division moves b to another entity and gives up its share of the old one,
        // so a is left as the only holder there.
        b.setDivision(0); // acts as 1
        EXPECT_EQ(b.entity->division, 1u);
        EXPECT_EQ(b.entity->factors.size(), 2u);
        EXPECT_EQ(a.entity->refCount, 1);
        MMotionManager::FactorRef c(a);
        // An assignment that released the old entity before taking the new one could destroy it
        // here if c were its only holder; the count must come out unchanged.
        c = c; // self-assignment keeps it alive
        EXPECT_EQ(a.entity->refCount, 2);
        EXPECT_EQ(map.entities.size(), 2u);
    }
    EXPECT_EQ(testsupport::CountingAllocator::live(), 0);
}

TEST(MEasingEntity, SharedPerCurveAndRemovedWithTheLastHandle) {
    // The archive is still alive when the live count is read at the end, so it is built before
    // counting starts.
    CurveArchive c;
    testsupport::CountingAllocator counting;
    {
        // The map sits one block outside the handles so that it can still be inspected after the
        // last of them has gone.
        MEasingEntityMap map;
        {
            MMotionPlayer::EasingRef a(c.index("3"), &map), b(c.index("3"), &map);
            ASSERT_NE(a.entity, nullptr);
            EXPECT_EQ(a.entity, b.entity);
            EXPECT_EQ(a.entity->refCount, 2);
            a = a;
            EXPECT_EQ(b.entity->refCount, 2);
            a.clear();
            EXPECT_EQ(b.entity->refCount, 1);
        }
        EXPECT_TRUE(map.entities.empty());
    }
    EXPECT_EQ(testsupport::CountingAllocator::live(), 0);
}

TEST(MEasingEntity, MissingOrMalformedCurvesMeanLinear) {
    CurveArchive c;
    MEasingEntityMap map;
    const char* names[] = {"4", "5", "7", "minus"}; // short p list, falling knots, past the end, negative
    for (const char* name : names) {
        MMotionPlayer::EasingRef e(c.index(name), &map);
        EXPECT_TRUE(e.empty()) << name;
        // An empty handle returns its input unchanged, so callers can ease without testing for a
        // curve first.
        EXPECT_FLOAT_EQ(e.projection(0.4f), 0.4f) << name;
    }
    MMotionPlayer::EasingRef none;
    EXPECT_FLOAT_EQ(none.projection(0.4f), 0.4f);
    MMotionPlayer::EasingRef nullIndex(PSBValue(), &map);
    EXPECT_TRUE(nullIndex.empty());
    // A rejected curve must not leave an entry behind in the map.
    EXPECT_TRUE(map.entities.empty());
}

TEST(MEasingEntity, ProjectionHitsKnotsWalksBothWaysAndClamps) {
    CurveArchive c;
    MEasingEntityMap map;
    MMotionPlayer::EasingRef curve(c.index("1"), &map);
    ASSERT_FALSE(curve.empty());
    EXPECT_FLOAT_EQ(curve.projection(0.5f), 0.8f); // knot between the segments
    EXPECT_FLOAT_EQ(curve.projection(1.0f), 1.0f);
    EXPECT_FLOAT_EQ(curve.projection(0.0f), 0.0f);
    // A sweep forwards then back gives what fresh handles give.
    float xs[] = {0.1f, 0.3f, 0.6f, 0.9f, 0.1f, 0.55f, 0.2f};
    for (float x : xs) {
        MMotionPlayer::EasingRef fresh(c.index("1"), &map);
        EXPECT_FLOAT_EQ(curve.projection(x), fresh.projection(x)) << x;
    }
    // Outside the curve: the end knots.
    EXPECT_FLOAT_EQ(curve.projection(-0.5f), 0.0f);
    EXPECT_FLOAT_EQ(curve.projection(1.7f), 1.0f);
    EXPECT_FLOAT_EQ(curve.projection(0.25f), curve.projection(0.25f));
    MMotionPlayer::EasingRef lin(c.index("0"), &map);
    EXPECT_FLOAT_EQ(lin.projection(0.4f), 0.4f);
}

// Two knots at one x make a step: the walk passes over the zero-width piece in both directions.
TEST(MEasingEntity, KnotsAtOneXMakeAStep) {
    CurveArchive c;
    MEasingEntityMap map;
    MMotionPlayer::EasingRef step(c.index("2"), &map);
    ASSERT_FALSE(step.empty());
    // The order of the cases matters, because 0.5 is on both sides of the step. Coming from 0.75
    // the cursor is on the right piece and reads 0.8; coming from 0.25 it is on the left piece and
    // reads 0.2. The other values are plain interpolation: 0.25 is halfway from 0 to 0.2, which
    // gives 0.1.
    struct Case {
        float x, y;
    } cases[] = {{0.25f, 0.1f}, {0.75f, 0.9f}, {0.5f, 0.8f}, {0.25f, 0.1f}, {0.5f, 0.2f}, {1, 1}, {0, 0}};
    for (const Case& k : cases)
        EXPECT_FLOAT_EQ(step.projection(k.x), k.y) << k.x;
    // A cursor left on the zero-width piece reads its first knot.
    step.point = 1;
    EXPECT_FLOAT_EQ(step.projection(0.5f), 0.2f);
}

TEST(MBeziersPathEntity, AZeroWidthSegmentIsPassedOver) {
    CurveArchive c;
    MBezierPathEntityMap map;
    MMotionPlayer::BeziersPathRef jump(c.path("jump"), &map);
    ASSERT_FALSE(jump.empty());
    // Again the position before each case decides the value on the double knot. After t = 1.5 the
    // cursor is in the third segment, so t = 1 reads its start, 6; after t = 0.5 it is in the
    // first, so t = 1 reads its end, 3. Between knots, 1.5 is halfway from 6 to 9, which gives
    // 7.5.
    struct Case {
        float t, at;
    } cases[] = {{0.5f, 1.5f}, {1.5f, 7.5f}, {1, 6}, {0.5f, 1.5f}, {1, 3}, {2, 9}};
    for (const Case& k : cases) {
        auto p = jump.projection(k.t);
        EXPECT_FLOAT_EQ(p.x, k.at) << k.t;
        EXPECT_FLOAT_EQ(p.y, k.at) << k.t;
    }
    // A cursor left on the zero-width segment reads its start.
    jump.segment = 1;
    EXPECT_FLOAT_EQ(jump.projection(1).x, 3);
    MMotionPlayer::BeziersPathRef point(c.path("point"), &map);
    ASSERT_FALSE(point.empty());
    EXPECT_FLOAT_EQ(point.projection(1).y, 0);
    EXPECT_FLOAT_EQ(point.projection(2).y, 3);
}

TEST(MBeziersPathEntity, ProjectionFollowsControlPointsAndRejectsMalformedPaths) {
    CurveArchive c;
    MBezierPathEntityMap map;
    MMotionPlayer::BeziersPathRef line(c.path("line"), &map);
    ASSERT_FALSE(line.empty());
    auto p0 = line.projection(0.0f);
    auto p1 = line.projection(1.0f);
    EXPECT_FLOAT_EQ(p0.x, 0.0f);
    EXPECT_FLOAT_EQ(p0.y, 0.0f);
    EXPECT_FLOAT_EQ(p1.x, 3.0f);
    EXPECT_FLOAT_EQ(p1.y, 3.0f);
    // At u = 0.5 the weights are 0.125, 0.375, 0.375 and 0.125, so y = 0.375 * 3 + 0.125 * 3 =
    // 1.5.
    auto mid = line.projection(0.5f);
    EXPECT_FLOAT_EQ(mid.x, 1.5f);
    EXPECT_FLOAT_EQ(mid.y, 1.5f);
    // Past the last knot the path stays at its end point.
    auto beyond = line.projection(2.0f);
    EXPECT_FLOAT_EQ(beyond.x, 3.0f);
    MMotionPlayer::BeziersPathRef copy(line);
    EXPECT_EQ(line.entity->refCount, 2);
    for (const char* bad : {"shortPoints", "backwards", "absent"}) {
        MMotionPlayer::BeziersPathRef r(c.path(bad), &map);
        EXPECT_TRUE(r.empty()) << bad;
        // An empty path has no position to pass through, so it yields the origin.
        auto p = r.projection(0.5f);
        EXPECT_EQ(p.x, 0.0f);
        EXPECT_EQ(p.y, 0.0f);
    }
    // Only "line" is in the map: the copy shares its entity and the refused paths add none.
    EXPECT_EQ(map.entities.size(), 1u);
}

} // namespace
