// The character scene node on the engine, drawing the sample heroine on a real GL context.

#include "expression-node/ExpressionNode.h"
#include "SampleHeroine.h"

#include "GlFixture.h"
#include "engine/AutoreleasePool.h"
#include "engine/DataTestScope.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLRenderer.h"
#include "engine/GLStateCache.h"
#include "engine/GLViewImpl.h"
#include "engine/RenderTexture.h"
#include "engine/Scene.h"
#include "expression/AExpressionPlayer.h"
#include "expression/IExpressionDevice.h"
#include "expression/PExpressionPlayer.h"
#include "ogl/MMotionDevice.h"
#include "system/System.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Director;

// Runs nodes on a real director, view and GL renderer, with the model files in a scratch data
// folder. Nodes share the static device in ExpressionNode::sExpressionDevice, and each player
// holds its own reference to it, so the tests follow lifetimes through RefCount().
class ExpressionNodeTest : public testsupport::GlFixture {
protected:
    // The frame size decides the node's scale, so a derived fixture can pass a larger one. The
    // default is 160 by 240.
    explicit ExpressionNodeTest(int width = 160, int height = 240) : GlFixture(width, height) {}

    void SetUp() override {
        // Must come first: the base fixture supplies context_, which the view below is built on.
        GlFixture::SetUp();
        data_ = std::make_unique<engine::test::DataTestScope>();
        writeFile("heroine.psb", samples::sampleHeroineFile());
        // A file that exists but holds no bytes, to be told apart from a name that is not there at
        // all.
        writeFile("empty.psb", {});
        engine::FileUtils::getInstance()->setSearchPaths({data_->folder()});
        Director* director = Director::getInstance();
        director->reset();
        view_ = engine::GLViewImpl::createWithContext(context_);
        ASSERT_NE(view_, nullptr);
        // EXACT_FIT stretches the 320 by 480 design area over the whole frame, whatever its size.
        view_->setDesignResolutionSize(320, 480, engine::ResolutionPolicy::EXACT_FIT);
        director->setOpenGLView(view_);
        renderer_ = new engine::GLRenderer();
        director->setRenderer(renderer_);
        // The cache describes what was last set in GL, possibly in another test's context; stale
        // entries would make it skip calls this context needs.
        engine::GLStateCache::invalidate();
    }

    // The order matters. Resetting the director drops the scene and clearing the pool destroys the
    // remaining nodes, whose players hold device references. Only after that does releasing the
    // static's reference destroy the device, which the gMotionDevice check relies on.
    void TearDown() override {
        Director* director = Director::getInstance();
        director->reset();
        director->setRenderer(new engine::Renderer());
        engine::AutoreleasePool::getInstance()->clearAll();
        // end() already sets the static to null, so this applies only when a test leaves without
        // ending its last node.
        if (ExpressionNode::sExpressionDevice) {
            ExpressionNode::sExpressionDevice->Release();
            ExpressionNode::sExpressionDevice = nullptr;
        }
        EXPECT_EQ(gMotionDevice, nullptr) << "nodes released what they held";
        engine::FileUtils::getInstance()->setSearchPaths({});
        data_.reset();
    }

    // The folder string must end in a separator, as the name is appended directly. An empty vector
    // still creates the file, with length zero.
    void writeFile(const std::string& name, const std::vector<unsigned char>& bytes) {
        std::FILE* f = std::fopen((data_->folder() + name).c_str(), "wb");
        ASSERT_NE(f, nullptr);
        if (!bytes.empty())
            std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }

    // A node on a running scene.
    ExpressionNode* sceneNode() {
        // create() returns an autoreleased node, and adding it to the scene is what keeps it
        // alive. The check is an EXPECT because gtest's ASSERT macros cannot be used in a function
        // that returns a value.
        ExpressionNode* node = ExpressionNode::create("heroine.psb");
        EXPECT_NE(node, nullptr);
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(node);
        Director::getInstance()->runWithScene(scene);
        return node;
    }

