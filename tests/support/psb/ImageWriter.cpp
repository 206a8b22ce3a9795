/*
 * Turns a writer tree into image bytes. Versions 2 and 3 come from PSBWriterObject, version 2 by
 * patching two bytes afterwards. Version 1 is laid out by hand: prepare fills the name, string and
 * stream tables, each table is numbered while its data is gathered, and only then is the tree
 * encoded, since its entries refer to those numbers. The sections are then appended to a 40-byte
 * header that records where each one starts.
 */
#include "ImageWriter.h"

#include "psb/PSBFilter.h"
#include "psb/PSBPackedArray.h"
#include "psb/PSBReadStream.h"
#include "psb/PSBWriterObject.h"

#include <cstring>
#include <map>

namespace psbtest {

namespace {

// Counts the bytes needed for v, at least 1 so that zero still takes one: 255 gives 1, 256 gives
// 2. The w < 8 test stops the loop before a shift by 64, which would be undefined.
unsigned widthOf(unsigned long long v) {
    unsigned w = 1;
    while (w < 8 && (v >> (8 * w)) != 0)
        ++w;
    return w;
}

void appendLittle(std::vector<unsigned char>* out, unsigned long long v, unsigned width) {
    for (unsigned i = 0; i < width; ++i)
        out->push_back(static_cast<unsigned char>(v >> (8 * i)));
}

// Version-1 encoding: like the library's, but objects hold name-indexed entries.
struct Version1Encoder {
    PSBWriterObject tables;

    void encode(const PSBWriterValue& v, std::vector<unsigned char>* out) {
        if (v.kind() == PSBWriterValue::KIND_LIST) {
            // Offsets count from the start of body, which follows the packed offset array. The
            // elements go to a side buffer first because that array can be written only when all
            // their sizes are known.
            std::vector<unsigned> offsets;
            std::vector<unsigned char> body;
            for (const PSBWriterValue& e : *v.elements()) {
                offsets.push_back(static_cast<unsigned>(body.size()));
                encode(e, &body);
            }
            out->push_back(32);
            appendPackedArray(offsets, out);
            out->insert(out->end(), body.begin(), body.end());
        } else if (v.kind() == PSBWriterValue::KIND_OBJECT) {
            std::vector<unsigned> offsets;
            std::vector<unsigned char> body;
            for (const auto& member : *v.members()) {
                offsets.push_back(static_cast<unsigned>(body.size()));
                // Needs the final numbering, so writeVersion1 must have numbered the names before
                // encode runs.
                unsigned index = tables.names[member.first];
                unsigned w = widthOf(index);
                // The tag byte carries the index width: index 300 takes two bytes, so the entry
                // starts 18, 44, 1.
                body.push_back(static_cast<unsigned char>(16 + w));
                appendLittle(&body, index, w);
                encode(*member.second, &body);
            }
            out->push_back(33);
            appendPackedArray(offsets, out);
            out->insert(out->end(), body.begin(), body.end());
        } else {
            v.createImage(&tables, out);
        }
    }
};

} // namespace

// Bytes past the end of the image count as zero, so a short image gives a partial value instead of
// an out-of-range read.
unsigned headerWord(const std::vector<unsigned char>& image, unsigned offset) {
    unsigned v = 0;
    for (unsigned i = 0; i < 4 && offset + i < image.size(); ++i)
        v |= static_cast<unsigned>(image[offset + i]) << (8 * i);
    return v;
}

void setHeaderWord(std::vector<unsigned char>& image, unsigned offset, unsigned value) {
    for (unsigned i = 0; i < 4 && offset + i < image.size(); ++i)
        image[offset + i] = static_cast<unsigned char>(value >> (8 * i));
}

std::vector<unsigned char> writeImage(const PSBWriterValue& root, PSBFilter* filter, unsigned flags) {
    PSBWriterObject writer;
    return writer.createImage(root, filter, flags);
}

std::vector<unsigned char> writeVersion2(const PSBWriterValue& root, PSBFilter* filter) {
    // Flag 2 scrambles the body alone, so the header bytes patched below are still plain.
    std::vector<unsigned char> image = writeImage(root, filter, filter ? 2 : 0);
    image[4] = 2;
    image[5] = 0;
    return image;
}

const std::vector<unsigned> kVersion1Order = {8, 12, 36, 16, 20, 24, 28};

std::vector<unsigned char> writeVersion1(const PSBWriterValue& root, PSBFilter* filter,
                                         const std::vector<unsigned>& order) {
    Version1Encoder enc;
    root.prepare(&enc.tables);
    unsigned index = 0;
    std::vector<unsigned> nameOffsets;
    std::vector<unsigned char> nameArea;
    for (auto& name : enc.tables.names) {
        name.second = index++;
        // Taken before the name is appended, so entry n is where name n starts: "a" and "bc", each
        // with its closing zero, give offsets 0 and 2.
        nameOffsets.push_back(static_cast<unsigned>(nameArea.size()));
        nameArea.insert(nameArea.end(), name.first.begin(), name.first.end());
        nameArea.push_back(0);
    }
    std::vector<unsigned> stringOffsets;
    std::vector<unsigned char> stringData;
    index = 0;
    for (auto& s : enc.tables.strings) {
        s.second = index++;
        stringOffsets.push_back(static_cast<unsigned>(stringData.size()));
        stringData.insert(stringData.end(), s.first.begin(), s.first.end());
        stringData.push_back(0);
    }
    std::vector<unsigned> streamOffsets, streamSizes;
    std::vector<unsigned char> streamData;
    index = 0;
    for (auto& s : enc.tables.streams) {
        s.second = index++;
        streamOffsets.push_back(static_cast<unsigned>(streamData.size()));
        streamSizes.push_back(s.first.size);
        size_t at = streamData.size();
        streamData.resize(at + s.first.size);
        if (s.first.stream) {
            s.first.stream->Seek(0, PSB_SEEK_SET);
            s.first.stream->Read(streamData.data() + at, s.first.size);
        } else if (s.first.size) {
            std::memcpy(streamData.data() + at, s.first.data, s.first.size);
        }
    }
    std::vector<unsigned char> rootImage;
    enc.encode(root, &rootImage);

    std::vector<unsigned char> image(40, 0);
    // The count of 4 takes the literal's terminating zero along as the fourth byte.
    std::memcpy(image.data(), "PSB", 4);
    image[4] = 1;
    const std::map<unsigned, std::vector<unsigned char>> sections = {
        {8, encodePackedArray(nameOffsets)},    {12, nameArea},
        {36, rootImage},                        {16, encodePackedArray(stringOffsets)},
        {20, stringData},                       {24, encodePackedArray(streamOffsets)},
        {28, encodePackedArray(streamSizes)},
    };
    auto place = [&image](unsigned word, const std::vector<unsigned char>& bytes) {
        // The size before the append is the section's offset; in the default order the name
        // offsets therefore start at 40, right after the header.
        setHeaderWord(image, word, static_cast<unsigned>(image.size()));
        image.insert(image.end(), bytes.begin(), bytes.end());
    };
    for (unsigned word : order) {
        // A word that matches no section is skipped, and a section left out of the order keeps
        // offset 0.
        auto found = sections.find(word);
        if (found != sections.end())
            place(word, found->second);
    }
    place(32, streamData);
    // Read back from the header because the order decides both. The default order scrambles names,
    // root and strings and leaves the stream tables and data plain.
    const unsigned start = headerWord(image, 8), end = headerWord(image, 24);
    if (filter && start < end)
        filter->Filter(image.data() + start, end - start);
    return image;
}

} // namespace psbtest
