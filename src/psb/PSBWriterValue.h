#pragma once
// An in-memory tree of values to be written as an image. Strings, streams, lists and objects
// live in shared records with a plain reference count: copies share their contents.

#include "psb/PSBObject.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

class PSBReadStream;
class PSBWriterObject;

class PSBWriterValue {
public:
    enum Kind : int {
        KIND_NULL = 1,
        KIND_BOOL = 2,
        KIND_INT = 3,
        KIND_LONG = 4,
        KIND_STRING = 7,
        KIND_STREAM = 8,
        KIND_FLOAT = 9,
        KIND_DOUBLE = 10,
        KIND_LIST = 11,
        KIND_OBJECT = 12,
    };

    struct StringRecord {
        int refs = 1;
        std::string value;
    };
    struct StreamRecord {
        int refs = 1;
        std::vector<unsigned char>* owned = nullptr;
        const unsigned char* data = nullptr;
        unsigned size = 0;
        unsigned alignment = 0;
        PSBReadStream* stream = nullptr; // owned
    };
    struct ListRecord {
        int refs = 1;
        // A deque keeps references to elements valid while the list grows at its end, as
        // operator[] hands them out (v[9u] = v[0u] reads element 0 after growing to 10).
        std::deque<PSBWriterValue> elements;
    };
    struct ObjectRecord {
        int refs = 1;
        std::map<std::string, PSBWriterValue*> members; // owned
    };

    PSBWriterValue() {}
    PSBWriterValue(const PSBWriterValue& other);
    PSBWriterValue& operator=(const PSBWriterValue& other);
    ~PSBWriterValue() { clear(); }

    void clear();

    void setBool(bool v);
    void setInt(int v);
    void setLongInt(long long v);
    void setFloat(float v);
    void setDouble(double v);
    void setString(std::string v);
    // Takes ownership of the stream; the size is the stream's Size().
    void setStream(PSBReadStream* stream, unsigned alignment);
    // Type 1 (or size 0) keeps the caller's pointer, alive until writing; other types copy.
    void setStream(const unsigned char* data, unsigned size, unsigned alignment, psb_alloc_type type);

    PSBWriterValue& operator=(bool v) { return setBool(v), *this; }
    PSBWriterValue& operator=(int v) { return setInt(v), *this; }
    PSBWriterValue& operator=(unsigned v) { return setLongInt(v), *this; }
    PSBWriterValue& operator=(long v) { return setLongInt(v), *this; }
    PSBWriterValue& operator=(long long v) { return setLongInt(v), *this; }
    PSBWriterValue& operator=(float v) { return setFloat(v), *this; }
    PSBWriterValue& operator=(double v) { return setDouble(v), *this; }
    PSBWriterValue& operator=(const char* v) { return setString(v ? v : ""), *this; }
    PSBWriterValue& operator=(const std::string& v) { return setString(v), *this; }

    void toArray();
    void toObject();

    void append(const PSBWriterValue& element);
    PSBWriterValue& operator[](unsigned i);
    PSBWriterValue& operator[](int i) { return (*this)[static_cast<unsigned>(i < 0 ? 0 : i)]; }
    void append(const std::string& name, const PSBWriterValue& value);
    PSBWriterValue& operator[](const std::string& name);
    PSBWriterValue& operator[](const char* name) { return (*this)[std::string(name)]; }

    // Read-back for code that builds trees.
    int kind() const { return kind_; }
    unsigned size() const; // elements of a list, members of an object, else 0
    const PSBWriterValue* find(const std::string& name) const;
    const std::deque<PSBWriterValue>* elements() const;
    const std::map<std::string, PSBWriterValue*>* members() const;
    bool boolValue() const { return kind_ == KIND_BOOL && payload_.b; }
    long long intValue() const;
    double realValue() const;
    const std::string* stringValue() const;
    const StreamRecord* streamRecord() const;

    // The two passes of writing: collect names, strings and streams; then encode.
    void prepare(PSBWriterObject* writer) const;
    void createImage(PSBWriterObject* writer, std::vector<unsigned char>* out) const;

private:
    void retain();
    ListRecord* list();
    ObjectRecord* object();

    int kind_ = KIND_NULL;
    union {
        bool b;
        int i;
        long long l;
        float f;
        double d;
        void* record;
    } payload_ = {};
};
