#pragma once
// A loosely typed value, as property lists and the settings store hold them.
// Conversions never fail: a value of the wrong type reads as the closest thing
// (a "%d" text as its number, a double truncated), and null reads as 0, "", 0.0, false.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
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
    using std::unordered_map<std::string, Value>::unordered_map;
    // Writing through a mutable map inserts, as usual.
    using std::unordered_map<std::string, Value>::operator[];
    // Reading a const map never inserts: a missing key gives the null value.
    const Value& operator[](const std::string& key) const;
};

} // namespace engine
