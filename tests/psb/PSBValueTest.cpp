/*
 * Checks what a value answers for each kind of encoded data, down to single tag bytes, and how
 * lists, objects and keys are looked up. Well-formed trees go through write(), while rawImage()
 * puts hand-made bytes in the place of the root to reach encodings directly. A recurring rule is
 * that a failed lookup returns false or the null value and leaves the caller's output untouched.
 */
#include "psb/PSBValue.h"
#include "psb/PSBObject.h"
#include "psb/PSBWriterObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

std::vector<unsigned char> write(const PSBWriterValue& root) {
    PSBWriterObject writer;
    return writer.createImage(root, nullptr, 0);
}

// A version-3 image without names whose root is the given bytes; strings "s0", "s1".
std::vector<unsigned char> rawImage(const std::vector<unsigned char>& rootBytes) {
    PSBWriterValue root;
    root[0u] = "s0";
    root[1u] = "s1";
    std::vector<unsigned char> image = write(root);
    // Replace the root list by the wanted bytes, shifting the tables behind it.
    unsigned rootAt = image[36] | image[37] << 8;
    // The strings section directly follows the root, so the bytes between the two offsets are
    // exactly the old root. Two bytes of each offset are enough for an image this small.
    unsigned stringsAt = image[16] | image[17] << 8;
    std::vector<unsigned char> out(image.begin(), image.begin() + rootAt);
    out.insert(out.end(), rootBytes.begin(), rootBytes.end());
    out.insert(out.end(), image.begin() + stringsAt, image.end());
    int delta = static_cast<int>(rootBytes.size()) - static_cast<int>(stringsAt - rootAt);
    // Words 16 to 32 point behind the root and have to move with it. Words 8, 12 and 36 point at
    // or before its start and stay as they are.
    for (unsigned word = 16; word <= 32; word += 4) {
        unsigned v = out[word] | out[word + 1] << 8 | out[word + 2] << 16 | out[word + 3] << 24;
        // A shorter root makes delta negative. Unsigned addition wraps, so the result is still
        // right: an offset of 60 with a delta of -9 becomes 51.
        v += delta;
        for (int i = 0; i < 4; ++i)
            out[word + i] = static_cast<unsigned char>(v >> (8 * i));
    }
    return out;
}

// The raw bytes of one root value, tag first, and the answer expected from each accessor. Integers
// are little-endian and sign-extended: tag 7 with 00 00 80 is -8388608. asBool looks at the whole
// value, so the smallest 64-bit integer is true although its low 32 bits, and so asInt, are 0.
// Reals lose their fraction towards zero, giving -2 for -2.75.
struct ScalarCase {
    std::vector<unsigned char> bytes;
    psb_value_type type;
    bool asBool;
    int asInt;
    long long asLong;
    double asDouble;
    const char* asString;
};

