/*
 * Checks how one stored frame is decoded into a FrameInfo and how the source it names is resolved.
 * make() writes the test frames into a single layer, opens and registers the archive and starts a
 * player on it; decode() then fetches a frame by its index, without playing up to it;
 * FetchSourceInfo() takes the decoded frame and fills the layer's source and, for a mesh layer,
 * its grid. decode() writes into slot 0 of layer 1 each time, so a reference from an earlier call
 * shows the contents of the latest one.
 */
#include "MotionTestSupport.h"

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

using namespace motiontest;
using namespace psbtest;

namespace {

// One layer of the given type whose frames are the cases; frames are decoded directly.
struct FrameDecode : ::testing::Test {
    // May be called again within a test: the old player is destroyed before its archive is
    // unregistered and replaced, which also ends the life of pointers taken from its layers.
    // extraKey puts one more member on the layer itself, not on its frames.
    void make(int type, const std::vector<PSBWriterValue>& frames, const std::string& extraKey = "",
              const PSBWriterValue& extra = PSBWriterValue()) {
        player.reset();
        if (archive)
            manager.UnregisterArchive(archive.get());
        Layer l("L", type);
        if (!extraKey.empty())
            l.set(extraKey, extra);
        PSBWriterValue list;
        list.toArray();
        for (const auto& f : frames)
            list.append(f);
        l.set("frameList", list);
        ModelBuilder b;
        // A single curve in the archive's easing table, so that a "ccc" of 0 in a frame has an
        // entry to find.
        b.root()["easing"] = motiontest::list({motiontest::list({[] {
            PSBWriterValue s;
            s["x"] = floats({0, 1});
            s["y"] = floats({0, 1});
            s["p"] = floats({0, 0});
            return s;
        }()})});
        b.icon("face", "eye", 1, 2, 30, 10, 0.5f, 0.25f);
        b.motion("hero", "m", Motion().layer(l));
        archive = open(b);
        manager.RegisterArchive(archive.get());
        player = std::make_unique<MMotionPlayer>(&manager, "hero");
        player->Play("m", 0);
    }
    MMotionPlayer::FrameInfo& decode(unsigned index) {
        MMotionPlayer::LayerInfo& layer = player->layers[1];
        player->FetchFrameInfo(&layer, &layer.frames[0], layer.frameList, index);
        return layer.frames[0];
    }
    std::unique_ptr<PSBObject> archive;
    FakeManager manager;
    std::unique_ptr<MMotionPlayer> player;
};

// Opacity 0x1F0 keeps its low byte, 0xF0. Without a colour key the corners depend on the blend
// mode: 0x808080FF under the default 0x10, 0xFFFFFFFF under 0. A single colour fills the four
// corners; a list of two leaves the others at 0, just as a short coord list leaves its third value
// at 0.
TEST_F(FrameDecode, ContentMaskCases) {
    FrameContent opaOnly;
    opaOnly.opacity(0x1F0);
    FrameContent opaBlend0;
    opaBlend0.opacity(10).blend(0);
    FrameContent one;
    one.color(0x11223344).coord(1, 2);
    FrameContent four;
    four.colors(1, 2, 3, 4).angle(30).zoom(2, 3).flip(true, false);
    FrameContent shortLists;
    shortLists.set("coord", floats({5, 6}), CONTENT_COORD).set("color", ints({7, 8}), CONTENT_COLOR);
    FrameContent keyEasing;
    keyEasing.set("ccc", wv(0), CONTENT_COORD_EASING).set("ti", wv(4), CONTENT_STEP);
    FrameContent action;
    action.action("wave").source("face", "eye");
    make(LAYER_OBJECT,
         {frame(0, FRAME_EMPTY, opaOnly), frame(1, FRAME_KEY, opaOnly), frame(2, FRAME_KEY, opaBlend0),
          frame(3, FRAME_KEY, one), frame(4, FRAME_KEY, four), frame(5, FRAME_KEY, shortLists),
          frame(6, FRAME_KEY, keyEasing), frame(7, FRAME_TWEEN, keyEasing), frame(8, FRAME_KEY, action)});

    // The stored opacity is not taken over for an empty frame: the mask stays 0, yet the frame
    // counts as fetched.
    auto& empty = decode(0);
    EXPECT_TRUE(empty.empty);
    EXPECT_EQ(empty.mask, 0u);
    EXPECT_TRUE(empty.fetched);

    auto& f1 = decode(1);
    EXPECT_FALSE(f1.empty);
    EXPECT_EQ(f1.opacity, 0xF0u);
    EXPECT_EQ(f1.blendMode, 0x10);
    EXPECT_EQ(f1.colors[2], 0x808080FFu);
    EXPECT_FLOAT_EQ(f1.time, 1.0f);

    EXPECT_EQ(decode(2).colors[0], 0xFFFFFFFFu);

    auto& f3 = decode(3);
    for (unsigned c : f3.colors)
        EXPECT_EQ(c, 0x11223344u);
    EXPECT_TRUE(f3.singleColor);
    EXPECT_FALSE(f3.opaqueColor);
    EXPECT_FLOAT_EQ(f3.coord[1], 2.0f);

    auto& f4 = decode(4);
    EXPECT_FALSE(f4.singleColor);
    EXPECT_FALSE(f4.opaqueColor);
    EXPECT_EQ(f4.colors[3], 4u);
    EXPECT_FLOAT_EQ(f4.angle, 30.0f);
    EXPECT_FLOAT_EQ(f4.zoomY, 3.0f);
    EXPECT_TRUE(f4.flipX);

    auto& f5 = decode(5);
    EXPECT_FLOAT_EQ(f5.coord[1], 6.0f);
    EXPECT_EQ(f5.coord[2], 0.0f);
    EXPECT_EQ(f5.colors[1], 8u);
    EXPECT_EQ(f5.colors[2], 0u);

    auto& key = decode(6);
    EXPECT_TRUE(key.coordEasing.empty()); // "ccc" is read on tween frames only
    EXPECT_EQ(key.step, 0u);
    auto& tween = decode(7);
    EXPECT_TRUE(tween.tween);
    EXPECT_FALSE(tween.coordEasing.empty());
    EXPECT_EQ(tween.step, 4u);

    auto& f8 = decode(8);
    EXPECT_STREQ(f8.act, "wave");
    EXPECT_STREQ(f8.src, "face");
    EXPECT_STREQ(f8.icon, "eye");

    // Past the end of the list: an empty frame.
    EXPECT_TRUE(decode(40).empty);
}

// Decodes the same frames twice, first with the key ids kept for a registered archive, then by
// member name after unregistering, and expects equal results. The archive object stays alive in
// between, so the player's data remains valid.
TEST_F(FrameDecode, RegisteredArchivesDecodeByKeyIdsAsByNames) {
    FrameContent full;
    full.coord(1, 2).angle(30).zoom(2, 3).colors(1, 2, 3, 4).opacity(9).flip(true, false).action("go");
    full.source("face", "eye").set("ccc", wv(0), CONTENT_COORD_EASING).set("ti", wv(4), CONTENT_STEP);
    FrameContent plain;
    plain.color(0x11223344);
    make(LAYER_OBJECT,
         {frame(0, FRAME_TWEEN, full), frame(3, FRAME_KEY, plain), frame(5, FRAME_EMPTY, plain)});
    // Each frame is flattened to text at once, because the next decode() overwrites it. The
    // address of the easing keys is included, so both routes must find the same curve and not just
    // an equal one.
    auto fields = [](const MMotionPlayer::FrameInfo& f) {
        std::ostringstream out;
        out << f.index << ' ' << f.time << ' ' << f.mask << ' ' << f.empty << f.tween << f.singleColor
            << f.opaqueColor << ' ' << f.src << ' ' << f.icon << ' ' << f.act << ' ' << f.step << ' '
            << f.blendMode << ' ' << f.opacity << ' ' << f.coord[0] << ' ' << f.coord[1] << ' ' << f.angle
            << ' ' << f.zoomX << ' ' << f.zoomY << ' ' << f.flipX << f.flipY << ' '
            << static_cast<const void*>(f.coordEasing.entity ? f.coordEasing.entity->key.data() : nullptr);
        for (unsigned c : f.colors)
            out << ' ' << c;
        return out.str();
    };
    ASSERT_NE(manager.FrameKeysOf(archive.get()), nullptr);
    std::vector<std::string> byIds;
    EXPECT_NE(decode(0).coordEasing.entity, nullptr);
    // Index 3 lies past the three stored frames, so the empty result is compared between the
    // routes too.
    for (unsigned i = 0; i < 4; ++i)
        byIds.push_back(fields(decode(i)));
    EXPECT_NE(byIds[0].find("face eye go 4"), std::string::npos) << byIds[0];
    manager.UnregisterArchive(archive.get()); // no keys: members are found by name
    ASSERT_EQ(manager.FrameKeysOf(archive.get()), nullptr);
    for (unsigned i = 0; i < 4; ++i)
        EXPECT_EQ(fields(decode(i)), byIds[i]) << i;
    manager.RegisterArchive(archive.get());
}

// A type group is read only by a layer of the matching type, and the group's own mask selects
// members: fmin 3 under mask 0 leaves the default 10, and dt 4 under mask 0x10 leaves 1. An object
// layer has no type record at all.
TEST_F(FrameDecode, TypeGroupsFillOnlyTheRecordsTheLayerHas) {
    FrameContent prt;
    prt.set(
        "prt",
        [] {
            PSBWriterValue g;
            g["mask"] = 0;
            g["fmin"] = 3.0f;
            return g;
        }(),
        CONTENT_PARTICLE);
    FrameContent mo;
    mo.set(
        "motion",
        [] {
            PSBWriterValue g;
            g["mask"] = 0x10;
            g["dt"] = 4;
            g["dtgt"] = "head";
            g["timeOffset"] = 2.5f;
            return g;
        }(),
        CONTENT_MOTION);
    FrameContent both = prt;
    make(LAYER_PARTICLE, {frame(0, FRAME_KEY, prt), frame(1, FRAME_KEY, mo)});
    auto& p = decode(0);
    auto* r = p.typeFrameAs<MMotionPlayer::ParticleFrame>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->fmin, 10.0f);
    EXPECT_EQ(r->fmax, 10.0f);
    EXPECT_EQ(r->zmin, 1.0f);
    EXPECT_EQ(r->zmax, 1.0f);
    EXPECT_EQ(r->vmin, 0.0f);
    EXPECT_EQ(r->range, 0.0f);
    decode(1); // a "motion" group on a particle layer is ignored
    EXPECT_EQ(r->fmin, 10.0f);

