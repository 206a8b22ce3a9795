#pragma once
// A loosely typed value, as property lists and the settings store hold them.
// Conversions never fail: a value of the wrong type reads as the closest thing
// (a "%d" text as its number, a double truncated), and null reads as 0, "", 0.0, false.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class ValueVector;
class ValueMap;

class Value {
public:
    enum class Type { NONE, BOOLEAN, INTEGER, DOUBLE, STRING, VECTOR, MAP };

    static const Value Null;

    Value();
    Value(bool v);
    Value(int v);
    Value(unsigned int v);
    Value(long v);
    Value(unsigned long v);
    Value(long long v);
    Value(unsigned long long v);
    Value(float v);
    Value(double v);
    Value(const char* v);
    Value(const std::string& v);
    Value(std::string&& v);
    Value(const ValueVector& v);
    Value(ValueVector&& v);
    Value(const ValueMap& v);
    Value(ValueMap&& v);

    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    Type getType() const { return type_; }
    bool isNull() const { return type_ == Type::NONE; }

    bool asBool() const;
    int asInt() const;
    int64_t asInt64() const;
    double asDouble() const;
    float asFloat() const { return static_cast<float>(asDouble()); }
    std::string asString() const;

    // The vector or map held; any other type reads as an empty one.
    const ValueVector& asValueVector() const;
    const ValueMap& asValueMap() const;
    // The mutable forms turn a value of another type into an empty container first.
    ValueVector& asValueVector();
    ValueMap& asValueMap();

    bool operator==(const Value& other) const;
    bool operator!=(const Value& other) const { return !(*this == other); }

    // The shortest text that reads back as the same double ("12.5", "0.1", "3").
    static std::string formatDouble(double v);

private:
    void clear();
    void copyFrom(const Value& other);
    void moveFrom(Value& other) noexcept;

    Type type_ = Type::NONE;
    union {
        bool bool_;
        int64_t int_;
        double double_;
    };
    std::string string_;
    std::unique_ptr<ValueVector> vector_;
    std::unique_ptr<ValueMap> map_;
};

class ValueVector : public std::vector<Value> {
public:
    using std::vector<Value>::vector;
};

class ValueMap : public std::unordered_map<std::string, Value> {
public:
    class Entry;
    using std::unordered_map<std::string, Value>::unordered_map;
    // Reading never inserts: a missing key reads as the null value, whether the map is const or
    // not (so a map read and written back gains no empty keys). Assigning to the entry of a
    // mutable map inserts or replaces the key.
    const Value& operator[](const std::string& key) const;
    Entry operator[](std::string key);
};

// A key of a mutable map, as operator[] gives it: reads as the value stored under the key
// (without inserting it) and stores what is assigned to it. Meant for use within the
// expression; nested containers are changed through the map's own members (at, try_emplace).
class ValueMap::Entry {
public:
    Entry(ValueMap& map, std::string key) : map_(map), key_(std::move(key)) {}
    Entry(const Entry&) = default;

    Value& operator=(const Value& v);
    Value& operator=(Value&& v);
    // Copies the value, not the entry.
    Value& operator=(const Entry& other) { return *this = other.get(); }

    const Value& get() const { return static_cast<const ValueMap&>(map_)[key_]; }
    operator const Value&() const { return get(); }

    Value::Type getType() const { return get().getType(); }
    bool isNull() const { return get().isNull(); }
    bool asBool() const { return get().asBool(); }
    int asInt() const { return get().asInt(); }
    int64_t asInt64() const { return get().asInt64(); }
    double asDouble() const { return get().asDouble(); }
    float asFloat() const { return get().asFloat(); }
    std::string asString() const { return get().asString(); }
    const ValueVector& asValueVector() const { return get().asValueVector(); }
    const ValueMap& asValueMap() const { return get().asValueMap(); }

    bool operator==(const Value& other) const { return get() == other; }
    bool operator!=(const Value& other) const { return get() != other; }

private:
    ValueMap& map_;
    std::string key_;
};

} // namespace engine