TEST(PSBValue, ScalarAccessorsDecodeEveryTag) {
    // Beyond the range of both int and long long, so either conversion has to saturate.
    const double big = 1e30;
    unsigned char bigBits[8];
    std::memcpy(bigBits, &big, 8);
    const float half = 2.75f, negHalf = -2.75f;
    unsigned char halfBits[4], negBits[4];
    std::memcpy(halfBits, &half, 4);
    std::memcpy(negBits, &negHalf, 4);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    unsigned char nanBits[8];
    std::memcpy(nanBits, &nan, 8);
    const ScalarCase cases[] = {
        {{0}, PSB_TYPE_NONE, false, 0, 0, 0.0, "s0"},
        {{1}, PSB_TYPE_NONE, false, 0, 0, 0.0, "s0"},
        {{2}, PSB_TYPE_BOOL, true, 1, 1, 1.0, "s0"},
        {{3}, PSB_TYPE_BOOL, false, 0, 0, 0.0, "s0"},
        {{4}, PSB_TYPE_INT, false, 0, 0, 0.0, "s0"},
        {{5, 0xFF}, PSB_TYPE_INT, true, -1, -1, -1.0, "s0"},
        {{7, 0x00, 0x00, 0x80}, PSB_TYPE_INT, true, -8388608, -8388608, -8388608.0, "s0"},
        {{8, 0xFF, 0xFF, 0xFF, 0x7F}, PSB_TYPE_INT, true, 2147483647, 2147483647, 2147483647.0, "s0"},
        // A long keeps its low 32 bits as an int and its whole value as a double.
        {{9, 0x01, 0x00, 0x00, 0x00, 0x01}, PSB_TYPE_INT, true, 1, 4294967297ll, 4294967297.0, "s0"},
        {{12, 0, 0, 0, 0, 0, 0, 0, 0x80},
         PSB_TYPE_INT,
         true,
         0,
         std::numeric_limits<long long>::min(),
         -9223372036854775808.0,
         "s0"},
        {{21, 1}, PSB_TYPE_STRING, false, 0, 0, 0.0, "s1"},
        {{29}, PSB_TYPE_REAL, false, 0, 0, 0.0, "s0"},
        {{30, halfBits[0], halfBits[1], halfBits[2], halfBits[3]}, PSB_TYPE_REAL, true, 2, 2, 2.75, "s0"},
        {{30, negBits[0], negBits[1], negBits[2], negBits[3]}, PSB_TYPE_REAL, true, -2, -2, -2.75, "s0"},
        // Out-of-range reals saturate.
        {{31, bigBits[0], bigBits[1], bigBits[2], bigBits[3], bigBits[4], bigBits[5], bigBits[6], bigBits[7]},
         PSB_TYPE_REAL,
         true,
         std::numeric_limits<int>::max(),
         std::numeric_limits<long long>::max(),
         1e30,
         "s0"},
        {{34}, PSB_TYPE_NONE, false, 0, 0, 0.0, "s0"},
        {{255}, PSB_TYPE_NONE, false, 0, 0, 0.0, "s0"},
    };
    for (const ScalarCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        PSBObject archive(rawImage(c.bytes), nullptr);
        ASSERT_TRUE(archive.isValid());
        PSBValue v = archive.root();
        EXPECT_EQ(c.type, v.type());
        EXPECT_EQ(c.asBool, v.asBool());
        EXPECT_EQ(c.asInt, v.asInt());
        EXPECT_EQ(c.asLong, v.asLongInt());
        EXPECT_DOUBLE_EQ(c.asDouble, v.asDouble());
        EXPECT_FLOAT_EQ(static_cast<float>(c.asDouble), v.asFloat());
        // A value that is not a string answers with the first entry of the string table, "s0", and
        // not with an empty string. The null value, which has no archive behind it, answers "".
        EXPECT_STREQ(c.asString, v.asString());
        EXPECT_EQ(0u, v.size());
        EXPECT_EQ(PSBValue(), v.at(0));
    }
    // Kept out of the table because NaN is not equal to itself, so the comparison of doubles there
    // would fail.
    PSBObject nanArchive(rawImage({31, nanBits[0], nanBits[1], nanBits[2], nanBits[3], nanBits[4], nanBits[5],
                                   nanBits[6], nanBits[7]}),
                         nullptr);
    EXPECT_EQ(0, nanArchive.root().asInt());
    EXPECT_EQ(0, nanArchive.root().asLongInt());
}

TEST(PSBValue, NullValueAnswersDefaults) {
    PSBValue null;
    // Filled beforehand to show that getMemberNames clears the vector even when there is nothing
    // to list.
    std::vector<std::string> names{"stale"};
    // The address serves as a recognisable marker and does not point to an archive, so this value
    // may be compared but must not be read from.
    PSBValue out(reinterpret_cast<const PSBObject*>(&names), nullptr);
    EXPECT_EQ(PSB_TYPE_NONE, null.type());
    EXPECT_EQ(nullptr, null.object());
    EXPECT_FALSE(null.asBool());
    EXPECT_EQ(0, null.asInt());
    EXPECT_EQ(0, null.asLongInt());
    EXPECT_EQ(0.0, null.asDouble());
    EXPECT_STREQ("", null.asString());
    EXPECT_EQ(nullptr, null.asStream());
    EXPECT_EQ(0u, null.streamSize());
    EXPECT_EQ(nullptr, null.buildStreamReader());
    EXPECT_EQ(0u, null.size());
    EXPECT_EQ(PSBValue(), null[0]);
    EXPECT_EQ(PSBValue(), null["x"]);
    EXPECT_FALSE(null.findMember("x", &out));
    // The failed lookup left the marker in place.
    EXPECT_EQ(reinterpret_cast<const PSBObject*>(&names), out.object());
    null.getMemberNames(&names);
    EXPECT_TRUE(names.empty());
    EXPECT_EQ(PSBValue(), null.root());
}