    make(LAYER_MOTION, {frame(0, FRAME_KEY, mo), frame(1, FRAME_KEY, prt)});
    auto* m = decode(0).typeFrameAs<MMotionPlayer::MotionFrame>();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->dt, 1); // not selected by the inner mask
    EXPECT_STREQ(m->dtgt, "head");
    EXPECT_FLOAT_EQ(m->timeOffset, 2.5f);
    // This frame has no "motion" group, and the record keeps the "head" of the previous decode
    // instead of being reset.
    decode(1);
    EXPECT_STREQ(m->dtgt, "head");

    make(LAYER_OBJECT, {frame(0, FRAME_KEY, both), frame(1, FRAME_KEY, mo)});
    EXPECT_EQ(decode(0).typeFrame, nullptr);
    EXPECT_EQ(decode(1).typeFrame, nullptr);
}

// The 32 numbers are x, y pairs for 16 points, so point 15 takes 30 and 31. With the list 1, 2, 3
// point 1 gets x = 3 and y = 0, and the grid keeps its 16 points.
TEST_F(FrameDecode, MeshPointsFromTheFrame) {
    PSBWriterValue bp;
    bp.toArray();
    for (int k = 0; k < 32; ++k)
        bp.append(wv(static_cast<float>(k)));
    FrameContent full, shortList;
    PSBWriterValue g;
    g["bp"] = bp;
    full.set("mesh", g, CONTENT_MESH);
    PSBWriterValue s;
    s["bp"] = floats({1, 2, 3});
    shortList.set("mesh", s, CONTENT_MESH);
    make(LAYER_OBJECT, {frame(0, FRAME_KEY, full), frame(1, FRAME_KEY, shortList)}, "meshTransform", wv(1));
    auto* mesh = decode(0).meshFrame;
    ASSERT_NE(mesh, nullptr);
    ASSERT_EQ(mesh->points.size(), 16u);
    EXPECT_EQ(mesh->points[15].x, 30.0f);
    EXPECT_EQ(mesh->points[15].y, 31.0f);
    decode(1);
    ASSERT_EQ(mesh->points.size(), 16u);
    EXPECT_EQ(mesh->points[1].x, 3.0f);
    EXPECT_EQ(mesh->points[1].y, 0.0f);
}

