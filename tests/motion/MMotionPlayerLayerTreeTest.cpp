/*
 * Checks how Play() builds a player's layer tree from a motion's nested layer list, and how that
 * tree is renewed and torn down. Slot 0 of the layers is the root and the stored layers follow
 * from id 1; depending on its type, a layer also gets a draw slot, a parameter record or a child
 * player. TreeFixture collects motions with build(), and finish() must run after the last of them
 * and before Play(), since it produces the archive and registers it.
 */
#include "CountingAllocator.h"
#include "MotionTestSupport.h"

#include <gtest/gtest.h>

using namespace motiontest;

namespace {

PSBWriterValue typed(const std::string& label, int type) {
    return layer(label, type);
}

struct TreeFixture : ::testing::Test {
    void build(std::initializer_list<PSBWriterValue> layers, const std::string& name = "m") {
        PSBWriterValue& m = b.motionWithLayers("hero", name, layers);
        (void)m;
    }
    void finish() {
        archive = b.build();
        manager.RegisterArchive(archive.get());
    }
    ArchiveBuilder b;
    std::unique_ptr<PSBObject> archive;
    FakeManager manager;
};

// A parent is numbered before its children, and these before its next sibling: A 1, B 2, C 3, D 4.
// The count of 5 includes the root, which is the parent of A and D. A freshly built layer has an
// empty current frame and a groundState of -1.
TEST_F(TreeFixture, IdsAndParentsFollowPreOrder) {
    build({layer("A", 0, {layer("B", 0), layer("C", 0)}), layer("D", 0)});
    finish();
    MMotionPlayer p(&manager, "hero");
    p.Play("m", 0);
    ASSERT_EQ(p.layerCount, 5u);
    ASSERT_EQ(p.layers.size(), 5u);
    const char* labels[] = {"", "A", "B", "C", "D"};
    unsigned parents[] = {0, 0, 1, 1, 0};
    for (unsigned id = 1; id < 5; ++id) {
        EXPECT_STREQ(p.layers[id].label, labels[id]);
        EXPECT_EQ(p.layers[id].parentIndex, parents[id]);
        EXPECT_EQ(p.layers[id].groundState, -1);
        EXPECT_TRUE(p.layers[id].current().empty);
    }
    EXPECT_EQ(p.FindLayer("C"), &p.layers[3]);
    EXPECT_EQ(p.FindLayer("E"), nullptr);
}

// typeMask has bit n set for a layer of type n, up to 12: types 0 and 4 give 1 + 0x10 = 0x11, and
// types 2, 8 and 11 give 4 + 0x100 + 0x800 = 0x904. Types 0, 3, 10 and 12 take a draw slot, handed
// out in id order without gaps.
TEST_F(TreeFixture, TypeMaskListsAndDrawSlots) {
    struct Case {
        std::vector<int> types;
        unsigned mask;
        size_t slots;
    } cases[] = {
        {{0, 4}, 0x11, 1},
        {{0, 1, 3, 5, 6, 7, 9, 10, 12}, 0x16EB, 4},
        {{2, 8, 11}, 0x904, 0},
        {{13, -1, 99, 0}, 0x1, 1}, // unknown types set no bit
    };
    int n = 0;
    for (const Case& c : cases) {
        PSBWriterValue& m = b.motion("hero", "t" + std::to_string(n));
        m["layer"].toArray();
        for (size_t i = 0; i < c.types.size(); ++i)
            m["layer"].append(typed("L" + std::to_string(i), c.types[i]));
        indexLayers(m);
        ++n;
    }
    finish();
    n = 0;
    for (const Case& c : cases) {
        MMotionPlayer p(&manager, "hero");
        p.Play("t" + std::to_string(n++), 0);
        EXPECT_EQ(p.typeMask, c.mask);
        EXPECT_EQ(p.drawSlots.size(), c.slots);
        size_t slot = 0;
        for (unsigned id = 1; id < p.layerCount; ++id) {
            int t = p.layers[id].type;
            bool drawable = t == 0 || t == 3 || t == 10 || t == 12;
            if (drawable) {
                EXPECT_EQ(p.layers[id].frameInfo, &p.drawSlots[slot++]);
            } else {
                EXPECT_EQ(p.layers[id].frameInfo, nullptr);
            }
        }
        EXPECT_EQ(slot, c.slots);
    }
    // In t1 the layer at position i of the list has id i + 1, so type 1 sits at id 2, type 3 at id
    // 3 and type 12, the ninth entry, at id 9.
    MMotionPlayer p(&manager, "hero");
    p.Play("t1", 0);
    EXPECT_EQ(p.shapeLayers, motion::vector<unsigned>{2});
    EXPECT_EQ(p.motionLayers, motion::vector<unsigned>{3});
    EXPECT_EQ(p.stencilLayers, motion::vector<unsigned>{9});
    EXPECT_EQ(p.modelSlots.size(), 1u);
    EXPECT_EQ(p.objectLayerCount, 1u);
}

TEST_F(TreeFixture, ListenersHearEveryLayerWithTheOwner) {
    build({layer("A", 3), layer("B", 0), layer("C", 0)});
    finish();
    MMotionPlayer p(&manager, "hero");
    RecordingListener l1, l2;
    p.RegisterEventListener(&l1);
    p.RegisterEventListener(&l2);
    p.Play("m", 0);
    EXPECT_EQ(l1.newLayers, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(l2.newLayers, l1.newLayers);
    for (const MMotionPlayer* who : l1.players)
        EXPECT_EQ(who, &p);
}

// The settings are made before Play() because the child player is created while the tree is built,
// hidden and stopped, and takes them over then. SetPriority(9) afterwards tests the other path,
// where a change on the parent is passed down. Coordinate, transform order and the
// independent-inherit flag come from the motion layer's own keys; the order lands on the child's
// root layer.
TEST_F(TreeFixture, MotionLayersOwnChildPlayersThatInheritSettings) {
    PSBWriterValue ml = layer("child", 3);
    ml["coordinate"] = 1;
    ml["transformOrder"] = ints({1, 2, 3, 0});
    ml["motionIndependentLayerInherit"] = true;
    build({layer("top", 0, {ml})});
    finish();
    MMotionPlayer p(&manager, "hero");
    p.SetPriority(3);
    p.SetColorFilter(2, 77);
    p.SetEmissiveColor(0x11223344);
    p.SetAmbientFactor(0.5f);
    p.Play("m", 0);
    MMotionPlayer* child = p.layers[2].childPlayer();
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->parent, &p);
    EXPECT_EQ(child->owner, &p);
    EXPECT_TRUE(child->IsHidden());
    EXPECT_FALSE(child->IsPlaying());
    EXPECT_TRUE(child->childMotion);
    EXPECT_TRUE(child->IsIndependentLayerInherit());
    EXPECT_EQ(child->Coordinate(), MMotionPlayer::coordinate_xz);
    EXPECT_EQ(child->layers[0].transformOrder[0], MMotionPlayer::transform_rotate);
    EXPECT_EQ(child->Priority(), 3.0f);
    EXPECT_EQ(child->colorFilter, 2);
    EXPECT_EQ(child->colorFilterParam, 77u);
    EXPECT_EQ(child->EmissiveColor(), 0x11223344u);
    EXPECT_EQ(child->AmbientFactor(), 0.5f);
    EXPECT_EQ(child->archiveRoot, archive->root());
    p.SetPriority(9); // propagates down
    EXPECT_EQ(child->Priority(), 9.0f);
    ASSERT_NE(p.layers[2].current().typeFrameAs<MMotionPlayer::MotionFrame>(), nullptr);
}

// The rectangles are left, top, right, bottom: a width of 200 with originX 10 runs from -100 - 10
// = -110 to 100 - 10 = 90. The cull rectangle is larger by 5 percent of the size on each side, 10
// across and 5 down, giving -120 to 100 and -55 to 55. A layer without particleDeleteOutsideScreen
// keeps both at zero, although the archive has a screen size.
TEST_F(TreeFixture, ParticleDefaultsAndScreenRectangles) {
    PSBWriterValue plain = layer("p1", 4);
    PSBWriterValue culled = layer("p2", 4);
    culled["particleDeleteOutsideScreen"] = true;
    culled["particleInheritOpacity"] = 0;
    culled["particleMaxNum"] = 7;
    b.root["screenSize"]["width"] = 200.0f;
    b.root["screenSize"]["height"] = 100.0f;
    b.root["screenSize"]["originX"] = 10.0f;
    b.root["screenSize"]["originY"] = 0.0f;
    build({plain, culled});
    finish();
    MMotionPlayer p(&manager, "hero");
    p.Play("m", 0);
    auto* a = p.layers[1].extAs<MMotionPlayer::ParticleParam>();
    auto* c = p.layers[2].extAs<MMotionPlayer::ParticleParam>();
    EXPECT_EQ(a->particleInheritOpacity, 1);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(a->screenRect[k], 0.0f);
        EXPECT_EQ(a->cullRect[k], 0.0f);
    }
    EXPECT_EQ(a->lastMatrix[0], 1.0f);
    EXPECT_EQ(a->lastMatrix[3], 1.0f);
    EXPECT_EQ(c->particleInheritOpacity, 0);
    EXPECT_EQ(c->particleMaxNum, 7);
    const float screen[4] = {-110, -50, 90, 50};
    const float cull[4] = {-120, -55, 100, 55};
    for (int k = 0; k < 4; ++k) {
        EXPECT_FLOAT_EQ(c->screenRect[k], screen[k]);
        EXPECT_FLOAT_EQ(c->cullRect[k], cull[k]);
    }
}

