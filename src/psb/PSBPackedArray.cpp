#include "psb/PSBPackedArray.h"

namespace {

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