// The icon text of a "blank" source reads width:height:originX:originY; absent fields are 0 and
// spaces are skipped. The expected grids share the division of 8 between the sides in proportion
// to their size and add one to each: 30 and 10 take 6 and 2, giving 7 x 3, while 64 and 32 take
// 5.33 and 2.67, rounded to 5 and 3, giving 6 x 4.
TEST_F(FrameDecode, BlankSourcesAndMeshDivisionSplit) {
    struct Case {
        const char* icon;
        int width, height;
        float ox, oy;
        unsigned columns, rows;
    } cases[] = {
        {"64:32:0.5:1", 64, 32, 0.5f, 1.0f, 6, 4},
        {" 30 : 10:0.25", 30, 10, 0.25f, 0.0f, 7, 3},
        {"", 0, 0, 0, 0, 1, 1}, // zero size keeps a 1 x 1 grid
        {"12", 12, 0, 0, 0, 9, 1},
    };
    std::vector<PSBWriterValue> frames;
    float t = 0;
    for (const Case& c : cases) {
        FrameContent content;
        content.source("blank", c.icon);
        frames.push_back(frame(t++, FRAME_KEY, content));
    }
    make(LAYER_OBJECT, frames, "meshTransform", wv(1));
    // meshDivision comes through the layer's own key.
    player->layers[1].meshParam->meshDivision = 8;
    for (unsigned i = 0; i < 4; ++i) {
        auto& layer = player->layers[1];
        auto& f = decode(i);
        player->FetchSourceInfo(&layer, &layer.source, &f);
        const Case& c = cases[i];
        EXPECT_TRUE(layer.source.found) << c.icon;
        EXPECT_TRUE(layer.source.blank) << c.icon;
        EXPECT_EQ(layer.source.iconInfo.width, c.width) << c.icon;
        EXPECT_EQ(layer.source.iconInfo.height, c.height) << c.icon;
        EXPECT_FLOAT_EQ(layer.source.iconInfo.originX, c.ox) << c.icon;
        EXPECT_FLOAT_EQ(layer.source.iconInfo.originY, c.oy) << c.icon;
        auto* patch = layer.meshParam->patch;
        EXPECT_EQ(patch->columns, c.columns) << c.icon;
        EXPECT_EQ(patch->rows, c.rows) << c.icon;
        EXPECT_EQ(patch->columnFactors.entity->division, c.columns);
        EXPECT_EQ(patch->rowFactors.entity->division, c.rows);
    }
}

