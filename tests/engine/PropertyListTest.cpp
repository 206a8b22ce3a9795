/*
 * Checks reading and writing of XML property lists by building maps or text, passing them through
 * PropertyList and comparing values and types. One group of tests starts from a map and goes out
 * to text and back; the others start from text, written by hand or put into the standard header by
 * a small helper. Between them they fix how odd but readable input is softened, which input is
 * refused as a whole, how deep lists may nest and that entities declared in a document stay
 * unexpanded.
 */
#include "engine/PropertyList.h"

#include <gtest/gtest.h>

#include <string>

using engine::PropertyList;
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

namespace {

// Puts a body between the standard header and the closing plist tag. The body is inserted as it
// stands, so tests can pass broken or wrongly rooted markup.
std::string wrap(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n" +
           body + "\n</plist>\n";
}

// The values are picked for what text could lose: an integer beyond 32 bits, a real without a
// fraction, a third that needs full precision, digits that are really a string, outer spaces,
// markup characters and a control character.
TEST(PropertyListTest, RoundTripKeepsEveryKindAndType) {
    ValueMap map{
        {"int", Value(42)},
        {"negative", Value(-17)},
        {"big int", Value(5000000000LL)},
        {"real", Value(12.5)},
        {"whole real", Value(3.0)},
        {"tiny real", Value(1.0 / 3.0)},
        {"text", Value("hello world")},
        {"digits", Value("18446744073709551615")},
        {"empty", Value("")},
        {"spaces", Value("  padded \t")},
        {"markup", Value("a<b>&\"c\" 'd' \x01")},
        {"utf8", Value("\xE8\x88\x9E\xE6\xA1\x9C")},
        {"yes", Value(true)},
        {"no", Value(false)},
        {"list", Value(ValueVector{Value(1), Value("two"), Value(3.5), Value(ValueVector{}),
                                   Value(ValueMap{{"k", Value(false)}})})},
        {"dict",
         Value(ValueMap{{"inner", Value(ValueMap{{"deep", Value(7)}})}, {"empty", Value(ValueMap{})}})},
    };
    std::string text = PropertyList::serialize(map);
    ValueMap back;
    ASSERT_TRUE(PropertyList::parse(text.data(), text.size(), back)) << text;
    EXPECT_EQ(back, map) << text;
    // The types are checked apart from equality: "digits" must not turn into a number, nor 3.0
    // into the integer 3.
    EXPECT_EQ(back["digits"].getType(), Value::Type::STRING);
    EXPECT_EQ(back["whole real"].getType(), Value::Type::DOUBLE);
    EXPECT_EQ(back["int"].getType(), Value::Type::INTEGER);
    // The standard header, and integers as integer elements.
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u) << text;
    EXPECT_NE(text.find("<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\""), std::string::npos);
    EXPECT_NE(text.find("<integer>42</integer>"), std::string::npos);
    EXPECT_NE(text.find("<real>12.5</real>"), std::string::npos);
    // Equal maps give equal files.
    EXPECT_EQ(PropertyList::serialize(back), text);
}

TEST(PropertyListTest, NullValuesAreWrittenAsEmptyText) {
    ValueMap map{{"missing", Value()}};
    // The kind is lost on the way: a null value comes back as an empty string, which still reads
    // as 0 when asked for an integer.
    ValueMap back = PropertyList::parse(PropertyList::serialize(map));
    EXPECT_EQ(back["missing"], Value(""));
    EXPECT_EQ(back["missing"].asInt(), 0);
}

TEST(PropertyListTest, ReadsHandWrittenLists) {
    std::string text = wrap(R"(<dict>
    <key>frames</key>
    <dict>
        <key>a.png</key>
        <dict>
            <key>frame</key>
            <string>{{0,0},{16,16}}</string>
            <key>rotated</key>
            <false/>
        </dict>
    </dict>
    <key>count</key>   <integer> 12 </integer>
    <key>rate</key><real>0.25</real>
    <key>huge</key><integer>123456789012345678901234567890</integer>
    <key>bad number</key><integer>abc</integer>
    <key>stamp</key><date>2020-01-01T00:00:00Z</date>
    <key>orphan</key>
    <key>after orphan</key><string>kept</string>
    <!-- a comment -->
    <key>list</key><array><integer>1</integer><true/></array>
</dict>)");
    ValueMap map;
    ASSERT_TRUE(PropertyList::parse(text.data(), text.size(), map));
    const ValueMap& frame = map["frames"].asValueMap()["a.png"].asValueMap();
    EXPECT_EQ(frame["frame"].asString(), "{{0,0},{16,16}}");
    EXPECT_EQ(frame["rotated"], Value(false));
    // Spaces around the digits inside the element are ignored.
    EXPECT_EQ(map["count"], Value(12));
    EXPECT_EQ(map["rate"], Value(0.25));
    // The number does not fit 64 bits, so it is kept as text with no digit lost, whereas text
    // without a number, as in the next check, becomes 0.
    EXPECT_EQ(map["huge"], Value("123456789012345678901234567890"));
    EXPECT_EQ(map["bad number"], Value(0));
    EXPECT_EQ(map["stamp"].asString(), "2020-01-01T00:00:00Z");
    // A key followed directly by another key has no value and is dropped, and the following pair
    // is unharmed. count is used because operator[] would insert the key being looked for.
    EXPECT_EQ(map.count("orphan"), 0u);
    EXPECT_EQ(map["after orphan"].asString(), "kept");
    EXPECT_EQ(map["list"], Value(ValueVector{Value(1), Value(true)}));
}

