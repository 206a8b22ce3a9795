/*
 * Checks that a model assembled in memory and written as an image reads back with the same
 * structure and values. sample() gives both tests their model: the first walks its image and
 * compares chosen fields, the second flattens whole archives to text with dump() and compares the
 * texts. The text of the plain default image is the yardstick there for images in versions 1, 2
 * and 3, some of them filtered.
 */
#include "ModelBuilder.h"
#include "psb/PSBObject.h"
#include "psb/TestFilter.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using namespace psbtest;

// Every accessor of a value, recursively, as text: two images of one tree dump alike.
void dump(const PSBValue& v, std::ostream& out) {
    // The type goes first, so an integer 0 and a value of no type differ in the text even where
    // their accessors agree.
    out << v.type() << ':';
    switch (v.type()) {
    case PSB_TYPE_LIST:
        out << '[';
        for (unsigned i = 0; i < v.size(); ++i)
            dump(v[i], out);
        out << ']';
        break;
    case PSB_TYPE_OBJECT: {
        std::vector<std::string> names;
        v.getMemberNames(&names);
        out << '{';
        for (const std::string& name : names) {
            // Declared inside the loop because a failed findMember leaves its output alone: a
            // listed name that cannot be found then dumps as "?" with a null value, not with the
            // previous member's contents.
            PSBValue member;
            out << name << (v.findMember(name, &member) ? "=" : "?");
            dump(member, out);
        }
        out << '}';
        break;
    }
    case PSB_TYPE_STREAM:
        // The explicit length keeps zero bytes inside the stream. The bytes must be in memory: a
        // purged archive still reports the size but returns null from asStream().
        out << std::string(reinterpret_cast<const char*>(v.asStream()), v.streamSize());
        break;
    default:
        // Doubles print with the default six significant digits, so for large integers it is the
        // asLongInt() field that shows the exact value.
        out << v.asBool() << ',' << v.asInt() << ',' << v.asLongInt() << ',' << v.asDouble() << ','
            << v.asString();
        break;
    }
    // The terminator keeps neighbours apart: without it, 1 before 12 and 11 before 2 could run
    // together into the same text.
    out << ';';
}

std::string dump(const PSBObject& archive) {
    std::ostringstream out;
    dump(archive.root(), out);
    return out.str();
}

ModelBuilder sample() {
    ModelBuilder model;
    model.solidSource("tex", "body", 4, 2, 0xFF0000FF).screenSize(320, 480, 0, 0);
    Motion m;
    m.layer(Layer("A")
                .frame(0, FRAME_KEY, FrameContent().source("tex", "body").coord(1, 2).opacity(128))
                .child(Layer("B"))
                .child(Layer("C", LAYER_MOTION)))
        .layer(Layer("D", LAYER_PARTICLE).set("particleMaxNum", PSBWriterValue() = 8))
        .lastTime(30)
        .tag(10, "hit", false, false, "boom");
    model.motion("chara", "idle", m);
    // These values sit at the edges of signed byte widths: 127 fits in one byte, 128 needs two,
    // -32769 needs three and 2147483647 needs four.
    model.root()["numbers"] = intList({0, -1, 127, 128, -32769, 2147483647});
    model.root()["long"] = 1ll << 40;
    model.root()["real"] = 2.5;
    return model;
}

TEST(ModelBuilder, MotionCarriesLayerTreeIndexMapAndPriorities) {
    PSBObject archive(sample().image(), nullptr);
    ASSERT_TRUE(archive.isValid());
    PSBValue root = archive.root();
    EXPECT_STREQ("motion", root["id"].asString());
    EXPECT_FLOAT_EQ(3.03f, root["version"].asFloat());
    PSBValue texture = root["source"]["tex"]["texture"];
    EXPECT_STREQ("RGBA8", texture["type"].asString());
    ASSERT_EQ(4u * 2 * 4, texture["pixel"].streamSize());
    EXPECT_EQ(0xFF, texture["pixel"].asStream()[0]);
    EXPECT_EQ(0xFF, texture["pixel"].asStream()[3]);
    EXPECT_EQ(2, root["source"]["tex"]["icon"]["body"]["height"].asInt());

    PSBValue motion = root["object"]["chara"]["motion"]["idle"];
    ASSERT_EQ(PSB_TYPE_OBJECT, motion.type());
    PSBValue map = motion["layerIndexMap"];
    // Indexes are given depth first, a parent before its children: B and C, the children of A,
    // come before D, the second top-level layer.
    const char* labels[] = {"A", "B", "C", "D"};
    for (int p = 0; p < 4; ++p)
        EXPECT_EQ(p, map[labels[p]].asInt()) << labels[p];
    PSBValue a = motion["layer"][0];
    EXPECT_STREQ("A", a["label"].asString());
    EXPECT_EQ(LAYER_MOTION, a["children"][1]["type"].asInt());
    EXPECT_EQ(4u, a["transformOrder"].size());
    PSBValue content = a["frameList"][0]["content"];
    EXPECT_EQ(static_cast<int>(CONTENT_COORD | CONTENT_OPACITY), content["mask"].asInt());
    EXPECT_STREQ("body", content["icon"].asString());
    EXPECT_EQ(8, motion["layer"][1]["particleMaxNum"].asInt());

    PSBValue priority = motion["priority"];
    ASSERT_EQ(2u, priority.size());
    EXPECT_FLOAT_EQ(30, priority[1]["time"].asFloat());
    for (unsigned f = 0; f < 2; ++f)
        for (unsigned n = 0; n < 4; ++n)
            EXPECT_EQ(static_cast<int>(n), priority[f]["content"][n].asInt());
    PSBValue tags = motion["tag"];
    // One tag was added, at time 10. The second entry stands at 30, the model's last time.
    ASSERT_EQ(2u, tags.size());
    EXPECT_STREQ("boom", tags[0]["content"]["action"].asString());
    EXPECT_FLOAT_EQ(30, tags[1]["time"].asFloat());
}

TEST(ModelBuilder, EveryVersionOfOneTreeReadsAlike) {
    ModelBuilder model = sample();
    const std::string expected = dump(PSBObject(model.image(), nullptr));
    // A filter carries a counter from call to call, so writing and reading each get a fresh one
    // per image. Sharing one would start the reader at the wrong count.
    TestFilter f1, f2, f3, r1, r2, r3;
    struct Case {
        const char* name;
        std::vector<unsigned char> image;
        TestFilter* reader;
        unsigned version;
    } cases[] = {
        {"version 1", writeVersion1(model.root()), nullptr, 1},
        {"version 1 filtered", writeVersion1(model.root(), &f1), &r1, 1},
        {"version 2", writeVersion2(model.root()), nullptr, 2},
        {"version 2 filtered", writeVersion2(model.root(), &f2), &r2, 2},
        {"version 3 filtered", model.image(&f3, 3), &r3, 3},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        PSBObject archive(c.image, c.reader);
        ASSERT_TRUE(archive.isValid());
        EXPECT_EQ(c.version, archive.version());
        EXPECT_EQ(expected, dump(archive));
        unsigned id = 0;
        EXPECT_TRUE(archive.findKey("layerIndexMap", &id));
        EXPECT_EQ("layerIndexMap", archive.getKey(id));
        // One letter longer than a real key, so a lookup that stops at a matching prefix fails
        // here.
        EXPECT_FALSE(archive.findKey("layerIndexMaps", &id));
    }
}

} // namespace