// A numeric locale whose decimal point is a comma, compiled by localedef into a folder of this
// test (no root, no installed locale needed) and made current for LC_NUMERIC while it lives.
class CommaDecimalLocale {
public:
    // An early return leaves active_ false, so a failed setup shows up in the test's assertion and
    // not as a pass under the ordinary locale.
    CommaDecimalLocale() {
        const char* previous = std::setlocale(LC_NUMERIC, nullptr);
        // setlocale() returns a pointer to storage that a later call may overwrite, so the name is
        // copied.
        saved_ = previous ? previous : "C";
        std::string pattern = ::testing::TempDir() + "comma-locale-XXXXXX";
        if (!mkdtemp(pattern.data()))
            return;
        dir_ = pattern;
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before localedef reads it.
        std::ofstream(dir_ + "/source") << "LC_NUMERIC\ndecimal_point \",\"\nthousands_sep \".\"\n"
                                           "grouping 3;3\nEND LC_NUMERIC\n";
        // -c: the other categories are missing on purpose.
        const std::string make = "localedef -c -i '" + dir_ + "/source' '" + dir_ + "/comma' >/dev/null 2>&1";
        if (std::system(make.c_str()) == -1)
            return;
        // glibc looks for locales in the folder named by LOCPATH, and "comma" is the subfolder
        // localedef was told to write. If it did not, setlocale() returns null.
        setenv("LOCPATH", dir_.c_str(), 1);
        active_ = std::setlocale(LC_NUMERIC, "comma") != nullptr;
    }
    ~CommaDecimalLocale() {
        std::setlocale(LC_NUMERIC, saved_.c_str());
        unsetenv("LOCPATH");
        if (!dir_.empty())
            std::filesystem::remove_all(dir_);
    }
    bool active() const { return active_ && std::string(std::localeconv()->decimal_point) == ","; }

private:
    std::string saved_, dir_;
    bool active_ = false;
};

