#include "psb/PSBWriterObject.h"

#include "psb/PSBBytes.h"
#include "psb/PSBFilter.h"
#include "psb/PSBPackedArray.h"
#include "psb/PSBReadStream.h"
#include "psb/PSBWriteStream.h"

#include <algorithm>
#include <cstring>

namespace {

const unsigned kHeaderLength = 44;

unsigned roundUp(unsigned v, unsigned alignment) {
    if (alignment == 0)
        return v;
    unsigned rest = v % alignment;
    return rest ? v + (alignment - rest) : v;
}

void writeZeros(PSBWriteStream& out, unsigned count) {
    static const unsigned char zeros[4096] = {};
    while (count > 0) {
        unsigned n = std::min<unsigned>(count, sizeof zeros);
        out.Write(zeros, n);
        count -= n;
    }
}

PSBWriterObject::StreamWrapper wrap(const PSBWriterValue::StreamRecord* r) {
    PSBWriterObject::StreamWrapper w;
    w.data = r->data;
    w.size = r->size;
    w.alignment = r->alignment;
    w.stream = r->stream;
    return w;
}

} // namespace

bool PSBWriterObject::StreamWrapper::operator<(const StreamWrapper& other) const {
    if (alignment != other.alignment)
        return alignment < other.alignment;
    if (size != other.size)
        return size < other.size;
    if (stream || other.stream)
        return std::less<PSBReadStream*>()(stream, other.stream);
    if (data == other.data || size == 0)
        return false;
    return std::memcmp(data, other.data, size) < 0;
}

std::vector<unsigned char> PSBWriterObject::createImage(const PSBWriterValue& root, PSBFilter* filter,
                                                        unsigned flags) {
    std::vector<unsigned char> image;
    PSBBinaryWriteStream out(&image);
    writeImage(root, out, filter, flags);
    return image;
}

void PSBWriterObject::writeImage(const PSBWriterValue& root, PSBWriteStream& out, PSBFilter* filter,
                                 unsigned flags) {
    if (!filter)
        flags &= ~3u;
    names.clear();
    strings.clear();
    streams.clear();
    root.prepare(this);

    std::vector<unsigned char> trie;
    createDAImage(names, &trie);
    unsigned id = 0;
    for (auto& name : names)
        name.second = id++;

    std::vector<unsigned> stringOffsets;
    std::vector<unsigned char> stringData;
    unsigned index = 0;
    for (auto& s : strings) {
        s.second = index++;
        stringOffsets.push_back(static_cast<unsigned>(stringData.size()));
        stringData.insert(stringData.end(), s.first.begin(), s.first.end());
        stringData.push_back(0);
    }

    std::vector<unsigned> streamOffsets, streamSizes;
    unsigned streamLength = 0, largestAlignment = 0;
    index = 0;
    for (auto& s : streams) {
        s.second = index++;
        streamLength = roundUp(streamLength, s.first.alignment);
        streamOffsets.push_back(streamLength);
        streamSizes.push_back(s.first.size);
        streamLength += s.first.size;
        largestAlignment = std::max(largestAlignment, s.first.alignment);
    }

    std::vector<unsigned char> rootImage;
    root.createImage(this, &rootImage);
    std::vector<unsigned char> stringTable = encodePackedArray(stringOffsets);
    std::vector<unsigned char> streamTable = encodePackedArray(streamOffsets);
    std::vector<unsigned char> sizeTable = encodePackedArray(streamSizes);

    const unsigned rootAt = kHeaderLength + static_cast<unsigned>(trie.size());
    const unsigned stringsAt = rootAt + static_cast<unsigned>(rootImage.size());
    const unsigned stringDataAt = stringsAt + static_cast<unsigned>(stringTable.size());
    const unsigned streamsAt = stringDataAt + static_cast<unsigned>(stringData.size());
    const unsigned sizesAt = streamsAt + static_cast<unsigned>(streamTable.size());
    const unsigned streamDataAt =
        roundUp(sizesAt + static_cast<unsigned>(sizeTable.size()), largestAlignment);

    unsigned char header[kHeaderLength] = {'P', 'S', 'B', 0};
    psbWriteU16(header + 4, 3);
    psbWriteU16(header + 6, flags & 0xFFFF);
    psbWriteU32(header + 8, kHeaderLength);
    psbWriteU32(header + 12, kHeaderLength);
    psbWriteU32(header + 16, stringsAt);
    psbWriteU32(header + 20, stringDataAt);
    psbWriteU32(header + 24, streamsAt);
    psbWriteU32(header + 28, sizesAt);
    psbWriteU32(header + 32, streamDataAt);
    psbWriteU32(header + 36, rootAt);
    psbWriteU32(header + 40, psbAdler32(header + 8, 32));

    if (filter && (flags & 1))
        filter->Filter(header + 8, 36);
    if (filter && (flags & 2)) {
        // One continuous range in the file, fed in file order.
        for (std::vector<unsigned char>* part : {&trie, &rootImage, &stringTable, &stringData})
            if (!part->empty())
                filter->Filter(part->data(), static_cast<unsigned>(part->size()));
    }

    const unsigned start = out.Offset();
    out.Write(header, kHeaderLength);
    out.Write(trie);
    out.Write(rootImage);
    out.Write(stringTable);
    out.Write(stringData);
    out.Write(streamTable);
    out.Write(sizeTable);
    unsigned k = 0;
    for (auto& s : streams) {
        unsigned at = streamDataAt + streamOffsets[k++];
        unsigned written = out.Offset() - start;
        if (written < at)
            writeZeros(out, at - written);
        if (s.first.stream) {
            // Exactly the recorded size, whatever the stream yields now.
            PSBReadStream* src = s.first.stream;
            src->Seek(0, PSB_SEEK_SET);
            unsigned char chunk[8192];
            unsigned left = s.first.size;
            while (left > 0) {
                unsigned n = src->Read(chunk, std::min<unsigned>(left, sizeof chunk));
                if (n == 0)
                    break;
                n = std::min(n, left);
                out.Write(chunk, n);
                left -= n;
            }
            writeZeros(out, left);
        } else if (s.first.size) {
            out.Write(s.first.data, s.first.size);
        }
    }
    unsigned written = out.Offset() - start;
    if (written < streamDataAt)
        writeZeros(out, streamDataAt - written);
}

