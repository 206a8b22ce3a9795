// Number labels: the character table, the right-aligned layout, icons, missing frames, tinting
// and the coin blink.
#include "WidgetFixture.h"

#include "core/NumberLabel.h"
#include "engine/SpriteFrameCache.h"

#include <algorithm>
#include <string>
#include <vector>

using engine::test::advance;

namespace {

// Loads frames for the ten digits, the comma, the heart and the coin, and for no other character.
// Tests rely on this both ways: widths add up from 8 per digit, 4 per comma and 20 per icon, while
// a character such as the slash has a code but no frame to show.
class NumberLabelTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        for (int d = 0; d <= 9; ++d) {
            addFrame("number_spr0" + std::to_string(d), 8, 12);
        }
        addFrame("number_camma", 4, 12);
        addFrame("heart_out", 20, 20);
        addFrame("coin02", 20, 20);
        label = NumberLabel::create();
        layer_->addChild(label);
    }

    // The children from left to right.
    std::vector<engine::Node*> row() const {
        // Sorts a copy by x, so the label's own child list keeps its order and tests need not know
        // in which order the label adds its children.
        std::vector<engine::Node*> children = label->getChildren();
        std::sort(children.begin(), children.end(),
                  [](engine::Node* a, engine::Node* b) { return a->getPositionX() < b->getPositionX(); });
        return children;
    }
    // Each child carries its character code as its tag, so "1,234" reads back as 1, 200, 2, 3, 4.
    std::vector<int> tags() const {
        std::vector<int> out;
        for (engine::Node* child : row()) {
            out.push_back(child->getTag());
        }
        return out;
    }

    NumberLabel* label = nullptr;
};

TEST_F(NumberLabelTest, EveryCharacterOfTheTableHasItsCodeAndFrame) {
    struct Row {
        char c;
        int code;
        const char* frame;
    };
    const Row rows[] = {
        {'0', 0, "number_spr00"},   {'7', 7, "number_spr07"},   {'9', 9, "number_spr09"},
        {'/', 100, "number_slash"}, {',', 200, "number_camma"}, {'+', 300, "number_plus"},
        {':', 400, "number_com"},   {';', 500, "font_bought"},  {'*', 600, "heart_out"},
        {'@', 700, "coin02"},       {'-', 800, "number_minus"}, {'R', 810, "number_per"},
        {'=', 900, "number_equal"}, {'x', 910, "number_x"},     {'H', 920, "number_h"},
        {'P', 930, "number_p"},     {'E', 1000, "number_E"},    {'e', 1010, "number_e0"},
        {'L', 1020, "number_L"},    {'N', 1030, "number_N"},    {'v', 1040, "number_v"},
        {'t', 1050, "number_t"},    {'p', 1060, "number_p0"},   {'C', 1070, "number_c"},
        {'o', 1080, "number_o"},    {'i', 1090, "number_i"},    {'n', 1100, "number_n0"},
        {'S', 1110, "number_s"},    {'A', 1120, "number_A"},    {'D', 1130, "number_D"},
        {'F', 1140, "number_F"},    {'K', 1150, "number_K"},    {'T', 1160, "number_t0"},
        {'X', 1170, "number_x0"},   {'V', 1180, "number_v0"},   {'G', 1190, "number_g"},
    };
    // Checks both halves of the table: character to code, then code to frame name. The names are
    // compared as text, so the frames need not be loaded.
    for (const Row& row : rows) {
        EXPECT_EQ(NumberLabel::codeOf(row.c), row.code) << row.c;
        EXPECT_EQ(NumberLabel::frameNameOf(row.code), row.frame) << row.c;
    }
    // Outside the table or without an entry: the 0. The UTF-8 bytes of "é" and byte 255 are
    // above the table, not negative indices before it.
    for (char c : {' ', '.', 'B', 'a', 'y', 'z', '{', ')', '\0', '\xc3', '\xa9', '\xff'}) {
        EXPECT_EQ(NumberLabel::codeOf(c), 0) << int(static_cast<unsigned char>(c));
    }
    // A code that no character has gives an empty name, unlike an unknown character, which falls
    // back to code 0.
    EXPECT_EQ(NumberLabel::frameNameOf(5000), "");
}

TEST_F(NumberLabelTest, DigitsAndCommaRunRightToLeftFromTheOrigin) {
    label->setString("1,234");
    EXPECT_EQ(tags(), (std::vector<int>{1, 200, 2, 3, 4}));
    const std::vector<engine::Node*> children = row();
    // The last character ends at x = 0 and the others extend to the left, so the label grows
    // leftwards as the text gets longer.
    EXPECT_FLOAT_EQ(children.back()->getBoundingBox().getMaxX(), 0.0f);
    for (size_t i = 0; i + 1 < children.size(); ++i) {
        EXPECT_FLOAT_EQ(children[i]->getBoundingBox().getMaxX(), children[i + 1]->getBoundingBox().getMinX());
    }
    for (engine::Node* child : children) {
        EXPECT_FLOAT_EQ(child->getScale(), 1.0f);
        EXPECT_FLOAT_EQ(child->getBoundingBox().getMidY(), 0.0f);
        EXPECT_EQ(child->getLocalZOrder(), 1);
    }
    // Four digits of 8 and a comma of 4 make 36.
    EXPECT_FLOAT_EQ(label->getRealWidth(), 36.0f);
    EXPECT_TRUE(label->isCascadeOpacityEnabled());

    // An empty string has to remove the children of the previous text and bring the width back to
    // 0.
    label->setString("");
    EXPECT_EQ(label->getChildrenCount(), 0u);
    EXPECT_FLOAT_EQ(label->getRealWidth(), 0.0f);
}