TEST_F(TreeFixture, LayerRecordsReadTheirKeys) {
    PSBWriterValue mesh = layer("mesh", 0);
    mesh["meshTransform"] = 1;
    mesh["meshDivision"] = 8;
    mesh["meshSyncChildMask"] = 9;
    mesh["meshCombine"] = true;
    mesh["inheritMask"] = 0x1fc;
    mesh["joinTarget"] = true;
    mesh["objTriPriority"] = 4;
    PSBWriterValue noOrder = layer("plain", 0);
    noOrder["transformOrder"] = ints({1, 2});
    PSBWriterValue stencil = layer("mask", 12);
    stencil["stencilType"] = 5;
    PSBWriterValue other = layer("other", 2);
    other["meshTransform"] = 2;
    build({mesh, noOrder, stencil, other});
    finish();
    // The default order is shared by the whole process. It is changed only around Play() and set
    // again before the first ASSERT, which could leave the test early and let the changed order
    // reach other tests.
    MMotionPlayer::transform_method order[4] = {MMotionPlayer::transform_rotate,
                                                MMotionPlayer::transform_zoom, MMotionPlayer::transform_flip,
                                                MMotionPlayer::transform_slant};
    MMotionPlayer::SetDefaultTransformOrder(order);
    MMotionPlayer p(&manager, "hero");
    p.Play("m", 0);
    MMotionPlayer::transform_method original[4] = {
        MMotionPlayer::transform_flip, MMotionPlayer::transform_slant, MMotionPlayer::transform_zoom,
        MMotionPlayer::transform_rotate};
    MMotionPlayer::SetDefaultTransformOrder(original);

    const auto& m = p.layers[1];
    ASSERT_NE(m.meshParam, nullptr);
    EXPECT_EQ(m.meshParam->meshDivision, 8);
    EXPECT_EQ(m.meshParam->meshSyncChildMask, 9);
    ASSERT_NE(m.meshParam->patch, nullptr);
    EXPECT_EQ(m.meshParam->patch->points, &m.meshParam->patch->controlPoints);
    EXPECT_NE(m.frames[0].meshFrame, nullptr);
    EXPECT_NE(m.frames[1].meshFrame, nullptr);
    EXPECT_TRUE(m.meshCombine);
    EXPECT_TRUE(m.joinTarget);
    EXPECT_EQ(m.inheritFlags, 0x1fcu);
    EXPECT_EQ(m.extAs<MMotionPlayer::ObjectParam>()->objTriPriority, 4);
    // The layer's own list wins here: the changed default has zoom in second place, not slant.
    EXPECT_EQ(m.transformOrder[1], MMotionPlayer::transform_slant);
    // Short "transformOrder": the default order of the process.
    EXPECT_EQ(p.layers[2].transformOrder[0], MMotionPlayer::transform_rotate);
    EXPECT_EQ(p.layers[2].meshParam, nullptr);
    EXPECT_EQ(p.layers[3].stencilType, 5);
    EXPECT_NE(p.layers[3].extAs<MMotionPlayer::StencilParam>(), nullptr);
    EXPECT_EQ(p.layers[1].stencilType, 0);
    // This layer, with meshTransform 2, still gets mesh parameters, but no patch and no mesh
    // record in its frame.
    ASSERT_NE(p.layers[4].meshParam, nullptr);
    EXPECT_EQ(p.layers[4].meshParam->patch, nullptr);
    EXPECT_EQ(p.layers[4].ext, nullptr);
    EXPECT_EQ(p.layers[4].frames[0].meshFrame, nullptr);
}

