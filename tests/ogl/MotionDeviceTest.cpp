/*
 * Tests the life of the global motion device and what it does to a host's GL state. Initialize
 * creates the device together with the GL state object behind it, GetInstance adds a reference,
 * and Finalize takes both down when one reference is left. Around a frame, BeforeRender saves the
 * host's bindings and returns the clip, and AfterRender puts them back. Both objects are globals,
 * so every test has to leave them released for the next one.
 */
#include "OglTestSupport.h"

#include "ogl/MMotionDevice.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class MotionDeviceTest : public testsupport::GlFixture {
protected:
    MotionDeviceTest() : GlFixture(40, 24) {}
    void TearDown() override {
        // Whatever a test left behind.
        while (gMotionDevice && gMotionDevice->RefCount() > 1)
            gMotionDevice->Release();
        // Finalize refuses to work with a count other than 1, so the loop above first drops
        // surplus references. A device left over here would make the next test's Initialize
        // refuse.
        MMotionDevice::Finalize();
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        // A render buffer that stays bound would decide the frame size at the next Initialize.
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
        glDisable(GL_SCISSOR_TEST);
    }
    static void initialize() {
        MMotionDevice::InitParam param;
        MMotionDevice::Initialize(param);
    }
};

TEST_F(MotionDeviceTest, LifecycleCreatesAndDeletesBothObjects) {
    ogltest::QuietLog quiet;
    // Asking before Initialize gives null and logs the first of the two lines checked at the end.
    EXPECT_EQ(MMotionDevice::GetInstance(), nullptr);
    initialize();
    ASSERT_NE(gMotionDevice, nullptr);
    ASSERT_NE(gMotionRenderer_OGLBase, nullptr);
    EXPECT_EQ(gMotionRenderer_OGLBase->FrameWidth(), 40); // the EGL surface
    EXPECT_EQ(gMotionRenderer_OGLBase->FrameHeight(), 24);
    MMotionDevice* device = MMotionDevice::GetInstance();
    EXPECT_EQ(device, gMotionDevice);
    // One reference comes from Initialize and one from the GetInstance call above.
    EXPECT_EQ(device->RefCount(), 2);
    initialize(); // refused
    EXPECT_EQ(gMotionDevice, device);
    // Back to the single reference that Finalize requires.
    EXPECT_EQ(device->Release(), 1);
    MMotionDevice::Finalize();
    EXPECT_EQ(gMotionDevice, nullptr);
    EXPECT_EQ(gMotionRenderer_OGLBase, nullptr);

    initialize();
    EXPECT_NE(gMotionDevice, nullptr);
    EXPECT_NE(gMotionRenderer_OGLBase, nullptr);
    // Sets an offset of 3 first, so that the check on FrameX shows that changing the buffer size
    // also resets the origin.
    gMotionRenderer_OGLBase->SetFrameSize(1, 1, 3, 3);
    gMotionDevice->ChangeFrameBufferSize(30, 20);
    EXPECT_EQ(gMotionRenderer_OGLBase->FrameWidth(), 30);
    EXPECT_EQ(gMotionRenderer_OGLBase->FrameX(), 0);

    const auto lines = ogltest::QuietLog::lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("MotionDevice.cpp("), std::string::npos);
    EXPECT_NE(lines[0].find("): GetInstance(): MMotionDevice has not been initialized yet\n"),
              std::string::npos);
    EXPECT_NE(lines[1].find("): Initialize(): MMotionDevice already initialized.\n"), std::string::npos);
}

// The count goes 1, 2, 3 and back to 2, so Finalize logs the mismatch and leaves the device and
// the GL state object in place.
TEST_F(MotionDeviceTest, UnbalancedFinalizeKeepsEverything) {
    ogltest::QuietLog quiet;
    initialize();
    MMotionDevice::GetInstance();
    MMotionDevice::GetInstance();
    gMotionDevice->Release();
    MOGLBase* base = gMotionRenderer_OGLBase;
    MMotionDevice::Finalize();
    EXPECT_NE(gMotionDevice, nullptr);
    EXPECT_EQ(gMotionRenderer_OGLBase, base);
    const auto lines = ogltest::QuietLog::lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("): Finalize(): unbalanced motion device ref count (2, must be 1)\n"),
              std::string::npos);
}

// Dropping the last reference by hand deletes the device alone. The GL state object outlives it,
// and the next Initialize picks it up again, unlike Finalize, which clears both globals.
TEST_F(MotionDeviceTest, ReleasingTheLastReferenceClearsTheGlobal) {
    initialize();
    MOGLBase* base = gMotionRenderer_OGLBase;
    EXPECT_EQ(gMotionDevice->Release(), 0);
    EXPECT_EQ(gMotionDevice, nullptr);
    initialize(); // a new device on the same GL state object
    EXPECT_NE(gMotionDevice, nullptr);
    EXPECT_EQ(gMotionRenderer_OGLBase, base);
}

