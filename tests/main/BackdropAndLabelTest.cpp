// The main game's backgrounds and glyph label: the home's background frames, the shop's endless
// backdrop, and the label of the shop and the collection, laid out from right to left.

#include "MainSceneFixture.h"

#include "core/GameSettings.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "main/GameBackSprite.h"
#include "main/ShopBackSprite.h"
#include "main/WorkNumberLabel.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// True only for a sprite that displays the named frame; a null node or another kind of node gives
// false through the cast.
bool shows(const engine::Node* node, const std::string& frame) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
    return sprite &&
           sprite->isFrameDisplayed(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame));
}

// Fills the frame cache with pictures of round, known sizes, so the tests can work out glyph and
// backdrop positions by hand, and runs a scene with one layer to hold what they create. A frame a
// test needs must be listed in SetUp; its absence from the list is itself used as a case.
class BackdropAndLabelTest : public MainSceneFixture {
protected:
    static constexpr float kDigitWidth = 20;
    static constexpr float kCommaWidth = 10;
    static constexpr float kIconSize = 96;
    static constexpr float kPictureWidth = 480;

    void SetUp() override {
        MainSceneFixture::SetUp();
        std::vector<Frame> frames = {{"wnumber_camma", kCommaWidth, 28},
                                     {"wnumber_plus", 20, 28},
                                     {"wnumber_com", 10, 28},
                                     {"wnumber_arrow", 30, 28},
                                     {"wnumber_spr100", 16, 28},
                                     {"iconWHeart", kIconSize, kIconSize},
                                     {"iconWCoin", kIconSize, kIconSize},
                                     {"font_shopdialog_bought", 60, 28},
                                     {"font_shopdialog_bought_en", 70, 28},
                                     {"font_shopcurrlevel", 40, 28},
                                     {"font_shopcurrlevel_en", 44, 28},
                                     {"back_sakura", kPictureWidth, 480},
                                     {"back_main", 320, 480},
                                     {"back_shop", 640, 960}};
        for (int d = 0; d <= 9; ++d) {
            // These ten names end in two digits, "wnumber_spr00" to "wnumber_spr09". The slash's
            // "wnumber_spr100" is a separate entry above.
            frames.push_back({"wnumber_spr0" + std::to_string(d), kDigitWidth, 28});
        }
        addFrames(frames);
        layer = engine::Layer::create();
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(layer);
        runScene(scene);
    }
    // Each call adds another label to the layer and leaves the earlier ones there, so tests look
    // only at the label returned.
    WorkNumberLabel* labelOf(const std::string& text) {
        WorkNumberLabel* label = WorkNumberLabel::create();
        label->setString(text);
        layer->addChild(label);
        return label;
    }
    // The glyphs from the origin leftwards: the last character first.
    static std::vector<engine::Node*> glyphs(const WorkNumberLabel* label) {
        std::vector<engine::Node*> out(label->getChildren().begin(), label->getChildren().end());
        return out;
    }
    engine::Layer* layer = nullptr;
};