TEST_F(FrameDecode, BlankDecimalsIgnoreTheLocale) {
    FrameContent content;
    content.source("blank", "4:4:0.75:1.5");
    make(LAYER_OBJECT, {frame(0, FRAME_KEY, content)});
    auto& layer = player->layers[1];
    {
        // The block limits the comma locale to the parsing. A conversion that followed the locale
        // would stop at the point and read 0.75 as 0 and 1.5 as 1.
        CommaDecimalLocale comma;
        ASSERT_TRUE(comma.active()) << "localedef could not build a comma-decimal locale";
        player->FetchSourceInfo(&layer, &layer.source, &decode(0));
    }
    EXPECT_FLOAT_EQ(layer.source.iconInfo.originX, 0.75f);
    EXPECT_FLOAT_EQ(layer.source.iconInfo.originY, 1.5f);
}

// The names in the frame act as the cache key of layer.source. Frames 0 and 2 both name face/eye,
// so the planted width of -1 survives; the unknown icon in between changes the names, and the same
// frame 2 is then resolved anew to 30.
TEST_F(FrameDecode, SourcesResolveThroughTheManagerOnceUntilNamesChange) {
    FrameContent eye, nose, again;
    eye.source("face", "eye");
    nose.source("face", "nose");
    make(LAYER_OBJECT, {frame(0, FRAME_KEY, eye), frame(1, FRAME_KEY, nose), frame(2, FRAME_KEY, eye)});
    auto& layer = player->layers[1];
    player->FetchSourceInfo(&layer, &layer.source, &decode(0));
    EXPECT_TRUE(layer.source.found);
    EXPECT_FALSE(layer.source.blank);
    EXPECT_EQ(layer.source.iconInfo.width, 30);
    EXPECT_EQ(layer.source.iconInfo.left, 1);
    layer.source.iconInfo.width = -1;                           // marks the cached result
    player->FetchSourceInfo(&layer, &layer.source, &decode(2)); // same names: nothing resolved
    EXPECT_EQ(layer.source.iconInfo.width, -1);
    player->FetchSourceInfo(&layer, &layer.source, &decode(1)); // unknown icon
    EXPECT_FALSE(layer.source.found);
    player->FetchSourceInfo(&layer, &layer.source, &decode(2));
    EXPECT_TRUE(layer.source.found);
    EXPECT_EQ(layer.source.iconInfo.width, 30);
}

} // namespace