// A bound render buffer takes precedence over the surface: 20 x 10 is reported although the
// surface is 40 x 24.
TEST_F(MotionDeviceTest, FrameSizeComesFromABoundRenderBuffer) {
    GLuint rb = 0;
    glGenRenderbuffers(1, &rb);
    glBindRenderbuffer(GL_RENDERBUFFER, rb);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA4, 20, 10);
    initialize();
    EXPECT_EQ(gMotionRenderer_OGLBase->FrameWidth(), 20);
    EXPECT_EQ(gMotionRenderer_OGLBase->FrameHeight(), 10);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glDeleteRenderbuffers(1, &rb);
}

TEST_F(MotionDeviceTest, RenderSavesAndRestoresTheHostState) {
    initialize();
    MMotionDevice* device = gMotionDevice;
    device->ChangeFrameBufferSize(40, 24);
    _OGLMATRIX view = ogltest::pixelViewMatrix(40, 24);
    device->SetViewMatrix(view);
    // A host with its own frame buffer, buffers and a scissor box.
    GLuint fb = 0, rb = 0, colour = 0, buffers[2] = {0, 0};
    glGenFramebuffers(1, &fb);
    glGenRenderbuffers(1, &rb);
    glGenRenderbuffers(1, &colour);
    glBindRenderbuffer(GL_RENDERBUFFER, colour);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA4, 40, 24);
    glBindFramebuffer(GL_FRAMEBUFFER, fb);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
    // A second render buffer is bound that differs both from the attached one and from 0, so that
    // restoring the wrong binding is noticed.
    glBindRenderbuffer(GL_RENDERBUFFER, rb);
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glViewport(2, 3, 30, 20);
    glScissor(4, 5, 10, 6);

    // The expected clip turns the host's y-up box into y-down frame pixels. With the scissor on,
    // box (4, 5, 10, 6) gives top 24 - (5 + 6) = 13 and bottom 24 - 5 = 19. With it off the
    // viewport (2, 3, 30, 20) is used, which gives left 2, right 32, top 1 and bottom 21.
    struct Case {
        bool scissor;
        MRectTemplate<float> clip; // frame pixels, y down
    } cases[] = {{true, {4, 24 - 11, 14, 24 - 5}}, {false, {2, 24 - 23, 32, 24 - 3}}};
    for (const Case& c : cases) {
        if (c.scissor)
            glEnable(GL_SCISSOR_TEST);
        else
            glDisable(GL_SCISSOR_TEST);
        const MRectTemplate<float> r = device->BeforeRender();
        EXPECT_EQ(r.left, c.clip.left);
        EXPECT_EQ(r.top, c.clip.top);
        EXPECT_EQ(r.right, c.clip.right);
        EXPECT_EQ(r.bottom, c.clip.bottom);
        // Both buffers must be unbound during rendering: with a buffer bound, GL reads attribute
        // and index pointers as offsets into it.
        GLint bound = -1;
        glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &bound);
        EXPECT_EQ(bound, 0);
        glGetIntegerv(GL_ELEMENT_ARRAY_BUFFER_BINDING, &bound);
        EXPECT_EQ(bound, 0);
        // Draw through an alpha mask, which renders off screen in between.
        MOGLTexture* tex =
            gMotionRenderer_OGLBase->CreateTexture({1, 1}, 1, false, false, false, false, false, false);
        device->SetMaskMode(1);
        device->BeginCreateMask(0);
        EXPECT_TRUE(device->IsCreatingMask());
        device->PrepareInnerMask(0);
        ogltest::drawQuad(tex, {0, 0, 20, 20, 0, 0, -1, -1, 0xffffffffu, 4});
        device->EndCreateMask(1);
        EXPECT_FALSE(device->IsCreatingMask());
        ogltest::drawQuad(tex, {0, 0, 40, 24});
        device->ClearMask();
        device->AfterRender();
        gMotionRenderer_OGLBase->ReleaseTexture(tex);

        // From here on the host must find its own values again, although the mask in between
        // changed the frame buffer and the viewport.
        GLint value[4] = {-1, -1, -1, -1};
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, value);
        EXPECT_EQ(GLuint(value[0]), fb);
        glGetIntegerv(GL_RENDERBUFFER_BINDING, value);
        EXPECT_EQ(GLuint(value[0]), rb);
        glGetIntegerv(GL_VIEWPORT, value);
        EXPECT_EQ(std::vector<GLint>(value, value + 4), (std::vector<GLint>{2, 3, 30, 20}));
        glGetIntegerv(GL_SCISSOR_BOX, value);
        EXPECT_EQ(std::vector<GLint>(value, value + 4), (std::vector<GLint>{4, 5, 10, 6}));
        EXPECT_EQ(glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE, c.scissor);
        glGetIntegerv(GL_ARRAY_BUFFER_BINDING, value);
        EXPECT_EQ(GLuint(value[0]), buffers[0]);
        glGetIntegerv(GL_ELEMENT_ARRAY_BUFFER_BINDING, value);
        EXPECT_EQ(GLuint(value[0]), buffers[1]);
        // ES 2.0 guarantees at least 8 attributes. The value starts at 1, so a query that writes
        // nothing fails the check.
        for (GLuint i = 0; i < 8; ++i) {
            GLint enabled = 1;
            glGetVertexAttribiv(i, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &enabled);
            EXPECT_EQ(enabled, 0) << "attribute " << i;
        }
    }
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    glDeleteBuffers(2, buffers);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &fb);
    glDeleteRenderbuffers(1, &rb);
    glDeleteRenderbuffers(1, &colour);
}