TEST(PropertyListTest, MalformedTextGivesAnEmptyMap) {
    std::string deep;
    // One array more than the limit, even before the surrounding dictionary is counted.
    for (int i = 0; i < PropertyList::kMaxDepth + 1; ++i) {
        deep += "<array>";
    }
    for (int i = 0; i < PropertyList::kMaxDepth + 1; ++i) {
        deep += "</array>";
    }
    // The binary sample passes its length of 11 because it contains a zero byte, at which a plain
    // C string would end.
    const struct {
        const char* label;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"whitespace", "   \n"},
        {"not xml", "hello, world"},
        {"binary", std::string("bplist00\0\x01\x02", 11)},
        {"truncated", wrap("<dict><key>a</key><integer>1</integer>").substr(0, 150)},
        {"unclosed", wrap("<dict><key>a</key><string>x</dict>")},
        {"array root", wrap("<array><integer>1</integer></array>")},
        {"string root", wrap("<string>x</string>")},
        {"empty plist", wrap("")},
        {"other root", "<root><dict><key>a</key><integer>1</integer></dict></root>"},
        {"too deep", wrap("<dict><key>a</key>" + deep + "</dict>")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // A leftover entry shows that a failed parse empties the caller's map instead of leaving
        // old values that look like a result.
        ValueMap map{{"stale", Value(1)}};
        EXPECT_FALSE(PropertyList::parse(c.text.data(), c.text.size(), map));
        EXPECT_TRUE(map.empty());
    }
    ValueMap map;
    EXPECT_FALSE(PropertyList::parse(nullptr, 0, map));
}

TEST(PropertyListTest, NestingUpToTheLimitIsRead) {
    std::string open, close;
    // Starting at 1 gives kMaxDepth - 1 arrays; with the dictionary around them the nesting is
    // exactly kMaxDepth, the deepest that is accepted.
    for (int i = 1; i < PropertyList::kMaxDepth; ++i) {
        open += "<array>";
        close += "</array>";
    }
    ValueMap map =
        PropertyList::parse(wrap("<dict><key>a</key>" + open + "<integer>5</integer>" + close + "</dict>"));
    const Value* v = &map["a"].get();
    int depth = 0;
    // Walks down the first elements and counts the arrays, ending at the integer; a list cut off
    // at some level would give a smaller depth.
    while (v->getType() == Value::Type::VECTOR && !v->asValueVector().empty()) {
        v = &v->asValueVector()[0];
        ++depth;
    }
    EXPECT_EQ(depth, PropertyList::kMaxDepth - 1);
    EXPECT_EQ(*v, Value(5));
}

TEST(PropertyListTest, DeclaredEntitiesAreNeverExpanded) {
    // Each entity repeats the one before, so expanding c would multiply the text at every level,
    // and file would pull in a file from the disk.
    std::string text =
        "<?xml version=\"1.0\"?>\n"
        "<!DOCTYPE plist [\n"
        "<!ENTITY a \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\">\n"
        "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">\n"
        "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">\n"
        "<!ENTITY file SYSTEM \"file:///etc/passwd\">\n"
        "]>\n"
        "<plist version=\"1.0\"><dict><key>x</key><string>&c;</string>"
        "<key>y</key><string>&file;</string><key>z</key><string>&lt;&#65;</string></dict></plist>";
    ValueMap map = PropertyList::parse(text);
    // References to declared entities stay as literal text, while the predefined &lt; and the
    // character number 65, an 'A', are still decoded.
    EXPECT_EQ(map["x"].asString(), "&c;");
    EXPECT_EQ(map["y"].asString(), "&file;");
    EXPECT_EQ(map["z"].asString(), "<A");
}

} // namespace
