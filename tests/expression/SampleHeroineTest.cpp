// The sample heroine that stands in for the shipped model files: scrambled like them, and
// complete enough for the scenes (timelines, eye, mouth and bust controls, textured parts).

#include "SampleHeroine.h"
#include "ExpressionPlayerSupport.h"
#include "expression/StructCryptFilter.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Opens the scrambled file through a freshly seeded filter and makes one player on it. The filter
// is a local of the constructor, so it is gone by the time the tests read the archive.
struct OpenedHeroine {
    OpenedHeroine() : bytes(samples::sampleHeroineFile()) {
        StructCryptFilter filter;
        filter.Seed();
        archive = std::make_unique<PSBObject>(bytes.data(), static_cast<unsigned>(bytes.size()),
                                              PSB_ALLOC_TABLES_BORROWED, &filter);
        manager.RegisterArchive(archive.get());
        player = DUdodoVariri::Create<xtest::TestPlayer>(&manager, archive.get(), 1u);
    }
    // The manager member is destroyed before the archive, so the player and the registration have
    // to be cleared here, while both still exist.
    ~OpenedHeroine() {
        delete player;
        manager.UnregisterArchive(archive.get());
    }
    // The archive is opened on this buffer, so the bytes are declared first and destroyed after
    // it.
    std::vector<unsigned char> bytes;
    std::unique_ptr<PSBObject> archive;
    xtest::TestManager manager;
    xtest::TestPlayer* player = nullptr;
};

TEST(SampleHeroine, IsScrambledAndOpensOnlyThroughTheFilter) {
    std::vector<unsigned char> file = samples::sampleHeroineFile();
    PSBObject unfiltered(file, nullptr);
    // Without the filter the file may be refused or may open with no character name, and either
    // passes. The validity check comes first so that the root of a refused file is not read.
    EXPECT_FALSE(unfiltered.isValid() && unfiltered.root()["metadata"]["base"]["chara"].asString()[0]);

    OpenedHeroine heroine;
    ASSERT_TRUE(heroine.archive->isValid());
    EXPECT_EQ(heroine.manager.textures, 5) << "every part is textured";
    EXPECT_STREQ(heroine.archive->root()["source"]["head"]["texture"]["type"].asString(), "RGBA8");
}

TEST(SampleHeroine, CarriesTheTimelinesAndControlsTheScenesUse) {
    OpenedHeroine heroine;
    DUdodoVariri& p = *heroine.player;
    std::vector<std::string> labels;
    for (unsigned i = 0; i < p.CountMainTimelines(); ++i)
        labels.push_back(p.MainTimelineLabelAt(i));
    EXPECT_EQ(labels, samples::sampleHeroineTimelines());
    EXPECT_TRUE(p.IsLoopTimeline("raku05"));
    EXPECT_FALSE(p.IsLoopTimeline("ki00"));
    EXPECT_EQ(p.EyeControls().size(), 1u);
    EXPECT_EQ(p.MouthControls().size(), 1u);
    EXPECT_EQ(p.BustControls().size(), 1u);
    EXPECT_EQ(p.MainMotion()->layerCount, 8u) << "root and seven layers";
}

TEST(SampleHeroine, ReactionTimelineMovesHeadEyesAndMouth) {
    OpenedHeroine heroine;
    DUdodoVariri& p = *heroine.player;
    p.PlayTimeline("raku05", 0);
    // One step lets the looping timeline run before "ki00" is played, which must then replace it.
    p.CalcLayerFrameInfo(1);
    p.PlayTimeline("ki00", 0);
    EXPECT_FALSE(p.IsTimelinePlaying("raku05"));
    for (int i = 0; i < 12; ++i)
        p.CalcLayerFrameInfo(1);
    EXPECT_GT(p.Variable("head_lr"), 0.5f);
    EXPECT_GT(p.Variable("eye"), 0.5f);
    EXPECT_GT(p.Variable("mouth_talk"), 0.1f);
    // With the 12 steps above this makes 72, past the 60 frames of "ki00", which does not loop and
    // so must have ended.
    for (int i = 0; i < 60; ++i)
        p.CalcLayerFrameInfo(1);
    EXPECT_FALSE(p.IsTimelinePlaying("ki00"));
}

} // namespace
