/*
 * Follows sample assets from a text list to what the engine loads. AssetList::parse() turns lines
 * into specs and gathers errors instead of stopping, and the plain tests compare both with what
 * was written. The fixture's tests go on to AssetPack: make() writes files into a temporary folder
 * on the engine's search path, to be read back through the engine's own loaders, while sheet() and
 * placeholder() give images in memory. For a sheet in memory, its plist is registered first,
 * because the frame rectangles from the cache tell where in the image to look for pixels.
 */
#include "AssetList.h"
#include "AssetPack.h"
#include "GlFixture.h"

#include "engine/DataTestScope.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/PropertyList.h"
#include "engine/SimpleAudioEngine.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>
#include <string>

namespace {

using sampleassets::AssetList;
using sampleassets::AssetPack;
using sampleassets::AssetSpec;

// Covers the comment forms too: a whole line and the tail of the sheet's line are dropped, so
// seven lines give six assets.
TEST(AssetList, ReadsEveryKind) {
    const AssetList list =
        AssetList::parse("# comment\n"
                         "image  a/b.png  64x32\n"
                         "sheet  s.plist  one=10x20 two=30x5   # two frames\n"
                         "font   f.fnt    3\n"
                         "font   g.fnt\n"
                         "data   d.plist  n=5 r=1.5 t=true q=\"12\" w=\"two words\" a.b=x\n"
                         "sound  se.mp3   0.25s\n");
    ASSERT_TRUE(list.errors.empty()) << list.errors.front();
    ASSERT_EQ(list.assets.size(), 6u);
    EXPECT_EQ(list.assets[0].kind, AssetSpec::Kind::Image);
    EXPECT_EQ(list.assets[0].name, "a/b.png");
    EXPECT_EQ(list.assets[0].width, 64);
    EXPECT_EQ(list.assets[0].height, 32);
    ASSERT_EQ(list.assets[1].frames.size(), 2u);
    EXPECT_EQ(list.assets[1].frames[1].name, "two");
    EXPECT_EQ(list.assets[1].frames[1].width, 30);
    EXPECT_EQ(list.assets[2].scale, 3);
    // The scale was left out for g.fnt, and 1 is the default.
    EXPECT_EQ(list.assets[3].scale, 1);
    // Values keep the order of the line. The quotes hold "two words" together as one value, and
    // for q they leave a mark, so that "12" can later be stored as text and not as a number.
    ASSERT_EQ(list.assets[4].values.size(), 6u);
    EXPECT_EQ(list.assets[4].values[4].value, "two words");
    EXPECT_TRUE(list.assets[4].values[3].quoted);
    EXPECT_EQ(list.assets[5].kind, AssetSpec::Kind::Sound);
    EXPECT_EQ(list.assets[5].seconds, 0.25);
}

TEST(AssetList, ANumberedSoundIsOneSoundForEachNumber) {
    const AssetList list = AssetList::parse("sound vod_%03d.mp3 6-7,604 2.5s\n"
                                            "sound vod_%03d.mp3 7 1s\n"
                                            "sound vod_%03d.mp3 8-x 1s\n");
    ASSERT_EQ(list.assets.size(), 3u);
    EXPECT_EQ(list.assets[0].name, "vod_006.mp3");
    EXPECT_EQ(list.assets[1].name, "vod_007.mp3");
    EXPECT_EQ(list.assets[2].name, "vod_604.mp3");
    EXPECT_EQ(list.assets[2].seconds, 2.5);
    EXPECT_EQ(list.errors, (std::vector<std::string>{"line 2: listed twice: vod_007.mp3", "line 3: bad numbers: 8-x"}));
}

TEST(AssetList, BadLinesAreReportedWithTheirNumber) {
    const char* const bad[] = {
        "image a.png",         "image a.png 0x10", "image a.png 10x99999", "image a.png 10x",
        "image a.png 10x10 3", "sheet s.plist",    "sheet s.plist a=1",    "sheet s.plist a=1x1 a=2x2",
        "font f.fnt 0",        "font f.fnt 9",     "data d.plist novalue", "data d.plist =1",
        "sound s.mp3",         "sound s.mp3 5",    "sound s.mp3 0s",       "sound s.mp3 4000s",
        "sound s.mp3 5s 6s",   "movie m.mp4",      "image ../up.png 1x1",  "image /abs.png 1x1",
        "sheet s.plist a=1x1:shiny", "image ok.png 1x1", // listed twice
    };
    // Each bad line follows a good one, so the error must carry number 2 and the single asset left
    // must be the good one: a rejected line adds nothing. The last case reads well by itself and
    // fails because ok.png is already taken.
    for (const char* line : bad) {
        SCOPED_TRACE(line);
        const AssetList list = AssetList::parse(std::string("image ok.png 2x2\n") + line + "\n");
        ASSERT_EQ(list.errors.size(), 1u);
        // rfind() from position 0 matches at the start or not at all, so this is a prefix test;
        // the wording after the number is left open.
        EXPECT_EQ(list.errors[0].rfind("line 2: ", 0), 0u) << list.errors[0];
        EXPECT_EQ(list.assets.size(), 1u);
    }
}

// The merged asset keeps the place of its first line: back.png stays third although more frames
// and values come after it. New entries go behind the old ones, and a dotted key is still one flat
// key at this stage; it becomes a nested map when the pack is written.
TEST(AssetList, ALaterLineForASheetOrDataFileAddsToIt) {
    const AssetList list = AssetList::parse("sheet  Main_Main.plist  a=10x10 b=20x20\n"
                                            "data   level.plist  power000=1\n"
                                            "image  back.png  8x8\n"
                                            "sheet  Main_Main.plist  c=30x30\n"
                                            "data   level.plist  power001=2 nested.key=x\n");
    ASSERT_EQ(list.errors, std::vector<std::string>{});
    ASSERT_EQ(list.assets.size(), 3u) << "one asset a name, in the order first listed";
    std::vector<std::string> frames;
    for (const auto& f : list.assets[0].frames) {
        frames.push_back(f.name);
    }
    EXPECT_EQ(frames, (std::vector<std::string>{"a", "b", "c"}));
    ASSERT_EQ(list.assets[1].values.size(), 3u);
    EXPECT_EQ(list.assets[1].values[2].key, "nested.key");
    EXPECT_EQ(list.assets[2].name, "back.png");
}

TEST(AssetList, RepeatsAcrossLinesAreErrorsAndLeaveTheFirstAsItWas) {
    struct Case {
        const char* second;
        const char* error;
    };
    // The second line is taken whole or not at all. In the first case b is new, but the repeated a
    // rejects the line and b is not added either; in the third, the j that came first is dropped
    // along with its repeat. A name also belongs to one kind, so data cannot extend the sheet
    // s.plist.
    const Case cases[] = {
        {"sheet s.plist b=1x1 a=2x2", "line 5: frame listed twice: a"},
        {"data d.plist k=2", "line 5: key listed twice: k"},
        {"data d.plist j=1 j=2", "line 5: key listed twice: j"},
        {"data s.plist z=1", "line 5: listed twice: s.plist"},
        {"image i.png 2x2", "line 5: listed twice: i.png"},
        {"sound se.mp3 2s", "line 5: listed twice: se.mp3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.second);
        const AssetList list = AssetList::parse(
            std::string("sheet s.plist a=1x1\ndata d.plist k=1\nimage i.png 1x1\nsound se.mp3 1s\n") +
            c.second + "\n");
        EXPECT_EQ(list.errors, std::vector<std::string>{c.error});
        ASSERT_EQ(list.assets.size(), 4u);
        EXPECT_EQ(list.assets[0].frames.size(), 1u);
        EXPECT_EQ(list.assets[1].values.size(), 1u);
    }
}

// Reads the real list from the path set at build time. A mistake in that file fails here with its
// line number, before a pack is made from it.
TEST(AssetList, TheGamesListReads) {
    const AssetList list = AssetList::read(VANTREL_SAMPLE_ASSET_LIST);
    EXPECT_EQ(list.errors, std::vector<std::string>{});
    std::set<std::string> names;
    for (const AssetSpec& a : list.assets) {
        names.insert(a.name);
    }
    for (const char* needed : {"Default@2x.png", "splash_logo.png", "shop.fnt", "bgm_title.mp3"}) {
        EXPECT_EQ(names.count(needed), 1u) << needed;
    }
}

class AssetPackTest : public testsupport::GlFixture {
protected:
    void SetUp() override {
        // The base goes first: the tests create textures, which need the graphics context.
        GlFixture::SetUp();
        data = std::make_unique<engine::test::DataTestScope>();
        // The trailing slash matters, since the tests append file names directly to this string.
        folder = data->folder() + "pack/";
        engine::FileUtils::getInstance()->setSearchPaths({folder});
    }
    void TearDown() override {
        // The caches are shared by the whole process. Frames left in them would answer for the
        // same names in a later test, such as "a", with rectangles of another sheet.
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::TextureCache::getInstance()->removeAllTextures();
        // Dropping the instance also drops the search path set in SetUp(), which points into the
        // folder about to go. The scope that owns the folder is released after it.
        engine::FileUtils::destroyInstance();
        data.reset();
    }
    // Held by pointer so that the scope can be made in SetUp(), after the base's own, and released
    // at a chosen point in TearDown().
    std::unique_ptr<engine::test::DataTestScope> data;
    std::string folder;
};

// One asset of each kind goes through the whole way: parse, write, load. The engine's loaders are
// the judge, so a file that is merely present but malformed fails here.
TEST_F(AssetPackTest, TheEngineLoadsWhatThePackHolds) {
    const AssetList list =
        AssetList::parse("image  img/start.png  40x60\n"
                         "sheet  Sheet_Sheet.plist  wide=100x20 tall=20x100 a=31x31 b=31x31\n"
                         "font   label.fnt 2\n"
                         "data   d.plist  n=5 r=1.5 t=true q=\"12\" a.b=x\n"
                         "sound  se.mp3  1.5s\n");
    ASSERT_TRUE(list.errors.empty());
    std::string error;
    ASSERT_TRUE(AssetPack::make(list, folder, &error)) << error;
    engine::FileUtils* files = engine::FileUtils::getInstance();

    const gl::Image start = gl::readPng(folder + "img/start.png");
    EXPECT_EQ(start.width, 40);
    EXPECT_EQ(start.height, 60);
    // Index 3 is alpha, read at the middle of the 40 x 60 image.
    EXPECT_EQ(start.pixel(20, 30)[3], 255) << "opaque placeholders";

    auto* frames = engine::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile("Sheet_Sheet.plist");
    // Holds the rectangles already seen. Each new one is compared with those before it, so the
    // four frames are checked in all six pairs. A wide, a tall and two equal square frames make
    // the packing uneven.
    std::vector<engine::Rect> rects;
    for (const auto& [name, w, h] : std::vector<std::tuple<std::string, float, float>>{
             {"wide", 100, 20}, {"tall", 20, 100}, {"a", 31, 31}, {"b", 31, 31}}) {
        SCOPED_TRACE(name);
        engine::SpriteFrame* frame = frames->getSpriteFrameByName(name);
        ASSERT_NE(frame, nullptr);
        const engine::Rect r = frame->getRect();
        EXPECT_EQ(r.size.width, w);
        EXPECT_EQ(r.size.height, h);
        ASSERT_NE(frame->getTexture(), nullptr);
        // A frame must also end inside the texture, or part of it would be sampled from beyond the
        // edge.
        EXPECT_LE(r.origin.x + r.size.width, frame->getTexture()->getPixelsWide());
        EXPECT_LE(r.origin.y + r.size.height, frame->getTexture()->getPixelsHigh());
        for (const engine::Rect& other : rects) {
            EXPECT_FALSE(r.intersectsRect(other)) << "frames do not overlap";
        }
        rects.push_back(r);
    }

    engine::Label* label = engine::Label::createWithBMFont("label.fnt", "Ab 9?\nxyz");
    ASSERT_NE(label, nullptr);
    // Seven are A, b, 9, ?, x, y and z: neither the blank nor the line break counts. The font was
    // listed at scale 2, which gives the line height of 18 checked below.
    EXPECT_EQ(label->getStringLength(), 7u) << "both cases and digits have glyphs; the blank draws nothing";
    EXPECT_EQ(label->getStringNumLines(), 2);
    EXPECT_EQ(label->getLineHeight(), 18.0f);

    // The types survive the trip through the file: 5 comes back as an integer, true as a boolean
    // and the quoted "12" as a string. The key a.b has become a map a that holds b.
    engine::ValueMap d = files->getValueMapFromFile("d.plist");
    EXPECT_EQ(d["n"].getType(), engine::Value::Type::INTEGER);
    EXPECT_EQ(d["n"].asInt(), 5);
    EXPECT_EQ(d["r"].asDouble(), 1.5);
    EXPECT_EQ(d["t"].getType(), engine::Value::Type::BOOLEAN);
    EXPECT_EQ(d["q"].getType(), engine::Value::Type::STRING);
    EXPECT_EQ(d["a"].asValueMap().at("b").asString(), "x");

    EXPECT_EQ(engine::SimpleAudioEngine::soundLength("se.mp3"), 1.5) << "a sample sound of its length";
    // The pack lists its own contents, one name a line in the order of the asset list.
    EXPECT_EQ(files->getStringFromFile("assets.txt"),
              "img/start.png\nSheet_Sheet.plist\nlabel.fnt\nd.plist\nse.mp3\n");
}

TEST_F(AssetPackTest, LightFramesAreWhiteOnTransparency) {
    const AssetList list =
        AssetList::parse("sheet  Light.plist  glow=32x32:glow ring=32x32:ring label=32x32 white=8x8:white\n");
    ASSERT_TRUE(list.errors.empty()) << list.errors.front();
    const AssetSpec& sheet = list.assets[0];
    EXPECT_EQ(sheet.frames[0].style, sampleassets::FrameSpec::Style::Glow);
    EXPECT_EQ(sheet.frames[1].style, sampleassets::FrameSpec::Style::Ring);
    EXPECT_EQ(sheet.frames[2].style, sampleassets::FrameSpec::Style::Label);
    EXPECT_EQ(sheet.frames[1].width, 32);

    // sheet() gives the plist text and the image without writing files. The frames are registered
    // with no texture: here the cache serves to look up rectangles, and the pixels come from
    // made.image.
    const AssetPack::Sheet made = AssetPack::sheet(sheet);
    auto* frames = engine::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithDictionary(engine::PropertyList::parse(made.plist), nullptr);
    // x and y count from the frame's top left corner and are shifted by its place in the sheet.
    // Nothing limits them to the frame, which the check of the gap round "white" uses with offsets
    // such as -1.
    auto alphaAt = [&](const char* frame, int x, int y) {
        const engine::Rect r = frames->getSpriteFrameByName(frame)->getRect();
        return made.image.pixel(static_cast<int>(r.origin.x) + x, static_cast<int>(r.origin.y) + y)[3];
    };
    auto whiteAt = [&](const char* frame, int x, int y) {
        const engine::Rect r = frames->getSpriteFrameByName(frame)->getRect();
        const uint8_t* p = made.image.pixel(static_cast<int>(r.origin.x) + x, static_cast<int>(r.origin.y) + y);
        return p[0] == 255 && p[1] == 255 && p[2] == 255;
    };
    // The glow is brightest in the middle and gone at the corners; the ring is dark in the middle.
    EXPECT_GT(alphaAt("glow", 16, 16), 240);
    EXPECT_TRUE(whiteAt("glow", 16, 16));
    // (16, 8) lies halfway from the middle to the top edge, so the glow must already have faded
    // there.
    EXPECT_GT(alphaAt("glow", 16, 16), alphaAt("glow", 16, 8));
    EXPECT_EQ(alphaAt("glow", 0, 0), 0);
    EXPECT_EQ(alphaAt("ring", 16, 16), 0);
    // Two pixels below the top edge, 14 from the middle: the band of the ring runs near the rim of
    // its 32 x 32 frame.
    EXPECT_GT(alphaAt("ring", 16, 2), 200);
    EXPECT_TRUE(whiteAt("ring", 16, 2));
    EXPECT_EQ(alphaAt("label", 0, 0), 255);
    EXPECT_EQ(sheet.frames[3].style, sampleassets::FrameSpec::Style::White);
    // Checks just that the style's name is read; what a panel looks like is tested further down.
    EXPECT_EQ(AssetList::parse("sheet s.plist p=300x300:panel\n").assets[0].frames[0].style,
              sampleassets::FrameSpec::Style::Panel);
    // Both end corners and a pixel near the middle of the 8 x 8 frame: it is solid right up to its
    // edge.
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{4, 4}, std::pair{7, 7}}) {
        EXPECT_TRUE(whiteAt("white", x, y) && alphaAt("white", x, y) == 255);
    }
    // Its edge pixels filter against white when the frame is stretched: the gap round it is white
    // (at the sheet's own edges the texture clamps to the frame).
    const engine::Rect white = frames->getSpriteFrameByName("white")->getRect();
    // Counts neighbours of the white frame that exist in the sheet; it has nothing to do with the
    // frame named "ring". Offsets -1 and 8 are just outside an 8 x 8 frame. A side on the sheet's
    // border has no such pixel and is skipped, so without the count the loop could pass having
    // looked at nothing.
    int ringPixels = 0;
    for (const auto& [x, y] : {std::pair{-1, 4}, std::pair{8, 4}, std::pair{4, -1}, std::pair{4, 8}, std::pair{8, 8}}) {
        const int sheetX = static_cast<int>(white.origin.x) + x;
        const int sheetY = static_cast<int>(white.origin.y) + y;
        if (sheetX >= 0 && sheetY >= 0 && sheetX < made.image.width && sheetY < made.image.height) {
            ++ringPixels;
            EXPECT_TRUE(whiteAt("white", x, y) && alphaAt("white", x, y) == 255) << x << "," << y;
        }
    }
    EXPECT_GT(ringPixels, 0) << "the frame has a neighbour in the sheet";
}

