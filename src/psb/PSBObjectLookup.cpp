// Name, string and stream lookups of an opened image.
#include "psb/PSBObject.h"

#include "psb/PSBReadStream.h"

#include <algorithm>
#include <cstring>

namespace {

// The zero-terminated string at area + offset, or "" when it does not start and end in
// [area, end). Offsets come from the file: they are added in size_t, never to the pointer.
const char* stringAt(const unsigned char* area, unsigned offset, const unsigned char* end) {
    if (!area || area >= end || offset >= static_cast<size_t>(end - area))
        return "";
    const unsigned char* p = area + offset;
    return std::memchr(p, 0, static_cast<size_t>(end - p)) ? reinterpret_cast<const char*>(p) : "";
}

// Element i of a run of elements of a width fixed at compile time.
template <unsigned W> inline unsigned load(const unsigned char* elements, unsigned i) {
    return packedArrayAt(W, elements, i);
}

// The trie walks are the hot path of every member lookup: one instantiation per pair of
// element widths keeps the width switch out of their loops.
template <unsigned BW, unsigned CW>
bool findIn(const PSBPackedArray& base, const PSBPackedArray& check, const PSBPackedArray& leaf,
            const unsigned char* name, unsigned* id) {
    const unsigned nodes = std::min(base.count, check.count);
    if (nodes == 0)
        return false;
    unsigned node = 0;
    for (;; ++name) {
        unsigned c = *name;
        unsigned next = load<BW>(base.elements, node) + c;
        if (next >= nodes || next < c || load<CW>(check.elements, next) != node)
            return false;
        node = next;
        if (c == 0)
            break;
    }
    unsigned found = load<BW>(base.elements, node);
    // Free slots carry check 0, the root's number; only a real terminal is its own leaf.
    if (found >= leaf.count || packedArrayAt(leaf.width, leaf.elements, found) != node)
        return false;
    *id = found;
    return true;
}

template <unsigned BW, unsigned CW>
std::string nameOf(const PSBPackedArray& base, const PSBPackedArray& check, unsigned terminal) {
    const unsigned nodes = std::min(base.count, check.count);
    if (terminal >= nodes)
        return std::string();
    // Bytes come last to first; short names are collected on the stack.
    char small[128];
    unsigned at = sizeof small;
    std::string large;
    unsigned node = load<CW>(check.elements, terminal);
    // A path cannot be longer than the node count; a longer walk is a cycle.
    for (unsigned steps = 0; node != 0; ++steps) {
        if (node >= nodes || steps >= nodes)
            return std::string();
        unsigned parent = load<CW>(check.elements, node);
        if (parent >= nodes)
            return std::string();
        char byte = static_cast<char>((node - load<BW>(base.elements, parent)) & 0xFF);
        if (at > 0)
            small[--at] = byte;
        else
            large.push_back(byte);
        node = parent;
    }
    if (large.empty())
        return std::string(small + at, sizeof small - at);
    std::reverse(large.begin(), large.end());
    return large + std::string(small, sizeof small);
}

typedef bool (*FindFn)(const PSBPackedArray&, const PSBPackedArray&, const PSBPackedArray&,
                       const unsigned char*, unsigned*);
typedef std::string (*NameFn)(const PSBPackedArray&, const PSBPackedArray&, unsigned);

#define PSB_WIDTH_ROW(B)                                                                                     \
    { &findIn<B, 1>, &findIn<B, 2>, &findIn<B, 3>, &findIn<B, 4> }
const FindFn kFind[4][4] = {PSB_WIDTH_ROW(1), PSB_WIDTH_ROW(2), PSB_WIDTH_ROW(3), PSB_WIDTH_ROW(4)};
#undef PSB_WIDTH_ROW
#define PSB_WIDTH_ROW(B)                                                                                     \
    { &nameOf<B, 1>, &nameOf<B, 2>, &nameOf<B, 3>, &nameOf<B, 4> }
const NameFn kName[4][4] = {PSB_WIDTH_ROW(1), PSB_WIDTH_ROW(2), PSB_WIDTH_ROW(3), PSB_WIDTH_ROW(4)};
#undef PSB_WIDTH_ROW

bool trieFind(const PSBPackedArray& base, const PSBPackedArray& check, const PSBPackedArray& leaf,
              const unsigned char* name, unsigned* id) {
    if (base.width < 1 || base.width > 4 || check.width < 1 || check.width > 4)
        return false;
    return kFind[base.width - 1][check.width - 1](base, check, leaf, name, id);
}

std::string trieName(const PSBPackedArray& base, const PSBPackedArray& check, unsigned terminal) {
    if (base.width < 1 || base.width > 4 || check.width < 1 || check.width > 4)
        return std::string();
    return kName[base.width - 1][check.width - 1](base, check, terminal);
}

} // namespace

PSBValue PSBObject::root() const {
    return root_ ? PSBValue(this, root_) : PSBValue();
}

unsigned PSBObject::keyCount() const {
    return version_ == 1 ? nameOffsets_.count : trieLeaf_.count;
}

bool PSBObject::findKey(const char* name, unsigned* id) const {
    if (!valid_ || !name)
        return false;
    if (version_ == 1) {
        unsigned lo = 0, hi = nameOffsets_.count;
        while (lo < hi) {
            unsigned mid = lo + (hi - lo) / 2;
            int c = std::strcmp(name, stringAt(keys_, packedArrayGet(nameOffsets_, mid), imageEnd_));
            if (c == 0) {
                *id = mid;
                return true;
            }
            if (c > 0)
                lo = mid + 1;
            else
                hi = mid;
        }
        return false;
    }
    return trieFind(trieBase_, trieCheck_, trieLeaf_, reinterpret_cast<const unsigned char*>(name), id);
}

std::string PSBObject::getKey(unsigned id) const {
    if (!valid_)
        return std::string();
    if (version_ == 1) {
        if (id >= nameOffsets_.count)
            return std::string();
        return stringAt(keys_, packedArrayGet(nameOffsets_, id), imageEnd_);
    }
    if (id >= trieLeaf_.count)
        return std::string();
    return trieName(trieBase_, trieCheck_, packedArrayGet(trieLeaf_, id));
}

const char* PSBObject::getString(unsigned i) const {
    if (i >= stringOffsets_.count)
        return "";
    return stringAt(stringData_, packedArrayGet(stringOffsets_, i), imageEnd_);
}

unsigned PSBObject::streamCount() const {
    return std::min(streamOffsets_.count, streamSizeArray_.count);
}

bool PSBObject::streamRange(unsigned i, unsigned* offset, unsigned* size) const {
    if (i >= streamCount())
        return false;
    *offset = packedArrayGet(streamOffsets_, i);
    *size = packedArrayGet(streamSizeArray_, i);
    return static_cast<unsigned long long>(*offset) + *size <= totalStreamSize_;
}

const unsigned char* PSBObject::getStream(unsigned i) const {
    unsigned offset, size;
    if (!streamData_ || !streamRange(i, &offset, &size))
        return nullptr;
    return streamData_ + offset;
}

unsigned PSBObject::streamSize(unsigned i) const {
    unsigned offset, size;
    return streamRange(i, &offset, &size) ? size : 0;
}

PSBReadStream* PSBObject::buildStreamReader(unsigned i) const {
    unsigned offset, size;
    if (!streamRange(i, &offset, &size))
        return nullptr;
    if (readStream_)
        return new PSBReadStreamWindow(readStream_, headerWord(32) + offset, size);
    if (!streamData_)
        return nullptr;
    return new PSBMemoryReadStream(streamData_ + offset, size);
}
