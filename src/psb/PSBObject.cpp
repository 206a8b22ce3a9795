#include "psb/PSBObject.h"

#include "psb/PSBBytes.h"
#include "psb/PSBFilter.h"
#include "psb/PSBReadStream.h"

#include <cstring>

namespace {

const unsigned kHeaderCopy = 44;

} // namespace

PSBObject::PSBObject(const unsigned char* bytes, unsigned size, psb_alloc_type type, PSBFilter* filter)
    : size_(size), allocType_(type) {
    // Filters of the in-place modes rewrite the caller's bytes, as the modes promise.
    unsigned char* input = const_cast<unsigned char*>(bytes);
    if (!input)
        size_ = 0;
    switch (type) {
    case PSB_ALLOC_INPLACE:
        image_ = input;
        break;
    case PSB_ALLOC_INPLACE_OWNED:
        image_ = ownedImage_ = input;
        break;
    case PSB_ALLOC_TABLES_OWNED:
        image_ = ownedBuffer_ = input;
        break;
    case PSB_ALLOC_TABLES_BORROWED:
        image_ = input;
        break;
    default:
        // Unknown modes copy: the archive then neither frees nor rewrites the caller's bytes.
        allocType_ = PSB_ALLOC_COPY;
        image_ = ownedImage_ = new unsigned char[size_ ? size_ : 1];
        if (size_)
            std::memcpy(image_, input, size_);
        break;
    }
    imageEnd_ = image_ ? image_ + size_ : nullptr;
    streamBase_ = image_;

    init(filter);
    if (!valid_) {
        fail();
        return;
    }
    bool tablesApart = allocType_ == PSB_ALLOC_TABLES_OWNED || allocType_ == PSB_ALLOC_TABLES_BORROWED;
    if (!checkHeader(tablesApart ? headerWord(32) : size_)) {
        fail();
        return;
    }
    if (tablesApart)
        copyTables(input);
    filterBody(filter);
    decodeInfo();
}

PSBObject::PSBObject(const std::vector<unsigned char>& bytes, PSBFilter* filter)
    : PSBObject(bytes.data(), static_cast<unsigned>(bytes.size()), PSB_ALLOC_COPY, filter) {}

PSBObject::PSBObject(PSBReadStream* stream, PSBFilter* filter) : readStream_(stream) {
    allocType_ = PSB_ALLOC_INPLACE_OWNED;
    if (!stream) {
        fail();
        return;
    }
    size_ = stream->Size();
    unsigned char header[kHeaderCopy] = {};
    stream->Seek(0, PSB_SEEK_SET);
    if (stream->Read(header, 8) != 8) {
        fail();
        return;
    }
    unsigned rest = psbReadU16(header + 4) > 2 ? 36 : 32;
    if (stream->Read(header + 8, rest) != rest) {
        fail();
        return;
    }
    image_ = header;
    imageEnd_ = header + 8 + rest;
    init(filter);
    image_ = nullptr;
    imageEnd_ = nullptr;
    if (!valid_) {
        fail();
        return;
    }
    tableLength_ = headerWord(32);
    if (!checkHeader(tableLength_)) {
        fail();
        return;
    }
    ownedImage_ = new unsigned char[tableLength_ ? tableLength_ : 1];
    stream->Seek(0, PSB_SEEK_SET);
    unsigned got = 0;
    while (got < tableLength_) {
        unsigned n = stream->Read(ownedImage_ + got, tableLength_ - got);
        if (n == 0)
            break;
        got += n;
    }
    if (got != tableLength_) {
        fail();
        return;
    }
    image_ = ownedImage_;
    imageEnd_ = image_ + tableLength_;
    streamBase_ = nullptr;
    filterBody(filter);
    decodeInfo();
}

PSBObject::~PSBObject() {
    delete readStream_;
    delete[] ownedImage_;
    delete[] ownedBuffer_;
    delete[] header_;
}

void PSBObject::init(PSBFilter* filter) {
    valid_ = false;
    if (!header_)
        header_ = new unsigned char[kHeaderCopy];
    std::memset(header_, 0, kHeaderCopy);
    if (!image_ || !contains(image_, 8))
        return;
    version_ = psbReadU16(image_ + 4);
    flags_ = version_ > 2 ? psbReadU16(image_ + 6) : 2;
    unsigned headerLength = version_ > 2 ? 44 : 40;
    if (size_ < headerLength || !contains(image_, headerLength))
        return;
    std::memcpy(header_, image_, headerLength);
    if (filter && (flags_ & 1))
        filter->Filter(header_ + 8, 36);
    valid_ = true;
}

unsigned PSBObject::headerWord(unsigned offset) const {
    return psbReadU32(header_ + offset);
}