TEST_F(NumberLabelTest, TheCoinIsLargerAndSitsTenUnitsLeftOfItsSlot) {
    label->setString("@100");
    EXPECT_EQ(tags(), (std::vector<int>{700, 1, 0, 0}));
    engine::Node* coin = row()[0];
    engine::Node* one = row()[1];
    EXPECT_FLOAT_EQ(coin->getScale(), 1.5f);
    // The three digits take 24 units, so the "1" starts at -24 and the coin ends at -34. At scale
    // 1.5 its 20 units are drawn 30 wide.
    EXPECT_FLOAT_EQ(coin->getBoundingBox().getMaxX(), one->getBoundingBox().getMinX() - 10.0f);
    EXPECT_FLOAT_EQ(coin->getBoundingBox().size.width, 30.0f);
    // The icon's unscaled width counts; its spill and its gap do not.
    EXPECT_FLOAT_EQ(label->getRealWidth(), 44.0f);
}

TEST_F(NumberLabelTest, CursorIsTruncatedToWholeUnits) {
    // Replaces the 8 unit frame from SetUp() with one of fractional width.
    addFrame("number_spr05", 7.5f, 12);
    label->setString("55");
    const std::vector<engine::Node*> children = row();
    ASSERT_EQ(children.size(), 2u);
    EXPECT_FLOAT_EQ(children[1]->getPositionX(), 0.0f);
    // The second 5 would start at -7.5; truncation towards zero puts it at -7, where rounding down
    // would give -8. The reported width still adds the untruncated 7.5 twice.
    EXPECT_FLOAT_EQ(children[0]->getPositionX(), -7.0f);
    EXPECT_FLOAT_EQ(label->getRealWidth(), 15.0f);
}

TEST_F(NumberLabelTest, UnknownCharactersShowZeroAndMissingFramesAreLeftOut) {
    struct Case {
        const char* text;
        std::vector<int> tags;
        float realWidth;
    };
    // The space and the "a" each become a 0 of 8 units, giving 24 with the 1. The "5" stands in
    // its own literal because the escape \xa9 would otherwise take it in as a further hex digit.
    const Case cases[] = {
        {"1 a", {1, 0, 0}, 24.0f},
        {"\xc3\xa9"
         "5",
         {0, 0, 5},
         24.0f},                // "é5": one 0 per UTF-8 byte
        {"9/9", {9, 9}, 16.0f}, // no "number_slash" frame loaded
    };
    for (const Case& c : cases) {
        label->setString(c.text);
        EXPECT_EQ(tags(), c.tags) << c.text;
        EXPECT_FLOAT_EQ(label->getRealWidth(), c.realWidth) << c.text;
    }
    // A skipped character moves nothing: the two 9s touch.
    EXPECT_FLOAT_EQ(row()[0]->getBoundingBox().getMaxX(), row()[1]->getBoundingBox().getMinX());

    // With no frames at all every character is left out, and the label is empty instead of
    // failing.
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    label->setString("123");
    EXPECT_EQ(label->getChildrenCount(), 0u);
    EXPECT_FLOAT_EQ(label->getRealWidth(), 0.0f);
}

TEST_F(NumberLabelTest, ColourSparesTheIcons) {
    label->setString("*12@");
    // The colour is applied to children that already exist, so the string is set first.
    label->setStringColor(engine::Color3B(255, 0, 0));
    for (engine::Node* child : label->getChildren()) {
        const bool icon =
            child->getTag() == NumberLabel::kHeartCode || child->getTag() == NumberLabel::kCoinCode;
        EXPECT_EQ(child->getColor(), icon ? engine::Color3B::WHITE : engine::Color3B(255, 0, 0))
            << child->getTag();
    }
    label->end();
    EXPECT_EQ(label->getChildrenCount(), 0u);
}

TEST_F(NumberLabelTest, OneCoinBlinkAtATimeEndingFullyOpaque) {
    label->setString("@5");
    label->setOpacity(40);
    label->startCoinAnimation();
    EXPECT_TRUE(label->isCoinAnimating());
    advance(0.5);
    // Had this call restarted the blink, only 0.55 of its time would have passed at the check
    // below instead of 1.05, and it would still be running.
    label->startCoinAnimation(); // ignored: the first is still running
    EXPECT_EQ(label->getNumberOfRunningActions(), 1u);
    advance(0.55);
    EXPECT_FALSE(label->isCoinAnimating());
    EXPECT_EQ(label->getNumberOfRunningActions(), 0u);
    // The blink ends at 255, not at the 40 set before it started.
    EXPECT_EQ(label->getOpacity(), 255);
    EXPECT_TRUE(label->isVisible());
    // Once over, the next one starts.
    label->startCoinAnimation();
    EXPECT_TRUE(label->isCoinAnimating());
    EXPECT_EQ(label->getNumberOfRunningActions(), 1u);
}

} // namespace
