#pragma once
// A renderer on the shared device drawing into a 64 x 64 frame with model coordinates in frame
// pixels (y down), hand-made grids and draw records, and read-back helpers.

#include "OglTestSupport.h"
#include "motion/MMotionPlayer.h"
#include "ogl/MMotionDevice.h"
#include "ogl/MMotionRenderer.h"

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <memory>
#include <vector>

namespace ogltest {

// Lets tests hand records to OnDrawLayer without the manager's sort.
class TestRenderer : public MMotionRenderer {
public:
    using MMotionRenderer::MMotionRenderer;
    void drawRecords(std::initializer_list<FrameInfo*> records) {
        for (FrameInfo* r : records)
            DrawFrame(r);
        OnDrawLayer();
        frameList.clear();
    }
};

// A (divX + 1) x (divY + 1) grid spanning the rectangle, bounds reset as the stepping leaves them.
std::unique_ptr<MMotionMeshCache> grid(float x0, float y0, float x1, float y1, unsigned divX = 1,
                                       unsigned divY = 1);

// A drawable record: full source rectangle, opacity 255, four equal colours, blend 0.
MMotionManager::FrameInfo record(int texture, MMotionMeshCache* mesh, float srcWidth, float srcHeight,
                                 uint32_t colour = 0xffffffffu);

class RendererTest : public testsupport::GlFixture {
protected:
    static constexpr int kSide = 64;
    RendererTest() : GlFixture(kSide, kSide) {}
    void SetUp() override;
    void TearDown() override;

    // A slot holding an RGBA8 texture of 0xRRGGBBAA pixels, row by row from the top.
    int texture(int width, int height, const std::vector<uint32_t>& pixels);
    int solid(uint32_t rgba) { return texture(1, 1, {rgba}); }
    // Clears the frame, renders the records in order inside the device's state bracket.
    void render(std::initializer_list<MMotionManager::FrameInfo*> records, uint32_t background = 0x000000ffu);
    static uint32_t pixel(int x, int y) { return pixelTop(x, y, kSide); }

    MMotionDevice* device_ = nullptr;
    std::unique_ptr<TestRenderer> renderer_;
    std::deque<TextureRecord> records_;
};

// A host frame buffer of colour and depth-stencil render buffers, bound while it lives.
struct HostFrameBuffer {
    HostFrameBuffer(int width, int height);
    ~HostFrameBuffer();
    GLuint fbo = 0, colour = 0, depth = 0;
    bool complete = false;
    // The host's binding, its scissor box (enabled) and its viewport are what it set.
    void expectUnchanged(std::vector<GLint> scissorBox, std::vector<GLint> viewport) const;
};

// Blend words 0x10-0x16 with the colour each gives for a doubled texel s of alpha a over d (0-1 each).
struct BlendFormula {
    unsigned blend;
    float (*colour)(float s, float d, float a);
};
extern const BlendFormula kBlendFormulas[7];
// The source and background of the blend checks, and the check of one read-back pixel.
constexpr uint32_t kBlendSource = 0x5028a0c0u;     // (80, 40, 160) at alpha 192
constexpr uint32_t kBlendBackground = 0x6496c8ffu; // (100, 150, 200)
void expectBlend(const BlendFormula& f, uint32_t got);

// Per-channel distance of two RGBA words.
int channelDistance(uint32_t a, uint32_t b, bool withAlpha = true);

} // namespace ogltest
