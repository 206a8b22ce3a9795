// Name, string and stream lookups of an opened image.
#include "psb/PSBObject.h"

#include "psb/PSBReadStream.h"

#include <algorithm>
#include <cstring>

namespace {

// The zero-terminated string at p, or "" when no terminator lies before end.
const char* terminated(const unsigned char* p, const unsigned char* end) {
    if (!p || p >= end || !std::memchr(p, 0, static_cast<size_t>(end - p)))
        return "";
    return reinterpret_cast<const char*>(p);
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
            int c = std::strcmp(name, terminated(keys_ + packedArrayGet(nameOffsets_, mid), imageEnd_));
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
    const unsigned nodes = std::min(trieBase_.count, trieCheck_.count);
    if (nodes == 0)
        return false;
    unsigned node = 0;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(name);
    for (;; ++p) {
        unsigned next = packedArrayAt(trieBase_.width, trieBase_.elements, node) + *p;
        if (next >= nodes || next < *p || packedArrayAt(trieCheck_.width, trieCheck_.elements, next) != node)
            return false;
        node = next;
        if (*p == 0)
            break;
    }
    unsigned found = packedArrayAt(trieBase_.width, trieBase_.elements, node);
    // Free slots carry check 0, the root's number; only a real terminal is its own leaf.
    if (found >= trieLeaf_.count || packedArrayAt(trieLeaf_.width, trieLeaf_.elements, found) != node)
        return false;
    *id = found;
    return true;
}

std::string PSBObject::getKey(unsigned id) const {
    if (!valid_)
        return std::string();
    if (version_ == 1) {
        if (id >= nameOffsets_.count)
            return std::string();
        return terminated(keys_ + packedArrayGet(nameOffsets_, id), imageEnd_);
    }
    const unsigned nodes = std::min(trieBase_.count, trieCheck_.count);
    if (id >= trieLeaf_.count)
        return std::string();
    unsigned terminal = packedArrayGet(trieLeaf_, id);
    if (terminal >= nodes)
        return std::string();
    std::string bytes;
    unsigned node = packedArrayGet(trieCheck_, terminal);
    // A path cannot be longer than the node count; a longer walk is a cycle.
    for (unsigned steps = 0; node != 0; ++steps) {
        if (node >= nodes || steps >= nodes)
            return std::string();
        unsigned parent = packedArrayGet(trieCheck_, node);
        if (parent >= nodes)
            return std::string();
        bytes.push_back(static_cast<char>((node - packedArrayGet(trieBase_, parent)) & 0xFF));
        node = parent;
    }
    std::reverse(bytes.begin(), bytes.end());
    return bytes;
}

const char* PSBObject::getString(unsigned i) const {
    if (i >= stringOffsets_.count)
        return "";
    size_t at = static_cast<size_t>(stringData_ - image_) + packedArrayGet(stringOffsets_, i);
    if (at >= static_cast<size_t>(imageEnd_ - image_))
        return "";
    return terminated(image_ + at, imageEnd_);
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