// Three rounds read two ids each. After sorting, equal ids would be neighbours, so adjacent_find()
// reaching the end means six different ones. ClearLayerTree() leaves only the root, and the
// variable scope entry, started at 0, has to read 1 by then.
TEST_F(TreeFixture, RebuildsRenewUniqueIdsAndClearMarksScopes) {
    build({layer("A", 0, {layer("B", 3)})});
    finish();
    MMotionPlayer p(&manager, "hero");
    p.variableScopes["A::x"].refresh = 0.0f;
    p.Play("m", 0);
    std::vector<unsigned> seen;
    for (int round = 0; round < 3; ++round) {
        for (unsigned id = 1; id < p.layerCount; ++id)
            seen.push_back(p.layers[id].uniqId);
        p.Play("m", 0x1);
    }
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end());
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 0u), 0);
    p.ClearLayerTree();
    EXPECT_EQ(p.layerCount, 1u);
    EXPECT_EQ(p.layers.size(), 1u);
    EXPECT_EQ(p.typeMask, 0u);
    EXPECT_TRUE(p.motionLayers.empty());
    EXPECT_EQ(p.FindLayer("A"), nullptr);
    EXPECT_EQ(p.variableScopes["A::x"].refresh, 1.0f);
}

// The motion has one layer, so positions 5 and -1 in the index map lie outside the tree and must
// give null, not an address beyond the layers.
TEST_F(TreeFixture, FindLayerIgnoresPositionsPastTheTree) {
    PSBWriterValue& m = b.motionWithLayers("hero", "m", {layer("A", 0)});
    m["layerIndexMap"]["ghost"] = 5;
    m["layerIndexMap"]["neg"] = -1;
    finish();
    MMotionPlayer p(&manager, "hero");
    EXPECT_EQ(p.FindLayer("A"), nullptr); // no motion yet
    p.Play("m", 0);
    EXPECT_EQ(p.FindLayer("A"), &p.layers[1]);
    EXPECT_EQ(p.FindLayer("ghost"), nullptr);
    EXPECT_EQ(p.FindLayer("neg"), nullptr);
}

