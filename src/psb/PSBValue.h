#pragma once
// A typed view of one value inside an opened image: the archive and the value's tag byte.
// Two words, passed by value, decoded in place on every call. The null value (and any value
// whose bytes do not check out) answers 0, false, 0.0, "", a null stream and size 0.

#include <string>
#include <vector>

class PSBObject;
class PSBReadStream;

enum psb_value_type : int {
    PSB_TYPE_NONE = 0,
    PSB_TYPE_BOOL = 1,
    PSB_TYPE_INT = 2,
    PSB_TYPE_REAL = 3,
    PSB_TYPE_STRING = 4,
    PSB_TYPE_STREAM = 5,
    PSB_TYPE_LIST = 6,
    PSB_TYPE_OBJECT = 7,
};

class PSBValue {
public:
    PSBValue() = default;
    PSBValue(const PSBObject* archive, const unsigned char* data) : archive_(archive), data_(data) {}

    bool operator==(const PSBValue& other) const {
        return archive_ == other.archive_ && data_ == other.data_;
    }
    bool operator!=(const PSBValue& other) const { return !(*this == other); }
    bool operator<(const PSBValue& other) const;

    const PSBObject* object() const { return archive_; }
    const unsigned char* data() const { return data_; }
    PSBValue root() const;

    psb_value_type type() const;
    bool isNull() const { return type() == PSB_TYPE_NONE; }

    bool asBool() const;
    int asInt() const;
    long long asLongInt() const;
    float asFloat() const;
    double asDouble() const;

    // Lists: elements; objects: members. 0 for every other kind.
    unsigned size() const;
    unsigned count() const { return size(); }

    // Element i of a list; the null value past the end or on anything but a list.
    PSBValue at(unsigned i) const;
    PSBValue operator[](unsigned i) const { return at(i); }
    PSBValue operator[](int i) const { return i < 0 ? PSBValue() : at(static_cast<unsigned>(i)); }

    // Members of an object. findMember leaves out unchanged when the member is absent.
    bool findMember(const char* name, PSBValue* out) const;
    bool findMember(const std::string& name, PSBValue* out) const { return findMember(name.c_str(), out); }
    // The same by a key id from PSBObject::findKey, for callers that look the same names up often.
    bool findMemberById(unsigned id, PSBValue* out) const;
    bool isMember(const char* name) const;
    bool isMember(const std::string& name) const { return isMember(name.c_str()); }
    PSBValue operator[](const char* name) const;
    PSBValue operator[](const std::string& name) const { return (*this)[name.c_str()]; }

    // A pointer into the image; a non-string reads string 0 of the table.
    const char* asString() const;
    // Stream bytes (null when the stream data is not in memory); a non-stream reads stream 0.
    const unsigned char* asStream() const;
    unsigned streamSize() const;
    // A new reader owned by the caller; null when the stream data is gone.
    PSBReadStream* buildStreamReader() const;

    // Clears names, then appends every member name of an object in stored order.
    void getMemberNames(std::vector<std::string>* names) const;

private:
    inline unsigned tag() const;
    long long integerOf(unsigned tag) const;
    unsigned streamIndex() const;

    const PSBObject* archive_ = nullptr;
    const unsigned char* data_ = nullptr;
};
