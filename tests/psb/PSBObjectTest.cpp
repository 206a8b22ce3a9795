/*
 * Exercises how an archive takes in an image: which byte ranges go through the filter, who owns
 * the buffer in each load mode, what remains after the stream data is purged, and how damaged or
 * unusually laid out images are met. Most tests build a small image from tree(), open it and
 * confirm the contents with expectTree(). Offsets are read from the header by byte position: the
 * body runs from word 8 to word 24, stream data starts at word 32 and the root value at word 36.
 * Since filtering can cover the header too, offsets are often taken from an unfiltered twin of the
 * image.
 */
#include "psb/PSBObject.h"
#include "ImageWriter.h"
#include "ModelBuilder.h"
#include "psb/PSBReadStream.h"
#include "psb/TestFilter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

using namespace psbtest;

// A counter filter that records the length of every call.
struct RecordingFilter : TestFilter {
    // Lengths in call order. The call is passed on to the base, so the data is still unfiltered
    // and the counter still moves.
    std::vector<unsigned> calls;
    void Filter(unsigned char* data, unsigned len) override {
        calls.push_back(len);
        TestFilter::Filter(data, len);
    }
};

PSBWriterValue tree() {
    PSBWriterValue root;
    root["name"] = "tree";
    root["numbers"] = intList({1, 2, 3});
    // Longer than one byte can count, with contents that follow from the index: byte 1 is 7, and
    // byte 37 is 259 wrapped to 3. Tests can check a byte at any position without keeping the
    // array.
    std::vector<unsigned char> pixels(300);
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<unsigned char>(i * 7);
    // The copy mode is needed because pixels is destroyed when this function returns, while the
    // tree lives on.
    root["pixels"].setStream(pixels.data(), static_cast<unsigned>(pixels.size()), 0, PSB_ALLOC_COPY);
    return root;
}

void expectTree(const PSBObject& archive) {
    // A failed ASSERT here leaves this helper but not the calling test, which goes on with its
    // next statement.
    ASSERT_TRUE(archive.isValid());
    PSBValue root = archive.root();
    EXPECT_STREQ("tree", root["name"].asString());
    EXPECT_EQ(3, root["numbers"][2].asInt());
    ASSERT_EQ(300u, root["pixels"].streamSize());
}

