/*
 * Checks written PSB images in two ways: byte for byte against expected encodings, and by reading
 * them back through PSBObject. The values start as PSBWriterValue trees, which become an image
 * through writeImage or, where optimizing has to be switched off, through a PSBWriterObject. The
 * tests of copying and list growth also work on the trees themselves, because shared records and
 * references into a list have to hold before anything is written.
 */
#include "ImageWriter.h"
#include "ModelBuilder.h"
#include "psb/PSBObject.h"
#include "psb/PSBReadStream.h"
#include "psb/PSBTest.h"
#include "psb/PSBWriterObject.h"
#include "psb/TestFilter.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace psbtest;

// The root value's bytes of an image: from the root to the string offsets.
std::vector<unsigned char> rootBytes(const PSBWriterValue& root) {
    // Header words 36 and 16 hold the two offsets, so the slice follows the root wherever the
    // writer puts it. The root has to lie before the string offsets, or the range would run
    // backwards.
    std::vector<unsigned char> image = writeImage(root);
    return std::vector<unsigned char>(image.begin() + headerWord(image, 36),
                                      image.begin() + headerWord(image, 16));
}

// An integer takes the fewest little-endian bytes that keep its sign, and its tag is 4 plus that
// count. So 127 fits in one byte, while 128 needs {6, 0x80, 0}, since 0x80 alone would read as
// -128. The declared width does not matter: -1 gives the same two bytes as int and as long.
TEST(PSBWriter, ScalarsTakeTheirShortestEncoding) {
    using Bytes = std::vector<unsigned char>;
    struct Case {
        const char* name;
        PSBWriterValue value;
        Bytes bytes;
    } cases[] = {
        {"null", PSBWriterValue(), {1}},
        {"true", PSBWriterValue() = true, {2}},
        {"false", PSBWriterValue() = false, {3}},
        {"int 0", PSBWriterValue() = 0, {4}},
        {"int -1", PSBWriterValue() = -1, {5, 0xFF}},
        {"int 127", PSBWriterValue() = 127, {5, 0x7F}},
        {"int 128", PSBWriterValue() = 128, {6, 0x80, 0}},
        {"int -8388608", PSBWriterValue() = -8388608, {7, 0, 0, 0x80}},
        {"int max", PSBWriterValue() = 2147483647, {8, 0xFF, 0xFF, 0xFF, 0x7F}},
        {"long -1", PSBWriterValue() = -1ll, {5, 0xFF}},
        {"long 2^31", PSBWriterValue() = 2147483648ll, {9, 0, 0, 0, 0x80, 0}},
        {"long min", PSBWriterValue() = -9223372036854775807ll - 1, {12, 0, 0, 0, 0, 0, 0, 0, 0x80}},
        {"float 0", PSBWriterValue() = 0.0f, {29}},
        {"float -0", PSBWriterValue() = -0.0f, {29}},
        {"float 1", PSBWriterValue() = 1.0f, {30, 0, 0, 0x80, 0x3F}},
        {"double 0", PSBWriterValue() = 0.0, {29}},
        {"double 1", PSBWriterValue() = 1.0, {31, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F}},
        {"string", PSBWriterValue() = "s", {21, 0}},
        {"empty list", intList({}), {32, 13, 0, 13}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.bytes, rootBytes(c.value));
    }
    PSBObject zero(writeImage(PSBWriterValue() = 0.0), nullptr);
    EXPECT_EQ(PSB_TYPE_REAL, zero.root().type());
    EXPECT_EQ(0.0, zero.root().asDouble());
}

// The members go in as b, a and the empty name but come out sorted, with the empty name first. Ids
// therefore do not depend on the order of insertion.
TEST(PSBWriter, MembersGetIdsInNameOrder) {
    PSBWriterValue root;
    root["b"] = 1;
    root["a"] = 2;
    root[""] = 3;
    // tag 33, ids 0 1 2, offsets, values
    std::vector<unsigned char> bytes = rootBytes(root);
    ASSERT_GE(bytes.size(), 7u);
    EXPECT_EQ((std::vector<unsigned char>{33, 13, 3, 13, 0, 1, 2}),
              std::vector<unsigned char>(bytes.begin(), bytes.begin() + 7));
    PSBObject archive(writeImage(root), nullptr);
    std::vector<std::string> names;
    archive.root().getMemberNames(&names);
    EXPECT_EQ((std::vector<std::string>{"", "a", "b"}), names);
    EXPECT_EQ(3, archive.root()[""].asInt());
}

