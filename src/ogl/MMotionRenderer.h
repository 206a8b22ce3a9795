#pragma once
// The motion manager that draws with the GL device: source textures in numbered slots, the
// frame's draw records drawn as textured grid meshes with their clips and masks.

#include "motion/MMotionManager.h"
#include "motion/MTemplates.h"
#include "motion/MotionAllocator.h"
#include "ogl/MMotionDevice.h"
#include "ogl/MPSBTex.h"

#include <cstdint>

class MMotionRenderer : public MMotionManager {
public:
    explicit MMotionRenderer(MMotionDevice* device);
    ~MMotionRenderer() override;

    int OnNewTex(PSBValue texture) override;
    void OnDeleteTex(int id) override;
    void OnDrawLayer() override;
    float PassedFrame() override { return fPassedFrame; }
    float Random() override;

    void SetPassedFrame(float frames) { fPassedFrame = frames; }
    // Applies to textures created afterwards.
    void SetSmoothing(bool on) { fSmoothing = on; }
    bool IsSmoothing() const { return fSmoothing; }

    // Draws the records submitted since the last render, between the device's state save and restore.
    void Render() {
        if (IsSkipDraw())
            return;
        BeforeRender();
        Draw();
        AfterRender();
    }
    static bool IsSkipDraw() { return false; }
    void BeforeRender();
    void AfterRender();

    // The clip as given; the device gets it with its edges rounded to whole pixels.
    void SetClip(MRectTemplate<float> r);
    MRectTemplate<float> GetClip() const { return fClip; }
    MRectTemplate<float> CalcScreenRect(MRectTemplate<float> r) { return fDevice->CalcScreenRect(r); }
    // Combines the current clip with the mask region and sets the result as the clip.
    void UpdateClip(MRectTemplate<float> clip, MRectTemplate<float> region, bool& clipValid,
                    bool& regionValid, bool& drawable);

    void SetBlendMode(unsigned mode) { fDevice->SetBlendMode(mode); }
    unsigned ConvertColor(unsigned colour) const { return fDevice->ConvertColor(colour); }
    void BeginCreateMask(unsigned ref) { fDevice->BeginCreateMask(ref); }
    void PrepareInnerMask(unsigned ref) { fDevice->PrepareInnerMask(ref); }
    void PrepareOuterMask(unsigned ref) { fDevice->PrepareOuterMask(ref); }
    void EndCreateMask(unsigned ref) { fDevice->EndCreateMask(ref); }
    void ClearMask() { fDevice->ClearMask(); }

    // Selects slot id for the following meshes; null when the slot holds no texture.
    MOGLTexture* LoadTex(int id);
    void RenderMesh(unsigned reserved, const motion::vector<MPointTemplate<float>>& points, float z,
                    const unsigned* colours, float x, float y, float w, float h, unsigned divX, unsigned divY,
                    unsigned flags);

    MMotionDevice* Device() const { return fDevice; }
    const motion::vector<MPSBTex*>& Slots() const { return fSlots; }
    // The texture in slot id, null for an empty or unknown slot.
    MPSBTex* SlotTexture(int id) const;

private:
    struct DrawState;
    bool isDrawable(const FrameInfo* r) const;
    void buildMask(size_t index, DrawState& s);
    void drawMaskShape(const FrameInfo* m, DrawState& s);
    MRectTemplate<float> maskRegion(size_t index, const MRectTemplate<float>& clip0);

    MMotionDevice* fDevice;
    MPSBTex* fCurrentTexture = nullptr;
    MRectTemplate<float> fClip;
    float fPassedFrame = 1.0f;
    motion::vector<MPSBTex*> fSlots;
    uint32_t fRandomX, fRandomY, fRandomZ, fRandomW;
    bool fSmoothing = true;
};
