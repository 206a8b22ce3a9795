// The shared sprites: curtains in both languages, overlays, the flash, the line and the dimmed
// button image, also drawn and read back as pixels.
#include "WidgetFixture.h"

#include "GlFixture.h"
#include "core/GameSettings.h"
#include "core/Util.h"
#include "engine/DataTestScope.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLRenderer.h"
#include "engine/GLStateCache.h"
#include "engine/GLViewImpl.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "gl/Png.h"
#include "system/System.h"

#include <string>

namespace {

// A w × h PNG of one colour (0xRRGGBBAA) at `path`.
void writeFlatPng(const std::string& path, int w, int h, uint32_t colour) {
    // Void because ASSERT_TRUE can only return from a void function. A failed write therefore ends
    // this helper and marks the test as failed, while the caller carries on.
    gl::Image image;
    image.width = w;
    image.height = h;
    // The cast makes the whole product a size_t. Four bytes per pixel, so a 100 × 40 image takes
    // 16000.
    image.rgba.resize(static_cast<size_t>(w) * h * 4);
    for (size_t i = 0; i < image.rgba.size(); i += 4) {
        // The shifts take the bytes from the top down: 0xff0000ff becomes ff, 00, 00, ff, an
        // opaque red.
        image.rgba[i] = uint8_t(colour >> 24);
        image.rgba[i + 1] = uint8_t(colour >> 16);
        image.rgba[i + 2] = uint8_t(colour >> 8);
        image.rgba[i + 3] = uint8_t(colour);
    }
    ASSERT_TRUE(gl::writePng(path, image));
}

// The title images are 100, 120 and 80 wide, so a test can tell from a child's width alone which
// file it was made from. Keep the widths distinct when adding an image.
class UtilSpritesTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        // Textures from image files need a current GL context.
        ASSERT_NE(testsupport::sharedGlContext(64, 64), nullptr);
        writeFlatPng(package + "title_str.png", 100, 40, 0xff0000ff);
        writeFlatPng(package + "title_str_en.png", 120, 40, 0x0000ffff);
        writeFlatPng(package + "title_str_rpg.png", 80, 20, 0x00ff00ff);
        // A fatal failure earlier in SetUp makes GoogleTest skip the test body, so no test runs
        // with this pointer still null.
        util = Util::sharedUtil();
    }

    // The child drawn from the image of that size, or null.
    static engine::Sprite* childOfWidth(engine::Node* parent, float width) {
        // Content size ignores scale, so the half-size RPG title is still found by its image width
        // of 80. The widths are whole numbers, which floats hold exactly, so == is enough. A match
        // that is not a Sprite also gives null.
        for (engine::Node* child : parent->getChildren()) {
            if (child->getContentSize().width == width) {
                return dynamic_cast<engine::Sprite*>(child);
            }
        }
        return nullptr;
    }

    Util* util = nullptr;
};