TEST_F(MotionDeviceTest, PauseThenResumeRedrawsTheSamePixels) {
    initialize();
    MMotionDevice* device = gMotionDevice;
    _OGLMATRIX view = ogltest::pixelViewMatrix(40, 24);
    device->SetViewMatrix(view);
    std::vector<uint8_t> pattern(4 * 4 * 4);
    // The first texel becomes 11, 48, 85, 255.
    for (size_t i = 0; i < pattern.size(); ++i)
        pattern[i] = i % 4 == 3 ? 255 : uint8_t(i * 37 + 11); // opaque, so the outer shape removes all
    ogltest::TextureRecord record("common", "RGBA8", 4, 4, pattern);
    MPSBTex tex(record.value());
    // Draws the same frame on each call, so its result before the pause can be compared byte for
    // byte with the one after the resume.
    auto render = [&] {
        glClearColor(0.2f, 0.3f, 0.4f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        device->SetClip(device->BeforeRender()); // as the renderer does
        device->SetMaskMode(1);
        device->BeginCreateMask(1);
        device->PrepareOuterMask(1);
        // The outer shape takes away x 30 to 40 and the content reaches to x 36, so the strip from
        // 30 to 36 is where the mask has to show.
        ogltest::drawQuad(tex.Texture(), {30, 0, 40, 24, 0, 0, -1, -1, 0xffffffffu, 4});
        device->EndCreateMask(1);
        ogltest::drawQuad(tex.Texture(), {0, 0, 36, 24, 0, 0, -1, -1, 0x808080ffu, 0, 0x10});
        device->ClearMask();
        device->AfterRender();
        return screenshot().rgba;
    };
    const auto before = render();
    // Pixel (5, 5) in a 40-pixel row of 4-byte texels lies in the drawn part; (33, 5) further down
    // lies in the masked strip and must still have the clear colour, 0.2, 0.3, 0.4 read back as
    // 51, 76, 102.
    const uint8_t* drawn = &before[(5 * 40 + 5) * 4];
    EXPECT_NE(std::vector<uint8_t>(drawn, drawn + 3),
              (std::vector<uint8_t>{51, 76, 102})); // not the clear colour
    const uint8_t* masked = &before[(5 * 40 + 33) * 4];
    EXPECT_EQ(std::vector<uint8_t>(masked, masked + 3),
              (std::vector<uint8_t>{51, 76, 102})); // outside the mask
    // Pausing forgets the GL names of textures, masks and shaders but keeps the texels in memory
    // and marks the texture dirty. That is what lets the next draw upload it again without the
    // archive, and why the name is nonzero at the end.
    device->OnPause();
    EXPECT_EQ(tex.Texture()->name, 0u);
    EXPECT_TRUE(tex.Texture()->dirty);
    EXPECT_EQ(gMotionRenderer_OGLBase->MaskTextureA()->name, 0u);
    EXPECT_EQ(MOGLShader3DSprite2::fShader, nullptr);
    EXPECT_EQ(std::vector<uint8_t>(tex.Texture()->pixels, tex.Texture()->pixels + 64), pattern);
    device->OnResume();
    EXPECT_NE(MOGLShader::CachedVertexShader(6), 0u);
    const auto after = render();
    EXPECT_EQ(before, after);
    EXPECT_NE(tex.Texture()->name, 0u);
}

} // namespace
