// Opens arbitrary bytes in every load mode, with and without a filter, and walks the whole
// tree through every accessor, again after splitting off and purging the stream data.
#include "psb/PSBObject.h"
#include "psb/PSBReadStream.h"
#include "psb/TestFilter.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// Shared elements can make a small image a large tree: the walk has a budget.
struct Walk {
    static constexpr unsigned kBudget = 4000;
    // Refilled by tree(), so one walk visits at most 4000 values, however many walks an archive
    // gets.
    unsigned budget = kBudget;
    // Gathers what the accessors return; the final return tests it, which gives the reads a use
    // the optimiser has to keep.
    unsigned sink = 0;

    // The first and last byte are enough for a memory checker to catch a length that runs past its
    // buffer.
    void touch(const unsigned char* p, unsigned n) {
        if (p && n) {
            sink += p[0] + p[n - 1];
        }
    }

    // Takes ownership of the reader, which may be null. The loop stops after 64 chunks of 4096
    // bytes, 256 KiB, if the stream has not ended before.
    void stream(PSBReadStream* reader) {
        std::unique_ptr<PSBReadStream> owned(reader);
        if (!reader)
            return;
        unsigned char chunk[4096];
        for (int i = 0; i < 64; ++i) {
            unsigned n = reader->Read(chunk, sizeof chunk);
            if (n == 0)
                break;
            touch(chunk, n);
        }
        reader->Seek(reader->Size() / 2, PSB_SEEK_SET);
        touch(chunk, reader->Read(chunk, 16));
    }

    void value(const PSBValue& v, unsigned depth) {
        if (budget == 0 || depth > 64)
            return;
        --budget;
        sink +=
            v.type() + v.asBool() + static_cast<unsigned>(v.asInt()) + static_cast<unsigned>(v.asLongInt());
        sink += static_cast<unsigned>(v.asFloat() == v.asFloat()) + static_cast<unsigned>(v.asDouble() == 0);
        sink += static_cast<unsigned>(std::strlen(v.asString()));
        touch(v.asStream(), v.streamSize());
        if (v.type() == PSB_TYPE_STREAM)
            stream(v.buildStreamReader());
        sink += (v < v.root()) + (v == v.root());
        unsigned n = v.size();
        for (unsigned i = 0; i < n && budget; ++i)
            value(v[i], depth + 1);
        // Index n is one past the last element. The call is made for leaves too, so a branch runs
        // on until its depth passes 64 or the budget is spent.
        value(v.at(n), depth + 1);
        std::vector<std::string> names;
        v.getMemberNames(&names);
        for (const std::string& name : names) {
            if (!budget)
                break;
            PSBValue member;
            if (v.findMember(name, &member))
                value(member, depth + 1);
            sink += v.isMember(name) + (v[name] == member);
        }
    }

    void tree(const PSBObject& a) {
        budget = kBudget;
        value(a.root(), 0);
    }

    void archive(PSBObject& a) {
        tree(a);
        for (unsigned id = 0; id < a.keyCount() && id < 1024; ++id) {
            std::string key = a.getKey(id);
            unsigned found;
            sink += a.findKey(key, &found) + found;
        }
        // The <= here and in the stream loop asks for one index past the last as well.
        for (unsigned i = 0; i <= a.stringCount() && i < 1024; ++i)
            sink += static_cast<unsigned>(std::strlen(a.getString(i)));
        for (unsigned i = 0; i <= a.streamCount() && i < 256; ++i) {
            touch(a.getStream(i), a.streamSize(i));
            stream(a.buildStreamReader(i));
        }
        // Modes 0 and 2 split their tables off the stream data, which the purge then frees.
        const psb_alloc_type before = a.allocType();
        // A changed alloc type is the sign that the tables were split off; the tree is then walked
        // between the split and the purge, besides the walk after it.
        a.preparePurge();
        if (a.allocType() != before)
            tree(a);
        a.purgeStreamEntity();
        tree(a);
    }
};

// Never returns null: an empty input gets one byte, and its copy is skipped because data may be
// null. The buffer goes to an archive in an owning mode, so the caller does not delete it.
unsigned char* heapCopy(const uint8_t* data, size_t size) {
    unsigned char* p = new unsigned char[size ? size : 1];
    if (size)
        std::memcpy(p, data, size);
    return p;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 20))
        return 0;
    const unsigned len = static_cast<unsigned>(size);
    Walk walk;
    for (int filtered = 0; filtered < 2; ++filtered) {
        for (psb_alloc_type mode = PSB_ALLOC_COPY; mode <= PSB_ALLOC_TABLES_BORROWED; ++mode) {
            // The filter and the borrowed bytes are declared before the archive, so they are
            // destroyed after it.
            TestFilter filter;
            std::vector<unsigned char> borrowed(data, data + size);
            bool owned = mode == PSB_ALLOC_INPLACE_OWNED || mode == PSB_ALLOC_TABLES_OWNED;
            unsigned char* bytes = owned ? heapCopy(data, size) : borrowed.data();
            PSBObject archive(bytes, len, mode, filtered ? &filter : nullptr);
            walk.archive(archive);
        }
        TestFilter filter;
        PSBObject fromStream(new PSBMemoryReadStream(data, len), filtered ? &filter : nullptr);
        walk.archive(fromStream);
    }
    std::vector<unsigned char> copy(data, data + size);
    TestFilter filter;
    // On success the bytes in copy are opened with no filter, since decode has already been given
    // it.
    if (PSBObject::decode(copy, &filter)) {
        PSBObject decoded(copy, nullptr);
        walk.archive(decoded);
    }
    return walk.sink == 0xFFFFFFFFu ? 1 : 0;
}
