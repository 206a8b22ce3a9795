/*
 * Draws sprites into a real GL frame and compares single pixels with worked-out colours. A typical
 * test writes a small picture, builds sprites from it, renders through drawFrame() and probes with
 * designPixel(), whose y axis points up while rows in a picture count down. Colour values are
 * packed as red, green, blue and alpha, one byte each. Besides placement and blending, the tests
 * cover sprite sheets, failed loads, textures that outlive their caches, and how the renderer
 * orders and batches its commands.
 */
#include "DrawTest.h"

#include "engine/FileUtils.h"
#include "engine/PropertyList.h"
#include "engine/RenderCommand.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

#include <functional>

namespace engine {
namespace test {
namespace {

constexpr uint32_t kRed = 0xff0000ff, kGreen = 0x00ff00ff, kBlue = 0x0000ffff, kWhite = 0xffffffff,
                   kBlack = 0x000000ff, kYellow = 0xffff00ff, kCyan = 0x00ffffff, kMagenta = 0xff00ffff;

// Quadrants of a 4 × 4 picture: red top-left, green top-right, blue bottom-left, white bottom-right.
gl::Image quadrants() {
    return makeImage(4, 4,
                     [](int x, int y) { return y < 2 ? (x < 2 ? kRed : kGreen) : (x < 2 ? kBlue : kWhite); });
}

// A node whose draw queues a custom command running `callback`.
class CallbackNode : public Node {
public:
    // The callback is stored once, here; draw() then refreshes only the z order and the transform
    // before it queues the command.
    static CallbackNode* create(std::function<void()> callback) {
        auto* node = new CallbackNode();
        node->init();
        node->command_.func = std::move(callback);
        node->autorelease();
        return node;
    }
    void draw(Renderer* renderer, const Mat4& transform, uint32_t) override {
        command_.init(getGlobalZOrder(), transform);
        renderer->addCommand(&command_);
    }

private:
    // A member rather than a local of draw(), because the renderer receives its address and the
    // command must still exist when the queue is executed.
    CustomCommand command_;
};

class SpriteTest : public DrawTest {};

TEST_F(SpriteTest, ImageSpriteAtItsPlaceWithFlipOpacityAndColour) {
    writeImage("quad.png", quadrants());
    struct Case {
        const char* name;
        std::function<void(Sprite*)> setup;
        uint32_t tl, tr, bl, br;
    };
    // The expected colours are in the order top-left, top-right, bottom-left, bottom-right.
    // Tinting multiplies each channel: with (0, 255, 255) red turns black and white turns cyan,
    // while green and blue stay as they are.
    const Case cases[] = {
        {"plain", [](Sprite*) {}, kRed, kGreen, kBlue, kWhite},
        {"flip x", [](Sprite* s) { s->setFlippedX(true); }, kGreen, kRed, kWhite, kBlue},
        {"flip y", [](Sprite* s) { s->setFlippedY(true); }, kBlue, kWhite, kRed, kGreen},
        // Half opacity over opaque black: colour × 0.5, and the frame stays opaque.
        {"opacity", [](Sprite* s) { s->setOpacity(128); }, 0x800000ff, 0x008000ff, 0x000080ff, 0x808080ff},
        {"colour", [](Sprite* s) { s->setColor(Color3B(0, 255, 255)); }, kBlack, kGreen, kBlue, kCyan},
        {"anchor at the corner",
         [](Sprite* s) {
             // With the anchor at the top-right corner, placing it at (18, 26) covers the same
             // (14..18, 22..26) as the centred sprite, so the probes need not change.
             s->setAnchorPoint(Vec2(1, 1));
             s->setPosition(Vec2(18, 26));
         },
         kRed, kGreen, kBlue, kWhite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sprite* sprite = Sprite::create("quad.png");
        ASSERT_NE(sprite, nullptr);
        // Nearest-texel sampling keeps each quadrant a flat colour; smoothing would mix neighbours
        // and spoil the comparison.
        sprite->getTexture()->setAliasTexParameters();
        EXPECT_EQ(sprite->getContentSize(), Size(4, 4));
        sprite->setPosition(Vec2(16, 24)); // covers design (14..18, 22..26)
        // Runs after the default position is set, so that a case can replace it.
        c.setup(sprite);
        drawFrame(sprite);
        EXPECT_TRUE(nearColour(designPixel(15, 25), c.tl));
        EXPECT_TRUE(nearColour(designPixel(17, 25), c.tr));
        EXPECT_TRUE(nearColour(designPixel(15, 23), c.bl));
        EXPECT_TRUE(nearColour(designPixel(17, 23), c.br));
        // These three probes lie one unit beyond the left, right and top edges and catch a sprite
        // that is too large or misplaced.
        EXPECT_TRUE(nearColour(designPixel(13, 24), kBlack));
        EXPECT_TRUE(nearColour(designPixel(19, 24), kBlack));
        EXPECT_TRUE(nearColour(designPixel(16, 27), kBlack));
    }
}

TEST_F(SpriteTest, BlendFunctionsOfASprite) {
    // A blank sprite of (128, 64, 0) over one of (64, 128, 255). Its vertex colour is
    // premultiplied, so every blend fades with the opacity, those that ignore the source alpha
    // included, and none draws anything at opacity 0.
    Sprite* back = Sprite::create();
    // Covers the whole design area of 32 × 48 from the origin, so a child's position inside it
    // equals its design position.
    back->setTextureRect(Rect(0, 0, 32, 48));
    back->setAnchorPoint(Vec2::ZERO);
    back->setColor(Color3B(64, 128, 255));
    Sprite* front = Sprite::create();
    front->setTextureRect(Rect(0, 0, 8, 8));
    front->setPosition(Vec2(16, 24));
    front->setColor(Color3B(128, 64, 0));
    back->addChild(front);
    EXPECT_EQ(front->getBlendFunc(), BlendFunc::ALPHA_PREMULTIPLIED) << "the default";
    constexpr uint32_t kBack = 0x4080ffff;
    struct Case {
        const char* name;
        BlendFunc blend;
        uint32_t atFull, atHalf;
    };
    // Worked in bytes for "one, one": red 128 + 64 = 0xc0 and green 64 + 128 = 0xc0. At half
    // opacity the source is (64, 32, 0), which gives 64 + 64 = 0x80 and 32 + 128 = 0xa0. For "one
    // minus destination colour, one" the red at full opacity is 0.75 × 128 + 64 = 0xa0.
    const Case cases[] = {
        // s + d (1 - a): (0.5, 0.25, 0) at a = 1; (0.25, 0.125, 0) + d / 2 at a = 0.5.
        {"one, one minus source alpha", BlendFunc::ALPHA_PREMULTIPLIED, 0x804000ff, 0x60607fff},
        // The source alpha applies on top of the premultiplied colour: s a + d (1 - a).
        {"source alpha, one minus source alpha", BlendFunc::ALPHA_NON_PREMULTIPLIED, 0x804000ff, 0x40507fff},
        {"one, one", {GL_ONE, GL_ONE}, 0xc0c0ffff, 0x80a0ffff},
        {"source alpha, one", BlendFunc::ADDITIVE, 0xc0c0ffff, 0x6090ffff},
        // (1 - d) s + d
        {"one minus destination colour, one", {GL_ONE_MINUS_DST_COLOR, GL_ONE}, 0xa0a0ffff, 0x7090ffff},
        // The fragment itself: the premultiplied vertex colour.
        {"blending off", BlendFunc::DISABLE, 0x804000ff, 0x402000ff},
    };
    for (const Case& c : cases) {
        // At opacity 0 the premultiplied colour is all zero, so the blends leave the backdrop as
        // it was. Without blending that zero is written over the backdrop, hence black.
        const struct {
            uint8_t opacity;
            uint32_t expected;
        } opacities[] = {
            {255, c.atFull}, {128, c.atHalf}, {0, c.blend == BlendFunc::DISABLE ? 0x000000ff : kBack}};
        for (const auto& o : opacities) {
            SCOPED_TRACE(std::string(c.name) + " at opacity " + std::to_string(o.opacity));
            front->setBlendFunc(c.blend);
            front->setOpacity(o.opacity);
            drawFrame(back);
            // Alpha is not checked: each function blends it with its own factors.
            EXPECT_TRUE(nearColour(designPixel(16, 24) | 0xff, o.expected));
            // A point far from the front sprite, to show that its blend function does not leak
            // into the drawing of the backdrop.
            EXPECT_TRUE(nearColour(designPixel(4, 4) | 0xff, kBack));
        }
    }
}

TEST_F(SpriteTest, ImagesArePremultipliedWhenLoaded) {
    // Half-transparent red and a fully transparent pixel that still has a colour in the file.
    writeImage("glass.png",
               makeImage(2, 1, [](int x, int) -> uint32_t { return x == 0 ? 0xff000080 : 0x00ff0000; }));
    Sprite* back = Sprite::create();
    back->setTextureRect(Rect(0, 0, 32, 48));
    back->setAnchorPoint(Vec2::ZERO);
    back->setColor(Color3B(0, 0, 255));
    Sprite* glass = Sprite::create("glass.png");
    ASSERT_NE(glass, nullptr);
    EXPECT_TRUE(glass->getTexture()->hasPremultipliedAlpha());
    glass->getTexture()->setAliasTexParameters();
    // The 2 × 1 picture becomes 8 × 4 units: the half-transparent pixel fills x 12..16 and the
    // transparent one 16..20, which puts the probes at 14 and 18 in the middle of each.
    glass->setScale(4.0f); // covers (12..20, 22..26)
    glass->setPosition(Vec2(16, 24));
    back->addChild(glass);
    drawFrame(back);
    // Red 255 × 128 / 255 = 0x80, plus blue 255 × (1 - 0.5), about 0x7f.
    EXPECT_TRUE(nearColour(designPixel(14, 24), 0x80007fff)) << "half red over blue";
    EXPECT_TRUE(nearColour(designPixel(18, 24), 0x0000ffff)) << "the transparent pixel adds nothing";
    // With blending off the frame receives the texel as stored, alpha included, which makes the
    // premultiplied values directly visible.
    glass->setBlendFunc(BlendFunc::DISABLE);
    drawFrame(back);
    EXPECT_TRUE(nearColour(designPixel(14, 24), 0x80000080)) << "the texture holds red x alpha";
    // The file gives this pixel full green at alpha 0; multiplied by its alpha it is stored as
    // plain zero.
    EXPECT_TRUE(nearColour(designPixel(18, 24), 0x00000000));
}

TEST_F(SpriteTest, FramesFromASheetIncludingRotatedAndTrimmed) {
    // 8 × 8 sheet: "plain" 4 × 2 red at (0, 0); "turned" stored a quarter clockwise in the 2 × 4
    // region at (4, 0), showing blue, yellow over cyan, magenta; "trimmed" a 2 × 2 green square at
    // (0, 4) cut from a 4 × 4 picture whose bottom-right quadrant it is.
    const gl::Image sheet = makeImage(8, 8, [](int x, int y) -> uint32_t {
        if (y < 2 && x < 4)
            return kRed;
        if (x >= 4 && x < 6 && y < 4) {
            // A quarter turn clockwise moves the left half of the upright picture to the top and
            // its top row to the right column. The upright top-left pixel, blue, is therefore
            // found at the top right of the region, and cyan, from the bottom left, at the top
            // left.
            const bool right = x == 5, top = y < 2;
            return right ? (top ? kBlue : kYellow) : (top ? kCyan : kMagenta);
        }
        if (x < 2 && y >= 4 && y < 6)
            return kGreen;
        return 0;
    });
    writeImage("sheet.png", sheet);
    // A rotated frame is listed with its upright size, {4,2}, although it occupies 2 × 4 in the
    // sheet. The offset runs from the centre of the full picture to the centre of the cut piece
    // with y up: in "trimmed" the piece is centred at (3, 3) from the top left of a picture
    // centred at (2, 2), which gives {1,-1}.
    const std::string plist = PropertyList::serialize(ValueMap{
        {"frames",
         ValueMap{
             {"plain", ValueMap{{"frame", "{{0,0},{4,2}}"},
                                {"offset", "{0,0}"},
                                {"rotated", false},
                                {"sourceColorRect", "{{0,0},{4,2}}"},
                                {"sourceSize", "{4,2}"}}},
             {"turned", ValueMap{{"frame", "{{4,0},{4,2}}"},
                                 {"offset", "{0,0}"},
                                 {"rotated", true},
                                 {"sourceColorRect", "{{0,0},{4,2}}"},
                                 {"sourceSize", "{4,2}"}}},
             {"trimmed", ValueMap{{"frame", "{{0,4},{2,2}}"},
                                  {"offset", "{1,-1}"},
                                  {"rotated", false},
                                  {"sourceColorRect", "{{2,2},{2,2}}"},
                                  {"sourceSize", "{4,4}"}}},
         }},
        {"metadata", ValueMap{{"format", 2}, {"textureFileName", "sheet.png"}}},
    });
    ASSERT_TRUE(FileUtils::getInstance()->writeStringToFile(plist, data_->folder() + "sheet.plist"));
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    ASSERT_TRUE(frames->addSpriteFramesWithFile("sheet.plist"));
    EXPECT_EQ(frames->getSpriteFrameCount(), 3u);
    EXPECT_EQ(frames->getSpriteFrameByName("missing"), nullptr);
    // An unknown frame name gives null, not a blank sprite.
    EXPECT_EQ(Sprite::createWithSpriteFrameName("missing"), nullptr);

    struct Case {
        const char* frame;
        Size content;
        std::vector<std::pair<Vec2, uint32_t>> probes; // design points relative to the sprite's centre
    };
    // "trimmed" reports the full 4 × 4 as its content size, not the 2 × 2 that is stored. Only its
    // bottom-right quadrant is drawn, and the parts cut away stay black.
    const Case cases[] = {
        {"plain", Size(4, 2), {{{-1, 0.5f}, kRed}, {{1.5f, -0.5f}, kRed}, {{0, 1.5f}, kBlack}}},
        {"turned",
         Size(4, 2),
         {{{-1, 0.5f}, kBlue}, {{1, 0.5f}, kYellow}, {{-1, -0.5f}, kCyan}, {{1, -0.5f}, kMagenta}}},
        {"trimmed", Size(4, 4), {{{1, -1}, kGreen}, {{-1, 1}, kBlack}, {{-1, -1}, kBlack}, {{1, 1}, kBlack}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        Sprite* sprite = Sprite::createWithSpriteFrameName(c.frame);
        ASSERT_NE(sprite, nullptr);
        sprite->getTexture()->setAliasTexParameters();
        EXPECT_EQ(sprite->getContentSize(), c.content);
        sprite->setPosition(Vec2(16, 24));
        drawFrame(sprite);
        for (const auto& probe : c.probes)
            EXPECT_TRUE(nearColour(designPixel(16 + probe.first.x, 24 + probe.first.y), probe.second))
                << probe.first.x << "," << probe.first.y;
    }

    // Changing the frame by name; an unknown name leaves it.
    Sprite* sprite = Sprite::createWithSpriteFrameName("plain");
    // Goes from a 4 × 2 frame to a trimmed 4 × 4 one; the content size checked at the end follows
    // the new frame.
    sprite->setSpriteFrame("trimmed");
    EXPECT_TRUE(sprite->isFrameDisplayed(frames->getSpriteFrameByName("trimmed")));
    sprite->setSpriteFrame("missing");
    EXPECT_TRUE(sprite->isFrameDisplayed(frames->getSpriteFrameByName("trimmed")));
    EXPECT_EQ(sprite->getContentSize(), Size(4, 4));
}

TEST_F(SpriteTest, MissingImagesGiveNullAndBlankSpritesDrawTheirColour) {
    EXPECT_EQ(Sprite::create("missing.png"), nullptr);
    ASSERT_TRUE(FileUtils::getInstance()->writeStringToFile("not a png", data_->folder() + "bad.png"));
    EXPECT_EQ(Sprite::create("bad.png"), nullptr);
    // Neither the missing file nor the one that cannot be decoded may leave an entry in the cache.
    EXPECT_EQ(TextureCache::getInstance()->getTextureCount(), 0u);

    // A frame with a size but no picture: sprites made from it are filled with their own colour,
    // like the blank ones.
    SpriteFrameCache::getInstance()->addSpriteFrame("placeholder", Size(6, 4));
    Sprite* placeholder = Sprite::createWithSpriteFrameName("placeholder");
    ASSERT_NE(placeholder, nullptr);
    placeholder->setColor(Color3B(255, 255, 0));
    placeholder->setPosition(Vec2(8, 8));
    Sprite* blank = Sprite::create();
    blank->setTextureRect(Rect(0, 0, 4, 4));
    blank->setColor(Color3B(0, 0, 255));
    blank->setPosition(Vec2(16, 24));
    placeholder->addChild(blank);
    drawFrame(placeholder);
    EXPECT_TRUE(nearColour(designPixel(8, 8), kYellow));
    // The placeholder covers (5..11, 6..10). This point is just inside its bottom-left corner and
    // the next lies half a unit outside its left edge.
    EXPECT_TRUE(nearColour(designPixel(5.5f, 6.5f), kYellow));
    EXPECT_TRUE(nearColour(designPixel(4.5f, 8), kBlack));
    // The child is placed in the parent's space, whose origin is its bottom-left corner (5, 6).
    EXPECT_TRUE(nearColour(designPixel(21, 30), kBlue));
}

TEST_F(SpriteTest, KeepsDrawingAfterTheCachesWereEmptied) {
    writeImage("quad.png", quadrants());
    Sprite* fromFile = Sprite::create("quad.png");
    ASSERT_NE(fromFile, nullptr);
    // The rectangle counts from the top left of the picture, so (2, 0) with size 2 × 2 picks the
    // green quadrant.
    SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create("quad.png", Rect(2, 0, 2, 2)),
                                                    "green");
    Sprite* fromFrame = Sprite::createWithSpriteFrameName("green");
    ASSERT_NE(fromFrame, nullptr);
    fromFile->setPosition(Vec2(8, 8));
    fromFrame->setPosition(Vec2(20, 8));
    // Both caches give up their references before anything has been drawn, so from here on the
    // sprites themselves must keep frame and texture alive.
    SpriteFrameCache::getInstance()->removeSpriteFrames();
    TextureCache::getInstance()->removeAllTextures();
    EXPECT_EQ(TextureCache::getInstance()->getTextureCount(), 0u);
    fromFile->getTexture()->setAliasTexParameters();
    scene_->addChild(fromFile);
    scene_->addChild(fromFrame);
    drawFrame(scene_);
    // The first sprite covers (6..10, 6..10): the probe at (7, 9) is in its red top-left quadrant,
    // the one at (9, 7) in the white bottom-right.
    EXPECT_TRUE(nearColour(designPixel(7, 9), kRed));
    EXPECT_TRUE(nearColour(designPixel(9, 7), kWhite));
    EXPECT_TRUE(nearColour(designPixel(20, 8), kGreen));
}

TEST_F(SpriteTest, CustomCommandRunsBetweenTwoSpritesInDrawOrder) {
    Sprite* under = Sprite::create();
    under->setTextureRect(Rect(0, 0, 32, 48));
    under->setAnchorPoint(Vec2::ZERO);
    under->setColor(Color3B(255, 0, 0));
    int calls = 0;
    // Raw GL that leaves state the renderer must not rely on: no program, no texture, a
    // subtracting blend (as the character runtime's blends do) switched off, a scissored clear
    // of the left half to blue.
    CallbackNode* custom = CallbackNode::create([&] {
        ++calls;
        glUseProgram(0);
        glBindTexture(GL_TEXTURE_2D, 0);
        // The equation stays on reverse subtract when the callback returns. If the renderer did
        // not set its own state again, the half-transparent sprite drawn next would be subtracted
        // or, with blending off, painted solid.
        glBlendEquationSeparate(GL_FUNC_REVERSE_SUBTRACT, GL_FUNC_ADD);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        glDisable(GL_BLEND);
        glEnable(GL_SCISSOR_TEST);
        // Scissor values are in frame pixels, not design units: 32 pixels are half of the frame's
        // width and end at design x 16. The probes at x 8 and x 24 fall on either side of that
        // line.
        glScissor(0, 0, 32, 96);
        glClearColor(0, 0, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
    });
    Sprite* over = Sprite::create();
    over->setTextureRect(Rect(0, 0, 32, 8));
    over->setAnchorPoint(Vec2::ZERO);
    over->setColor(Color3B(0, 255, 0));
    over->setOpacity(128);
    scene_->addChild(under, 0);
    scene_->addChild(custom, 1);
    scene_->addChild(over, 2);
    drawFrame(scene_);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(nearColour(designPixel(24, 30), kRed));                // only the first sprite
    EXPECT_TRUE(nearColour(designPixel(8, 30), kBlue));                // the custom command covered it
    // Half green over blue is 128 green plus 255 × (1 - 0.5) blue, about (0, 0x80, 0x80); the
    // alpha is masked out and the tolerance takes up the rounding.
    EXPECT_TRUE(nearColour(designPixel(8, 4) | 0xff, 0x008080ff, 3));  // half green over blue, blended
    EXPECT_TRUE(nearColour(designPixel(24, 4) | 0xff, 0x808000ff, 3)); // half green over red
    // The custom command separates the two blank sprites, which may not be merged across it, and
    // its own clear is not counted as a draw call.
    EXPECT_EQ(renderer_->getDrawCalls(), 2u);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(SpriteTest, SpritesOfOneTextureBatchIntoOneDrawCall) {
    writeImage("quad.png", quadrants());
    for (int i = 0; i < 50; ++i) {
        Sprite* s = Sprite::create("quad.png");
        // A grid of eight columns, four units apart, which fills the 32 units of width exactly; 50
        // sprites take seven rows.
        s->setPosition(Vec2(float(i % 8) * 4 + 2, float(i / 8) * 4 + 2));
        // A different opacity for each sprite, and z orders that alternate between 0, 1 and 2:
        // neither may break up the batch, since the texture is the same throughout.
        s->setOpacity(uint8_t(100 + i));
        scene_->addChild(s, i % 3);
    }
    drawFrame(scene_);
    EXPECT_EQ(renderer_->getDrawCalls(), 1u);
    Sprite* other = Sprite::create();
    other->setTextureRect(Rect(0, 0, 2, 2));
    // A sprite without that texture cannot join the batch. Sitting at z 1, it cuts the single run
    // in two and adds its own draw: 1 + 1 + 1 = 3.
    scene_->addChild(other, 1);
    drawFrame(scene_);
    EXPECT_EQ(renderer_->getDrawCalls(), 3u) << "z 0, the blank sprite among the z 1 ones, then the rest";
}

} // namespace
} // namespace test
} // namespace engine