// In a frame 120 high, a third down is row 40, where the head must be solid at the middle column.
// Row 119 is the last, so the figure reaches the bottom edge with no gap under its feet.
TEST_F(AssetPackTest, AFigureStandsOnTransparencyWithItsHeadAThirdDown) {
    const AssetList list = AssetList::parse("sheet  Body.plist  body=100x120:figure\n");
    ASSERT_TRUE(list.errors.empty()) << list.errors.front();
    EXPECT_EQ(list.assets[0].frames[0].style, sampleassets::FrameSpec::Style::Figure);
    const AssetPack::Sheet made = AssetPack::sheet(list.assets[0]);
    auto* frames = engine::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithDictionary(engine::PropertyList::parse(made.plist), nullptr);
    const engine::Rect r = frames->getSpriteFrameByName("body")->getRect();
    auto alphaAt = [&](int x, int y) {
        return made.image.pixel(static_cast<int>(r.origin.x) + x, static_cast<int>(r.origin.y) + y)[3];
    };
    // Rows from the top: the head, the torso down to the feet, nothing at the sides.
    EXPECT_EQ(alphaAt(50, 40), 255);
    EXPECT_EQ(alphaAt(50, 119), 255);
    EXPECT_EQ(alphaAt(5, 100), 0);
    EXPECT_EQ(alphaAt(95, 100), 0);
    EXPECT_EQ(alphaAt(5, 5), 0);
    EXPECT_EQ(alphaAt(50, 2), 0) << "above the head";
}