// The text is laid out from its last character. The coin's right edge is at -10, the 4 starts 96
// further at -106, the 3 at -126, the 2 at -146, the comma at -166 and the 1 at -176, after the
// comma's 10.
TEST_F(BackdropAndLabelTest, APriceEndsOnTheOriginWithItsCoinTenToTheLeft) {
    WorkNumberLabel* label = labelOf("1,234@");
    struct Expected {
        int code;
        const char* frame;
        float x;
        float scale;
    };
    // Each advance is an unscaled width, the coin's too.
    const Expected expected[] = {
        {700, "iconWCoin", -10, 0.4f},
        {4, "wnumber_spr04", -(10 + kIconSize), 1},
        {3, "wnumber_spr03", -(10 + kIconSize + kDigitWidth), 1},
        {2, "wnumber_spr02", -(10 + kIconSize + 2 * kDigitWidth), 1},
        {200, "wnumber_camma", -(10 + kIconSize + 3 * kDigitWidth), 1},
        {1, "wnumber_spr01", -(10 + kIconSize + 3 * kDigitWidth + kCommaWidth), 1},
    };
    const std::vector<engine::Node*> drawn = glyphs(label);
    ASSERT_EQ(drawn.size(), std::size(expected));
    for (size_t i = 0; i < drawn.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(drawn[i]->getTag(), expected[i].code);
        EXPECT_TRUE(shows(drawn[i], expected[i].frame));
        EXPECT_EQ(drawn[i]->getPosition(), engine::Vec2(expected[i].x, 0));
        // Anchored at the right edge, so a glyph's x is where it ends and its picture extends to
        // the left.
        EXPECT_EQ(drawn[i]->getAnchorPoint(), engine::Vec2(1, 0.5f));
        EXPECT_EQ(drawn[i]->getScale(), expected[i].scale);
        EXPECT_EQ(drawn[i]->getLocalZOrder(), 1);
    }
    // 96 + 4 * 20 + 10 = 186: the ten points left free beside the origin are not part of the
    // width, and the coin counts in full although it is drawn at 0.4.
    EXPECT_EQ(label->getRealWidth(), kIconSize + 4 * kDigitWidth + kCommaWidth);
}