TEST(PSBObject, FilterSeesHeaderThenBodyAsFlagsAsk) {
    const PSBWriterValue root = tree();
    const std::vector<unsigned char> plain = writeImage(root);
    // Measured on the plain image, because with flag 1 the header words themselves are scrambled.
    // Filtering does not change lengths, so the number holds for the filtered images as well.
    const unsigned body = headerWord(plain, 24) - headerWord(plain, 8);
    // One writer per image, so that each starts counting from zero just as the reader's fresh
    // filter does.
    TestFilter w[6];
    struct Case {
        const char* name;
        std::vector<unsigned char> image;
        // Flag 1 asks for the 36 header bytes from offset 8 up to 44, flag 2 for the body, and
        // with both the header comes first. Version 2 filters its body without being asked by a
        // flag.
        std::vector<unsigned> calls;
    } cases[] = {
        {"v3 flags 0", writeImage(root, &w[0], 0), {}},
        {"v3 flags 1", writeImage(root, &w[1], 1), {36}},
        {"v3 flags 2", writeImage(root, &w[2], 2), {body}},
        {"v3 flags 3", writeImage(root, &w[3], 3), {36, body}},
        {"v2 always body", writeVersion2(root, &w[4]), {body}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The counter is a single byte that moves on by one per filtered byte, so the expected
        // value below is the total length modulo 256.
        RecordingFilter filter;
        PSBObject archive(c.image, &filter);
        EXPECT_EQ(c.calls, filter.calls);
        expectTree(archive);
        // The counter carried from the header into the body.
        EXPECT_EQ(
            static_cast<unsigned char>(c.calls.empty() ? 0 : (c.calls.size() == 2 ? 36 + body : c.calls[0])),
            filter.counter);
    }
    RecordingFilter v1;
    std::vector<unsigned char> image1 = writeVersion1(root, &w[5]);
    PSBObject archive1(image1, &v1);
    ASSERT_EQ(1u, v1.calls.size());
    // Version 1 leaves its header unfiltered, so both words can be read from the filtered image
    // itself. The length comes from this image and not from the version 3 body measured above.
    EXPECT_EQ(headerWord(image1, 24) - headerWord(image1, 8), v1.calls[0]);
    expectTree(archive1);
}

// The result is meant for an archive opened in an owning mode, which takes over the allocation.
// The tests do not free it themselves, so it must not be passed with a borrowing or copying mode.
unsigned char* heapCopy(const std::vector<unsigned char>& bytes) {
    unsigned char* p = new unsigned char[bytes.size()];
    std::memcpy(p, bytes.data(), bytes.size());
    return p;
}

TEST(PSBObject, LoadModesOwnAndShareTheBytesAsTheyPromise) {
    TestFilter writeFilter;
    const std::vector<unsigned char> image = writeImage(tree(), &writeFilter, 3);
    const unsigned streamAt = headerWord(writeImage(tree()), 32); // the scrambled header hides it
    for (psb_alloc_type mode : {PSB_ALLOC_COPY, PSB_ALLOC_INPLACE, PSB_ALLOC_INPLACE_OWNED,
                                PSB_ALLOC_TABLES_OWNED, PSB_ALLOC_TABLES_BORROWED}) {
        SCOPED_TRACE(mode);
        bool owned = mode == PSB_ALLOC_INPLACE_OWNED || mode == PSB_ALLOC_TABLES_OWNED;
        // A new copy for each mode, since the in-place mode rewrites it. It is declared outside
        // the inner block so that it outlives the archive and can be compared afterwards.
        std::vector<unsigned char> borrowed = image;
        unsigned char* bytes = owned ? heapCopy(image) : borrowed.data();
        {
            TestFilter filter;
            PSBObject archive(bytes, static_cast<unsigned>(image.size()), mode, &filter);
            expectTree(archive);
            const unsigned char* stream = archive.root()["pixels"].asStream();
            ASSERT_NE(nullptr, stream);
            EXPECT_EQ(7, stream[1]);
            bool inCaller = stream >= bytes && stream < bytes + image.size();
            // The copy mode is the one whose stream pointer lies outside the buffer handed in. The
            // other four return pointers into that buffer, which therefore has to stay alive as
            // long as the pointers are used.
            EXPECT_EQ(mode != PSB_ALLOC_COPY, inCaller);
            bool inPlace = mode == PSB_ALLOC_INPLACE || mode == PSB_ALLOC_INPLACE_OWNED;
            // The two tables modes split the image: their tables live elsewhere, while the stream
            // data is still read from the buffer passed in.
            EXPECT_EQ(inPlace, archive.image() == bytes);
            // Counted from the start of the stream data to the end of the image, not as the sum of
            // the stream lengths.
            EXPECT_EQ(image.size() - streamAt, archive.totalStreamEntitySize());
            archive.purgeStreamEntity();
            // Purging takes effect in this mode alone. In the other four the call changes nothing
            // that can be seen here: the pointer and the reader are still available.
            bool purged = mode == PSB_ALLOC_TABLES_OWNED;
            EXPECT_EQ(purged, archive.isPurged());
            EXPECT_EQ(purged, archive.root()["pixels"].asStream() == nullptr);
            std::unique_ptr<PSBReadStream> reader(archive.root()["pixels"].buildStreamReader());
            EXPECT_EQ(purged, reader == nullptr);
            // Lengths and strings come from the tables, so they survive the purge that took the
            // stream bytes away.
            EXPECT_EQ(300u, archive.root()["pixels"].streamSize());
            EXPECT_STREQ("tree", archive.root()["name"].asString());
        }
        if (!owned) {
            // Borrowed bytes: the in-place mode unfiltered the caller's body, the others left them alone.
            bool rewritten = mode == PSB_ALLOC_INPLACE;
            EXPECT_EQ(!rewritten, borrowed == image);
            // The filter covers the header and the body but not the stream data, so these bytes
            // match even in the buffer that was rewritten in place.
            EXPECT_TRUE(std::equal(image.begin() + streamAt, image.end(), borrowed.begin() + streamAt));
        }
    }
}

TEST(PSBObject, PreparePurgeTurnsAnOwnedImageIntoTablesOnly) {
    const std::vector<unsigned char> image = writeImage(tree());
    for (psb_alloc_type mode : {PSB_ALLOC_COPY, PSB_ALLOC_INPLACE_OWNED}) {
        // The constructor takes a mutable pointer, hence the cast. Copy mode leaves the caller's
        // buffer unchanged, so the const image can be used directly, whereas the owning mode needs
        // an allocation it may keep.
        PSBObject archive(mode == PSB_ALLOC_COPY ? const_cast<unsigned char*>(image.data()) : heapCopy(image),
                          static_cast<unsigned>(image.size()), mode, nullptr);
        // Without this step a purge has no effect in either of these modes. Afterwards the streams
        // can still be read, until purgeStreamEntity() drops them.
        archive.preparePurge();
        EXPECT_EQ(PSB_ALLOC_TABLES_OWNED, archive.allocType());
        EXPECT_EQ(7, archive.root()["pixels"].asStream()[1]);
        archive.purgeStreamEntity();
        EXPECT_TRUE(archive.isPurged());
        EXPECT_EQ(3, archive.root()["numbers"][2].asInt());
    }
}

TEST(PSBObject, OpenedFromAStreamKeepsOnlyTheTables) {
    TestFilter writeFilter;
    const std::vector<unsigned char> image = writeImage(tree(), &writeFilter, 3);
    TestFilter filter;
    // The archive takes over the stream object and keeps using it: stream contents are fetched
    // through it later.
    PSBObject archive(new PSBMemoryReadStream(image.data(), static_cast<unsigned>(image.size())), &filter);
    expectTree(archive);
    // Counts as purged from the start, yet differs from an archive purged later:
    // buildStreamReader() still works here, where the other returns null.
    EXPECT_TRUE(archive.isPurged());
    // The size is that of the whole source, although the stream data was not loaded.
    EXPECT_EQ(image.size(), archive.size());
    PSBValue pixels = archive.root()["pixels"];
    EXPECT_EQ(nullptr, pixels.asStream());
    std::unique_ptr<PSBReadStream> reader(pixels.buildStreamReader());
    ASSERT_NE(nullptr, reader);
    EXPECT_EQ(300u, reader->Size());
    unsigned char chunk[128];
    unsigned total = 0;
    // Read returns 0 at the end, which stops the loop. total grows after the check, so total + i
    // is the position in the whole stream: with total 128, the first byte of the chunk must be 128
    // * 7 = 896, which wraps to 128.
    for (unsigned n; (n = reader->Read(chunk, sizeof chunk)) > 0; total += n)
        for (unsigned i = 0; i < n; ++i)
            ASSERT_EQ(static_cast<unsigned char>((total + i) * 7), chunk[i]);
    EXPECT_EQ(300u, total);

    // Only the tables are in memory: there is no whole image to turn into tables and streams.
    archive.preparePurge();
    // Compare the test above, where the same call switches an archive that holds its whole image
    // to PSB_ALLOC_TABLES_OWNED. Here the type stays as it was and readers go on working.
    EXPECT_EQ(PSB_ALLOC_INPLACE_OWNED, archive.allocType());
    EXPECT_TRUE(archive.isPurged());
    EXPECT_EQ(nullptr, archive.root()["pixels"].asStream());
    std::unique_ptr<PSBReadStream> again(archive.root()["pixels"].buildStreamReader());
    ASSERT_NE(nullptr, again);
    EXPECT_EQ(1u, again->Read(chunk, 1));
    expectTree(archive);
}

TEST(PSBObject, DecodeVerifiesAndUnfilters) {
    TestFilter writeFilter;
    const std::vector<unsigned char> good = writeImage(tree(), &writeFilter, 3);
    {
        std::vector<unsigned char> image = good;
        TestFilter filter;
        ASSERT_TRUE(PSBObject::decode(image, &filter));
        // Byte 6 holds the two filter flags. decode() works in place and clears them, so the
        // result opens with no filter at all.
        EXPECT_EQ(0, image[6] & 3);
        expectTree(PSBObject(image, nullptr));
    }
    struct Case {
        const char* name;
        // Each function damages one thing. 43 is one byte less than the header, which ends at 44,
        // and the last case cuts off the final byte of the body. That cut is worked out from a
        // plain image because the header of the filtered one cannot be read.
        void (*spoil)(std::vector<unsigned char>&);
    } cases[] = {
        {"short", [](std::vector<unsigned char>& i) { i.resize(43); }},
        {"magic", [](std::vector<unsigned char>& i) { i[3] = 'X'; }},
        {"version 2", [](std::vector<unsigned char>& i) { i[4] = 2; }},
        {"checksum", [](std::vector<unsigned char>& i) { i[40] ^= 1; }},
        {"body past end",
         [](std::vector<unsigned char>& i) { i.resize(headerWord(writeImage(tree()), 24) - 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<unsigned char> image = good;
        c.spoil(image);
        TestFilter filter;
        EXPECT_FALSE(PSBObject::decode(image, &filter));
    }
    // A failed checksum leaves the header unfiltered and the flags cleared.
    std::vector<unsigned char> image = good;
    // Byte 40 begins the checksum, the last word of the filtered header.
    image[40] ^= 1;
    TestFilter filter;
    EXPECT_FALSE(PSBObject::decode(image, &filter));
    EXPECT_EQ(0, image[6] & 3);
    std::vector<unsigned char> plainHeader = writeImage(tree());
    // The comparison stops at 40, just before the spoiled checksum. A failed decode can thus still
    // have changed the vector, so a caller who needs the original bytes must keep a copy.
    EXPECT_TRUE(std::equal(plainHeader.begin() + 8, plainHeader.begin() + 40, image.begin() + 8));
}

TEST(PSBObject, MalformedHeadersGiveAnInvalidArchive) {
    const std::vector<unsigned char> good = writeImage(tree());
    const unsigned size = static_cast<unsigned>(good.size());
    struct Case {
        const char* name;
        // A header word's byte offset and the bad value put there. The limits differ by section:
        // the root needs at least one byte, so an offset equal to size is already too far, whereas
        // an empty section may start exactly at the end, as the section order test below shows.
        unsigned word, value;
    } cases[] = {
        {"body before the header", 8, 4},          {"body end past the image", 24, size + 1},
        {"streams past the image", 32, size + 1},  {"root past the image", 36, size},
        {"strings past the image", 16, size + 100}, {"string data past the image", 20, size + 1},
        {"names not a packed array", 12, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<unsigned char> image = good;
        setHeaderWord(image, c.word, c.value);
        for (psb_alloc_type mode :
             {PSB_ALLOC_COPY, PSB_ALLOC_INPLACE_OWNED, PSB_ALLOC_TABLES_OWNED, PSB_ALLOC_TABLES_BORROWED}) {
            bool owned = mode == PSB_ALLOC_INPLACE_OWNED || mode == PSB_ALLOC_TABLES_OWNED;
            TestFilter filter;
            // An owning mode takes the allocation even when the header turns out to be bad, so the
            // test does not free it after the failure.
            PSBObject archive(owned ? heapCopy(image) : image.data(), size, mode, &filter);
            EXPECT_FALSE(archive.isValid());
            // An invalid archive has the null value as its root, so chained lookups end in
            // defaults and callers need not check at each step.
            EXPECT_EQ(PSBValue(), archive.root());
            EXPECT_STREQ("", archive.root()["name"].asString());
            // Purging must also be harmless on an archive that never became valid.
            archive.purgeStreamEntity();
        }
        PSBObject fromStream(new PSBMemoryReadStream(image.data(), size), nullptr);
        EXPECT_FALSE(fromStream.isValid());
    }
    PSBObject empty(nullptr, 0, PSB_ALLOC_COPY, nullptr);
    EXPECT_FALSE(empty.isValid());
    // The cast selects the constructor that takes a stream.
    PSBObject noStream(static_cast<PSBReadStream*>(nullptr), nullptr);
    EXPECT_FALSE(noStream.isValid());
}

// Another writer may lay the sections out in another order, and leave an empty one at the very
// end: each 64-byte image holds the object {"a": 1}, its body scrambled where it has one.
TEST(PSBObject, SectionsMayComeInAnyOrderInsideTheImage) {
    PSBWriterValue root;
    root["a"] = 1;
    TestFilter w[2];
    struct Case {
        const char* name;
        // The list passed to writeVersion1 names sections by their header word, in the order they
        // are laid out. In the first case word 8 comes last, so the range from word 8 to word 24
        // is empty and there is no body to filter.
        std::vector<unsigned char> image;
    } cases[] = {
        {"name offsets after the stream tables", writeVersion1(root, &w[0], {12, 36, 16, 20, 24, 28, 8})},
        {"empty string data last", writeVersion1(root, &w[1], {8, 12, 36, 24, 28, 16, 20})},
    };
    ASSERT_GT(headerWord(cases[0].image, 8), headerWord(cases[0].image, 24));
    // The tree has no strings, so its string data is empty and its offset equals the image size.
    // These two checks make sure that the writer really produced the layouts under test.
    ASSERT_EQ(cases[1].image.size(), headerWord(cases[1].image, 20));
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(64u, c.image.size());
        const unsigned size = static_cast<unsigned>(c.image.size());
        for (psb_alloc_type mode :
             {PSB_ALLOC_COPY, PSB_ALLOC_INPLACE, PSB_ALLOC_TABLES_OWNED, PSB_ALLOC_TABLES_BORROWED}) {
            // Fresh bytes for each mode, because the in-place mode unfilters them where they lie.
            // They are declared before the archive and so outlive it.
            std::vector<unsigned char> bytes = c.image;
            TestFilter filter;
            PSBObject archive(mode == PSB_ALLOC_TABLES_OWNED ? heapCopy(bytes) : bytes.data(), size, mode,
                              &filter);
            ASSERT_TRUE(archive.isValid()) << mode;
            EXPECT_EQ(1, archive.root()["a"].asInt());
            EXPECT_EQ("a", archive.getKey(0));
        }
        TestFilter filter;
        PSBObject fromStream(new PSBMemoryReadStream(c.image.data(), size), &filter);
        EXPECT_EQ(1, fromStream.root()["a"].asInt());
    }
}

// Every prefix of a filtered image, in every mode: nothing is read outside the bytes given.
TEST(PSBObject, TruncatedImagesNeverReadPastTheirEnd) {
    ModelBuilder model;
    model.solidSource("tex", "icon", 2, 2, 0x11223344)
        .motion("c", "m", Motion().layer(Layer("L").child(Layer("K"))));
    TestFilter writeFilter;
    const std::vector<unsigned char> image = model.image(&writeFilter, 3);
    // Taken from an unfiltered image, as the header of the filtered one is scrambled.
    const unsigned streamAt = headerWord(model.image(), 32);
    for (size_t len = 0; len < image.size(); ++len) {
        // An exact-size copy rather than a shorter length over the full image, so that a memory
        // checker can notice a read past the end.
        std::vector<unsigned char> prefix(image.begin(), image.begin() + len);
        TestFilter filter;
        PSBObject archive(prefix.data(), static_cast<unsigned>(len), PSB_ALLOC_TABLES_BORROWED, &filter);
        // These lookups run on invalid archives as well, where they fall through to null values.
        // Their results are dropped: the point is to make the archive touch its tables and stream
        // data.
        PSBValue tex = archive.root()["source"]["tex"]["texture"];
        (void)tex["pixel"].asStream();
        (void)archive.root()["object"]["c"]["motion"]["m"]["layer"][0]["children"][0]["label"].asString();
        // The tables are complete once everything before the stream data is there. At len ==
        // streamAt the archive is valid although no stream byte has arrived yet.
        EXPECT_EQ(len >= streamAt, archive.isValid()) << len;
    }
}

TEST(PSBValue, ValuesThatPointOutsideTheirTablesReadDefaults) {
    // A list whose second offset runs past the image, a string and a stream index past their tables.
    PSBWriterValue root;
    root[0u] = 1;
    root[1u] = 2;
    root[2u] = "only";
    root[3u].setStream(reinterpret_cast<const unsigned char*>("abcd"), 4, 0, PSB_ALLOC_COPY);
    std::vector<unsigned char> image = writeImage(root);
    const unsigned rootAt = headerWord(image, 36);
    // tag 32, count tag 13, count 4, element tag 13, offsets...
    ASSERT_EQ(32, image[rootAt]);
    // Four one-byte offsets start at rootAt + 4, so element 1 has its offset at rootAt + 5. They
    // count from the first byte after the offset list, which is rootAt + 8.
    image[rootAt + 5] = 0xF0; // element 1 far away
    const unsigned body = rootAt + 8;
    // The element's offset leads to its tag, and the index is the byte after that. The tag stays
    // intact, which is why type() still reports a string below.
    image[body + image[rootAt + 6] + 1] = 9; // string index 9
    image[body + image[rootAt + 7] + 1] = 9; // stream index 9
    PSBObject archive(image, nullptr);
    PSBValue list = archive.root();
    EXPECT_EQ(1, list[0].asInt());
    EXPECT_EQ(PSBValue(), list[1]);
    EXPECT_STREQ("", list[2].asString());
    EXPECT_EQ(PSB_TYPE_STRING, list[2].type());
    EXPECT_EQ(nullptr, list[3].asStream());
    EXPECT_EQ(0u, list[3].streamSize());
    EXPECT_EQ(nullptr, list[3].buildStreamReader());
    // The image has one string and one stream, so index 1 is the first one outside either table.
    EXPECT_STREQ("", archive.getString(1));
    EXPECT_EQ(nullptr, archive.getStream(1));

    // A member whose value offset runs past the image is absent (and the search ends).
    PSBWriterValue object;
    object["a"] = 1;
    std::vector<unsigned char> objectImage = writeImage(object);
    const unsigned objectAt = headerWord(objectImage, 36);
    // Tag 33, then two packed arrays of one entry each: the name ids, holding 0, and the value
    // offsets, also holding 0. Byte 8 is that value offset, and the value itself follows at byte
    // 9.
    ASSERT_EQ((std::vector<unsigned char>{33, 13, 1, 13, 0, 13, 1, 13, 0}),
              std::vector<unsigned char>(objectImage.begin() + objectAt, objectImage.begin() + objectAt + 9));
    objectImage[objectAt + 8] = 0xF0;
    PSBObject broken(objectImage, nullptr);
    PSBValue out;
    EXPECT_FALSE(broken.root().findMember("a", &out));
    EXPECT_EQ(PSBValue(), broken.root()["a"]);
}

} // namespace