TEST_F(AssetPackTest, GlyphFramesAreTheirCharacterInWhite) {
    // The comma is a character to draw here, not a separator.
    const AssetList list = AssetList::parse("sheet  Digits.plist  seven=20x28:glyph=7 comma=10x28:glyph=,\n");
    ASSERT_TRUE(list.errors.empty()) << list.errors.front();
    const AssetSpec& sheet = list.assets[0];
    EXPECT_EQ(sheet.frames[0].style, sampleassets::FrameSpec::Style::Glyph);
    EXPECT_EQ(sheet.frames[0].glyph, '7');
    EXPECT_EQ(sheet.frames[1].glyph, ',');
    // Exactly one character must follow "glyph=": none and two are refused, and so is "~".
    for (const char* bad : {"a=8x8:glyph=", "a=8x8:glyph=77", "a=8x8:glyph=~"}) {
        EXPECT_EQ(AssetList::parse(std::string("sheet s.plist ") + bad + "\n").errors.size(), 1u) << bad;
    }

    const AssetPack::Sheet made = AssetPack::sheet(sheet);
    auto* frames = engine::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithDictionary(engine::PropertyList::parse(made.plist), nullptr);
    const engine::Rect r = frames->getSpriteFrameByName("seven")->getRect();
    // The counts are of opaque white and fully transparent pixels: 176 and 384, together the 560
    // of the 20 x 28 frame. So no pixel may be half transparent or of another colour, and the
    // cells have hard edges.
    int white = 0;
    int clear = 0;
    for (int y = 0; y < 28; ++y) {
        for (int x = 0; x < 20; ++x) {
            const uint8_t* p = made.image.pixel(static_cast<int>(r.origin.x) + x, static_cast<int>(r.origin.y) + y);
            white += p[0] == 255 && p[1] == 255 && p[2] == 255 && p[3] == 255;
            clear += p[3] == 0;
        }
    }
    // The 5 x 7 seven at scale 4 lights 11 cells of 16 pixels; the rest is transparent.
    EXPECT_EQ(white, 11 * 16);
    EXPECT_EQ(clear, 20 * 28 - 11 * 16);
}