    // The frame buffer's pixels that are not the renderer's opaque black.
    int coveredPixels() const {
        // Alpha is ignored and pure black parts of the figure are not counted, so callers compare
        // with rough lower bounds, such as 2000 of the 38400 pixels in the default frame.
        std::vector<uint8_t> rgba = gl::readPixels(0, 0, width_, height_);
        int covered = 0;
        for (size_t i = 0; i < rgba.size(); i += 4)
            covered += (rgba[i] | rgba[i + 1] | rgba[i + 2]) != 0;
        return covered;
    }

    // Returns the position in frames at 60 per second, not in seconds. -1 means that there is no
    // player of the expected type or no timeline with that label; dynamic_cast passes a null
    // player through as null.
    static float timelineTime(ExpressionNode* node, const char* label) {
        auto* player = dynamic_cast<PExpressionPlayer*>(node->player());
        const DUdodoVariri::Timeline* t = player ? player->ExpressionPlayer()->FindTimeline(label) : nullptr;
        return t ? t->time : -1;
    }

    std::unique_ptr<engine::test::DataTestScope> data_;
    engine::GLViewImpl* view_ = nullptr;
    engine::GLRenderer* renderer_ = nullptr;
};

TEST_F(ExpressionNodeTest, LoadsAScrambledModelByPathAndNothingFromAnUnreadableOne) {
    // The two failing loads below log on purpose; echo is turned off to keep them out of the test
    // output and on again after the check.
    sys::setLogEcho(false);
    sys::clearLog();
    EXPECT_EQ(ExpressionNode::create("missing.psb"), nullptr);
    EXPECT_EQ(ExpressionNode::create("empty.psb"), nullptr);
    // A failed load must not leave a shared device behind.
    EXPECT_EQ(ExpressionNode::sExpressionDevice, nullptr);
    std::vector<std::string> logged;
    for (const sys::LogLine& line : sys::logLines())
        logged.push_back(line.text);
    EXPECT_EQ(logged, (std::vector<std::string>{"missing asset missing.psb", "missing asset empty.psb"}));
    sys::setLogEcho(true);

    ExpressionNode* node = ExpressionNode::create("heroine.psb");
    ASSERT_NE(node, nullptr);
    IExpressionPlayer* player = node->player();
    ASSERT_NE(player, nullptr);
    EXPECT_FALSE(player->IsHidden());
    EXPECT_EQ(player->GetMeshDivisionRatio(), 0.4f);
    EXPECT_EQ(player->CountMainTimelines(), samples::sampleHeroineTimelines().size());
    IExpressionDevice* device = ExpressionNode::sExpressionDevice;
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->GetMaskMode(), IExpressionDevice::mask_mode_alpha);
    EXPECT_TRUE(device->GetMaskRegionClipping());
    EXPECT_EQ(device->RefCount(), 2) << "the static and the player";
    // 160 / 640 and 240 / 960 both give 0.25.
    EXPECT_EQ(node->getEscale(), 0.25f);
    node->end();
}

class ExpressionNodeLargeFrameTest : public ExpressionNodeTest {
protected:
    // Eight times the default frame in each direction, so the scale goes from 0.25 to 2.
    ExpressionNodeLargeFrameTest() : ExpressionNodeTest(1280, 1920) {}
};

// The scale comes from the frame and not from the design size: 1280 / 640 and 1920 / 960 both give
// 2, while the 320 by 480 design area is the same as in the other tests.
TEST_F(ExpressionNodeLargeFrameTest, ScalesFromTheReferenceFrameAndShiftsOnlyForNonZeroUnique) {
    ExpressionNode* node = ExpressionNode::create("heroine.psb");
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getEscale(), 2.0f);
    EXPECT_EQ(node->getHorizontalScale(), 2.0);
    EXPECT_EQ(node->getVerticalScale(), 2.0);
    EXPECT_EQ(node->getViewShiftY(), 0.0f);
    node->setUnique(0);
    EXPECT_EQ(node->getViewShiftY(), 0.0f);
    node->setUnique(1);
    EXPECT_EQ(node->getViewShiftY(), 570.0f);
    // Zero is not a reset: once a non-zero value has set the shift, it stays.
    node->setUnique(0);
    EXPECT_EQ(node->getViewShiftY(), 570.0f) << "zero leaves the shift";
    node->setEscale(1.5f);
    EXPECT_EQ(node->getEscale(), 1.5f);
    node->end();
}