TEST(PSBWriter, EqualValuesAreStoredOnce) {
    PSBWriterValue big;
    for (int i = 0; i < 8; ++i)
        big[static_cast<unsigned>(i)] = i * 1000;
    PSBWriterValue root;
    root[0u] = big;
    root[1u] = big;
    root[2u] = "same";
    root[3u] = std::string("same");
    std::vector<unsigned char> pixels(64, 0xAB);
    root[4u].setStream(pixels.data(), 64, 0, PSB_ALLOC_COPY);
    root[5u].setStream(pixels.data(), 64, 0, PSB_ALLOC_INPLACE);
    // The same 64 bytes a third time, but aligned to 16. This one must stay apart, while the first
    // two merge although their allocation modes differ, which leaves two streams.
    root[6u].setStream(pixels.data(), 64, 16, PSB_ALLOC_COPY);

    PSBWriterObject optimized, plain;
    plain.setOptimize(false);
    std::vector<unsigned char> small = optimized.createImage(root, nullptr, 0);
    std::vector<unsigned char> large = plain.createImage(root, nullptr, 0);
    EXPECT_LT(small.size() + 30, large.size());
    for (const std::vector<unsigned char>* image : {&small, &large}) {
        PSBObject archive(*image, nullptr);
        PSBValue r = archive.root();
        // Index 7 holds 7 * 1000, so the sum comes to 7000 only if looking up the name "7" in a
        // list adds 0.
        EXPECT_EQ(7000, r[1]["7"].asInt() + r[1][7].asInt());
        EXPECT_EQ(1u, archive.stringCount());
        EXPECT_EQ(2u, archive.streamCount());
        EXPECT_EQ(r[4].asStream(), r[5].asStream());
        EXPECT_NE(r[4].asStream(), r[6].asStream());
        // The aligned stream sits at a multiple of 16 from an area that starts at one.
        EXPECT_EQ(0u, headerWord(*image, 32) % 16);
        EXPECT_EQ(0u, (r[6].asStream() - archive.image()) % 16);
        EXPECT_EQ(0xAB, r[6].asStream()[63]);
    }
    PSBObject archive(small, nullptr);
    EXPECT_EQ(archive.root()[0], archive.root()[1]);
}

TEST(PSBWriter, FlagsNeedAFilter) {
    PSBWriterValue root;
    root["x"] = 1;
    std::vector<unsigned char> image = writeImage(root, nullptr, 3);
    EXPECT_EQ(0, image[6]);
    TestFilter writeFilter, decodeFilter;
    std::vector<unsigned char> filtered = writeImage(root, &writeFilter, 3);
    EXPECT_EQ(3, filtered[6]);
    // Decoding works in place and also takes the flags in byte 6 from 3 back to 0, so the result
    // can equal the image written without a filter.
    ASSERT_TRUE(PSBObject::decode(filtered, &decodeFilter));
    EXPECT_EQ(image, filtered);
}

// Claims more bytes than it yields.
struct ShortStream : PSBMemoryReadStream {
    using PSBMemoryReadStream::PSBMemoryReadStream;
    unsigned Size() const override { return 10; }
};

TEST(PSBWriter, StreamsFromReadersCopyExactlyTheirRecordedSize) {
    const unsigned char bytes[20] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
    PSBWriterValue root;
    root[0u].setStream(new ShortStream(bytes, 4), 0);
    root[1u].setStream(new PSBMemoryReadStream(bytes, 20), 0);
    std::vector<unsigned char> image = writeImage(root);
    PSBObject archive(image, nullptr);
    ASSERT_TRUE(archive.isValid());
    const unsigned char* first = archive.root()[0].asStream();
    ASSERT_EQ(10u, archive.root()[0].streamSize());
    // The recorded size of 10 wins over the 4 bytes delivered: the missing six become zeros, and
    // the next stream still starts where it should.
    EXPECT_EQ((std::vector<unsigned char>{1, 2, 3, 4, 0, 0, 0, 0, 0, 0}),
              std::vector<unsigned char>(first, first + 10));
    EXPECT_EQ(0, std::memcmp(bytes, archive.root()[1].asStream(), 20));
    EXPECT_EQ(image.size(), headerWord(image, 32) + 30);
}

TEST(PSBWriter, CopiesShareTheirRecords) {
    PSBWriterValue a;
    // Writing index 2 of a new list makes it three long, with nulls in front.
    a["list"][2u] = 5;
    PSBWriterValue b = a;
    b["list"][0u] = 1;
    EXPECT_EQ(1, a.find("list")->elements()->at(0).intValue());
    EXPECT_EQ(3u, a.find("list")->size());
    a = a;
    a["list"] = a["list"]; // assigning a value from inside its own record
    EXPECT_EQ(3u, b.find("list")->size());
    // Clearing one copy drops only its own hold on the record; the list lives on through b.
    a.clear();
    EXPECT_EQ(PSBWriterValue::KIND_NULL, a.kind());
    EXPECT_EQ(5, b.find("list")->elements()->at(2).intValue());
}

TEST(PSBWriter, ElementsStayInPlaceWhileTheirListGrows) {
    PSBWriterValue v;
    v[0u] = "first";
    v[9u] = v[0u]; // the right side is taken before the list grows under it
    // This reference is taken while the list has ten elements and used after it has grown to 300.
    // Storage that moved its elements on growth would leave it dangling.
    PSBWriterValue& kept = v[1u];
    v[299u] = 2;
    kept = 7;
    PSBObject archive(writeImage(v), nullptr);
    ASSERT_EQ(300u, archive.root().size());
    EXPECT_STREQ("first", archive.root()[9].asString());
    EXPECT_EQ(7, archive.root()[1].asInt());
    EXPECT_EQ(2, archive.root()[299].asInt());
}

TEST(PSBWriter, SelfTestRoundTripsUnderEveryFlagCombination) {
    EXPECT_EQ(0, psb_test());
}

} // namespace
