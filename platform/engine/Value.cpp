/*
 * Implements a tagged value: type_ says which member holds the content, and the scalar readers
 * switch on it to convert on the fly, leaving the value as it was. Numbers and booleans share a
 * union, text sits in string_, and vectors and maps are owned through pointers that are set
 * whenever type_ names them. Copying clones nested containers, while moving leaves the source
 * null. On a mutable map, [] hands out an Entry, which keeps reading a key apart from inserting
 * it.
 */
#include "engine/Value.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {

// Shared empties that the const container readers can return by reference when the value holds
// another type.
const ValueVector kEmptyVector;
const ValueMap kEmptyMap;

// Truncates toward zero (-2.7 gives -2). The checks come before the cast because casting NaN or an
// out-of-range double to an integer is undefined.
int64_t clampDouble(double v) {
    if (std::isnan(v)) {
        return 0;
    }
    // 2^63 as a double; anything at or beyond it saturates.
    if (v >= 9223372036854775808.0) {
        return INT64_MAX;
    }
    if (v <= -9223372036854775808.0) {
        return INT64_MIN;
    }
    return static_cast<int64_t>(v);
}

// strtoll saturates out-of-range texts instead of wrapping.
int64_t parseInteger(const std::string& s) {
    // Reads the leading number and ignores the rest: "12px" gives 12, "3.9" gives 3 and "abc"
    // gives 0.
    return std::strtoll(s.c_str(), nullptr, 10);
}

} // namespace

const Value Value::Null;

Value::Value() : int_(0) {}
Value::Value(bool v) : type_(Type::BOOLEAN), bool_(v) {}
Value::Value(int v) : type_(Type::INTEGER), int_(v) {}
Value::Value(unsigned int v) : type_(Type::INTEGER), int_(v) {}
Value::Value(long v) : type_(Type::INTEGER), int_(v) {}
Value::Value(unsigned long v) : type_(Type::INTEGER), int_(static_cast<int64_t>(v)) {}
Value::Value(long long v) : type_(Type::INTEGER), int_(v) {}
Value::Value(unsigned long long v) : type_(Type::INTEGER), int_(static_cast<int64_t>(v)) {}
Value::Value(float v) : type_(Type::DOUBLE), double_(v) {}
Value::Value(double v) : type_(Type::DOUBLE), double_(v) {}
// A string literal needs this overload: without it the pointer would convert to bool in preference
// to std::string. A null pointer becomes an empty STRING, not a null value.
Value::Value(const char* v) : type_(Type::STRING), int_(0), string_(v ? v : "") {}
Value::Value(const std::string& v) : type_(Type::STRING), int_(0), string_(v) {}
Value::Value(std::string&& v) : type_(Type::STRING), int_(0), string_(std::move(v)) {}
Value::Value(const ValueVector& v) : type_(Type::VECTOR), int_(0), vector_(new ValueVector(v)) {}
Value::Value(ValueVector&& v) : type_(Type::VECTOR), int_(0), vector_(new ValueVector(std::move(v))) {}
Value::Value(const ValueMap& v) : type_(Type::MAP), int_(0), map_(new ValueMap(v)) {}
Value::Value(ValueMap&& v) : type_(Type::MAP), int_(0), map_(new ValueMap(std::move(v))) {}

Value::Value(const Value& other) : int_(0) {
    copyFrom(other);
}
Value::Value(Value&& other) noexcept : int_(0) {
    moveFrom(other);
}

Value& Value::operator=(const Value& other) {
    if (this != &other) {
        // Copy first: `other` may live inside this value's own container.
        Value copy(other);
        clear();
        moveFrom(copy);
    }
    return *this;
}

Value& Value::operator=(Value&& other) noexcept {
    if (this != &other) {
        // The contents are taken out before clear(), since `other` may be an element of the very
        // container that clear() destroys.
        Value taken(std::move(other));
        clear();
        moveFrom(taken);
    }
    return *this;
}

// Defined here, where ValueVector and ValueMap are complete types, as unique_ptr needs in order to
// delete them.
Value::~Value() = default;

void Value::clear() {
    type_ = Type::NONE;
    int_ = 0;
    string_.clear();
    vector_.reset();
    map_.reset();
}

// Sets only the member that type_ selects, so it counts on a freshly built target whose other
// members are empty.
void Value::copyFrom(const Value& other) {
    type_ = other.type_;
    switch (other.type_) {
    case Type::NONE:
        int_ = 0;
        break;
    case Type::BOOLEAN:
        bool_ = other.bool_;
        break;
    case Type::INTEGER:
        int_ = other.int_;
        break;
    case Type::DOUBLE:
        double_ = other.double_;
        break;
    case Type::STRING:
        string_ = other.string_;
        break;
    case Type::VECTOR:
        vector_.reset(new ValueVector(*other.vector_));
        break;
    case Type::MAP:
        map_.reset(new ValueMap(*other.map_));
        break;
    }
}

