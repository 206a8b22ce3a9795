/*
 * Checks the read and write streams by position and byte count: copying a whole source in chunks,
 * seeking from different origins, and reading through a window onto another stream. Test data
 * mostly holds its own index, so the first byte read tells where the read began. Two small
 * subclasses help, one recording the size of each write and one returning short reads.
 */
#include "psb/PSBReadStream.h"
#include "psb/PSBWriteStream.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct RecordingWriteStream : PSBWriteStream {
    std::vector<unsigned> writes;
    unsigned total = 0;
    unsigned Offset() const override { return total; }
    // Overriding this overload hides the base's others, so the using-declaration below is needed
    // for the calls that pass a stream or a vector.
    void Write(const unsigned char*, unsigned len) override {
        writes.push_back(len);
        total += len;
    }
    using PSBWriteStream::Write;
};

TEST(PSBStream, CopyFromAReadStreamGoesInChunks) {
    std::vector<unsigned char> bytes(20000, 1);
    PSBMemoryReadStream src(bytes.data(), 20000);
    // Copying starts at the beginning of the source whatever its position: all 20000 bytes arrive,
    // as 8192 + 8192 + 3616, and not just the last 1000.
    src.Seek(19000, PSB_SEEK_SET);
    RecordingWriteStream out;
    out.Write(&src);
    EXPECT_EQ((std::vector<unsigned>{8192, 8192, 3616}), out.writes);
    out.Write(static_cast<PSBReadStream*>(nullptr));
    out.Write(std::vector<unsigned char>());
    // A null source and an empty vector do not reach the virtual Write at all, not even with
    // length 0.
    EXPECT_EQ(3u, out.writes.size());

    std::vector<unsigned char> target;
    PSBBinaryWriteStream binary(&target);
    binary.Write(std::vector<unsigned char>{1, 2, 3});
    EXPECT_EQ(3u, binary.Offset());
    PSBDummyWriteStream dummy;
    // The source was already read by the first copy and still delivers everything again.
    dummy.Write(&src);
    EXPECT_EQ(20000u, dummy.Offset());
}

TEST(PSBStream, SeekAndReadFollowThePosition) {
    const unsigned char data[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    struct Case {
        unsigned offset;
        psb_origin origin;
        // Expected after starting at 4. An offset is unsigned, so moving back relies on
        // wraparound: 10 + (0u - 4) gives 6. Going past the end is not clamped: 15 is kept, and
        // nothing can be read there.
        unsigned position;
        unsigned readable;
    } cases[] = {
        {3, PSB_SEEK_SET, 3, 7},
        {2, PSB_SEEK_CUR, 6, 4},
        {5, PSB_SEEK_END, 15, 0},
        {0u - 4, PSB_SEEK_END, 6, 4},
        {7, 9, 4, 6}, // an unknown origin keeps the position
    };
    for (const Case& c : cases) {
        PSBMemoryReadStream memory(data, 10);
        memory.Seek(4, PSB_SEEK_SET);
        EXPECT_EQ(c.position, memory.Seek(c.offset, c.origin));
        unsigned char buffer[16] = {};
        EXPECT_EQ(c.readable, memory.Read(buffer, 16));
        // After an empty read the buffer holds only its initial zeros, so there is no byte to
        // compare.
        if (c.readable) {
            EXPECT_EQ(c.position, buffer[0]);
        }
    }
}

// A base stream that hands out at most three bytes per read.
struct TrickleStream : PSBMemoryReadStream {
    using PSBMemoryReadStream::PSBMemoryReadStream;
    unsigned Read(unsigned char* dst, unsigned len) override {
        return PSBMemoryReadStream::Read(dst, len < 3 ? len : 3);
    }
};

TEST(PSBStream, WindowAdvancesByTheBytesReallyRead) {
    const unsigned char data[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    TrickleStream base(data, 8); // two bytes short of the window's end
    // The window begins at base offset 2 and claims 8 bytes, up to 10, but the base ends at 8, so
    // 6 are really there. Size() still reports the claimed 8.
    PSBReadStreamWindow window(&base, 2, 8);
    EXPECT_EQ(8u, window.Size());
    unsigned char buffer[8] = {};
    EXPECT_EQ(3u, window.Read(buffer, 5));
    EXPECT_EQ(2, buffer[0]);
    EXPECT_EQ(3u, window.Read(buffer, 5));
    EXPECT_EQ(5, buffer[0]);
    EXPECT_EQ(0u, window.Read(buffer, 5)); // the base has nothing more
    // Two reads of 3 bytes put the position at 6, and one more makes 7. Had it moved by the 5
    // bytes requested each time, the result would be different.
    EXPECT_EQ(7u, window.Seek(1, PSB_SEEK_CUR));
    EXPECT_EQ(0u, window.Read(buffer, 5));
    window.Seek(0, PSB_SEEK_SET);
    EXPECT_EQ(3u, window.Read(buffer, 8));
    EXPECT_EQ(2, buffer[0]);
}

} // namespace
