/*
 * Tests labels drawn from a small bitmap font that the fixture writes as a PNG page and a text
 * description. Glyph positions are checked first as boxes in label space, then as coloured pixels
 * of a rendered frame. The last test covers fonts that cannot be loaded. The expected numbers
 * follow from the offsets, advances and kerning in kFont, so a change there alters them all.
 */
#include "DrawTest.h"

#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/TextureCache.h"

namespace engine {
namespace test {
namespace {

// Page 16 × 8: "A" red 4 × 6 at (0, 0), "B" green 2 × 3 at (4, 0), U+3042 blue 4 × 4 at (8, 0).
const char* kFont = "info face=\"t\" size=8\n"
                    "common lineHeight=8 base=6 scaleW=16 scaleH=8 pages=1\n"
                    "page id=0 file=\"page.png\"\n"
                    "char id=65 x=0 y=0 width=4 height=6 xoffset=0 yoffset=1 xadvance=5 page=0\n"
                    "char id=66 x=4 y=0 width=2 height=3 xoffset=1 yoffset=4 xadvance=4 page=0\n"
                    "char id=12354 x=8 y=0 width=4 height=4 xoffset=0 yoffset=2 xadvance=6 page=0\n"
                    "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=3 page=0\n"
                    "kerning first=65 second=66 amount=-1\n";

class LabelTest : public DrawTest {
protected:
    void SetUp() override {
        DrawTest::SetUp();
        // Paints one rectangle for each visible glyph, matching its char row in kFont, and leaves
        // the rest transparent. The base SetUp must run first, as it creates the folder and makes
        // it the search path that lets tests name "t.fnt" without a path.
        writeImage("page.png", makeImage(16, 8, [](int x, int y) -> uint32_t {
                       if (x < 4 && y < 6)
                           return 0xff0000ff;
                       if (x >= 4 && x < 6 && y < 3)
                           return 0x00ff00ff;
                       if (x >= 8 && x < 12 && y < 4)
                           return 0x0000ffff;
                       return 0;
                   }));
        ASSERT_TRUE(FileUtils::getInstance()->writeStringToFile(kFont, data_->folder() + "t.fnt"));
    }
};

// Boxes are measured from the label's bottom left. The top line starts at y 16, so "A" with
// yoffset 1 and height 6 sits at 16 − 1 − 6 = 9. "B" has x = 5 − 1 + 1 = 5: the advance of "A",
// the kerning, its own xoffset. The second line is 6 wide against 8, which shifts it by 1 when
// centred and by 2 when right-aligned.
TEST_F(LabelTest, GlyphBoxesFollowOffsetsKerningLinesAndAlignment) {
    // "x" is not in the font and is skipped.
    const std::string text = "AB\n\xE3\x81\x82x";
    struct Case {
        TextHAlignment alignment;
        float secondLineShift;
    };
    const Case cases[] = {{TextHAlignment::LEFT, 0}, {TextHAlignment::CENTER, 1}, {TextHAlignment::RIGHT, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.alignment));
        Label* label = Label::createWithBMFont("t.fnt", text, c.alignment);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), text);
        EXPECT_EQ(label->getStringNumLines(), 2);
        // Counts the glyphs laid out: the line break and the unknown "x" are left out, though
        // getString() still returns them.
        ASSERT_EQ(label->getStringLength(), 3u);
        // Widest line: "A" advance 5, kerning -1, "B" advance 4.
        EXPECT_EQ(label->getContentSize(), Size(8, 16));
        EXPECT_EQ(label->getLetterBox(0), Rect(0, 9, 4, 6));
        EXPECT_EQ(label->getLetterBox(1), Rect(5, 9, 2, 3));
        EXPECT_EQ(label->getLetterBox(2), Rect(c.secondLineShift, 2, 4, 4));
    }
}

TEST_F(LabelTest, DrawsItsGlyphsInItsColour) {
    Label* label = Label::createWithBMFont("t.fnt", "AB\n\xE3\x81\x82");
    ASSERT_NE(label, nullptr);
    // Turns off smoothing, so texels at a glyph's edge do not mix with their neighbours.
    TextureCache::getInstance()->getTextureForKey("page.png")->setAliasTexParameters();
    label->setAnchorPoint(Vec2::ZERO);
    label->setPosition(Vec2(4, 4));
    struct Case {
        Color3B colour;
        uint8_t opacity;
        BlendFunc blend;
        uint32_t a, b, hiragana;
    };
    // Adds the glyph to what is already in the frame, so the expected values hold only if each
    // frame starts from black. At opacity 128, a full channel gives 255 · 128 / 255 = 128, or
    // 0x80.
    const BlendFunc kOneOne{GL_ONE, GL_ONE};
    const Case cases[] = {
        {Color3B(255, 255, 255), 255, BlendFunc::ALPHA_PREMULTIPLIED, 0xff0000ff, 0x00ff00ff, 0x0000ffff},
        {Color3B(128, 255, 0), 255, BlendFunc::ALPHA_PREMULTIPLIED, 0x800000ff, 0x00ff00ff, 0x000000ff},
        // A blend that ignores the source alpha still fades with the opacity.
        {Color3B(255, 255, 255), 128, kOneOne, 0x800000ff, 0x008000ff, 0x000080ff},
        {Color3B(255, 255, 255), 0, kOneOne, 0x000000ff, 0x000000ff, 0x000000ff},
    };
    for (const Case& c : cases) {
        label->setColor(c.colour);
        label->setOpacity(c.opacity);
        label->setBlendFunc(c.blend);
        EXPECT_EQ(label->getColor(), c.colour);
        drawFrame(label);
        EXPECT_TRUE(nearColour(designPixel(6, 16), c.a));           // A at (4..8, 13..19)
        EXPECT_TRUE(nearColour(designPixel(10, 14.5f), c.b));       // B at (9..11, 13..16)
        EXPECT_TRUE(nearColour(designPixel(6, 8), c.hiragana));     // second line at (4..8, 6..10)
        EXPECT_TRUE(nearColour(designPixel(8.5f, 16), 0x000000ff)); // the gap between A and B
        // Between the lines: the second one ends at y 10 and "A" begins at 13.
        EXPECT_TRUE(nearColour(designPixel(6, 11.5f), 0x000000ff));
    }
    // Alone on its line, "B" has no kerning: the width is its advance of 4, and its box is at x 1
    // and y 8 − 4 − 3 = 1.
    label->setString("B");
    EXPECT_EQ(label->getContentSize(), Size(4, 8));
    EXPECT_EQ(label->getLetterBox(0), Rect(1, 1, 2, 3));
}

TEST_F(LabelTest, MissingFontOrPageGivesNull) {
    EXPECT_EQ(Label::createWithBMFont("missing.fnt", "A"), nullptr);
    // The description itself can be read, but the page it names does not exist.
    ASSERT_TRUE(FileUtils::getInstance()->writeStringToFile(
        "common lineHeight=8\npage id=0 file=\"nothere.png\"\nchar id=65 width=1 height=1\n",
        data_->folder() + "nopage.fnt"));
    EXPECT_EQ(Label::createWithBMFont("nopage.fnt", "A"), nullptr);
    // An empty text is no failure: the label exists and has no letters.
    Label* label = Label::createWithBMFont("t.fnt", "");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getStringLength(), 0u);
    // A font that fails to load leaves the label with the one it had.
    EXPECT_FALSE(label->setBMFontFilePath("nopage.fnt"));
    EXPECT_EQ(label->getBMFontFilePath(), "t.fnt");
}

} // namespace
} // namespace test
} // namespace engine
