#include "psb/PSBPackedArray.h"

namespace {

unsigned readUnsigned(const unsigned char* p, unsigned width) {
    unsigned v = 0;
    for (unsigned i = 0; i < width; ++i)
        v |= static_cast<unsigned>(p[i]) << (8 * i);
    return v;
}

unsigned widthOf(unsigned value) {
    if (value < 0x100u)
        return 1;
    if (value < 0x10000u)
        return 2;
    if (value < 0x1000000u)
        return 3;
    return 4;
}

void putUnsigned(unsigned char* p, unsigned value, unsigned width) {
    for (unsigned i = 0; i < width; ++i)
        p[i] = static_cast<unsigned char>(value >> (8 * i));
}

unsigned largest(const std::vector<unsigned>& values) {
    unsigned m = 0;
    for (unsigned v : values)
        m = v > m ? v : m;
    return m;
}

} // namespace

bool readPackedArray(const unsigned char* p, const unsigned char* end, PSBPackedArray* out) {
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
    unsigned count = readUnsigned(p + 1, countWidth);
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

unsigned packedArrayLength(const std::vector<unsigned>& values) {
    unsigned n = static_cast<unsigned>(values.size());
    return 2 + widthOf(n) + n * widthOf(largest(values));
}

void encodePackedArray(const std::vector<unsigned>& values, unsigned char* buffer) {
    unsigned n = static_cast<unsigned>(values.size());
    unsigned countWidth = widthOf(n);
    unsigned width = widthOf(largest(values));
    buffer[0] = static_cast<unsigned char>(12 + countWidth);
    putUnsigned(buffer + 1, n, countWidth);
    buffer[1 + countWidth] = static_cast<unsigned char>(12 + width);
    unsigned char* p = buffer + 2 + countWidth;
    for (unsigned v : values) {
        putUnsigned(p, v, width);
        p += width;
    }
}

std::vector<unsigned char> encodePackedArray(const std::vector<unsigned>& values) {
    std::vector<unsigned char> out(packedArrayLength(values));
    encodePackedArray(values, out.data());
    return out;
}

void appendPackedArray(const std::vector<unsigned>& values, std::vector<unsigned char>* out) {
    size_t at = out->size();
    out->resize(at + packedArrayLength(values));
    encodePackedArray(values, out->data() + at);
}