TEST_F(TreeFixture, DeepNestingAndDeepFamiliesStopAtTheirCaps) {
    // A chain of 70 nested layers: the first 64 levels are built.
    PSBWriterValue inner = layer("L69", 0);
    // Built from the inside out: each round wraps what exists so far, so L0 ends up outermost.
    for (int i = 68; i >= 0; --i) {
        PSBWriterValue outer = layer("L" + std::to_string(i), 0);
        outer["children"] = list({inner});
        inner = outer;
    }
    b.motion("hero", "deep")["layer"] = list({inner});
    build({layer("sub", 3)}, "nest");
    finish();
    MMotionPlayer p(&manager, "hero");
    p.Play("deep", 0);
    EXPECT_EQ(p.layerCount, 1u + MMotionPlayer::kMaxLayerDepth);

    // Players already 16 deep in their family build no further child player.
    std::vector<std::unique_ptr<MMotionPlayer>> chain;
    MMotionPlayer* top = nullptr;
    // Parent and owner are set by hand to imitate nesting, and before Play(), which decides
    // whether a child is built. The loop runs one step past the last allowed depth, and that final
    // player is the one expected to have no child.
    for (unsigned depth = 0; depth <= MMotionPlayer::kMaxFamilyDepth; ++depth) {
        chain.push_back(std::make_unique<MMotionPlayer>(&manager, "hero"));
        if (top) {
            chain.back()->parent = chain[chain.size() - 2].get();
            chain.back()->owner = top;
        } else {
            top = chain.back().get();
        }
        chain.back()->Play("nest", 0);
        bool built = chain.back()->layers[1].childPlayer() != nullptr;
        EXPECT_EQ(built, depth < MMotionPlayer::kMaxFamilyDepth) << depth;
    }
    // Last in, first out: a player's parent and owner pointers lead to earlier entries, which have
    // to outlive it.
    while (!chain.empty())
        chain.pop_back();
}

TEST_F(TreeFixture, TeardownReturnsEveryAllocation) {
    PSBWriterValue mesh = layer("mesh", 0);
    mesh["meshTransform"] = 1;
    PSBWriterValue all = layer("all", 0,
                               {typed("s", 1), typed("m", 3), typed("p", 4), typed("c", 5), typed("mo", 6),
                                typed("cl", 7), typed("a", 9), typed("f", 10), typed("st", 12), mesh});
    build({all});
    finish();
    // Created after the archive is built, so the count covers the inner block. That block has a
    // manager of its own, whose memory must also be back before the final check.
    testsupport::CountingAllocator counting;
    {
        FakeManager m2;
        m2.RegisterArchive(archive.get());
        MMotionPlayer* p = new MMotionPlayer(&m2, "hero");
        p->CoerceThreadSafe();
        p->Play("m", 0);
        // Replaces a finished tree, so the release of the old one is tested along with that done
        // by the destructor.
        p->Play("m", 0x1);
        // Without this check, a counter that saw no allocation would also end at 0 and pass.
        EXPECT_GT(testsupport::CountingAllocator::live(), 0);
        delete p;
    }
    EXPECT_EQ(testsupport::CountingAllocator::live(), 0);
}

} // namespace
