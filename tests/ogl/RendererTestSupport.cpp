/*
 * Provides what the renderer tests share: a device and renderer set up around each test, hand-made
 * meshes and draw records, a frame buffer standing for the host's, and the arithmetic for expected
 * blend colours. A test makes a texture slot and a grid, joins them in a record, passes its
 * address to render() and compares the pixels read back. Textures stay alive in the fixture, while
 * meshes and records belong to the test and must outlive the render call.
 */
#include "RendererTestSupport.h"

#include <GLES2/gl2ext.h>

#include <algorithm>
#include <cstdlib>

namespace ogltest {

std::unique_ptr<MMotionMeshCache> grid(float x0, float y0, float x1, float y1, unsigned divX, unsigned divY) {
    auto mesh = std::make_unique<MMotionMeshCache>();
    mesh->columns = divX;
    mesh->rows = divY;
    // Points go row by row with x running fastest, (divX + 1) * (divY + 1) in all. Both counts
    // must be at least 1 because they are divisors; from 0 to 64 with divX = 2 the x values are 0,
    // 32 and 64.
    for (unsigned j = 0; j <= divY; ++j)
        for (unsigned i = 0; i <= divX; ++i)
            mesh->points.push_back(
                {x0 + (x1 - x0) * float(i) / float(divX), y0 + (y1 - y0) * float(j) / float(divY)});
    mesh->resetBounds();
    return mesh;
}

MMotionManager::FrameInfo record(int texture, MMotionMeshCache* mesh, float srcWidth, float srcHeight,
                                 uint32_t colour) {
    MMotionManager::FrameInfo r;
    r.texture = texture;
    r.mesh = mesh;
    r.srcRect[2] = srcWidth;
    r.srcRect[3] = srcHeight;
    r.opacity = 255;
    std::fill(std::begin(r.colors), std::end(r.colors), colour);
    return r;
}

void RendererTest::SetUp() {
    // The GL context has to exist before the device, and the device needs its frame size and view
    // before the renderer is built on it.
    GlFixture::SetUp();
    MMotionDevice::InitParam param;
    MMotionDevice::Initialize(param);
    device_ = MMotionDevice::GetInstance();
    ASSERT_NE(device_, nullptr);
    device_->ChangeFrameBufferSize(kSide, kSide);
    _OGLMATRIX view = pixelViewMatrix(kSide, kSide);
    device_->SetViewMatrix(view);
    renderer_ = std::make_unique<TestRenderer>(device_);
}

void RendererTest::TearDown() {
    // Reverse order of SetUp: the renderer uses the device, so it goes first. gtest runs TearDown
    // even if the assertion in SetUp failed, hence the null check.
    renderer_.reset();
    if (device_)
        device_->Release();
    MMotionDevice::Finalize();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

int RendererTest::texture(int width, int height, const std::vector<uint32_t>& pixels) {
    std::vector<uint8_t> bytes;
    // Splits each word from the top byte down, so 0x11223344 is stored as 11 22 33 44, that is R,
    // G, B, A.
    for (uint32_t p : pixels)
        for (int k = 0; k < 4; ++k)
            bytes.push_back(uint8_t(p >> (24 - 8 * k)));
    // A deque doesn't move its elements when it grows at the end, so earlier records and their
    // images stay where they are.
    records_.emplace_back("common", "RGBA8", width, height, bytes);
    return renderer_->OnNewTex(records_.back().value());
}

void RendererTest::render(std::initializer_list<MMotionManager::FrameInfo*> records, uint32_t background) {
    // glClear obeys the scissor box; a test left on would keep part of the old frame.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(float(background >> 24) / 255.0f, float((background >> 16) & 0xff) / 255.0f,
                 float((background >> 8) & 0xff) / 255.0f, float(background & 0xff) / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    renderer_->BeforeRender();
    renderer_->drawRecords(records);
    renderer_->AfterRender();
}

HostFrameBuffer::HostFrameBuffer(int width, int height) {
    glGenFramebuffers(1, &fbo);
    glGenRenderbuffers(1, &colour);
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8_OES, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, colour);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8_OES, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
    // One packed buffer serves both attachment points, as OpenGL ES 2.0 has no combined
    // depth-stencil attachment.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
    complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

HostFrameBuffer::~HostFrameBuffer() {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &fbo);
    glDeleteRenderbuffers(1, &colour);
    glDeleteRenderbuffers(1, &depth);
}

void HostFrameBuffer::expectUnchanged(std::vector<GLint> scissorBox, std::vector<GLint> viewport) const {
    // Reads the state back from GL itself. Both expected vectors are x, y, width, height.
    GLint binding = 0, box[4] = {}, port[4] = {};
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &binding);
    glGetIntegerv(GL_SCISSOR_BOX, box);
    glGetIntegerv(GL_VIEWPORT, port);
    EXPECT_EQ(GLuint(binding), fbo);
    EXPECT_TRUE(glIsEnabled(GL_SCISSOR_TEST));
    EXPECT_EQ(std::vector<GLint>(box, box + 4), scissorBox);
    EXPECT_EQ(std::vector<GLint>(port, port + 4), viewport);
}

// Here s is already doubled and the results are not yet clamped. For red under 0x10, in 0-255
// units: s is about 80.3, a is 192/255, d is 100, giving 60.5 + 24.7, about 85. Under 0x15 red
// falls below 0 and is clamped to 0 in expectBlend.
const BlendFormula kBlendFormulas[7] = {
    {0x10, [](float s, float d, float a) { return s * a + d * (1 - a); }},
    {0x11, [](float s, float d, float a) { return s * a + d; }},
    {0x12, [](float s, float d, float a) { return d - s * a; }},
    {0x13, [](float s, float d, float a) { return s * a * d + d * (1 - a); }},
    {0x14, [](float s, float d, float a) { return s * a * (1 - d) + d; }},
    {0x15, [](float s, float d, float a) { return d - (1 - s) * a; }},
    {0x16, [](float, float d, float) { return d; }}, // not drawn
};

void expectBlend(const BlendFormula& f, uint32_t got) {
    auto ch = [](uint32_t c, int k) { return float((c >> (24 - 8 * k)) & 0xff) / 255.0f; };
    for (int k = 0; k < 3; ++k) {
        // A texel multiplied by a vertex colour of 128/255 and then doubled is scaled by 256/255,
        // not by exactly 1.
        const float s = std::min(1.0f, ch(kBlendSource, k) * 256.0f / 255.0f); // doubled
        const float want =
            std::min(1.0f, std::max(0.0f, f.colour(s, ch(kBlendBackground, k), ch(kBlendSource, 3))));
        EXPECT_NEAR(ch(got, k), want, 2.5f / 255.0f) << std::hex << f.blend << " channel " << k;
    }
}

// Returns the largest difference of any channel, not the sum. Alpha is the low byte, so starting
// at shift 8 leaves it out: 0x10203040 against 0x10253000 gives 64 with alpha and 5 without.
int channelDistance(uint32_t a, uint32_t b, bool withAlpha) {
    int d = 0;
    for (int s = withAlpha ? 0 : 8; s < 32; s += 8)
        d = std::max(d, std::abs(int((a >> s) & 0xff) - int((b >> s) & 0xff)));
    return d;
}

} // namespace ogltest
