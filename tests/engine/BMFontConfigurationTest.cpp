/*
 * Feeds text to the bitmap font parser and bytes to the UTF-8 decoder and checks what comes out. A
 * well-formed font shows where each field ends up, and malformed ones show which damage is refused
 * and which is read as a default value. The decoder must give a replacement character for bad
 * bytes and carry on after them.
 */
#include "engine/BMFontConfiguration.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Holds some awkward spots on purpose: CRLF line ends, a space inside quoted names, runs of spaces
// between fields, ids out of order, and chnl given on one glyph only.
const char* kFont =
    "info face=\"Test Font\" size=16 bold=0\r\n"
    "common lineHeight=18 base=14 scaleW=64 scaleH=32 pages=1 packed=0\r\n"
    "page id=0 file=\"test font_0.png\"\r\n"
    "chars count=3\r\n"
    "char id=65   x=1  y=2  width=8 height=10 xoffset=-1 yoffset=3 xadvance=9 page=0 chnl=15\r\n"
    "char id=12354 x=10 y=0 width=16 height=16 xoffset=0 yoffset=0 xadvance=17 page=0\r\n"
    "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=5 page=0\r\n"
    "kernings count=1\r\n"
    "kerning first=65 second=65 amount=-2\r\n";

TEST(BMFontConfigurationTest, ReadsCommonPagesGlyphsAndKerning) {
    auto font = BMFontConfiguration::parse(kFont);
    ASSERT_TRUE(font);
    EXPECT_EQ(font->lineHeight, 18);
    EXPECT_EQ(font->base, 14);
    EXPECT_EQ(font->scaleW, 64);
    EXPECT_EQ(font->scaleH, 32);
    EXPECT_EQ(font->pages.at(0), "test font_0.png");
    ASSERT_EQ(font->glyphs.size(), 3u);
    const BMFontDef* a = font->glyph('A');
    ASSERT_TRUE(a);
    EXPECT_EQ(a->x, 1);
    EXPECT_EQ(a->y, 2);
    EXPECT_EQ(a->width, 8);
    EXPECT_EQ(a->height, 10);
    EXPECT_EQ(a->xOffset, -1);
    EXPECT_EQ(a->yOffset, 3);
    EXPECT_EQ(a->xAdvance, 9);
    ASSERT_TRUE(font->glyph(12354));
    EXPECT_EQ(font->glyph(12354)->xAdvance, 17);
    EXPECT_EQ(font->glyph('B'), nullptr);
    EXPECT_EQ(font->kerning('A', 'A'), -2);
    EXPECT_EQ(font->kerning('A', ' '), 0);
}

// A font needs a common line and at least one glyph to parse at all. Past that, bad values do not
// refuse it: an unterminated quote costs no more than its own line, as the glyph on the next line
// is still found.
TEST(BMFontConfigurationTest, MalformedFilesDoNotParseOrReadAsDefaults) {
    struct Case {
        const char* name;
        const char* text;
        bool parses;
    };
    const Case cases[] = {
        {"empty", "", false},
        {"no common", "char id=65 x=0 y=0 width=1 height=1 xadvance=1\n", false},
        {"no glyph", "common lineHeight=10 base=8\n", false},
        {"binary", "\x01\x02\x03=\"\"=", false},
        {"garbage numbers",
         "common lineHeight=zz base=\nchar id=66 x=q width=-5 height=3 xadvance=99999999999\n", true},
        {"unterminated quote", "common lineHeight=1\npage id=0 file=\"a.png\nchar id=1 width=1\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto font = BMFontConfiguration::parse(c.text);
        EXPECT_EQ(bool(font), c.parses);
    }
    // Picks the garbage numbers row by its index, so rows put in before it would shift this.
    auto font = BMFontConfiguration::parse(cases[4].text);
    ASSERT_TRUE(font);
    EXPECT_EQ(font->lineHeight, 0);
    const BMFontDef* b = font->glyph('B');
    ASSERT_TRUE(b);
    EXPECT_EQ(b->x, 0);
    EXPECT_EQ(b->width, 0) << "negative sizes give an empty box";
    // The height in the text is a valid 3; the negative width empties the box in both directions.
    EXPECT_EQ(b->height, 0);
    EXPECT_EQ(b->xAdvance, 0) << "out-of-range numbers read as 0";
}

// Each bad byte gives its own U+FFFD, not one per broken sequence: the truncated E3 81 yields two
// and the encoded surrogate ED A0 80 yields three. Decoding resumes at the next byte, so the z
// after a stray continuation byte survives.
TEST(BMFontConfigurationTest, DecodesUtf8WithReplacementForBadSequences) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<uint32_t> expected;
    };
    const Case cases[] = {
        {"ascii", "Ab\n", {'A', 'b', '\n'}},
        {"two three four bytes", "\xC3\xA9\xE3\x81\x82\xF0\x9F\x98\x80", {0xE9, 0x3042, 0x1F600}},
        {"truncated", "a\xE3\x81", {'a', 0xFFFD, 0xFFFD}},
        {"overlong", "\xC0\xAF", {0xFFFD, 0xFFFD}},
        {"surrogate", "\xED\xA0\x80", {0xFFFD, 0xFFFD, 0xFFFD}},
        {"stray continuation", "\x80z", {0xFFFD, 'z'}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(decodeUtf8(c.text), c.expected);
    }
}

} // namespace
} // namespace engine
