/*
 * Checks a seeded keystream filter that changes bytes in place, first on plain buffers and then
 * through a PSB model that is written scrambled and read back. Scrambling and restoring are the
 * same operation, so both sides must start from equal state. That state carries over from one
 * Filter call to the next, which is why each pass here seeds a filter of its own.
 */
#include "expression/StructCryptFilter.h"
#include "expression/StructCryptConstants.h"

#include "ModelBuilder.h"
#include "psb/PSBObject.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

// The values wrap modulo 256: index 7 gives 270, stored as 14. As 37 is odd, 256 consecutive bytes
// are all different.
std::vector<unsigned char> sampleBytes(unsigned n) {
    std::vector<unsigned char> bytes(n);
    for (unsigned i = 0; i < n; ++i)
        bytes[i] = static_cast<unsigned char>(i * 37 + 11);
    return bytes;
}

// Takes the vector by value, so the caller's bytes stay as they were, and starts a new filter each
// time, so two calls use the same keystream.
std::vector<unsigned char> filtered(std::vector<unsigned char> bytes) {
    StructCryptFilter filter;
    filter.Seed();
    filter.Filter(bytes.data(), static_cast<unsigned>(bytes.size()));
    return bytes;
}

TEST(StructCryptFilter, SeedsFromTheModelFileConstants) {
    StructCryptFilter filter;
    filter.current = 7;
    filter.Seed();
    EXPECT_EQ(filter.x, structcrypt::kGeneratorX);
    EXPECT_EQ(filter.y, structcrypt::kGeneratorY);
    EXPECT_EQ(filter.z, structcrypt::kGeneratorZ);
    EXPECT_EQ(filter.w, static_cast<uint32_t>(std::atoi(structcrypt::kSeedText)));
    EXPECT_EQ(filter.current, 0u);
    // sizeof counts the terminator too: ten digits plus one.
    EXPECT_EQ(sizeof(structcrypt::kSeedText), 11u) << "ten decimal digits";
}

TEST(StructCryptFilter, FilteringTwiceFromOneStateRestoresTheBytes) {
    const std::vector<unsigned char> plain = sampleBytes(1031);
    std::vector<unsigned char> scrambled = filtered(plain);
    EXPECT_NE(scrambled, plain);
    EXPECT_EQ(filtered(scrambled), plain);
}

TEST(StructCryptFilter, SplitCallsContinueOneKeystream) {
    const std::vector<unsigned char> plain = sampleBytes(97);
    const std::vector<unsigned char> whole = filtered(plain);
    // 0 and 97 make one of the two calls empty; the values around 4 cut the stream near the end of
    // a 32-bit word, where leftover bytes must be carried over.
    for (unsigned k : {0u, 1u, 3u, 4u, 5u, 50u, 96u, 97u}) {
        std::vector<unsigned char> bytes = plain;
        StructCryptFilter filter;
        filter.Seed();
        filter.Filter(bytes.data(), k);
        filter.Filter(bytes.data() + k, 97 - k);
        EXPECT_EQ(bytes, whole) << "split at " << k;
    }
}

TEST(StructCryptFilter, ZeroLengthCallLeavesTheStateAlone) {
    StructCryptFilter filter;
    filter.Seed();
    unsigned char byte = 0x5A;
    filter.Filter(&byte, 1); // mid-word: three bytes of the word remain
    StructCryptFilter before = filter;
    filter.Filter(&byte, 0);
    filter.Filter(nullptr, 0);
    EXPECT_EQ(filter.x, before.x);
    EXPECT_EQ(filter.y, before.y);
    EXPECT_EQ(filter.z, before.z);
    EXPECT_EQ(filter.w, before.w);
    EXPECT_EQ(filter.current, before.current);
}

TEST(StructCryptFilter, AWordTakesEffectOnlyForItsNonZeroLowBytes) {
    // From (0, 0, 0, 0x42) the first three words are 0x42 (one byte each) and the fourth is
    // 0x21210 (three bytes), so the keystream is 42 42 42 10 12 02.
    StructCryptFilter filter;
    filter.Seed(0, 0, 0, 0x42);
    std::vector<unsigned char> zeros(6, 0);
    filter.Filter(zeros.data(), 6);
    EXPECT_EQ(zeros, (std::vector<unsigned char>{0x42, 0x42, 0x42, 0x10, 0x12, 0x02}));

    // An all-zero state yields zero words: each supplies one zero byte and is replaced.
    StructCryptFilter dead;
    dead.Seed(0, 0, 0, 0);
    std::vector<unsigned char> bytes = sampleBytes(9);
    dead.Filter(bytes.data(), 9);
    EXPECT_EQ(bytes, sampleBytes(9));
}

TEST(StructCryptFilter, OpensAModelWrittenScrambled) {
    psbtest::ModelBuilder model;
    model.solidSource("skin", "face", 4, 4, 0xF0C0A0FFu);
    model.label("scrambled");
    StructCryptFilter writer;
    writer.Seed();
    std::vector<unsigned char> image = model.image(&writer, 3);

    PSBObject plainRead(image.data(), static_cast<unsigned>(image.size()), PSB_ALLOC_TABLES_BORROWED,
                        nullptr);
    // Reading scrambled data without a filter may fail outright or give another label; both pass.
    // The && keeps root() from being called on an invalid object.
    EXPECT_FALSE(plainRead.isValid() && std::string(plainRead.root()["label"].asString()) == "scrambled");

    // The writer's state has moved on while writing, so reading needs a newly seeded filter.
    StructCryptFilter reader;
    reader.Seed();
    PSBObject archive(image.data(), static_cast<unsigned>(image.size()), PSB_ALLOC_TABLES_BORROWED, &reader);
    ASSERT_TRUE(archive.isValid());
    EXPECT_STREQ(archive.root()["label"].asString(), "scrambled");
    EXPECT_EQ(archive.root()["source"]["skin"]["texture"]["width"].asInt(), 4);
}

} // namespace
