/*
 * Checks a variant type that holds nothing, a bool, an integer, a double, text, a list or a map,
 * and can be read as any of these whatever it holds. A read that makes no sense gives a zero or
 * empty result instead of failing. The tests cover the conversions and their limits, then equality
 * and deep copies, and last the map's own operator[], which must not insert on a read as std::map
 * does.
 */
#include "engine/Value.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

namespace {

// One value with the four readings expected of it; `label` names the row when a check fails.
struct Conversion {
    const char* label;
    Value value;
    int asInt;
    double asDouble;
    bool asBool;
    const char* asString;
};

TEST(ValueTest, ConvertsBetweenKinds) {
    // Text reads as the number it starts with, so "17abc" gives 17 and "hello" gives 0. Truth
    // follows another rule: "hello" is true although its number is 0, while empty text, "0" and
    // "false" are false. A list or map reads as zero, false and empty text even when it has
    // entries.
    const Conversion cases[] = {
        {"null", Value(), 0, 0.0, false, ""},
        {"true", Value(true), 1, 1.0, true, "true"},
        {"false", Value(false), 0, 0.0, false, "false"},
        {"int", Value(42), 42, 42.0, true, "42"},
        {"negative int", Value(-7), -7, -7.0, true, "-7"},
        {"zero", Value(0), 0, 0.0, false, "0"},
        {"double truncates", Value(12.9), 12, 12.9, true, "12.9"},
        {"negative double truncates toward zero", Value(-3.7), -3, -3.7, true, "-3.7"},
        {"whole double", Value(3.0), 3, 3.0, true, "3"},
        {"int text", Value("123"), 123, 123.0, true, "123"},
        {"negative int text", Value("-45"), -45, -45.0, true, "-45"},
        {"real text", Value("2.5"), 2, 2.5, true, "2.5"},
        {"text of a number and more", Value("17abc"), 17, 17.0, true, "17abc"},
        {"word", Value("hello"), 0, 0.0, true, "hello"},
        {"empty text", Value(""), 0, 0.0, false, ""},
        {"text zero", Value("0"), 0, 0.0, false, "0"},
        {"text false", Value("false"), 0, 0.0, false, "false"},
        {"vector", Value(ValueVector{Value(1)}), 0, 0.0, false, ""},
        {"map", Value(ValueMap{{"a", Value(1)}}), 0, 0.0, false, ""},
    };
    for (const Conversion& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.value.asInt(), c.asInt);
        // Allows the few last-place units of difference that reading a decimal text may bring.
        EXPECT_DOUBLE_EQ(c.value.asDouble(), c.asDouble);
        EXPECT_EQ(c.value.asBool(), c.asBool);
        EXPECT_EQ(c.value.asString(), c.asString);
    }
}

TEST(ValueTest, OutOfRangeNumbersSaturateInsteadOfWrapping) {
    EXPECT_EQ(Value(1e300).asInt(), INT_MAX);
    EXPECT_EQ(Value(-1e300).asInt(), INT_MIN);
    // NaN compares false with both limits, so clamping alone does not settle it; it has to come
    // out as 0.
    EXPECT_EQ(Value(std::nan("")).asInt(), 0);
    EXPECT_EQ(Value("99999999999").asInt(), INT_MAX);
    EXPECT_EQ(Value("-99999999999").asInt(), INT_MIN);
    // 64-bit integers keep every digit as text and as int64.
    EXPECT_EQ(Value(5000000000LL).asString(), "5000000000");
    EXPECT_EQ(Value("5000000000").asInt64(), 5000000000LL);
    // 5000000000 is above INT_MAX, 2147483647. Keeping just the low 32 bits would give 705032704,
    // a believable but wrong number.
    EXPECT_EQ(Value(5000000000LL).asInt(), INT_MAX);
}

TEST(ValueTest, DoubleTextReadsBackExactly) {
    // The values mix short decimals, a third that needs 17 digits, a whole number and exponents of
    // both signs.
    for (double v : {0.1, 12.5, 1.0 / 3.0, 35999999.0, -2.25e-10, 1e21}) {
        SCOPED_TRACE(v);
        EXPECT_EQ(std::strtod(Value::formatDouble(v).c_str(), nullptr), v);
    }
    // Rules out printing 17 digits for every value, which would read back just as well but give
    // 0.10000000000000001 here.
    EXPECT_EQ(Value::formatDouble(0.1), "0.1");
}

