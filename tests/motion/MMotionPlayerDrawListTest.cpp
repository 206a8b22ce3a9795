/*
 * Checks how a motion player turns its computed layers into draw records and how the manager
 * orders them for drawing. DrawFixture::start() builds an archive around one motion, plays it and
 * computes its layers; DrawLayerFrameInfo() then submits pointers to the player's records, and the
 * manager's Draw() sorts the list, calls OnDrawLayer() and empties it. Because the list holds raw
 * pointers into the player, tests call Draw() before start() replaces that player.
 */
#include "MotionTestSupport.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

using namespace motiontest;
using namespace psbtest;

namespace {

using Record = MMotionManager::FrameInfo;

// Keeps the order in which the sorted list was handed to the renderer.
struct OrderManager : FakeManager {
    // The list is empty again once Draw() returns, so the pointers are copied here, while the
    // sorted list still exists.
    void OnDrawLayer() override {
        ++drawCalls;
        drawnOrder = GetFrameList();
    }
    motion::vector<Record*> drawnOrder;
};

// Members are destroyed from the last back to the first: the player goes first, then the manager
// it was given, then the archive whose data it plays. Keep that order when adding a member.
struct DrawFixture : ::testing::Test {
    DrawFixture() {
        builder.source("img", rgba8Texture(4, 4, 0xFFFFFFFF));
        builder.icon("img", "opaque", 0, 0, 4, 4, 0, 0, 2);
        builder.motion("hero", "inner", Motion().lastTime(60).layer(Layer("o").frame(0, FRAME_KEY, white())));
    }
    static FrameContent white() {
        FrameContent c;
        c.source("img", "opaque").color(0xFFFFFFFF);
        return c;
    }
    // May be called repeatedly in one test. The old player is dropped before its archive is
    // unregistered and replaced, and the motion goes into a copy of the shared builder, so earlier
    // cases don't pile up in it. The default weight 0x808080FF is neutral and leaves colours as
    // they are.
    MMotionPlayer& start(const Motion& m, unsigned weight = 0x808080FF) {
        player.reset();
        if (archive)
            manager.UnregisterArchive(archive.get());
        ModelBuilder b = builder;
        b.motion("hero", "m", m);
        archive = open(b);
        manager.RegisterArchive(archive.get());
        player = std::make_unique<MMotionPlayer>(&manager, "hero");
        player->SetColorWeight(weight);
        player->Play("m", 0);
        player->Show();
        player->CalcLayerFrameInfo(0);
        player->CalcLayerFrameInfo(1);
        return *player;
    }
    // An object layer "a" and a motion layer "slot" embedding "inner".
    static Motion objectAndChild() {
        FrameContent f;
        f.source("hero", "inner");
        return Motion()
            .lastTime(60)
            .layer(Layer("a").frame(0, FRAME_KEY, white()))
            .layer(Layer("slot", LAYER_MOTION).frame(0, FRAME_KEY, f));
    }
    const Record& record(unsigned id) { return *player->layers[id].frameInfo; }
    ModelBuilder builder;
    std::unique_ptr<PSBObject> archive;
    OrderManager manager;
    std::unique_ptr<MMotionPlayer> player;
};

// The expected colour bytes are the product divided by 0x80 and capped at 0xFF, while alpha is
// scaled against 0xFF. So 0xFF with 0x40 gives 255 * 64 / 128 = 127 (0x7F), 0x40 with 0x40 gives
// 0x20, and 0xFF with 0xFF would give 508 and stays at 0xFF.
TEST(DrawList, WeightColor) {
    struct Case {
        unsigned a, b, expect;
    } cases[] = {
        {0xFFFFFFFF, 0x404040FF, 0x7F7F7FFF}, {0x808080FF, 0x12345678, 0x12345678},
        {0x12345678, 0x808080FF, 0x12345678}, {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF},
        {0x404040FF, 0x404040FF, 0x202020FF}, {0x10203080, 0x808080FF, 0x10203080},
        {0xFF00FF80, 0x80FF80FF, 0xFF00FF80},
    };
    for (const Case& c : cases) {
        unsigned cache[3] = {0, 0x808080FF, 0};
        EXPECT_EQ(MMotionPlayer::weightColor(c.a, c.b, cache[0], cache[1], cache[2]), c.expect)
            << std::hex << c.a;
        // A second call, either way round, comes from the cache.
        EXPECT_EQ(MMotionPlayer::weightColor(c.b, c.a, cache[0], cache[1], cache[2]), c.expect);
    }
}

// In the third case 0xFF is weighted by 0x40 twice, going from 255 to 127 to 63, hence 0x3F; an
// opacity of 51 becomes alpha 0x33. Flag 2 is expected where the final alpha is 0xFF, and flag 4
// joins it in the case that ends at the neutral 0x808080FF.
TEST_F(DrawFixture, ColourSteps) {
    struct Case {
        const char* what;
        unsigned weight;
        bool colorKey;
        unsigned color;
        int opacity, blend;
        unsigned expect, drawFlags;
    } cases[] = {
        {"neutral, no colour key", 0x808080FF, false, 0, 255, 0x10, 0x808080FF, 2 | 4},
        {"opacity 128", 0x808080FF, true, 0xFFFFFFFF, 128, 0x10, 0xFFFFFF80, 0},
        {"weight applied twice", 0x404040FF, true, 0xFFFFFFFF, 255, 0x10, 0x3F3F3FFF, 2},
        {"blend 2 takes no weight", 0x404040FF, true, 0xFFFFFFFF, 255, 0x12, 0xFFFFFFFF, 2},
        {"blend 5 with opacity", 0x404040FF, true, 0xFFFFFFFF, 51, 0x15, 0xFFFFFF33, 0},
    };
    for (const Case& c : cases) {
        FrameContent f;
        f.source("img", "opaque").blend(c.blend);
        if (c.colorKey)
            f.color(c.color);
        if (c.opacity != 255)
            f.opacity(c.opacity);
        start(Motion().lastTime(60).layer(Layer("a").frame(0, FRAME_KEY, f)), c.weight);
        player->DrawLayerFrameInfo();
        ASSERT_EQ(manager.GetFrameList().size(), 1u) << c.what;
        const Record& r = record(1);
        for (unsigned k : r.colors)
            EXPECT_EQ(k, c.expect) << c.what;
        EXPECT_EQ(r.drawFlags, c.drawFlags) << c.what;
        EXPECT_NE(r.mesh, nullptr);
        EXPECT_TRUE(player->layers[1].drawn);
        manager.Draw();
    }
}

TEST_F(DrawFixture, PerCornerAlphasDecideTheOpaqueValue) {
    struct Case {
        unsigned last, drawFlags;
    } cases[] = {{0xFFFFFFFF, 2}, {0xFFFFFF80, 0}};
    for (const Case& c : cases) {
        FrameContent f;
        f.source("img", "opaque").colors(0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, c.last);
        start(Motion().lastTime(60).layer(Layer("a").frame(0, FRAME_KEY, f)));
        player->DrawLayerFrameInfo();
        EXPECT_EQ(record(1).drawFlags, c.drawFlags);
        EXPECT_EQ(record(1).colors[3], c.last);
        manager.Draw();
    }
}

// The record checked here belongs to the embedded motion; the motion layer submits none of its
// own, hence a list of one. Only with 0x200 in the mask is the child's white weighted down to
// 0x3F.
TEST_F(DrawFixture, ChildMotionsTakeTheWeightOnlyWithTheInheritBit) {
    struct Case {
        int inherit;
        unsigned expect;
    } cases[] = {{0x200, 0x3F3F3FFF}, {0, 0xFFFFFFFF}};
    for (const Case& c : cases) {
        FrameContent f;
        f.source("hero", "inner");
        start(Motion().lastTime(60).layer(
                  Layer("slot", LAYER_MOTION).set("inheritMask", wv(c.inherit)).frame(0, FRAME_KEY, f)),
              0x404040FF);
        player->DrawLayerFrameInfo();
        ASSERT_EQ(manager.GetFrameList().size(), 1u);
        EXPECT_EQ(manager.GetFrameList()[0]->colors[0], c.expect) << c.inherit;
        manager.Draw();
    }
}

// Priority entries count layers from 0 while layer ids start at 1, and the frame is walked from
// its last entry to its first. {0, 2} therefore submits id 3, then id 1, and the unlisted id 2
// comes last. In {7, 0, 0} the last 0 gives id 1, the other entries add nothing, and ids 2 and 3
// follow.
TEST_F(DrawFixture, VisitOrderFollowsThePriorityFrame) {
    struct Case {
        std::vector<unsigned> order;
        std::vector<unsigned> submitted; // layer ids
    } cases[] = {
        {{0, 1, 2}, {3, 2, 1}},
        {{0, 2}, {3, 1, 2}},    // a layer missing from the frame follows
        {{7, 0, 0}, {1, 2, 3}}, // entries naming no layer or a visited one are passed over
    };
    for (const Case& c : cases) {
        Motion m;
        m.lastTime(60).priorityFrame(0, c.order).priorityFrame(60, c.order);
        for (const char* name : {"a", "b", "c"})
            m.layer(Layer(name).frame(0, FRAME_KEY, white()));
        start(m);
        player->DrawLayerFrameInfo();
        std::vector<unsigned> got;
        for (const Record* r : manager.GetFrameList())
            for (unsigned id = 1; id < player->layerCount; ++id)
                if (player->layers[id].frameInfo == r)
                    got.push_back(id);
        EXPECT_EQ(got, c.submitted);
        manager.Draw();
    }
}

// The mask, layer 1, is left out of the frame list and is reached through the mask pointer in the
// record of layer 2. The extra list given to DrawLayerFrameInfoIn() receives both records.
TEST_F(DrawFixture, StencilRecordsStayOutOfTheFrameList) {
    FrameContent mask;
    mask.source("blank", "8:8:0:0");
    Layer stencil("mask", LAYER_STENCIL);
    stencil.set("stencilType", wv(1)).frame(0, FRAME_KEY, mask);
    stencil.child(Layer("inside").frame(0, FRAME_KEY, white()));
    start(Motion().lastTime(60).layer(stencil));
    motion::vector<Record*> all;
    player->DrawLayerFrameInfoIn(0x808080FF, &all);
    ASSERT_EQ(manager.GetFrameList().size(), 1u);
    EXPECT_EQ(manager.GetFrameList()[0], &record(2));
    EXPECT_EQ(record(2).mask, &record(1));
    EXPECT_TRUE(record(1).blank);
    EXPECT_EQ(all.size(), 2u);
    manager.Draw();
}

// After SetTickCount(5) the pass submits no record, neither for the object layer nor for the
// embedded motion. The mark is set by hand so that a pass clearing it would show.
TEST_F(DrawFixture, NothingIsPublishedWhileTheTickIsHeld) {
    start(objectAndChild());
    player->DrawLayerFrameInfo();
    EXPECT_EQ(manager.GetFrameList().size(), 2u);
    manager.Draw();
    EXPECT_EQ(manager.drawCalls, 1);
    player->SetTickCount(5);
    player->layers[1].drawn = true;
    player->DrawLayerFrameInfo();
    EXPECT_TRUE(manager.GetFrameList().empty());
    EXPECT_TRUE(player->layers[1].drawn); // marks are left alone too
    manager.Draw();
    EXPECT_EQ(manager.drawCalls, 1); // nothing to draw: the renderer is not called
}

// Records of these (depth, priority) keys, submitted in order, are drawn as a stable sort.
void expectStableSortOrder(const std::vector<std::pair<float, float>>& keys, const char* label) {
    OrderManager m;
    // The vector gets its full size up front, because the manager keeps the addresses until Draw()
    // and a reallocation would invalidate them. layerId holds the submission index, which tells
    // records with equal keys apart.
    std::vector<Record> records(keys.size());
    for (size_t i = 0; i < records.size(); ++i) {
        records[i].z = keys[i].first;
        records[i].priority = keys[i].second;
        records[i].layerId = static_cast<unsigned>(i);
        m.DrawFrame(&records[i]);
    }
    std::vector<Record*> expect;
    for (Record& r : records)
        expect.push_back(&r);
    std::stable_sort(expect.begin(), expect.end(), MMotionManager::FrameCompare);
    m.Draw();
    ASSERT_EQ(m.drawnOrder.size(), expect.size()) << label;
    for (size_t i = 0; i < expect.size(); ++i)
        EXPECT_EQ(m.drawnOrder[i]->layerId, expect[i]->layerId) << label << " " << i;
    EXPECT_TRUE(m.GetFrameList().empty());
}

TEST(DrawList, SortByDepthThenPriorityThenSubmission) {
    // The keys repeat with period 10, so ten distinct keys occur four times each and a sort that
    // swaps equals is caught.
    std::vector<std::pair<float, float>> mixed;
    for (size_t i = 0; i < 40; ++i)
        mixed.emplace_back(static_cast<float>((i * 7) % 5), static_cast<float>((i * 3) % 2));
    expectStableSortOrder(mixed, "mixed");
    // Inputs whose runs are already in order, wholly or in part, come out as a stable sort too.
    std::vector<std::pair<float, float>> sorted, reversed, blocks;
    // key() puts three neighbours on one depth with alternating priority: 3, 4 and 5 give (1, 1),
    // (1, 0) and (1, 1). The blocks input rises in runs of nine, alternately from 0 to 8 and from
    // 1 to 9.
    for (size_t i = 0; i < 37; ++i) {
        auto key = [](size_t k) {
            return std::make_pair(static_cast<float>(k / 3), static_cast<float>(k % 2));
        };
        sorted.push_back(key(i));
        reversed.push_back(key(37 - i));
        blocks.push_back(key((i % 9) + (i / 9) % 2));
    }
    expectStableSortOrder(sorted, "sorted");
    expectStableSortOrder(reversed, "reversed");
    expectStableSortOrder(blocks, "blocks");

    // At equal depth the smaller priority goes first. A NaN priority is neither before nor after
    // the other, so such a pair counts as equal.
    Record a, b;
    a.z = b.z = 1;
    a.priority = 2;
    b.priority = NAN;
    EXPECT_FALSE(MMotionManager::FrameCompare(&a, &b));
    EXPECT_FALSE(MMotionManager::FrameCompare(&b, &a));
    b.priority = 3;
    EXPECT_TRUE(MMotionManager::FrameCompare(&a, &b));
}

} // namespace

namespace {

// The copy computes its own layers before drawing. The closing Draw() empties the list before the
// local copy goes out of scope and takes its records with it.
TEST_F(DrawFixture, ACopyPublishesItsOwnRecords) {
    start(objectAndChild());
    MMotionPlayer copy(*player, nullptr);
    copy.CalcLayerFrameInfo(1);
    copy.DrawLayerFrameInfo();
    ASSERT_EQ(manager.GetFrameList().size(), 2u);
    MMotionPlayer* child = copy.layers[2].childPlayer();
    ASSERT_NE(child, nullptr);
    EXPECT_NE(child, player->layers[2].childPlayer());
    // Records come from the copy's slots and from its own child (the last priority entry
    // first), never from the source.
    EXPECT_EQ(manager.GetFrameList()[0], child->layers[1].frameInfo);
    EXPECT_EQ(manager.GetFrameList()[1], copy.layers[1].frameInfo);
    EXPECT_NE(manager.GetFrameList()[1], player->layers[1].frameInfo);
    manager.Draw();
}

} // namespace
