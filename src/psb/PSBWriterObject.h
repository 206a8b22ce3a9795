#pragma once
// Writes a PSBWriterValue tree as a version-3 image: name trie, shortest encodings, shared
// strings and streams, header checksum and the scrambled ranges.

#include "psb/PSBWriterValue.h"

#include <map>
#include <string>
#include <vector>

class PSBFilter;
class PSBReadStream;
class PSBWriteStream;

class PSBWriterObject {
public:
    struct StreamWrapper {
        const unsigned char* data = nullptr;
        unsigned size = 0;
        unsigned alignment = 0;
        PSBReadStream* stream = nullptr;

        bool operator<(const StreamWrapper& other) const;
    };

    std::map<std::string, unsigned> names;
    std::map<std::string, unsigned> strings;
    std::map<StreamWrapper, unsigned> streams;
    bool optimize = true;

    PSBWriterObject() {}
    // With optimize on, equal elements of one list or object are stored once.
    void setOptimize(bool on) { optimize = on; }

    void writeImage(const PSBWriterValue& root, PSBWriteStream& out, PSBFilter* filter, unsigned flags);
    std::vector<unsigned char> createImage(const PSBWriterValue& root, PSBFilter* filter, unsigned flags);

    // The double-array trie of the names map: base, check and leaf as packed arrays.
    void createDAImage(const std::map<std::string, unsigned>& names, std::vector<unsigned char>* out);

private:
    struct DABuilder;
    void buildDA(DABuilder& da, size_t first, size_t last, size_t position, unsigned node);
};