TEST(ValueTest, TypesAndEquality) {
    EXPECT_EQ(Value().getType(), Value::Type::NONE);
    EXPECT_EQ(Value(true).getType(), Value::Type::BOOLEAN);
    EXPECT_EQ(Value(1u).getType(), Value::Type::INTEGER);
    EXPECT_EQ(Value(1.5f).getType(), Value::Type::DOUBLE);
    EXPECT_EQ(Value("x").getType(), Value::Type::STRING);
    EXPECT_EQ(Value(ValueVector()).getType(), Value::Type::VECTOR);
    EXPECT_EQ(Value(ValueMap()).getType(), Value::Type::MAP);
    EXPECT_EQ(Value(1), Value(1));
    // Equality compares the kind as well as the content: these two read alike as numbers and still
    // differ.
    EXPECT_NE(Value(1), Value(1.0));
    EXPECT_NE(Value(1), Value("1"));
}

TEST(ValueTest, ContainersCopyDeeplyAndReadOtherKindsAsEmpty) {
    ValueMap inner{{"n", Value(5)}};
    Value original(ValueMap{{"list", Value(ValueVector{Value(1), Value(inner)})}});
    Value copy = original;
    // Changes a list two levels down in the copy. Were any level shared, the original would grow
    // to 3 as well.
    copy.asValueMap().at("list").asValueVector().push_back(Value(2));
    EXPECT_EQ(original.asValueMap()["list"].asValueVector().size(), 2u);
    EXPECT_EQ(copy.asValueMap()["list"].asValueVector().size(), 3u);

    // A const value has nowhere to put a new container, so reading a number as a map or list must
    // yield an empty one.
    const Value number(3);
    EXPECT_TRUE(number.asValueMap().empty());
    EXPECT_TRUE(number.asValueVector().empty());

    // Assigning a value from inside itself keeps the data alive.
    Value nested(ValueMap{{"child", Value(ValueMap{{"x", Value(9)}})}});
    // The right side refers to a value inside the map that `nested` owns; dropping the old map
    // first would destroy what is being assigned.
    nested = nested.asValueMap()["child"];
    EXPECT_EQ(nested.asValueMap()["x"].asInt(), 9);
}

TEST(ValueTest, ReadingAMissingKeyInsertsNothing) {
    ValueMap map{{"present", Value(4)}, {"inner", Value(ValueMap{{"n", Value(1)}})}};
    // On the const map operator[] gives a value directly. On the mutable one it gives an object
    // that waits to see whether it is read or assigned, hence the get() in the loop.
    const ValueMap& view = map;
    // The const map and the mutable one read alike.
    for (const Value& absent : {view["absent"], map["absent"].get()}) {
        EXPECT_TRUE(absent.isNull());
        EXPECT_EQ(absent.asInt(), 0);
        EXPECT_EQ(absent.asString(), "");
        EXPECT_EQ(absent.asDouble(), 0.0);
        EXPECT_FALSE(absent.asBool());
    }
    EXPECT_TRUE(map["absent"].isNull());
    EXPECT_EQ(map["absent"].asInt(), 0);
    EXPECT_EQ(map["absent"].asInt64(), 0);
    EXPECT_EQ(map["absent"].asString(), "");
    EXPECT_FALSE(map["absent"].asBool());
    EXPECT_TRUE(map["absent"].asValueMap().empty());
    EXPECT_TRUE(map["absent"].asValueVector().empty());
    EXPECT_TRUE(map["inner"].asValueMap()["absent"].isNull());
    EXPECT_EQ(map["absent"], Value());
    // Binding to a const reference is a read too, and must not create the entry.
    const Value& read = map["absent"];
    EXPECT_TRUE(read.isNull());
    EXPECT_EQ(map["present"].asInt(), 4);
    // Still the two keys it was built with, after all the reads of "absent" above.
    EXPECT_EQ(map.size(), 2u);
    EXPECT_EQ(map["inner"].asValueMap().size(), 1u);

    const Value wrapped(map);
    EXPECT_TRUE(wrapped.asValueMap()["absent"].isNull());
    EXPECT_EQ(wrapped.asValueMap().size(), 2u);

    // Writing inserts or replaces.
    map["added"] = 7;
    // Copies the value found under "added", replacing the 4; the two keys stay separate entries.
    map["present"] = map["added"];
    // A missing key on the right is only read: "copied" is inserted holding null, and "missing" is
    // not.
    map["copied"] = map["missing"];
    EXPECT_EQ(map.at("added"), Value(7));
    EXPECT_EQ(map.at("present"), Value(7));
    EXPECT_TRUE(map.at("copied").isNull());
    EXPECT_EQ(map.count("missing"), 0u);
    // "present", "inner", "added" and "copied".
    EXPECT_EQ(map.size(), 4u);
}

} // namespace