// Unknown characters are not dropped but drawn as a zero, even a lone byte from a multi-byte
// character. A known character whose frame is absent is the opposite case: it adds no child at
// all.
TEST_F(BackdropAndLabelTest, EachCharacterDrawsItsGlyphAndAnythingElseAZero) {
    struct Case {
        std::string text;
        int code;
        const char* frame;
    };
    const Case cases[] = {
        {"x", 0, "wnumber_spr00"},        {" ", 0, "wnumber_spr00"},
        {"\xe3", 0, "wnumber_spr00"},     {"/", 100, "wnumber_spr100"},
        {"+", 300, "wnumber_plus"},       {":", 400, "wnumber_com"},
        {"-", 800, "wnumber_arrow"},      {";", 500, "font_shopdialog_bought"},
        {"L", 900, "font_shopcurrlevel"}, {"*", 600, "iconWHeart"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        WorkNumberLabel* label = labelOf(c.text);
        ASSERT_EQ(label->getChildrenCount(), 1u);
        EXPECT_EQ(label->getChildren().front()->getTag(), c.code);
        EXPECT_TRUE(shows(label->getChildren().front(), c.frame));
    }
    EXPECT_EQ(labelOf("*")->getChildren().front()->getScale(), 0.6f);
    EXPECT_EQ(labelOf(";")->getChildren().front()->getColor(), engine::Color3B(115, 190, 208));
    EXPECT_EQ(labelOf("R")->getChildrenCount(), 0u) << "a glyph the sheets lack is left out";

    // The language is switched before new labels are made, so these checks cover the choice of
    // frame when a text is set, not a change to labels already drawn.
    GameSettings::sharedSettings()->setLanguageNumber(1);
    EXPECT_TRUE(shows(labelOf(";")->getChildren().front(), "font_shopdialog_bought_en"));
    EXPECT_TRUE(shows(labelOf("L")->getChildren().front(), "font_shopcurrlevel_en"));
}

TEST_F(BackdropAndLabelTest, AnEmptyTextLeavesNothingAndATintSparesTheIcons) {
    WorkNumberLabel* label = labelOf("12*");
    // Setting a text replaces the old glyphs, so an empty one has to remove all three and bring
    // the width back to 0.
    label->setString("");
    EXPECT_EQ(label->getChildrenCount(), 0u);
    EXPECT_EQ(label->getRealWidth(), 0.0f);

    label->setString("*12@;");
    // The tint goes to glyphs that already exist, so it follows setString. The heart (600) and the
    // coin (700) keep their own colours and stay white, while the digits and the "bought" glyph
    // take the red.
    label->setStringColor(engine::Color3B(255, 0, 0));
    for (engine::Node* glyph : label->getChildren()) {
        const bool icon = glyph->getTag() == 600 || glyph->getTag() == 700;
        EXPECT_EQ(glyph->getColor(), icon ? engine::Color3B::WHITE : engine::Color3B(255, 0, 0))
            << glyph->getTag();
    }
    label->end();
    EXPECT_EQ(label->getChildrenCount(), 0u);
}

// Two copies of a 480-point picture sit 479 apart and move together; when one has gone far enough
// right it jumps back to the left of the other. The loop runs about 33 seconds of frames, enough
// for the first copy to jump at least twice.
TEST_F(BackdropAndLabelTest, TheBackdropDriftsRightAndItsCopiesNeverLeaveAGap) {
    ShopBackSprite* back = ShopBackSprite::create();
    ASSERT_NE(back, nullptr);
    back->setPosition(160, 240);
    layer->addChild(back, -5);
    EXPECT_EQ(back->getFirst()->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(back->getSecond()->getPosition(), engine::Vec2(-(kPictureWidth - 1), 0));
    EXPECT_EQ(back->getFirst()->getLocalZOrder(), 1);
    EXPECT_EQ(back->getSecond()->getLocalZOrder(), 2);
    advance(1.0);
    EXPECT_EQ(back->getFirst()->getPositionX(), 0.0f) << "still until started";

    back->startAnimation();
    int wraps = 0;
    float last = back->getFirst()->getPositionX();
    for (int frame = 0; frame < 2000; ++frame) {
        advance(1.0 / 60.0);
        const float x1 = back->getFirst()->getPositionX();
        const float x2 = back->getSecond()->getPositionX();
        // The drift only raises x, so a smaller value than in the last frame means the copy has
        // jumped back.
        wraps += x1 < last;
        last = x1;
        // One point of overlap, whichever is on the left; the window's half-width covered.
        ASSERT_EQ(std::abs(x1 - x2), kPictureWidth - 1) << "frame " << frame;
        // Positions are relative to the backdrop's centre, so the window spans -160 to 160. At the
        // start the copies are at 0 and -479: the left edge is -479 - 240 = -719 and the right
        // edge 0 + 240 = 240, which covers it.
        ASSERT_LE(std::min(x1, x2) - kPictureWidth / 2, -160.0f) << "frame " << frame;
        ASSERT_GE(std::max(x1, x2) + kPictureWidth / 2, 160.0f) << "frame " << frame;
        ASSERT_EQ(back->getFirst()->getPositionY(), 0.0f);
    }
    EXPECT_GE(wraps, 2);
    back->stopAnimation();
    const float stopped = back->getFirst()->getPositionX();
    advance(0.5);
    EXPECT_EQ(back->getFirst()->getPositionX(), stopped);
    // No frame passes between this start and end, so the position must still equal the one noted
    // at the stop. end therefore has to halt a running scroll as well.
    back->startAnimation();
    back->end();
    advance(0.5);
    EXPECT_EQ(back->getFirst()->getPositionX(), stopped);
    EXPECT_FALSE(back->isScrolling());
}

TEST_F(BackdropAndLabelTest, WithoutItsPictureThereIsNoBackdrop) {
    // Removing the frame SetUp added makes create return null, so a caller has to check the result
    // before adding it to a layer.
    engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName("back_sakura");
    EXPECT_EQ(ShopBackSprite::create(), nullptr);
}

TEST_F(BackdropAndLabelTest, TheHomesBackgroundTakesTheFrameItIsGivenWithItsSize) {
    GameBackSprite* back = GameBackSprite::create();
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(shows(back, "back_main"));
    // The two frames differ in size, 320 by 480 against 640 by 960, so the size check proves that
    // the content size follows the new frame and does not keep the first one.
    back->setBackground("back_shop");
    EXPECT_TRUE(shows(back, "back_shop"));
    EXPECT_EQ(back->getContentSize(), engine::Size(640, 960));
    back->setBackground("no_such_frame");
    EXPECT_TRUE(shows(back, "back_shop")) << "a missing frame changes nothing";
}

} // namespace