// Each script line becomes two plists, the plain name and the one with _en, as assets.txt shows.
// The first script sets its options; the second leaves them out to show the defaults.
TEST_F(AssetPackTest, AScriptIsAChapterScriptInBothLanguages) {
    const AssetList list = AssetList::parse(
        "script novel00 lines=0-3,10 title=\"Sample 00\" voices=1-2,600 speakers=1,0 break=,\n"
        "script movie lines=0-1 notitle\n");
    ASSERT_EQ(list.errors, std::vector<std::string>{});
    std::string error;
    ASSERT_TRUE(AssetPack::make(list, folder, &error)) << error;
    engine::FileUtils* files = engine::FileUtils::getInstance();
    EXPECT_EQ(files->getStringFromFile("assets.txt"),
              "novel00.plist\nnovel00_en.plist\nmovie.plist\nmovie_en.plist\n");

    // What is expected under one line number: both texts, the voice, with 0 for silence, and the
    // speaker code.
    struct Line {
        int line;
        const char* japanese;
        const char* english;
        int voice;
        int speaker;
    };
    // Voices in turn, every fourth line silent; every fifth line broken in two.
    const Line lines[] = {
        {0, "novel00 line 0", "novel00 line 0", 1, 1},
        {1, "novel00 line 1", "novel00 line 1", 2, 0},
        {2, "novel00 line 2,its second row", "novel00 line 2/its second row", 600, 1},
        {3, "novel00 line 3", "novel00 line 3", 0, 0},
        {10, "novel00 line 10", "novel00 line 10", 1, 1},
    };
    const engine::ValueMap japanese = files->getValueMapFromFile("novel00.plist");
    const engine::ValueMap english = files->getValueMapFromFile("novel00_en.plist");
    for (const Line& l : lines) {
        SCOPED_TRACE(l.line);
        // Keys carry the number in three digits, as in novel010, which fits the buffer with room
        // to spare.
        char key[16];
        std::snprintf(key, sizeof key, "novel%03d", l.line);
        EXPECT_EQ(japanese[key].asString(), l.japanese);
        EXPECT_EQ(english[key].asString(), l.english);
        std::snprintf(key, sizeof key, "voice%03d", l.line);
        EXPECT_EQ(japanese[key].asInt(), l.voice);
        std::snprintf(key, sizeof key, "color%03d", l.line);
        EXPECT_EQ(japanese[key].asInt(), l.speaker);
    }
    EXPECT_TRUE(japanese["novel004"].isNull()) << "only the lines listed";
    // The highest line number, not the count of lines, which is five.
    EXPECT_EQ(japanese["maxCount"].asInt(), 10);
    EXPECT_EQ(japanese["isTitleDisplaied"].asInt(), 1);
    EXPECT_EQ(english["title"].asString(), "Sample 00");

    const engine::ValueMap movie = files->getValueMapFromFile("movie.plist");
    EXPECT_EQ(movie["isTitleDisplaied"].asInt(), 0);
    // With no title given, the script's own name stands in, even though notitle turns its display
    // off.
    EXPECT_EQ(movie["title"].asString(), "movie");
    EXPECT_EQ(movie["voice000"].asInt(), 0) << "no voices listed, none voiced";
    // Without speakers each line has code 1; an alternation of 1 and 0 would have given 0 on this
    // second line.
    EXPECT_EQ(movie["color001"].asInt(), 1);
}