TEST_F(UtilSpritesTest, CurtainsCarryTheTitleOfEachLanguage) {
    struct Case {
        int language;
        float titleWidth; // 100: title_str.png, 120: title_str_en.png
        // Height of the RPG title, which sits 10 higher with the English title than with the one
        // of language 0.
        float rpgY;
    };
    // Language 0 takes the plain title; 1 and 2 share the English one, so the last two rows differ
    // only in the number set.
    for (const Case& c : {Case{0, 100, 130}, Case{1, 120, 140}, Case{2, 120, 140}}) {
        SCOPED_TRACE(c.language);
        // Set before either curtain is requested, because the expected title depends on the
        // language at that moment.
        GameSettings::sharedSettings()->setLanguageNumber(c.language);
        engine::Sprite* curtain = util->getEyeCatchSprite();
        ASSERT_NE(curtain, nullptr);
        EXPECT_EQ(curtain->getTexture(), nullptr); // a plain rectangle
        EXPECT_EQ(curtain->getContentSize(), engine::Size(320, 480));
        EXPECT_EQ(curtain->getPosition(), engine::Vec2(160, 240));
        EXPECT_EQ(curtain->getColor(), engine::Color3B::WHITE);
        EXPECT_EQ(curtain->getOpacity(), 0);
        // Cascading lets one opacity value drive the whole curtain. Without it the title would
        // show at full strength over an invisible rectangle.
        EXPECT_TRUE(curtain->isCascadeOpacityEnabled());
        ASSERT_EQ(curtain->getChildrenCount(), 1u);
        engine::Sprite* title = childOfWidth(curtain, c.titleWidth);
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->getPosition(), engine::Vec2(160, 240));
        EXPECT_EQ(title->getLocalZOrder(), 1);
        // It fades with the curtain.
        EXPECT_EQ(title->getDisplayedOpacity(), 0);

        engine::Sprite* rpgCurtain = util->getRPGEyeCatchSprite();
        ASSERT_NE(rpgCurtain, nullptr);
        ASSERT_EQ(rpgCurtain->getChildrenCount(), 2u);
        EXPECT_NE(childOfWidth(rpgCurtain, c.titleWidth), nullptr);
        // Looked up by the unscaled width. At scale 0.5 the 80 × 20 image is shown as 40 × 10.
        engine::Sprite* rpg = childOfWidth(rpgCurtain, 80);
        ASSERT_NE(rpg, nullptr);
        EXPECT_FLOAT_EQ(rpg->getScale(), 0.5f);
        EXPECT_EQ(rpg->getPosition(), engine::Vec2(160, c.rpgY));
        EXPECT_EQ(rpg->getLocalZOrder(), 1);
    }
}

TEST_F(UtilSpritesTest, CurtainWithoutItsImagesIsStillACurtain) {
    // Both steps are needed: a title texture still in the cache could be used even though the
    // search path no longer leads to its file.
    engine::TextureCache::getInstance()->removeAllTextures();
    engine::FileUtils::getInstance()->setSearchPaths({writable + "nothing/"});
    engine::Sprite* curtain = util->getRPGEyeCatchSprite();
    ASSERT_NE(curtain, nullptr);
    EXPECT_EQ(curtain->getContentSize(), engine::Size(320, 480));
    // Both titles are left out rather than added as null children, and the rectangle keeps its
    // full size.
    EXPECT_EQ(curtain->getChildrenCount(), 0u);
}

TEST_F(UtilSpritesTest, OverlaysFlashAndLineFromTheirFrames) {
    // The frame sizes fix the scales expected below. For a 320 × 480 window, 10 × 10 needs 32 and
    // 48, and 160 × 240 needs 2 on both axes.
    addFrame("back_white", 10, 10);
    addFrame("back300", 160, 240);
    addFrame("spark", 6, 6);

    engine::Sprite* black = util->getBlackSprite();
    ASSERT_NE(black, nullptr);
    EXPECT_EQ(black->getColor(), engine::Color3B::BLACK);
    // The bounding box includes the scale, unlike the content size, which would still read 10 × 10
    // here.
    EXPECT_EQ(black->getBoundingBox().size, engine::Size(320, 480)); // the window, from a 10 × 10 frame
    engine::Sprite* white = util->getWhiteSprite();
    ASSERT_NE(white, nullptr);
    EXPECT_EQ(white->getColor(), engine::Color3B::WHITE);
    EXPECT_FLOAT_EQ(white->getScaleX(), 32.0f);
    EXPECT_FLOAT_EQ(white->getScaleY(), 48.0f);
    engine::Sprite* line = util->getLineSprite();
    ASSERT_NE(line, nullptr);
    EXPECT_FLOAT_EQ(line->getScaleX(), 21.0f);
    EXPECT_FLOAT_EQ(line->getScaleY(), 0.01f);

    engine::Sprite* flash = util->getEffectSprite();
    ASSERT_NE(flash, nullptr);
    // The flash is handed out hidden, so a caller has to make it visible before it can be seen.
    EXPECT_FALSE(flash->isVisible());
    EXPECT_FLOAT_EQ(flash->getScale(), 2.0f);
    EXPECT_EQ(flash->getPosition(), engine::Vec2(160, 240));
    // The result is source × (1 − destination) + destination, which brightens without passing
    // white: 0.5 over 0.5 gives 0.75, and a white background stays white.
    EXPECT_EQ(flash->getBlendFunc(), (engine::BlendFunc{GL_ONE_MINUS_DST_COLOR, GL_ONE}));

    engine::Sprite* particle = util->getParticleSprite("spark");
    ASSERT_NE(particle, nullptr);
    EXPECT_EQ(particle->getContentSize(), engine::Size(6, 6));
}

