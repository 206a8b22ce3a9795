#pragma once
// Packed unsigned-integer arrays: a count and a run of equally wide little-endian elements,
// the building block of lists, objects and every table of an image.

#include <cstddef>
#include <vector>

struct PSBPackedArray {
    unsigned length = 0; // total bytes, both tags included
    unsigned count = 0;
    unsigned width = 0; // bytes per element, 1-4
    const unsigned char* elements = nullptr;
};

// Reads the array at p, which must end at or before end. False (and an empty array) when the
// tags are not 13-16 or the array runs past end.
inline bool readPackedArray(const unsigned char* p, const unsigned char* end, PSBPackedArray* out) {
    *out = PSBPackedArray();
    if (!p || p >= end)
        return false;
    size_t avail = static_cast<size_t>(end - p);
    unsigned countTag = p[0];
    if (countTag < 13 || countTag > 16)
        return false;
    unsigned countWidth = countTag - 12;
    if (avail < 2 + static_cast<size_t>(countWidth))
        return false;
    unsigned count = 0;
    for (unsigned i = 0; i < countWidth; ++i)
        count |= static_cast<unsigned>(p[1 + i]) << (8 * i);
    unsigned elementTag = p[1 + countWidth];
    if (elementTag < 13 || elementTag > 16)
        return false;
    unsigned width = elementTag - 12;
    unsigned long long length = 2ull + countWidth + static_cast<unsigned long long>(count) * width;
    if (length > avail)
        return false;
    out->length = static_cast<unsigned>(length);
    out->count = count;
    out->width = width;
    out->elements = p + 2 + countWidth;
    return true;
}

// Element i of a run of elements of the given width; 0 for a width outside 1-4.
inline unsigned packedArrayAt(unsigned width, const unsigned char* elements, unsigned i) {
    const unsigned char* p = elements + static_cast<size_t>(i) * width;
    switch (width) {
    case 1:
        return p[0];
    case 2:
        return p[0] | (p[1] << 8);
    case 3:
        return p[0] | (p[1] << 8) | (p[2] << 16);
    case 4:
        return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<unsigned>(p[3]) << 24);
    default:
        return 0;
    }
}

// Element i, or 0 when i is not below the count.
inline unsigned packedArrayGet(const PSBPackedArray& array, unsigned i) {
    return i < array.count ? packedArrayAt(array.width, array.elements, i) : 0;
}

// The shortest packed form of values: appended to out, or written to a buffer of
// packedArrayLength(values) bytes.
void appendPackedArray(const std::vector<unsigned>& values, std::vector<unsigned char>* out);
unsigned packedArrayLength(const std::vector<unsigned>& values);
void encodePackedArray(const std::vector<unsigned>& values, unsigned char* buffer);
std::vector<unsigned char> encodePackedArray(const std::vector<unsigned>& values);