TEST_F(ExpressionNodeTest, AdvancesItsPlayerBySixtyFramesPerSecond) {
    ExpressionNode* node = sceneNode();
    node->player()->PlayTimeline("ki00", 0);
    // Half a second at 60 frames per second moves the timeline by 30 frames.
    node->progress(0.5f);
    EXPECT_FLOAT_EQ(timelineTime(node, "ki00"), 30.0f);

    // Director frames reach it through its per-frame update.
    Director* director = Director::getInstance();
    // Twelve director frames of 1/60 s add 12 to the 30 above. 1/60 has no exact float value, so
    // the sum is compared with a tolerance.
    for (int i = 0; i < 12; ++i)
        director->mainLoop(1.0f / 60.0f);
    EXPECT_NEAR(timelineTime(node, "ki00"), 42.0f, 1e-3f);
    // 42 + 20 = 62, past the timeline's 60 frames, so it must have stopped.
    for (int i = 0; i < 20; ++i)
        director->mainLoop(1.0f / 60.0f);
    EXPECT_FALSE(node->player()->IsTimelinePlaying("ki00")) << "a 60-frame timeline is over after a second";
    node->end();
}

// At opacity 0 the node neither advances its player nor queues a draw command. At any other tested
// value it does both.
TEST_F(ExpressionNodeTest, OpacityZeroStopsUpdateAndDrawAndColourOnlyTakesTheOpacity) {
    ExpressionNode* node = sceneNode();
    IExpressionPlayer* player = node->player();
    player->PlayTimeline("ki00", 0);
    node->setOpacity(0);
    node->progress(0.5f);
    EXPECT_FLOAT_EQ(timelineTime(node, "ki00"), 0.0f);
    // Visiting only fills the render queue, so the queue can be inspected without drawing.
    node->visit(renderer_, engine::Mat4::IDENTITY, 0);
    EXPECT_TRUE(renderer_->getQueue().empty()) << "nothing drawn at opacity 0";

    node->setOpacity(128);
    node->setColor(engine::Color3B(255, 0, 0));
    node->progress(0.5f);
    EXPECT_FLOAT_EQ(timelineTime(node, "ki00"), 30.0f);
    // The opacity, 128 or 0x80, lands in the lowest byte. The upper three keep the default
    // 0x808080, so the red passed to setColor has no effect on the player.
    EXPECT_EQ(player->GetColor(), 0x80808080u) << "the colour of creation, the new opacity";
    node->visit(renderer_, engine::Mat4::IDENTITY, 0);
    EXPECT_EQ(renderer_->getQueue().size(), 1u);
    // Discards the queued command undrawn, before the node it came from is ended.
    renderer_->clear();
    node->end();
}

// The character is drawn among other engine content, so a draw has to leave the viewport, scissor,
// bindings and matrix stack as it found them.
TEST_F(ExpressionNodeTest, DrawsOnScreenAndRestoresTheHostState) {
    ExpressionNode* node = sceneNode();
    Director::getInstance()->mainLoop(1.0f / 60.0f);
    const int covered = coveredPixels();
    EXPECT_GT(covered, 2000) << "the heroine on screen";
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    // Straight through the callback, with a host viewport and scissor box of its own.
    glViewport(8, 16, 120, 200);
    glEnable(GL_SCISSOR_TEST);
    glScissor(4, 6, 100, 150);
    // Calls the draw directly instead of through the queue, so nothing else touches GL between the
    // values set above and the queries below.
    node->drawExpression(engine::Mat4::IDENTITY);
    // Starting at -1 keeps a query that wrote nothing from passing as binding 0.
    GLint viewport[4], scissor[4], framebuffer = -1, renderbuffer = -1;
    glGetIntegerv(GL_VIEWPORT, viewport);
    glGetIntegerv(GL_SCISSOR_BOX, scissor);
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    glGetIntegerv(GL_RENDERBUFFER_BINDING, &renderbuffer);
    EXPECT_EQ(std::vector<GLint>(viewport, viewport + 4), (std::vector<GLint>{8, 16, 120, 200}));
    EXPECT_EQ(std::vector<GLint>(scissor, scissor + 4), (std::vector<GLint>{4, 6, 100, 150}));
    EXPECT_TRUE(glIsEnabled(GL_SCISSOR_TEST));
    EXPECT_EQ(framebuffer, 0);
    EXPECT_EQ(renderbuffer, 0);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    // Depth 1 means that each matrix pushed during the draw was popped again.
    EXPECT_EQ(Director::getInstance()->getModelViewDepth(), 1u);
    glDisable(GL_SCISSOR_TEST);
    node->end();
}