TEST(PSBValue, ListsAndObjectsKeepToTheirKind) {
    PSBWriterValue root;
    root["list"][0u] = 10;
    root["list"][1u] = 10; // shares the first element's encoding
    root["list"][2u] = "text";
    root["b"] = 2;
    root["a"] = 1;
    root[""] = 0;
    PSBObject archive(write(root), nullptr);
    PSBValue r = archive.root();
    ASSERT_EQ(PSB_TYPE_OBJECT, r.type());
    EXPECT_EQ(4u, r.size());
    EXPECT_EQ(PSBValue(), r.at(0)); // list operations only on lists
    PSBValue list = r["list"];
    ASSERT_EQ(PSB_TYPE_LIST, list.type());
    EXPECT_EQ(3u, list.count());
    // Both elements lead to the same encoded bytes, which makes the two values equal.
    EXPECT_EQ(list[0], list[1]);
    EXPECT_EQ(10, list[1].asInt());
    EXPECT_STREQ("text", list[2].asString());
    EXPECT_EQ(PSBValue(), list[3]);
    EXPECT_EQ(PSBValue(), list["a"]); // object operations only on objects
    EXPECT_FALSE(list.isMember("a"));
    EXPECT_EQ(1, r["a"].asInt());
    EXPECT_TRUE(r.isMember(""));
    EXPECT_EQ(PSB_TYPE_INT, r[std::string()].type());
    EXPECT_EQ(PSB_TYPE_NONE, r["c"].type());
    // Starts out as a real value, so that a lookup which overwrites its output on failure would be
    // noticed.
    PSBValue kept = list;
    EXPECT_FALSE(r.findMember("missing", &kept));
    EXPECT_EQ(list, kept);
    std::vector<std::string> names;
    r.getMemberNames(&names);
    // Names come back in sorted order, with the empty one first, and not in the order they were
    // added.
    EXPECT_EQ((std::vector<std::string>{"", "a", "b", "list"}), names);
    EXPECT_EQ(r, list.root());
    // Different values must be ordered one way or the other. The test does not fix which comes
    // first.
    EXPECT_TRUE(r < list || list < r);
}

TEST(PSBValue, MembersByKeyIdAnswerAsMembersByName) {
    PSBWriterValue root;
    root["a"] = 1;
    root["inner"]["b"] = 2; // "a" is a key of the archive, not a member of "inner"
    root["list"][0u] = 3;
    PSBObject archive(write(root), nullptr);
    PSBValue r = archive.root();
    unsigned a = 0, b = 0;
    ASSERT_TRUE(archive.findKey("a", &a));
    ASSERT_TRUE(archive.findKey("b", &b));
    PSBValue out;
    ASSERT_TRUE(r.findMemberById(a, &out));
    EXPECT_EQ(r["a"], out);
    ASSERT_TRUE(r["inner"].findMemberById(b, &out));
    EXPECT_EQ(2, out.asInt());
    PSBValue kept = r;
    // The id is known to the archive but is not a member of this object, so it must be refused.
    EXPECT_FALSE(r["inner"].findMemberById(a, &kept));
    // An id beyond the last key must fail in the same way, as must a lookup on a list or on the
    // null value.
    EXPECT_FALSE(r.findMemberById(archive.keyCount() + 5, &kept));
    EXPECT_FALSE(r["list"].findMemberById(a, &kept));
    EXPECT_FALSE(PSBValue().findMemberById(a, &kept));
    EXPECT_EQ(r, kept);
}

TEST(PSBObject, KeysRoundTripThroughTheTrie) {
    // Listed in byte order, which is also the order of the ids checked below. Bytes compare as
    // unsigned: with signed characters "\xff\x01" would come before "\x7f" and the ids would not
    // match.
    const char* const keys[] = {"", "a", "ab", "abc", "abd", "b", "layer", "layers", "\x7f", "\xff\x01"};
    PSBWriterValue root;
    for (const char* k : keys)
        root[k] = k;
    PSBObject archive(write(root), nullptr);
    EXPECT_EQ(10u, archive.keyCount());
    unsigned expected = 0;
    for (const char* k : keys) {
        unsigned id = 99;
        ASSERT_TRUE(archive.findKey(k, &id)) << k;
        EXPECT_EQ(expected++, id);
        EXPECT_EQ(k, archive.getKey(id));
        EXPECT_STREQ(k, archive.root()[k].asString());
    }
    unsigned id = 99;
    // These leave the trie at different points: "abcd" goes on past a complete key, "lay" stops
    // inside one, and "layerz" takes a branch that does not exist.
    for (const char* absent : {"aa", "abcd", "c", "lay", "layerz", "\x01"})
        EXPECT_FALSE(archive.findKey(absent, &id)) << absent;
    EXPECT_EQ(99u, id);
    // Ids run from 0 to 9. An empty result alone does not prove that an id is out of range, since
    // key 0 here is the empty name.
    EXPECT_EQ("", archive.getKey(10));

    // Names longer than any short buffer, sharing a long prefix.
    PSBWriterValue longRoot;
    // The two names differ only in their last character, after 300 shared ones, so a name cut
    // short would make them look the same.
    const std::string stem(300, 'n');
    longRoot[stem + "a"] = 1;
    longRoot[stem + "b"] = 2;
    PSBObject longArchive(write(longRoot), nullptr);
    EXPECT_EQ(stem + "a", longArchive.getKey(0));
    EXPECT_EQ(stem + "b", longArchive.getKey(1));
    EXPECT_EQ(2, longArchive.root()[stem + "b"].asInt());
}

} // namespace