bool PSBObject::checkHeader(unsigned heldLength) const {
    // Writers may order the sections as they like. Each must start inside the bytes held, where
    // an empty one may start at their very end; the root needs at least its tag byte. The tables
    // are parsed against the image later.
    if (heldLength > size_ || headerWord(8) < 8 || headerWord(32) > size_ || headerWord(36) >= heldLength)
        return false;
    for (unsigned offset : {8u, 12u, 16u, 20u, 24u, 28u})
        if (headerWord(offset) > heldLength)
            return false;
    return true;
}

void PSBObject::copyTables(const unsigned char* from) {
    tableLength_ = headerWord(32);
    ownedImage_ = new unsigned char[tableLength_ ? tableLength_ : 1];
    std::memcpy(ownedImage_, from, tableLength_);
    image_ = ownedImage_;
    imageEnd_ = image_ + tableLength_;
    streamBase_ = from;
}

void PSBObject::filterBody(PSBFilter* filter) {
    // A body whose end comes before its start (version-1 name offsets placed after the stream
    // tables) is empty: nothing is scrambled.
    const unsigned start = headerWord(8), end = headerWord(24);
    if (filter && (flags_ & 2) && start < end)
        filter->Filter(image_ + start, end - start);
}

void PSBObject::decodeInfo() {
    valid_ = false;
    names_ = image_ + headerWord(8);
    keys_ = image_ + headerWord(12);
    strings_ = image_ + headerWord(16);
    stringData_ = image_ + headerWord(20);
    streams_ = image_ + headerWord(24);
    streamSizes_ = image_ + headerWord(28);
    streamData_ = streamBase_ ? streamBase_ + headerWord(32) : nullptr;
    root_ = image_ + headerWord(36);
    totalStreamSize_ = size_ - headerWord(32);

    bool ok = true;
    if (version_ == 1) {
        ok = readPackedArray(names_, imageEnd_, &nameOffsets_);
    } else {
        ok = readPackedArray(keys_, imageEnd_, &trieBase_) &&
             readPackedArray(keys_ + trieBase_.length, imageEnd_, &trieCheck_) &&
             readPackedArray(keys_ + trieBase_.length + trieCheck_.length, imageEnd_, &trieLeaf_);
    }
    ok = ok && readPackedArray(strings_, imageEnd_, &stringOffsets_) &&
         readPackedArray(streams_, imageEnd_, &streamOffsets_) &&
         readPackedArray(streamSizes_, imageEnd_, &streamSizeArray_);
    if (!ok) {
        fail();
        return;
    }
    valid_ = true;
}

void PSBObject::fail() {
    valid_ = false;
    root_ = nullptr;
    streamData_ = nullptr;
    totalStreamSize_ = 0;
    nameOffsets_ = trieBase_ = trieCheck_ = trieLeaf_ = PSBPackedArray();
    stringOffsets_ = streamOffsets_ = streamSizeArray_ = PSBPackedArray();
}

void PSBObject::preparePurge() {
    // An archive opened from a stream holds only its tables: it has no stream data to split off.
    if (!valid_ || readStream_ || (allocType_ != PSB_ALLOC_COPY && allocType_ != PSB_ALLOC_INPLACE_OWNED))
        return;
    unsigned char* whole = ownedImage_;
    ownedImage_ = nullptr;
    ownedBuffer_ = whole;
    copyTables(whole);
    allocType_ = PSB_ALLOC_TABLES_OWNED;
    decodeInfo();
}

void PSBObject::purgeStreamEntity() {
    if (allocType_ != PSB_ALLOC_TABLES_OWNED || !ownedBuffer_ || image_ == ownedBuffer_)
        return;
    delete[] ownedBuffer_;
    ownedBuffer_ = nullptr;
    streamBase_ = nullptr;
    streamData_ = nullptr;
}

bool PSBObject::decode(unsigned char* image, unsigned len, PSBFilter* filter) {
    if (!image || len < 44 || std::memcmp(image, "PSB", 4) != 0 || psbReadU16(image + 4) != 3)
        return false;
    unsigned flags = psbReadU16(image + 6);
    psbWriteU16(image + 6, flags & ~3u);
    if (filter && (flags & 1))
        filter->Filter(image + 8, 36);
    if (psbAdler32(image + 8, 32) != psbReadU32(image + 40))
        return false;
    if (!filter || !(flags & 2))
        return true;
    unsigned start = psbReadU32(image + 8), end = psbReadU32(image + 24);
    if (start > end || end > len)
        return false;
    filter->Filter(image + start, end - start);
    return true;
}

bool PSBObject::decode(std::vector<unsigned char>& image, PSBFilter* filter) {
    return decode(image.data(), static_cast<unsigned>(image.size()), filter);
}