TEST_F(ExpressionNodeTest, DrawsIntoARenderTextureAtItsOwnSize) {
    ExpressionNode* node = ExpressionNode::create("heroine.psb");
    ASSERT_NE(node, nullptr);
    // The node is in no scene, so this reference keeps it alive until the release at the end.
    node->retain();
    node->progress(1.0f / 60.0f);
    engine::RenderTexture* rt = engine::RenderTexture::create(80, 120);
    ASSERT_NE(rt, nullptr);
    rt->retain();
    struct Seen {
        GLint framebuffer = -1;
        GLint viewport[4] = {0, 0, 0, 0};
    } seen;
    // Reads the GL state from inside the queue. Commands run in the order they were added, so
    // placed between the visit and end() it sees what the node left behind while the texture is
    // still the target.
    engine::CustomCommand probe;
    probe.func = [&seen] {
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &seen.framebuffer);
        glGetIntegerv(GL_VIEWPORT, seen.viewport);
    };
    rt->beginWithClear(0, 0, 0, 0);
    node->visit();
    renderer_->addCommand(&probe);
    rt->end();
    // Everything since beginWithClear was only queued and runs here. The probe and the struct it
    // writes to are locals, so this must happen before they go out of scope.
    renderer_->render();
    EXPECT_EQ(seen.framebuffer, static_cast<GLint>(rt->getFramebuffer())) << "the node left the target bound";
    // The texture's own 80 by 120, not the 160 by 240 of the screen.
    EXPECT_EQ(std::vector<GLint>(seen.viewport, seen.viewport + 4), (std::vector<GLint>{0, 0, 80, 120}));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    // The texture was cleared to alpha 0, so any non-zero alpha was drawn by the node.
    gl::Image picture = rt->newImage();
    int covered = 0, centreColumn = 0;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (picture.pixel(x, y)[3] != 0) {
                ++covered;
                // Column 40 is the middle of the 80-pixel texture. Drawn with the screen's
                // viewport, the figure would be centred on x = 80, outside the picture.
                centreColumn += x == 40;
            }
    EXPECT_GT(covered, 500) << "the heroine in the texture";
    EXPECT_GT(centreColumn, 40) << "centred on the texture's viewport";
    rt->release();
    node->end();
    node->release();
}

TEST_F(ExpressionNodeTest, NodesShareOneDeviceUntilOneEnds) {
    ExpressionNode* a = ExpressionNode::create("heroine.psb");
    ExpressionNode* b = ExpressionNode::create("heroine.psb");
    ASSERT_TRUE(a && b);
    IExpressionDevice* shared = ExpressionNode::sExpressionDevice;
    // One reference for the static and one for each of the two players.
    EXPECT_EQ(shared->RefCount(), 3);

    // end() gives up the shared device although another node still uses it. That node's player has
    // its own reference and goes on updating, but drawing needs the static to be set.
    a->end();
    EXPECT_TRUE(a->isEnded());
    EXPECT_EQ(a->player(), nullptr);
    EXPECT_EQ(ExpressionNode::sExpressionDevice, nullptr);
    // After end(), all of these calls must do nothing, and changePlayer must neither load a player
    // nor create a device.
    a->end();
    a->progress(1);
    a->updateColor();
    a->changePlayer("heroine.psb");
    EXPECT_EQ(a->player(), nullptr) << "an ended node takes no new player";
    EXPECT_EQ(ExpressionNode::sExpressionDevice, nullptr);

    b->player()->PlayTimeline("ki00", 0);
    b->progress(0.25f);
    EXPECT_FLOAT_EQ(timelineTime(b, "ki00"), 15.0f) << "still updating";
    b->visit(renderer_, engine::Mat4::IDENTITY, 0);
    EXPECT_TRUE(renderer_->getQueue().empty()) << "not drawn without a shared device";

    // Creating a node while the static is null makes a new device, which lets the older node draw
    // again with the player it already has.
    ExpressionNode* c = ExpressionNode::create("heroine.psb");
    ASSERT_NE(c, nullptr);
    EXPECT_NE(ExpressionNode::sExpressionDevice, nullptr);
    b->visit(renderer_, engine::Mat4::IDENTITY, 0);
    EXPECT_EQ(renderer_->getQueue().size(), 1u) << "drawn again once a node made a device";
    renderer_->render();
    EXPECT_GT(coveredPixels(), 2000);
    b->end();
    c->end();
}

