/*
 * Gives each value its own kind and payload, while strings, streams, lists and objects sit in
 * counted records that copies point to together. A setter drops the value's own share through
 * clear() and installs a new payload, so other copies keep the old contents. Changing a list or
 * object through append() or operator[] works inside the shared record, so its copies see the
 * change. Both calls first turn a value of another kind into an empty list or object. The
 * read-back methods convert nothing in place and answer null or 0 for a kind that does not fit.
 */
#include "psb/PSBWriterValue.h"

#include "psb/PSBReadStream.h"

PSBWriterValue::PSBWriterValue(const PSBWriterValue& other) : kind_(other.kind_), payload_(other.payload_) {
    retain();
}

PSBWriterValue& PSBWriterValue::operator=(const PSBWriterValue& other) {
    if (this == &other)
        return *this;
    // Take the new share first: other may live inside the record about to be released.
    PSBWriterValue keep(other);
    // With other's record at one reference, keep makes two, retain() below makes three, and keep's
    // destructor leaves two: one for each value.
    clear();
    kind_ = keep.kind_;
    payload_ = keep.payload_;
    retain();
    return *this;
}

// The payload is an untyped pointer, so kind_ alone picks the record type; the two must be set
// together before this runs. Plain kinds have nothing to count.
void PSBWriterValue::retain() {
    switch (kind_) {
    case KIND_STRING:
        ++static_cast<StringRecord*>(payload_.record)->refs;
        break;
    case KIND_STREAM:
        ++static_cast<StreamRecord*>(payload_.record)->refs;
        break;
    case KIND_LIST:
        ++static_cast<ListRecord*>(payload_.record)->refs;
        break;
    case KIND_OBJECT:
        ++static_cast<ObjectRecord*>(payload_.record)->refs;
        break;
    default:
        break;
    }
}

void PSBWriterValue::clear() {
    int kind = kind_;
    void* record = payload_.record;
    // The value becomes null before its record is released, so deleting nested contents never
    // meets a half-cleared value here.
    kind_ = KIND_NULL;
    payload_.l = 0;
    switch (kind) {
    case KIND_STRING: {
        auto* r = static_cast<StringRecord*>(record);
        if (--r->refs == 0)
            delete r;
        break;
    }
    case KIND_STREAM: {
        auto* r = static_cast<StreamRecord*>(record);
        if (--r->refs == 0) {
            // The last share frees both the copied bytes and the stream; whichever is unset is
            // null, which delete ignores. Bytes kept by the caller's pointer are not freed.
            delete r->owned;
            delete r->stream;
            delete r;
        }
        break;
    }
    case KIND_LIST: {
        auto* r = static_cast<ListRecord*>(record);
        if (--r->refs == 0)
            delete r;
        break;
    }
    case KIND_OBJECT: {
        auto* r = static_cast<ObjectRecord*>(record);
        if (--r->refs == 0) {
            // Members are raw pointers, so they are deleted by hand, each releasing its own share
            // in turn. A list needs no such loop, as its deque destroys the elements.
            for (auto& member : r->members)
                delete member.second;
            delete r;
        }
        break;
    }
    default:
        break;
    }
}

void PSBWriterValue::setBool(bool v) {
    clear();
    kind_ = KIND_BOOL;
    payload_.b = v;
}

void PSBWriterValue::setInt(int v) {
    clear();
    kind_ = KIND_INT;
    payload_.i = v;
}

void PSBWriterValue::setLongInt(long long v) {
    clear();
    kind_ = KIND_LONG;
    payload_.l = v;
}

void PSBWriterValue::setFloat(float v) {
    clear();
    kind_ = KIND_FLOAT;
    payload_.f = v;
}

void PSBWriterValue::setDouble(double v) {
    clear();
    kind_ = KIND_DOUBLE;
    payload_.d = v;
}

void PSBWriterValue::setString(std::string v) {
    auto* r = new StringRecord;
    // A new record starts with one reference, which is this value's share, so no retain() follows.
    r->value = std::move(v);
    clear();
    kind_ = KIND_STRING;
    payload_.record = r;
}

void PSBWriterValue::setStream(PSBReadStream* stream, unsigned alignment) {
    auto* r = new StreamRecord;
    r->stream = stream;
    // The size is taken once, here; a null stream counts as 0 bytes.
    r->size = stream ? stream->Size() : 0;
    r->alignment = alignment;
    clear();
    kind_ = KIND_STREAM;
    payload_.record = r;
}

