/*
 * Draws into a RenderTexture and checks the result as a saved PNG, as an image read back, as a
 * sprite in the scene and from inside the render queue. The drawing calls between begin and end
 * are queued, so targets, pictures and callbacks are checked after a frame or a render call has
 * run the queue. A shared helper paints one small picture whose places and colours the save and
 * display tests rely on. The remaining tests look at the GL bindings during and after the drawing
 * and at painting from a timer.
 */
#include "DrawTest.h"

#include "engine/FileUtils.h"
#include "engine/RenderTexture.h"
#include "engine/Sprite.h"

#include <vector>

namespace engine {
namespace test {
namespace {

class RenderTextureTest : public DrawTest {
protected:
    // A 16 × 16 picture: clear transparent, an opaque red 4 × 4 square at (1..5, 9..13) and a
    // half-transparent green one at (10..14, 1..5), in its pixels with y up.
    RenderTexture* drawPicture() {
        RenderTexture* rt = RenderTexture::create(16, 16);
        EXPECT_NE(rt, nullptr);
        // The function returns a pointer, so gtest's ASSERT cannot be used; callers check for null
        // themselves.
        if (!rt)
            return nullptr;
        // A sprite without a texture is drawn as a plain rectangle in its colour. Four units
        // centred on (3, 11) cover x 1 … 5 and y 9 … 13.
        Sprite* red = Sprite::create();
        red->setTextureRect(Rect(0, 0, 4, 4));
        red->setColor(Color3B(255, 0, 0));
        red->setPosition(Vec2(3, 11));
        Sprite* green = Sprite::create();
        green->setTextureRect(Rect(0, 0, 4, 4));
        green->setColor(Color3B(0, 255, 0));
        green->setOpacity(128);
        green->setPosition(Vec2(12, 3));
        // Clears to zero alpha too, so that the untouched area stays transparent in the saved
        // file.
        rt->beginWithClear(0, 0, 0, 0);
        red->visit();
        green->visit();
        rt->end();
        return rt;
    }
};

TEST_F(RenderTextureTest, SavedPngReadsBackEqualToThePicture) {
    RenderTexture* rt = drawPicture();
    ASSERT_NE(rt, nullptr);
    struct Saved {
        bool called = false;
        bool ok = false;
        std::string path;
    };
    Saved rgba, opaque, failed;
    // The callback writes through the pointer later, when the queue runs, so the Saved objects
    // have to outlive that frame.
    auto into = [](Saved* s) {
        return [s](bool ok, const std::string& path) {
            s->called = true;
            s->ok = ok;
            s->path = path;
        };
    };
    EXPECT_TRUE(rt->saveToFile("shot.png", true, into(&rgba)));
    EXPECT_TRUE(rt->saveToFile("shot-opaque.png", false, into(&opaque)));
    // A missing folder is not noticed at the request, which is accepted; the failure arrives
    // through the callback. An empty name, below, is refused at once.
    EXPECT_TRUE(rt->saveToFile("no/such/folder.png", true, into(&failed)));
    EXPECT_FALSE(rt->saveToFile("", true, into(&failed)));
    EXPECT_FALSE(rgba.called) << "the file is written when the queue runs";
    // Runs the queue: first the drawing, then the saves that were requested after it.
    drawFrame(scene_);

    const std::string writable = FileUtils::getInstance()->getWritablePath();
    ASSERT_TRUE(rgba.called);
    EXPECT_TRUE(rgba.ok);
    EXPECT_EQ(rgba.path, writable + "shot.png");
    ASSERT_TRUE(failed.called);
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(failed.path, writable + "no/such/folder.png");

    const gl::Image picture = rt->newImage();
    const gl::Image png = gl::readPng(rgba.path);
    ASSERT_EQ(png.width, 16);
    ASSERT_EQ(png.height, 16);
    EXPECT_EQ(png.rgba, picture.rgba);
    // First row at the top: the red square (y 9..13 up) is at rows 3..6.
    auto at = [](const gl::Image& image, int x, int y) {
        const uint8_t* p = image.pixel(x, y);
        return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
    };
    // Row 4 from the top is y 11 from the bottom, the middle of the red square. Row 12 is y 3:
    // empty at x = 3, green at x = 12.
    EXPECT_TRUE(nearColour(at(png, 3, 4), 0xff0000ff));
    EXPECT_TRUE(nearColour(at(png, 3, 12), 0x00000000));
    // Half green into a transparent picture: (0, 0.5, 0, 0.5) in the frame buffer, written with
    // straight alpha.
    EXPECT_TRUE(nearColour(at(png, 12, 12), 0x00ff0080));

    ASSERT_TRUE(opaque.ok);
    const gl::Image flat = gl::readPng(opaque.path);
    ASSERT_EQ(flat.width, 16);
    EXPECT_TRUE(nearColour(at(flat, 3, 12), 0x000000ff));
    // Without alpha the green keeps its premultiplied value of 0.5 and becomes opaque, as if drawn
    // over black; the transparent area turns into opaque black.
    EXPECT_TRUE(nearColour(at(flat, 12, 12), 0x008000ff));
}

TEST_F(RenderTextureTest, PictureIsASpriteCentredOnTheNode) {
    RenderTexture* rt = drawPicture();
    ASSERT_NE(rt, nullptr);
    rt->setPosition(Vec2(16, 24)); // one picture pixel per design unit: covers (8..24, 16..32)
    rt->getSprite()->getTexture()->setAliasTexParameters();
    scene_->addChild(rt);
    drawFrame(scene_);
    // The picture's corner lies at (8, 16), so its point (3, 11) appears at (11, 27) and the green
    // centre (12, 3) at (20, 19).
    EXPECT_TRUE(nearColour(designPixel(11, 27), 0xff0000ff));
    EXPECT_TRUE(nearColour(designPixel(11, 20), 0x000000ff));
    // Half strength once, not twice: the texture already holds premultiplied colour, and applying
    // the alpha again would give 0x40.
    EXPECT_TRUE(nearColour(designPixel(20, 19), 0x008000ff, 3)) << "the half green square as it was drawn";
    // The picture stays after the frame; its sprite's opacity fades it.
    rt->getSprite()->setOpacity(0);
    drawFrame(scene_);
    EXPECT_TRUE(nearColour(designPixel(11, 27), 0x000000ff));
    // The screen's viewport and frame buffer came back after the picture was drawn.
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], width_);
    EXPECT_EQ(viewport[3], height_);
}

TEST_F(RenderTextureTest, CommandsBetweenBeginAndEndSeeItsTargetAndViewport) {
    RenderTexture* rt = RenderTexture::create(20, 10);
    ASSERT_NE(rt, nullptr);
    EXPECT_EQ(RenderTexture::create(0, 10), nullptr);
    GLint seen[6] = {};
    CustomCommand probe;
    // Reads the bindings while the queue is running. begin and end merely queue the switch of
    // target, so asking GL between them here would show the old state. probe and seen must stay
    // alive until render returns.
    probe.func = [&] {
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &seen[0]);
        glGetIntegerv(GL_RENDERBUFFER_BINDING, &seen[1]);
        glGetIntegerv(GL_VIEWPORT, &seen[2]);
    };
    rt->begin();
    renderer_->addCommand(&probe);
    rt->end();
    renderer_->render();
    EXPECT_EQ(GLuint(seen[0]), rt->getFramebuffer());
    EXPECT_NE(seen[0], seen[1]) << "frame buffer and render buffer bindings tell a target from the screen";
    // The viewport fills seen[2] … seen[5] as x, y, width and height.
    EXPECT_EQ(seen[4], 20);
    EXPECT_EQ(seen[5], 10);
    GLint now = -1;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &now);
    // After the queue has run, binding 0, the screen, is back.
    EXPECT_EQ(now, 0);
}

TEST_F(RenderTextureTest, DrawnFromATimerWithinTheFrameLoop) {
    RenderTexture* rt = RenderTexture::create(4, 4);
    ASSERT_NE(rt, nullptr);
    scene_->addChild(rt);
    Director::getInstance()->runWithScene(scene_);
    // The timer fires inside mainLoop, so what it queues must be drawn within that same frame; one
    // loop is enough for the picture to be blue.
    scene_->schedule(
        [rt](float) {
            rt->beginWithClear(0, 0, 1, 1);
            rt->end();
        },
        "paint");
    Director::getInstance()->mainLoop(1.0f / 60.0f);
    const gl::Image picture = rt->newImage();
    ASSERT_EQ(picture.width, 4);
    // Channels 2 and 3 are blue and alpha, both at the full value given to the clear.
    EXPECT_EQ(picture.pixel(1, 1)[2], 255);
    EXPECT_EQ(picture.pixel(1, 1)[3], 255);
}

} // namespace
} // namespace test
} // namespace engine