void Value::moveFrom(Value& other) noexcept {
    type_ = other.type_;
    switch (other.type_) {
    case Type::BOOLEAN:
        bool_ = other.bool_;
        break;
    case Type::DOUBLE:
        double_ = other.double_;
        break;
    // NONE, STRING, VECTOR and MAP values hold 0 in int_, so there is a defined number to copy for
    // them too.
    default:
        int_ = other.int_;
        break;
    }
    string_ = std::move(other.string_);
    vector_ = std::move(other.vector_);
    map_ = std::move(other.map_);
    // The pointers are null now and the string's content is unspecified, so type_ has to return to
    // NONE before `other` is read again.
    other.clear();
}

bool Value::asBool() const {
    switch (type_) {
    case Type::BOOLEAN:
        return bool_;
    case Type::INTEGER:
        return int_ != 0;
    case Type::DOUBLE:
        return double_ != 0.0;
    case Type::STRING:
        // Just these three texts are false; "0.0", "no" and "False" read as true.
        return !(string_.empty() || string_ == "0" || string_ == "false");
    default:
        return false;
    }
}

int64_t Value::asInt64() const {
    switch (type_) {
    case Type::BOOLEAN:
        return bool_ ? 1 : 0;
    case Type::INTEGER:
        return int_;
    case Type::DOUBLE:
        return clampDouble(double_);
    case Type::STRING:
        return parseInteger(string_);
    default:
        return 0;
    }
}

int Value::asInt() const {
    int64_t v = asInt64();
    // Clamps instead of narrowing: 3000000000 reads as 2147483647.
    if (v > INT_MAX) {
        return INT_MAX;
    }
    if (v < INT_MIN) {
        return INT_MIN;
    }
    return static_cast<int>(v);
}

double Value::asDouble() const {
    switch (type_) {
    case Type::BOOLEAN:
        return bool_ ? 1.0 : 0.0;
    case Type::INTEGER:
        return static_cast<double>(int_);
    case Type::DOUBLE:
        return double_;
    case Type::STRING:
        // Takes fractions and exponents, so "1e3" is 1000 here but 1 through asInt64().
        return std::strtod(string_.c_str(), nullptr);
    default:
        return 0.0;
    }
}

std::string Value::asString() const {
    switch (type_) {
    case Type::BOOLEAN:
        return bool_ ? "true" : "false";
    case Type::INTEGER: {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(int_));
        return buf;
    }
    case Type::DOUBLE:
        return formatDouble(double_);
    case Type::STRING:
        return string_;
    default:
        return std::string();
    }
}

std::string Value::formatDouble(double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    // Fifteen digits keep 0.1 as "0.1", but 0.1 + 0.2 would print as "0.3" and read back as
    // another double, so it is printed again with 17 digits, which are enough for any double. NaN
    // never equals itself and is exempted, as more digits would not help.
    if (std::strtod(buf, nullptr) != v && !std::isnan(v)) {
        std::snprintf(buf, sizeof buf, "%.17g", v);
    }
    return buf;
}

const ValueVector& Value::asValueVector() const {
    return type_ == Type::VECTOR ? *vector_ : kEmptyVector;
}

const ValueMap& Value::asValueMap() const {
    return type_ == Type::MAP ? *map_ : kEmptyMap;
}

// Whatever the value held before is lost when the type changes: an INTEGER 5 becomes an empty
// vector.
ValueVector& Value::asValueVector() {
    if (type_ != Type::VECTOR) {
        *this = Value(ValueVector());
    }
    return *vector_;
}

ValueMap& Value::asValueMap() {
    if (type_ != Type::MAP) {
        *this = Value(ValueMap());
    }
    return *map_;
}

// Types are compared first and nothing is converted, so Value(1) and Value(1.0) differ. Containers
// compare element by element through this same operator, maps regardless of their order.
bool Value::operator==(const Value& other) const {
    if (type_ != other.type_) {
        return false;
    }
    switch (type_) {
    case Type::NONE:
        return true;
    case Type::BOOLEAN:
        return bool_ == other.bool_;
    case Type::INTEGER:
        return int_ == other.int_;
    case Type::DOUBLE:
        return double_ == other.double_;
    case Type::STRING:
        return string_ == other.string_;
    case Type::VECTOR:
        return static_cast<const std::vector<Value>&>(*vector_) ==
               static_cast<const std::vector<Value>&>(*other.vector_);
    case Type::MAP:
        return static_cast<const std::unordered_map<std::string, Value>&>(*map_) ==
               static_cast<const std::unordered_map<std::string, Value>&>(*other.map_);
    }
    return false;
}

const Value& ValueMap::operator[](const std::string& key) const {
    auto it = find(key);
    return it == end() ? Value::Null : it->second;
}

// Chosen for reads of a mutable map as well. The Entry refers to this map and owns its key, so it
// must not outlive the map.
ValueMap::Entry ValueMap::operator[](std::string key) {
    return Entry(*this, std::move(key));
}

// `v` may refer to another element of this map, as in m["a"] = m["b"]: inserting into an
// unordered_map does not move its elements. If "b" is missing, "a" is stored with a null value.
Value& ValueMap::Entry::operator=(const Value& v) {
    return map_.insert_or_assign(key_, v).first->second;
}

Value& ValueMap::Entry::operator=(Value&& v) {
    return map_.insert_or_assign(key_, std::move(v)).first->second;
}

} // namespace engine
