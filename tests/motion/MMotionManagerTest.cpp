/*
 * Exercises the manager that owns registered archives: registration counts, texture creation and
 * deletion, ids, and the lookup of motions, sources and icons across archives. Each test builds
 * archives in memory and registers them with a FakeManager, whose created and deleted lists record
 * texture ids starting at 100. Registration takes a raw pointer, so the tests declare the archives
 * before the manager and they outlive it. Lookups go through archives in registration order unless
 * a hint names one to try first.
 */
#include "CountingAllocator.h"
#include "MotionTestSupport.h"
#include "system/System.h"

#include <gtest/gtest.h>

using namespace motiontest;

namespace {

TEST(MMotionManager, RegistrationCountsAndDeletesTexturesOnce) {
    testsupport::CountingAllocator counting;
    {
        ArchiveBuilder b;
        b.source("face", {"a"});
        b.source("body", {"a", "b"});
        auto archive = b.build();
        FakeManager m;
        int id = m.RegisterArchive(archive.get());
        // Registering the same archive again returns the same id and only raises its count; no
        // second set of textures is made.
        EXPECT_EQ(m.RegisterArchive(archive.get()), id);
        // One texture per source, in name order: body then face.
        EXPECT_EQ(m.created, (std::vector<int>{100, 101}));
        // Two registrations need two unregistrations, and id and pointer work alike. The first
        // only lowers the count, the second deletes both textures and drops the record.
        m.UnregisterArchive(id);
        EXPECT_TRUE(m.deleted.empty());
        m.UnregisterArchive(archive.get());
        EXPECT_EQ(m.deleted, (std::vector<int>{100, 101}));
        EXPECT_TRUE(m.Archives().empty());
        m.UnregisterArchive(id); // gone: nothing happens
        EXPECT_EQ(m.deleted.size(), 2u);
    }
    EXPECT_EQ(testsupport::CountingAllocator::live(), 0);
}

TEST(MMotionManager, ArchiveIdsAreNeverReused) {
    ArchiveBuilder b;
    auto a1 = b.build(), a2 = b.build(), a3 = b.build(), a4 = b.build();
    FakeManager m;
    EXPECT_EQ(m.RegisterArchive(a1.get()), 0);
    EXPECT_EQ(m.RegisterArchive(a2.get()), 1);
    EXPECT_EQ(m.RegisterArchive(a3.get()), 2);
    // Ids keep counting up, so the next archive gets 3 and not the freed 1. An id kept from before
    // can then never come to mean a different archive.
    m.UnregisterArchive(1);
    EXPECT_EQ(m.RegisterArchive(a4.get()), 3);
    // The list now holds ids 0, 2 and 3, so a position in it is not an id.
    ASSERT_EQ(m.Archives().size(), 3u);
    EXPECT_EQ(m.Archives()[1].id, 2); // later entries keep their order
}

TEST(MMotionManager, MismatchedSpecOrVersionLogsOneLineAndStillRegisters) {
    sys::setLogEcho(false);
    // "common" and "and" pass silently at version 3.03. A different spec or a different version is
    // enough on its own to log a line.
    struct Case {
        const char* spec;
        float version;
        bool log;
    } cases[] = {{"common", 3.03f, false}, {"and", 3.03f, false}, {"ios", 3.03f, true}, {"and", 2.5f, true}};
    for (const Case& c : cases) {
        ArchiveBuilder b("old");
        b.root["spec"] = c.spec;
        b.root["version"] = c.version;
        b.source("s", {"i"});
        auto archive = b.build();
        FakeManager m;
        // Emptied for each case, so that the count below covers this one registration.
        sys::clearLog();
        m.RegisterArchive(archive.get());
        auto lines = sys::logLines();
        ASSERT_EQ(lines.size(), c.log ? 1u : 0u) << c.spec;
        if (c.log) {
            EXPECT_EQ(lines[0].tag, "motiondriver");
            EXPECT_NE(lines[0].text.find("MMotionManager.cpp("), std::string::npos);
            EXPECT_NE(lines[0].text.find("\"old\""), std::string::npos);
        }
        // The archive has one source, and its texture is made whether or not a line was logged.
        EXPECT_EQ(m.created.size(), 1u);
        // Validity depends on the version alone: the "ios" case logs a line yet still counts as
        // valid.
        EXPECT_EQ(MMotionManager::IsValidArchive(archive.get()), c.version == 3.03f);
    }
    sys::setLogEcho(true);
}

TEST(MMotionManager, LayerUniqIdsSkipUsedOnesAndAreNotReusedSoon) {
    FakeManager m;
    std::vector<unsigned> got;
    for (int i = 0; i < 4; ++i)
        got.push_back(m.RequireLayerUniqId());
    EXPECT_EQ(got, (std::vector<unsigned>{1, 2, 3, 4}));
    // Id 2 is free again, but the next request continues after 4 and returns 5. Releasing 0 or 77,
    // which were not handed out, must not disturb that.
    m.ReleaseLayerUniqId(2);
    m.ReleaseLayerUniqId(0); // 0 stays reserved
    m.ReleaseLayerUniqId(77);
    EXPECT_EQ(m.RequireLayerUniqId(), 5u);
}

TEST(MMotionManager, DirectionOffsetWrapsIntoOneTurn) {
    // The result lies in [0, 360): -30 becomes 330, while 360 and 720 become 0, because the upper
    // end is excluded.
    struct {
        float in, out;
    } cases[] = {{-30, 330}, {720, 0}, {360, 0}, {359.5f, 359.5f}, {-720, 0}, {1e30f, 0}};
    FakeManager m;
    for (auto c : cases) {
        m.SetDirectionOffset(c.in);
        float got = m.DirectionOffset();
        EXPECT_GE(got, 0.0f) << c.in;
        EXPECT_LT(got, 360.0f) << c.in;
        // At 1e30 neighbouring floats are far more than a full turn apart, so no particular angle
        // is meaningful and only the range is checked.
        if (c.in != 1e30f) {
            EXPECT_FLOAT_EQ(got, c.out) << c.in;
        }
    }
    // Infinity has no remainder after division by 360, so the offset must fall back to 0 instead
    // of becoming NaN.
    m.SetDirectionOffset(std::numeric_limits<float>::infinity());
    EXPECT_EQ(m.DirectionOffset(), 0.0f);
}

TEST(MMotionManager, FindMotionSearchesHintFirstThenRegistrationOrder) {
    ArchiveBuilder first("first"), second("second"), other("other");
    // The marker tells which archive a motion was found in, since "hero/idle" exists in two of
    // them.
    first.motion("hero", "idle")["marker"] = 1;
    second.motion("hero", "idle")["marker"] = 2;
    second.motion("hero", "walk")["marker"] = 3;
    other.motion("villain", "idle")["marker"] = 4;
    auto a1 = first.build(), a2 = second.build(), a3 = other.build();
    FakeManager m;
    m.RegisterArchive(a1.get());
    m.RegisterArchive(a2.get());
    m.RegisterArchive(a3.get());
    struct Case {
        const char* chara;
        const char* motion;
        PSBValue hint;
        int marker; // 0: not found
    } cases[] = {
        {"hero", "idle", PSBValue(), 1}, // earlier registration wins
        {"hero", "idle", a2->root(), 2}, // the hint archive first
        {"hero", "walk", a1->root(), 3}, // hint has the chara but not the motion
        {"hero", "idle", a3->root(), 1}, // hint lacks the chara
        {"villain", "walk", PSBValue(), 0}, {"nobody", "idle", PSBValue(), 0},
    };
    for (const Case& c : cases) {
        // Starts out as a real value, so the type check below proves that a failed lookup resets
        // it and does not merely leave it alone.
        PSBValue out = a1->root();
        bool found = m.FindMotion(c.chara, c.motion, &out, c.hint);
        EXPECT_EQ(found, c.marker != 0) << c.chara << "/" << c.motion;
        EXPECT_EQ(out["marker"].asInt(), c.marker);
        if (!found) {
            EXPECT_EQ(out.type(), PSB_TYPE_NONE);
        }
    }
}

TEST(MMotionManager, SourceIconsResolveWithHintAndDefaultAttr) {
    ArchiveBuilder a("a"), b("b");
    a.source("face", {"eye"});
    // The extra argument gives this source an attr, read back as 2 below; the source in a has none
    // and reads as 0.
    b.source("face", {"eye", "mouth"}, true);
    auto aa = a.build(), bb = b.build();
    FakeManager m;
    m.RegisterArchive(aa.get()); // texture 100
    m.RegisterArchive(bb.get()); // texture 101
    MMotionManager::SourceIconInfo info;
    ASSERT_TRUE(m.FindSourceIcon("face", "eye", &info, PSBValue()));
    EXPECT_EQ(info.texture, 100);
    EXPECT_EQ(info.attr, 0);
    EXPECT_EQ(info.width, 16);
    EXPECT_EQ(info.height, 32);
    EXPECT_FLOAT_EQ(info.originY, 1.5f);
    ASSERT_TRUE(m.FindSourceIcon("face", "eye", &info, bb->root()));
    EXPECT_EQ(info.texture, 101);
    EXPECT_EQ(info.attr, 2);
    ASSERT_TRUE(m.FindSourceIcon("face", "mouth", &info, aa->root())); // falls back to b
    EXPECT_EQ(info.left, 4);
    // A failed icon lookup leaves the caller's structure untouched, which the odd value makes
    // visible. FindSource differs: on failure it resets its output to PSB_TYPE_NONE.
    info.texture = -7;
    EXPECT_FALSE(m.FindSourceIcon("face", "nose", &info, PSBValue()));
    EXPECT_EQ(info.texture, -7);
    PSBValue src;
    EXPECT_TRUE(m.FindSource("face", &src));
    EXPECT_FALSE(m.FindSource("hair", &src));
    EXPECT_EQ(src.type(), PSB_TYPE_NONE);
}

TEST(MMotionManager, ReferenceFileListsAndArchiveRecords) {
    ArchiveBuilder a;
    PSBWriterValue& mo = a.motion("hero", "idle");
    mo["referenceProjectFileList"] = list({PSBWriterValue(), PSBWriterValue()});
    mo["referenceProjectFileList"][0u] = "one.pimg";
    mo["referenceProjectFileList"][1u] = "two.pimg";
    a.root["screenSize"]["width"] = 320.0f;
    a.root["screenSize"]["originY"] = -5.0f;
    auto archive = a.build();
    FakeManager m;
    m.RegisterArchive(archive.get());
    // The old entry shows that the call replaces the list and does not append to it.
    std::vector<std::string> out{"stale"};
    m.GetReferenceProjectFileList("hero", "idle", &out);
    EXPECT_EQ(out, (std::vector<std::string>{"one.pimg", "two.pimg"}));
    // The motion has no model file list, and the vector still holds the two names from the call
    // above, so the call must clear it.
    m.GetReferenceModelFileList("hero", "idle", &out);
    EXPECT_TRUE(out.empty());
    MScreenSize size;
    // Reads the archive directly and needs no manager object.
    MMotionManager::ExtractScreenSizeFromArchive(archive.get(), &size);
    EXPECT_EQ(size.width, 320.0f);
    EXPECT_EQ(size.originY, -5.0f);
}

} // namespace
