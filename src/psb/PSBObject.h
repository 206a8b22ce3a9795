#pragma once
// One opened PSB image: header, tables and the value tree, read in place. The constructors
// check every header word and table against the image; an image that fails has a null root
// and isValid() false, and every value read from it answers its defaults.

#include "psb/PSBPackedArray.h"
#include "psb/PSBValue.h"

#include <string>
#include <vector>

class PSBFilter;
class PSBReadStream;

// Who owns the bytes given to the constructor.
typedef int psb_alloc_type;
enum : int {
    PSB_ALLOC_COPY = 0,            // copied; the caller keeps its buffer
    PSB_ALLOC_INPLACE = 1,         // used in place, borrowed
    PSB_ALLOC_INPLACE_OWNED = 2,   // used in place, freed with delete[] by the archive
    PSB_ALLOC_TABLES_OWNED = 3,    // tables copied; stream data stays in the buffer, which the archive frees
    PSB_ALLOC_TABLES_BORROWED = 4, // tables copied; stream data stays in the caller's buffer
};

class PSBObject {
public:
    PSBObject(const unsigned char* bytes, unsigned size, psb_alloc_type type, PSBFilter* filter);
    PSBObject(const std::vector<unsigned char>& bytes, PSBFilter* filter);
    // Takes ownership of the stream; only the bytes before the stream data are held in memory.
    PSBObject(PSBReadStream* stream, PSBFilter* filter);
    virtual ~PSBObject();

    PSBObject(const PSBObject&) = delete;
    PSBObject& operator=(const PSBObject&) = delete;

    bool isValid() const { return valid_; }
    unsigned version() const { return version_; }
    unsigned flags() const { return flags_; }
    psb_alloc_type allocType() const { return allocType_; }

    PSBValue root() const;
    unsigned size() const { return size_; }
    const unsigned char* image() const { return image_; }

    bool findKey(const char* name, unsigned* id) const;
    bool findKey(const std::string& name, unsigned* id) const { return findKey(name.c_str(), id); }
    std::string getKey(unsigned id) const;
    unsigned keyCount() const;

    // Out-of-range indexes read "", a null stream and size 0.
    const char* getString(unsigned i) const;
    const unsigned char* getStream(unsigned i) const;
    unsigned streamSize(unsigned i) const;
    unsigned stringCount() const { return stringOffsets_.count; }
    unsigned streamCount() const;

    unsigned totalStreamEntitySize() const { return totalStreamSize_; }
    // Mode 3 only: frees the buffer holding the stream data.
    void purgeStreamEntity();
    bool isPurged() const { return streamData_ == nullptr; }
    PSBReadStream* buildStreamReader(unsigned i) const;

    // Verifies (magic, version 3, header checksum) and unfilters an image in place.
    static bool decode(unsigned char* image, unsigned len, PSBFilter* filter);
    static bool decode(std::vector<unsigned char>& image, PSBFilter* filter);

    // Opening steps.
    void init(PSBFilter* filter);
    void decodeInfo();
    // Turns an archive that owns its whole image (mode 0 or 2) into mode 3.
    void preparePurge();

    // Whether [p, p + n) lies inside the bytes held in memory.
    bool contains(const unsigned char* p, size_t n) const {
        return p >= image_ && p <= imageEnd_ && n <= static_cast<size_t>(imageEnd_ - p);
    }
    const unsigned char* imageEnd() const { return imageEnd_; }

    // Version 1 keeps names in a sorted table; later versions in a trie.
    bool usesNameTable() const { return version_ == 1; }

private:
    unsigned headerWord(unsigned offset) const;
    bool checkHeader(unsigned heldLength) const;
    void copyTables(const unsigned char* from);
    void filterBody(PSBFilter* filter);
    void fail();
    bool streamRange(unsigned i, unsigned* offset, unsigned* size) const;

    PSBReadStream* readStream_ = nullptr;
    unsigned tableLength_ = 0;
    unsigned char* image_ = nullptr;
    unsigned char* header_ = nullptr;
    unsigned size_ = 0;
    psb_alloc_type allocType_ = PSB_ALLOC_COPY;
    unsigned version_ = 0;
    unsigned flags_ = 0;

    const unsigned char* names_ = nullptr;
    const unsigned char* keys_ = nullptr;
    const unsigned char* strings_ = nullptr;
    const unsigned char* stringData_ = nullptr;
    const unsigned char* streams_ = nullptr;
    const unsigned char* streamSizes_ = nullptr;
    const unsigned char* streamData_ = nullptr;
    const unsigned char* root_ = nullptr;
    unsigned totalStreamSize_ = 0;

    unsigned char* ownedImage_ = nullptr;  // freed with the archive
    unsigned char* ownedBuffer_ = nullptr; // mode 3: the caller's buffer, freed by purge or with the archive
    const unsigned char* streamBase_ = nullptr; // the bytes the stream area is addressed in
    const unsigned char* imageEnd_ = nullptr;
    bool valid_ = false;

    // Tables parsed once when opening.
    PSBPackedArray nameOffsets_, trieBase_, trieCheck_, trieLeaf_;
    PSBPackedArray stringOffsets_, streamOffsets_, streamSizeArray_;
};