TEST(AssetList, ScriptLinesThatDoNotReadAreReported) {
    const char* const bad[] = {
        "script s",                      // no lines
        "script s lines=",               // empty range
        "script s lines=5-2",            // falling range
        "script s lines=1-1000",         // past three digits
        "script s lines=1 voices=x",     // not a number
        "script s lines=1 speakers=1-3", // a speaker is one code
        "script s lines=1 break=ab",     // one character
        "script s lines=1 colour=1",     // unknown option
        "script s lines=1 title",        // no value
    };
    // The bad line stands alone here, so the asset list must come out empty: a script with one
    // unreadable option is dropped as a whole, even where its lines are fine.
    for (const char* line : bad) {
        SCOPED_TRACE(line);
        const AssetList list = AssetList::parse(std::string(line) + "\n");
        EXPECT_EQ(list.errors.size(), 1u);
        EXPECT_TRUE(list.assets.empty());
    }
}

TEST_F(AssetPackTest, APanelKeepsItsMiddleClearForTheTextDrawnOnIt) {
    // Two frames of the same size, so that the same area can be compared. The plain one is the
    // control: it shows that the count does find lettering where the panel must have none.
    const AssetList list = AssetList::parse("sheet  Talk.plist  window=120x60:panel label=120x60\n");
    ASSERT_EQ(list.errors, std::vector<std::string>{});
    const AssetPack::Sheet made = AssetPack::sheet(list.assets[0]);
    auto* frames = engine::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithDictionary(engine::PropertyList::parse(made.plist), nullptr);
    // White pixels over the frame's middle: a plain placeholder writes its large label there.
    auto whiteInTheMiddle = [&](const char* frame) {
        const engine::Rect r = frames->getSpriteFrameByName(frame)->getRect();
        int white = 0;
        // An area of 80 x 20 pixels round the middle of the 120 x 60 frame, clear of the panel's
        // border.
        for (int y = 20; y < 40; ++y) {
            for (int x = 20; x < 100; ++x) {
                const uint8_t* p =
                    made.image.pixel(static_cast<int>(r.origin.x) + x, static_cast<int>(r.origin.y) + y);
                white += p[0] == 255 && p[1] == 255 && p[2] == 255;
            }
        }
        return white;
    };
    EXPECT_EQ(whiteInTheMiddle("window"), 0);
    EXPECT_GT(whiteInTheMiddle("label"), 0);
}

TEST_F(AssetPackTest, PlaceholdersCarryTheirLabel) {
    // The two images differ in nothing but the label passed, so any difference in their bytes
    // comes from the lettering.
    const gl::Image a = AssetPack::placeholder(120, 40, "A");
    const gl::Image b = AssetPack::placeholder(120, 40, "B");
    ASSERT_EQ(a.rgba.size(), b.rgba.size());
    EXPECT_NE(a.rgba, b.rgba);
    // The label is drawn in white on the fill.
    size_t white = 0;
    // Four bytes a pixel; the colour alone is compared and alpha is left out.
    for (size_t i = 0; i < a.rgba.size(); i += 4) {
        white += a.rgba[i] == 255 && a.rgba[i + 1] == 255 && a.rgba[i + 2] == 255;
    }
    EXPECT_GT(white, 50u);
    // Tiny sizes still make an image.
    EXPECT_EQ(AssetPack::placeholder(1, 1, "long label").rgba.size(), 4u);
}

} // namespace