// Double-array construction state.
struct PSBWriterObject::DABuilder {
    std::vector<const std::string*> names;
    std::vector<unsigned> base{0}, check{0}, leaves;
    std::vector<bool> taken{true};
    unsigned hint[256];

    DABuilder() { std::fill(hint, hint + 256, 1u); }

    static unsigned byteAt(const std::string& s, size_t p) {
        return p < s.size() ? static_cast<unsigned char>(s[p]) : 0;
    }
    unsigned freeFrom(unsigned t) const {
        while (t < taken.size() && taken[t])
            ++t;
        return t;
    }
    // Hinted first free slot for byte c, as an offset from c.
    unsigned place(unsigned c) {
        unsigned t = freeFrom(c + hint[c]);
        hint[c] = t - c;
        return t - c;
    }
    void grow(size_t n) {
        if (base.size() < n) {
            base.resize(n, 0);
            check.resize(n, 0);
            taken.resize(n, false);
        }
    }
    void link(unsigned from, unsigned to) {
        check[to] = from;
        taken[to] = true;
    }
    void leaf(unsigned node) {
        base[node] = static_cast<unsigned>(leaves.size());
        leaves.push_back(node);
    }
};

void PSBWriterObject::buildDA(DABuilder& da, size_t first, size_t last, size_t position, unsigned node) {
    for (;;) {
        unsigned c = DABuilder::byteAt(*da.names[first], position);
        if (c != DABuilder::byteAt(*da.names[last], position))
            break;
        unsigned b = da.place(c);
        unsigned t = b + c;
        da.grow(t + 1);
        da.base[node] = b;
        da.link(node, t);
        if (c == 0)
            return da.leaf(t);
        node = t;
        ++position;
    }

    // The names differ here: one child per distinct byte, in ascending order.
    std::vector<unsigned> bytes;
    std::vector<size_t> starts;
    for (size_t i = first; i <= last; ++i) {
        unsigned c = DABuilder::byteAt(*da.names[i], position);
        if (bytes.empty() || bytes.back() != c) {
            bytes.push_back(c);
            starts.push_back(i);
        }
    }
    starts.push_back(last + 1);
    unsigned b = 1;
    for (unsigned c : bytes)
        b = std::max(b, da.place(c));
    for (size_t k = 0; k < bytes.size();) {
        unsigned t = b + bytes[k];
        if (t < da.taken.size() && da.taken[t]) {
            ++b;
            k = 0;
        } else {
            ++k;
        }
    }
    da.grow(static_cast<size_t>(b) + bytes.back() + 1);
    da.base[node] = b;
    for (unsigned c : bytes)
        da.link(node, b + c);
    for (size_t k = 0; k < bytes.size(); ++k) {
        if (bytes[k] == 0)
            da.leaf(b);
        else
            buildDA(da, starts[k], starts[k + 1] - 1, position + 1, b + bytes[k]);
    }
}

void PSBWriterObject::createDAImage(const std::map<std::string, unsigned>& names,
                                    std::vector<unsigned char>* out) {
    DABuilder da;
    for (const auto& name : names)
        da.names.push_back(&name.first);
    if (!da.names.empty())
        buildDA(da, 0, da.names.size() - 1, 0, 0);
    appendPackedArray(da.base, out);
    appendPackedArray(da.check, out);
    appendPackedArray(da.leaves, out);
}

