#include "psb/PSBValue.h"

#include "psb/PSBObject.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>

namespace {

// Bytes of each encoding, tag included; lists and objects are measured by their arrays.
const unsigned char kFixedLength[34] = {0, 1, 1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 2, 3, 4, 5,
                                        2, 3, 4, 5, 2, 3, 4, 5, 2, 3, 4, 5, 1, 5, 9, 0, 0};

const unsigned kTagList = 32, kTagObject = 33;

unsigned long long readUnsigned(const unsigned char* p, unsigned width) {
    unsigned long long v = 0;
    for (unsigned i = 0; i < width; ++i)
        v |= static_cast<unsigned long long>(p[i]) << (8 * i);
    return v;
}

long long readSigned(const unsigned char* p, unsigned width) {
    unsigned long long v = readUnsigned(p, width);
    unsigned bits = 8 * width;
    if (bits < 64 && (v >> (bits - 1)) & 1)
        v |= ~0ull << bits;
    return static_cast<long long>(v);
}

float readFloat(const unsigned char* p) {
    uint32_t bits = static_cast<uint32_t>(readUnsigned(p, 4));
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

double readDouble(const unsigned char* p) {
    uint64_t bits = readUnsigned(p, 8);
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

template <class T> T saturate(double d) {
    if (std::isnan(d))
        return 0;
    const double high = -static_cast<double>(std::numeric_limits<T>::min());
    if (d >= high)
        return std::numeric_limits<T>::max();
    if (d <= -high)
        return std::numeric_limits<T>::min();
    return static_cast<T>(d);
}

// The element at base + offset when it lies inside the archive's bytes.
const unsigned char* inside(const PSBObject* archive, const unsigned char* base, unsigned offset) {
    size_t from = static_cast<size_t>(base - archive->image());
    size_t held = static_cast<size_t>(archive->imageEnd() - archive->image());
    if (from > held || offset >= held - from)
        return nullptr;
    return base + offset;
}

} // namespace

// Every accessor starts here: the tag, when the value and its fixed part lie inside the image.
inline unsigned PSBValue::tag() const {
    if (!archive_ || !data_ || !archive_->contains(data_, 1))
        return 0;
    unsigned t = data_[0];
    if (t > 33 || !archive_->contains(data_, kFixedLength[t]))
        return 0;
    return t;
}

bool PSBValue::operator<(const PSBValue& other) const {
    if (archive_ != other.archive_)
        return std::less<const PSBObject*>()(archive_, other.archive_);
    return std::less<const unsigned char*>()(data_, other.data_);
}

PSBValue PSBValue::root() const {
    return archive_ ? archive_->root() : PSBValue();
}

psb_value_type PSBValue::type() const {
    unsigned t = tag();
    if (t >= 2 && t <= 3)
        return PSB_TYPE_BOOL;
    if (t >= 4 && t <= 12)
        return PSB_TYPE_INT;
    if (t >= 21 && t <= 24)
        return PSB_TYPE_STRING;
    if (t >= 25 && t <= 28)
        return PSB_TYPE_STREAM;
    if (t >= 29 && t <= 31)
        return PSB_TYPE_REAL;
    if (t == kTagList)
        return PSB_TYPE_LIST;
    if (t == kTagObject)
        return PSB_TYPE_OBJECT;
    return PSB_TYPE_NONE;
}

bool PSBValue::asBool() const {
    unsigned t = tag();
    if (t == 2)
        return true;
    if (t >= 5 && t <= 12) {
        for (unsigned i = 1; i <= t - 4; ++i)
            if (data_[i])
                return true;
        return false;
    }
    if (t == 30)
        return readFloat(data_ + 1) != 0;
    if (t == 31)
        return readDouble(data_ + 1) != 0;
    return false;
}

// The integer reading of a value with tag t (already checked); reals saturate.
long long PSBValue::integerOf(unsigned t) const {
    if (t == 2)
        return 1;
    if (t >= 5 && t <= 12)
        return readSigned(data_ + 1, t - 4);
    if (t == 30)
        return saturate<long long>(readFloat(data_ + 1));
    if (t == 31)
        return saturate<long long>(readDouble(data_ + 1));
    return 0;
}

long long PSBValue::asLongInt() const {
    return integerOf(tag());
}

int PSBValue::asInt() const {
    unsigned t = tag();
    if (t == 30)
        return saturate<int>(readFloat(data_ + 1));
    if (t == 31)
        return saturate<int>(readDouble(data_ + 1));
    // Longs keep their low 32 bits.
    return static_cast<int>(static_cast<uint32_t>(static_cast<unsigned long long>(integerOf(t))));
}

double PSBValue::asDouble() const {
    unsigned t = tag();
    if (t == 30)
        return readFloat(data_ + 1);
    if (t == 31)
        return readDouble(data_ + 1);
    return static_cast<double>(integerOf(t));
}

float PSBValue::asFloat() const {
    unsigned t = tag();
    if (t == 30)
        return readFloat(data_ + 1);
    if (t == 31)
        return static_cast<float>(readDouble(data_ + 1));
    return static_cast<float>(integerOf(t));
}

unsigned PSBValue::size() const {
    unsigned t = tag();
    if (t != kTagList && t != kTagObject)
        return 0;
    PSBPackedArray first;
    return readPackedArray(data_ + 1, archive_->imageEnd(), &first) ? first.count : 0;
}

PSBValue PSBValue::at(unsigned i) const {
    if (tag() != kTagList)
        return PSBValue();
    PSBPackedArray offsets;
    if (!readPackedArray(data_ + 1, archive_->imageEnd(), &offsets) || i >= offsets.count)
        return PSBValue();
    const unsigned char* p =
        inside(archive_, data_ + 1 + offsets.length, packedArrayAt(offsets.width, offsets.elements, i));
    return p ? PSBValue(archive_, p) : PSBValue();
}

bool PSBValue::findMember(const char* name, PSBValue* out) const {
    if (tag() != kTagObject)
        return false;
    unsigned id;
    if (!archive_->findKey(name, &id))
        return false;
    return findMemberById(id, out);
}

bool PSBValue::findMemberById(unsigned id, PSBValue* out) const {
    if (tag() != kTagObject)
        return false;
    const unsigned char* end = archive_->imageEnd();
    PSBPackedArray first;
    if (!readPackedArray(data_ + 1, end, &first))
        return false;
    const unsigned char* p = nullptr;
    if (!archive_->usesNameTable()) {
        PSBPackedArray offsets;
        if (!readPackedArray(data_ + 1 + first.length, end, &offsets))
            return false;
        unsigned lo = 0, hi = first.count < offsets.count ? first.count : offsets.count;
        while (lo < hi) {
            unsigned mid = lo + (hi - lo) / 2;
            unsigned at = packedArrayAt(first.width, first.elements, mid);
            if (at == id) {
                p = inside(archive_, data_ + 1 + first.length + offsets.length,
                           packedArrayAt(offsets.width, offsets.elements, mid));
                break;
            }
            if (at < id)
                lo = mid + 1;
            else
                hi = mid;
        }
        if (!p)
            return false;
    } else {
        // Version 1: each entry is a name index followed by the member's value.
        const unsigned char* body = data_ + 1 + first.length;
        unsigned lo = 0, hi = first.count;
        while (lo < hi) {
            unsigned mid = lo + (hi - lo) / 2;
            const unsigned char* entry =
                inside(archive_, body, packedArrayAt(first.width, first.elements, mid));
            if (!entry || *entry < 17 || *entry > 20 || !archive_->contains(entry, *entry - 15u))
                return false;
            unsigned at = static_cast<unsigned>(readUnsigned(entry + 1, *entry - 16u));
            if (at == id) {
                p = entry + (*entry - 15u);
                break;
            }
            if (at < id)
                lo = mid + 1;
            else
                hi = mid;
        }
        if (!p || !archive_->contains(p, 1))
            return false;
    }
    if (out)
        *out = PSBValue(archive_, p);
    return true;
}

bool PSBValue::isMember(const char* name) const {
    PSBValue ignored;
    return findMember(name, &ignored);
}

PSBValue PSBValue::operator[](const char* name) const {
    PSBValue found;
    return findMember(name, &found) ? found : PSBValue();
}

unsigned PSBValue::streamIndex() const {
    unsigned t = tag();
    return t >= 25 && t <= 28 ? static_cast<unsigned>(readUnsigned(data_ + 1, t - 24)) : 0;
}

const char* PSBValue::asString() const {
    if (!archive_)
        return "";
    unsigned t = tag();
    unsigned i = t >= 21 && t <= 24 ? static_cast<unsigned>(readUnsigned(data_ + 1, t - 20)) : 0;
    return archive_->getString(i);
}

const unsigned char* PSBValue::asStream() const {
    return archive_ ? archive_->getStream(streamIndex()) : nullptr;
}

unsigned PSBValue::streamSize() const {
    return archive_ ? archive_->streamSize(streamIndex()) : 0;
}

PSBReadStream* PSBValue::buildStreamReader() const {
    return archive_ ? archive_->buildStreamReader(streamIndex()) : nullptr;
}

void PSBValue::getMemberNames(std::vector<std::string>* names) const {
    if (!names)
        return;
    names->clear();
    if (tag() != kTagObject)
        return;
    PSBPackedArray first;
    if (!readPackedArray(data_ + 1, archive_->imageEnd(), &first))
        return;
    if (!archive_->usesNameTable()) {
        for (unsigned i = 0; i < first.count; ++i)
            names->push_back(archive_->getKey(packedArrayAt(first.width, first.elements, i)));
        return;
    }
    const unsigned char* body = data_ + 1 + first.length;
    for (unsigned i = 0; i < first.count; ++i) {
        const unsigned char* entry = inside(archive_, body, packedArrayAt(first.width, first.elements, i));
        if (!entry || *entry < 17 || *entry > 20 || !archive_->contains(entry, *entry - 15u))
            continue;
        names->push_back(archive_->getKey(static_cast<unsigned>(readUnsigned(entry + 1, *entry - 16u))));
    }
}