TEST_F(UtilSpritesTest, MissingFramesAndFilesGiveNull) {
    // No frame is registered and no button.png is written in this test, so every lookup fails.
    // Unlike the curtains, these sprites have no fallback, and callers must expect null.
    EXPECT_EQ(util->getBlackSprite(), nullptr);
    EXPECT_EQ(util->getWhiteSprite(), nullptr);
    EXPECT_EQ(util->getLineSprite(), nullptr);
    EXPECT_EQ(util->getEffectSprite(), nullptr);
    EXPECT_EQ(util->getParticleSprite("spark"), nullptr);
    EXPECT_EQ(util->getOffButton("button"), nullptr);
    EXPECT_EQ(util->getOffButtonNoCash("button.png"), nullptr);
}

TEST_F(UtilSpritesTest, OffButtonIsSeventyPercentOfWhite) {
    // A sprite starts white: 255 × 0.7 = 178.5, truncated.
    addFrame("button", 20, 10);
    engine::Sprite* off = util->getOffButton("button");
    ASSERT_NE(off, nullptr);
    EXPECT_EQ(off->getColor(), (engine::Color3B{178, 178, 178}));
    EXPECT_EQ(off->getContentSize(), engine::Size(20, 10));
    // This variant takes an image file instead of a frame name. The 8 × 8 size differs from the 20
    // × 10 frame, so the last check shows that the file was the source.
    writeFlatPng(package + "button.png", 8, 8, 0xffffffff);
    off = util->getOffButtonNoCash("button.png");
    ASSERT_NE(off, nullptr);
    EXPECT_EQ(off->getColor(), (engine::Color3B{178, 178, 178}));
    EXPECT_EQ(off->getContentSize(), engine::Size(8, 8));
}

// Drawn through the GL renderer: a 64 × 64 frame over a 32 × 32 design size.
class UtilSpritesDrawTest : public testsupport::GlFixture {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        sys::test::fixLanguage(true);
        sys::test::fixSeed(1);
        data = std::make_unique<engine::test::DataTestScope>();
        engine::FileUtils::getInstance()->setSearchPaths({data->folder()});
        engine::Director* director = engine::Director::getInstance();
        director->reset();
        view = engine::GLViewImpl::createWithContext(context_);
        ASSERT_NE(view, nullptr);
        view->setDesignResolutionSize(32, 32, engine::ResolutionPolicy::EXACT_FIT);
        director->setOpenGLView(view);
        renderer = new engine::GLRenderer();
        director->setRenderer(renderer);
        engine::GLStateCache::invalidate();
        root = engine::Node::create();
        // The extra reference keeps the node alive through the whole test; TearDown gives it back.
        root->retain();
    }
    void TearDown() override {
        // TearDown also runs when SetUp stopped at its assertion, and then `root` is still null.
        if (root) {
            root->release();
        }
        Util::end();
        GameSettings::end();
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::TextureCache::getInstance()->removeAllTextures();
        engine::Director* director = engine::Director::getInstance();
        director->reset();
        // Takes the place of the GL renderer, so code that runs later does not draw through it.
        // `renderer` must not be used after this.
        director->setRenderer(new engine::Renderer());
        engine::FileUtils::getInstance()->setSearchPaths({});
        // Goes last, once the search paths no longer name its folder.
        data.reset();
    }

    // Clears to black and draws `root` once.
    void draw() {
        // Clearing first means that a black pixel stands for nothing drawn, and that a second draw
        // in the same test does not show remains of the first.
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        root->visit(renderer, engine::Mat4::IDENTITY, 0);
        renderer->render();
    }
    // RGB of the pixel at a design point.
    static uint32_t rgbAt(float x, float y) { return pixelAt(int(x * 2), int(y * 2)) >> 8; }

    sys::test::Scope systemScope;
    std::unique_ptr<engine::test::DataTestScope> data;
    engine::GLViewImpl* view = nullptr;
    engine::GLRenderer* renderer = nullptr;
    engine::Node* root = nullptr;
};