void PSBWriterValue::prepare(PSBWriterObject* writer) const {
    switch (kind_) {
    case KIND_STRING:
        writer->strings.emplace(*stringValue(), 0);
        break;
    case KIND_STREAM:
        writer->streams.emplace(wrap(streamRecord()), 0);
        break;
    case KIND_LIST:
        for (const PSBWriterValue& element : *elements())
            element.prepare(writer);
        break;
    case KIND_OBJECT:
        for (const auto& member : *members()) {
            writer->names.emplace(member.first, 0);
            member.second->prepare(writer);
        }
        break;
    default:
        break;
    }
}

namespace {

unsigned unsignedWidth(unsigned v) {
    return v < 0x100u ? 1 : v < 0x10000u ? 2 : v < 0x1000000u ? 3 : 4;
}

unsigned signedWidth(long long v) {
    for (unsigned w = 1; w < 8; ++w) {
        long long limit = 1ll << (8 * w - 1);
        if (v >= -limit && v < limit)
            return w;
    }
    return 8;
}

void appendLittle(std::vector<unsigned char>* out, unsigned long long v, unsigned width) {
    for (unsigned i = 0; i < width; ++i)
        out->push_back(static_cast<unsigned char>(v >> (8 * i)));
}

void appendIndex(std::vector<unsigned char>* out, unsigned firstTag, unsigned index) {
    unsigned w = unsignedWidth(index);
    out->push_back(static_cast<unsigned char>(firstTag - 1 + w));
    appendLittle(out, index, w);
}

// Lays out the elements' images, sharing equal ones when optimizing.
void appendBody(PSBWriterObject* writer, const std::vector<const PSBWriterValue*>& values,
                std::vector<unsigned>* offsets, std::vector<unsigned char>* body) {
    std::map<std::vector<unsigned char>, unsigned> seen;
    for (const PSBWriterValue* value : values) {
        std::vector<unsigned char> image;
        value->createImage(writer, &image);
        if (writer->optimize) {
            auto found = seen.find(image);
            if (found != seen.end()) {
                offsets->push_back(found->second);
                continue;
            }
            seen.emplace(image, static_cast<unsigned>(body->size()));
        }
        offsets->push_back(static_cast<unsigned>(body->size()));
        body->insert(body->end(), image.begin(), image.end());
    }
}

} // namespace

void PSBWriterValue::createImage(PSBWriterObject* writer, std::vector<unsigned char>* out) const {
    switch (kind_) {
    case KIND_BOOL:
        out->push_back(payload_.b ? 2 : 3);
        break;
    case KIND_INT:
    case KIND_LONG: {
        long long v = kind_ == KIND_INT ? payload_.i : payload_.l;
        if (v == 0) {
            out->push_back(4);
            break;
        }
        unsigned w = signedWidth(v);
        out->push_back(static_cast<unsigned char>(4 + w));
        appendLittle(out, static_cast<unsigned long long>(v), w);
        break;
    }
    case KIND_FLOAT: {
        if (payload_.f == 0) {
            out->push_back(29);
            break;
        }
        unsigned bits;
        std::memcpy(&bits, &payload_.f, 4);
        out->push_back(30);
        appendLittle(out, bits, 4);
        break;
    }
    case KIND_DOUBLE: {
        if (payload_.d == 0) {
            out->push_back(29);
            break;
        }
        unsigned long long bits;
        std::memcpy(&bits, &payload_.d, 8);
        out->push_back(31);
        appendLittle(out, bits, 8);
        break;
    }
    case KIND_STRING:
        appendIndex(out, 21, writer->strings[*stringValue()]);
        break;
    case KIND_STREAM:
        appendIndex(out, 25, writer->streams[wrap(streamRecord())]);
        break;
    case KIND_LIST: {
        std::vector<const PSBWriterValue*> values;
        for (const PSBWriterValue& element : *elements())
            values.push_back(&element);
        std::vector<unsigned> offsets;
        std::vector<unsigned char> body;
        appendBody(writer, values, &offsets, &body);
        out->push_back(32);
        appendPackedArray(offsets, out);
        out->insert(out->end(), body.begin(), body.end());
        break;
    }
    case KIND_OBJECT: {
        std::vector<unsigned> ids, offsets;
        std::vector<const PSBWriterValue*> values;
        for (const auto& member : *members()) {
            ids.push_back(writer->names[member.first]);
            values.push_back(member.second);
        }
        std::vector<unsigned char> body;
        appendBody(writer, values, &offsets, &body);
        out->push_back(33);
        appendPackedArray(ids, out);
        appendPackedArray(offsets, out);
        out->insert(out->end(), body.begin(), body.end());
        break;
    }
    default:
        out->push_back(1);
        break;
    }
}
