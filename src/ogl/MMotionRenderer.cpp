// Renderer construction, texture slots, random numbers and the render bracket.

#include "ogl/MMotionRenderer.h"

#include "system/System.h"

#include <cmath>
#include <cstring>

namespace {

constexpr size_t kInitialSlots = 8;

// Halves move away from zero on both sides: 2.5 becomes 3 and -2.5 becomes -3, where floor(e +
// 0.5) alone would give -2.
float roundHalfAway(float e) {
    return e >= 0 ? std::floor(e + 0.5f) : std::ceil(e - 0.5f);
}

} // namespace

// The three fixed seeds are not zero, so whatever the time seed is, the generator cannot start in
// the all-zero state, from which it would return 0 forever.
MMotionRenderer::MMotionRenderer(MMotionDevice* device)
    : fDevice(device), fSlots(kInitialSlots, nullptr), fRandomX(123456789u), fRandomY(362436069u),
      fRandomZ(521288629u), fRandomW(sys::timeSeed()) {}

MMotionRenderer::~MMotionRenderer() {
    for (MPSBTex*& slot : fSlots) {
        delete slot;
        slot = nullptr;
    }
    fCurrentTexture = nullptr;
}

// Takes the lowest free slot, so an id given up through OnDeleteTex can later name another
// texture. When all 8 slots are full the list grows to 16 and the new texture gets id 8; ids
// already handed out stay valid.
int MMotionRenderer::OnNewTex(PSBValue texture) {
    MPSBTex* tex = new MPSBTex(texture);
    const m_texture_filter_t filter = fSmoothing ? M_TEXTURE_FILTER_LINEAR : M_TEXTURE_FILTER_NEAREST;
    tex->SetFilter(filter, filter);
    size_t id = 0;
    while (id < fSlots.size() && fSlots[id])
        ++id;
    if (id == fSlots.size())
        fSlots.resize(fSlots.empty() ? kInitialSlots : fSlots.size() * 2, nullptr);
    fSlots[id] = tex;
    return int(id);
}

void MMotionRenderer::OnDeleteTex(int id) {
    if (id < 0 || size_t(id) >= fSlots.size() || !fSlots[size_t(id)])
        return;
    // The selection points into the slot, so it is dropped before the delete; otherwise the next
    // RenderMesh would use a freed texture.
    if (fCurrentTexture == fSlots[size_t(id)])
        fCurrentTexture = nullptr;
    delete fSlots[size_t(id)];
    fSlots[size_t(id)] = nullptr;
}

MPSBTex* MMotionRenderer::SlotTexture(int id) const {
    return id >= 0 && size_t(id) < fSlots.size() ? fSlots[size_t(id)] : nullptr;
}

// One xorshift step over four words. The result is a multiple of 2^-23 in [0, 1): low bits of
// 0x400000 build 1.5 and return 0.5.
float MMotionRenderer::Random() {
    const uint32_t t = fRandomX ^ (fRandomX << 11);
    fRandomX = fRandomY;
    fRandomY = fRandomZ;
    fRandomZ = fRandomW;
    fRandomW = fRandomW ^ (fRandomW >> 19) ^ t ^ (t >> 8);
    // 1.0's sign and exponent with w's low 23 bits as mantissa: [1, 2).
    const uint32_t bits = 0x3f800000u | (fRandomW & 0x007fffffu);
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f - 1.0f;
}

// Has to run before the records are drawn, because OnDrawLayer takes the clip set here as its
// outermost one.
void MMotionRenderer::BeforeRender() {
    SetClip(fDevice->BeforeRender());
}

void MMotionRenderer::AfterRender() {
    fDevice->AfterRender();
}

void MMotionRenderer::SetClip(MRectTemplate<float> r) {
    fClip = r;
    fDevice->SetClip(
        {roundHalfAway(r.left), roundHalfAway(r.top), roundHalfAway(r.right), roundHalfAway(r.bottom)});
}

MOGLTexture* MMotionRenderer::LoadTex(int id) {
    // The selection changes even when the slot is empty, so later meshes then go out with a null
    // texture, for which the device draws nothing.
    fCurrentTexture = SlotTexture(id);
    if (!fCurrentTexture)
        return nullptr;
    fCurrentTexture->Load();
    return fCurrentTexture->Texture();
}

void MMotionRenderer::RenderMesh(unsigned reserved, const motion::vector<MPointTemplate<float>>& points,
                                 float z, const unsigned* colours, float x, float y, float w, float h,
                                 unsigned divX, unsigned divY, unsigned flags) {
    fDevice->RenderMesh(fCurrentTexture ? fCurrentTexture->Texture() : nullptr, reserved, points, z, colours,
                        x, y, w, h, divX, divY, flags);
}