TEST_F(UtilSpritesDrawTest, OffButtonOfAWhiteFrameReadsBack178) {
    const std::string sheet = data->folder() + "sheet.png";
    writeFlatPng(sheet, 16, 16, 0xffffffff);
    engine::SpriteFrame* frame = engine::SpriteFrame::create(sheet, engine::Rect(0, 0, 16, 16));
    ASSERT_NE(frame, nullptr);
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(frame, "button_white");

    engine::Sprite* on = engine::Sprite::createWithSpriteFrameName("button_white");
    engine::Sprite* off = Util::sharedUtil()->getOffButton("button_white");
    ASSERT_NE(off, nullptr);
    // At half size each 16 × 16 sprite covers 8 × 8 units: x from 4 to 12 and from 20 to 28, y
    // from 12 to 20. They don't overlap, and (24, 2) lies below both.
    on->setScale(0.5f);
    off->setScale(0.5f);
    on->setPosition(8, 16);
    off->setPosition(24, 16);
    root->addChild(on);
    root->addChild(off);
    draw();
    // One design unit is two pixels, so this reads pixel (16, 32).
    EXPECT_EQ(rgbAt(8, 16), 0xffffffu);
    // White texels times the sprite colour give 255 × 178 / 255 = 178, which is 0xb2.
    EXPECT_EQ(rgbAt(24, 16), 0xb2b2b2u); // 178 in each channel
    EXPECT_EQ(rgbAt(24, 2), 0x000000u);  // outside the button
}

TEST_F(UtilSpritesDrawTest, CurtainCoversTheWindowOnceFadedInWithItsTitle) {
    writeFlatPng(data->folder() + "title_str.png", 8, 4, 0xff0000ff);
    writeFlatPng(data->folder() + "title_str_en.png", 8, 4, 0x0000ffff);
    struct Case {
        int language;
        uint32_t title;
    };
    // The expected colours are the PNG colours without their alpha byte, as rgbAt shifts it out:
    // 0xff0000ff is compared as 0xff0000.
    for (const Case& c : {Case{0, 0xff0000u}, Case{1, 0x0000ffu}}) {
        SCOPED_TRACE(c.language);
        GameSettings::sharedSettings()->setLanguageNumber(c.language);
        engine::Sprite* curtain = Util::sharedUtil()->getEyeCatchSprite();
        ASSERT_NE(curtain, nullptr);
        // Drops the curtain of the previous round. It was left at opacity 255 and would turn the
        // black checks below white.
        root->removeAllChildren();
        root->addChild(curtain);
        draw();
        EXPECT_EQ(rgbAt(2, 2), 0x000000u); // opacity 0: nothing shows yet
        EXPECT_EQ(rgbAt(16, 16), 0x000000u);
        // Only the curtain is changed; the title appears through the cascaded opacity.
        curtain->setOpacity(255);
        draw();
        // The 8 × 4 title centred on (16, 16) spans x 12 to 20 and y 14 to 18, so the two corner
        // samples hit bare curtain.
        EXPECT_EQ(rgbAt(2, 2), 0xffffffu);
        EXPECT_EQ(rgbAt(30, 30), 0xffffffu);
        EXPECT_EQ(rgbAt(16, 16), c.title);
    }
}

} // namespace