TEST_F(ExpressionNodeTest, ChangePlayerNeedsAReadableFile) {
    ExpressionNode* node = sceneNode();
    node->setOpacity(128);
    IExpressionPlayer* first = node->player();
    IExpressionDevice* device = ExpressionNode::sExpressionDevice;
    // A failed load leaves both the current player and the shared device in place.
    node->changePlayer("missing.psb");
    EXPECT_EQ(node->player(), first);
    EXPECT_EQ(ExpressionNode::sExpressionDevice, device);

    node->changePlayer("heroine.psb");
    ASSERT_NE(node->player(), nullptr);
    ASSERT_NE(ExpressionNode::sExpressionDevice, nullptr);
    // Two references show that the replaced player holds none here. Comparing addresses would
    // prove little, since a new device may reuse the memory of a freed one.
    EXPECT_EQ(ExpressionNode::sExpressionDevice->RefCount(), 2)
        << "a fresh device: the static and the player";
    node->progress(1.0f / 60.0f);
    // The node's opacity of 128 is not carried over to the new player, whose alpha stays 0xFF.
    EXPECT_EQ(node->player()->GetColor(), 0x808080FFu) << "the new player keeps the default colour";
    node->player()->PlayTimeline("ki00", 0);
    node->progress(0.5f);
    EXPECT_FLOAT_EQ(timelineTime(node, "ki00"), 30.0f) << "and is updated";
    node->end();
}

TEST_F(ExpressionNodeTest, PauseStopsTheCharacterAndResumeDrawsItAgain) {
    ExpressionNode* node = sceneNode();
    Director* director = Director::getInstance();
    director->mainLoop(1.0f / 60.0f);
    const int before = coveredPixels();
    ASSERT_GT(before, 2000);

    node->player()->PlayTimeline("ki00", 0);
    // The timeline is started before the pause, so a position of 0 after ten director frames shows
    // that updates stopped, not that nothing was playing.
    node->ePause();
    for (int i = 0; i < 10; ++i)
        director->mainLoop(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(timelineTime(node, "ki00"), 0.0f) << "no update while paused";

    node->eResume();
    director->mainLoop(1.0f / 60.0f);
    // Exactly one frame: the time spent paused is not made up on resuming.
    EXPECT_NEAR(timelineTime(node, "ki00"), 1.0f, 1e-4f);
    // The timeline has moved the pose by now, so only half of the earlier coverage is required.
    EXPECT_GT(coveredPixels(), before / 2) << "programs and textures are back";
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    node->end();
}

// The pool holds the only reference to the new node, so clearing it runs the destructor, which
// must release the player as end() would. The static keeps its reference, so the device pointer
// stays valid for the last check and TearDown does the final release.
TEST_F(ExpressionNodeTest, ANodeDestroyedWithoutEndReleasesItsPlayer) {
    ExpressionNode* node = ExpressionNode::create("heroine.psb");
    ASSERT_NE(node, nullptr);
    IExpressionDevice* device = ExpressionNode::sExpressionDevice;
    EXPECT_EQ(device->RefCount(), 2);
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(device->RefCount(), 1) << "only the static's reference is left";
}

} // namespace
