#include "RendererTestSupport.h"

#include <algorithm>
#include <cstdlib>

namespace ogltest {

std::unique_ptr<MMotionMeshCache> grid(float x0, float y0, float x1, float y1, unsigned divX, unsigned divY) {
    auto mesh = std::make_unique<MMotionMeshCache>();
    mesh->columns = divX;
    mesh->rows = divY;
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
    for (uint32_t p : pixels)
        for (int k = 0; k < 4; ++k)
            bytes.push_back(uint8_t(p >> (24 - 8 * k)));
    records_.emplace_back("common", "RGBA8", width, height, bytes);
    return renderer_->OnNewTex(records_.back().value());
}

void RendererTest::render(std::initializer_list<MMotionManager::FrameInfo*> records, uint32_t background) {
    glDisable(GL_SCISSOR_TEST);
    glClearColor(float(background >> 24) / 255.0f, float((background >> 16) & 0xff) / 255.0f,
                 float((background >> 8) & 0xff) / 255.0f, float(background & 0xff) / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    renderer_->BeforeRender();
    renderer_->drawRecords(records);
    renderer_->AfterRender();
}

int channelDistance(uint32_t a, uint32_t b, bool withAlpha) {
    int d = 0;
    for (int s = withAlpha ? 0 : 8; s < 32; s += 8)
        d = std::max(d, std::abs(int((a >> s) & 0xff) - int((b >> s) & 0xff)));
    return d;
}

} // namespace ogltest