void PSBWriterValue::setStream(const unsigned char* data, unsigned size, unsigned alignment,
                               psb_alloc_type type) {
    auto* r = new StreamRecord;
    // Null data forces size 0, which also keeps it out of the copying branch below.
    r->size = data ? size : 0;
    r->alignment = alignment;
    if (type == PSB_ALLOC_INPLACE || r->size == 0) {
        r->data = data;
    } else {
        // Copying comes before clear(), so data may point into bytes this value holds itself.
        r->owned = new std::vector<unsigned char>(data, data + size);
        r->data = r->owned->data();
    }
    clear();
    kind_ = KIND_STREAM;
    payload_.record = r;
}

PSBWriterValue::ListRecord* PSBWriterValue::list() {
    toArray();
    return static_cast<ListRecord*>(payload_.record);
}

PSBWriterValue::ObjectRecord* PSBWriterValue::object() {
    toObject();
    return static_cast<ObjectRecord*>(payload_.record);
}

// A list stays as it is, with its elements and sharers; any other kind, an object included, is
// dropped for an empty list.
void PSBWriterValue::toArray() {
    if (kind_ == KIND_LIST)
        return;
    clear();
    kind_ = KIND_LIST;
    payload_.record = new ListRecord;
}

void PSBWriterValue::toObject() {
    if (kind_ == KIND_OBJECT)
        return;
    clear();
    kind_ = KIND_OBJECT;
    payload_.record = new ObjectRecord;
}

void PSBWriterValue::append(const PSBWriterValue& element) {
    // The element is copied first because list() may clear this value, and the element may live
    // inside it.
    PSBWriterValue copy(element);
    list()->elements.push_back(copy);
}

// Reading past the end grows the list too: v[4u] on two elements adds nulls at 2, 3 and 4.
PSBWriterValue& PSBWriterValue::operator[](unsigned i) {
    ListRecord* r = list();
    if (r->elements.size() <= i)
        r->elements.resize(static_cast<size_t>(i) + 1);
    return r->elements[i];
}

void PSBWriterValue::append(const std::string& name, const PSBWriterValue& value) {
    // Copied first for the same reason as a list element; a member already under this name is
    // replaced.
    PSBWriterValue copy(value);
    (*this)[name] = copy;
}

PSBWriterValue& PSBWriterValue::operator[](const std::string& name) {
    ObjectRecord* r = object();
    // Looking up first means a new value is allocated only for a missing name, which starts as
    // null. Members stay at their address as others are added.
    auto found = r->members.find(name);
    if (found == r->members.end())
        found = r->members.emplace(name, new PSBWriterValue).first;
    return *found->second;
}

unsigned PSBWriterValue::size() const {
    if (kind_ == KIND_LIST)
        return static_cast<unsigned>(static_cast<ListRecord*>(payload_.record)->elements.size());
    if (kind_ == KIND_OBJECT)
        return static_cast<unsigned>(static_cast<ObjectRecord*>(payload_.record)->members.size());
    return 0;
}

// Unlike operator[], a missing name is not inserted, and a value that is no object gives null.
const PSBWriterValue* PSBWriterValue::find(const std::string& name) const {
    const auto* m = members();
    if (!m)
        return nullptr;
    auto found = m->find(name);
    return found == m->end() ? nullptr : found->second;
}

const std::deque<PSBWriterValue>* PSBWriterValue::elements() const {
    return kind_ == KIND_LIST ? &static_cast<ListRecord*>(payload_.record)->elements : nullptr;
}

const std::map<std::string, PSBWriterValue*>* PSBWriterValue::members() const {
    return kind_ == KIND_OBJECT ? &static_cast<ObjectRecord*>(payload_.record)->members : nullptr;
}

// Reals lose their fraction toward zero, so 2.9 gives 2 and -2.9 gives -2; kinds without a number
// give 0.
long long PSBWriterValue::intValue() const {
    switch (kind_) {
    case KIND_BOOL:
        return payload_.b;
    case KIND_INT:
        return payload_.i;
    case KIND_LONG:
        return payload_.l;
    case KIND_FLOAT:
        return static_cast<long long>(payload_.f);
    case KIND_DOUBLE:
        return static_cast<long long>(payload_.d);
    default:
        return 0;
    }
}

double PSBWriterValue::realValue() const {
    if (kind_ == KIND_FLOAT)
        return payload_.f;
    if (kind_ == KIND_DOUBLE)
        return payload_.d;
    // Longs beyond 2^53 may be rounded here.
    return static_cast<double>(intValue());
}

const std::string* PSBWriterValue::stringValue() const {
    return kind_ == KIND_STRING ? &static_cast<StringRecord*>(payload_.record)->value : nullptr;
}

const PSBWriterValue::StreamRecord* PSBWriterValue::streamRecord() const {
    return kind_ == KIND_STREAM ? static_cast<StreamRecord*>(payload_.record) : nullptr;
}
