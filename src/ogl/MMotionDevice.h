#pragma once
// The process-wide drawing device of the runtime: owns the one GL state object, saves the
// host's GL state around each character render and forwards masks, matrices and frame size.

#include "motion/MTemplates.h"
#include "motion/MotionAllocator.h"
#include "ogl/MOGLBase.h"
#include "ogl/MOGLShader.h"
#include "ogl/OglMatrix.h"

#include <GLES2/gl2.h>

#include <cstdint>

class MMotionDevice : public motion::Allocated {
public:
    struct InitParam {};

    static void Initialize(InitParam& param);
    static MMotionDevice* GetInstance();
    static void Finalize();

    virtual ~MMotionDevice();

    int AddRef() { return ++fRefCount; }
    int Release();
    int RefCount() const { return fRefCount; }

    void SetMaskMode(unsigned mode);
    unsigned GetMaskMode() const;
    void SetMaskRegionClipping(bool on) { fMaskRegionClipping = on; }
    bool GetMaskRegionClipping() const { return fMaskRegionClipping; }
    void SetClip(MRectTemplate<float> rect);
    MRectTemplate<float> CalcScreenRect(MRectTemplate<float> rect);
    void SetBlendMode(unsigned mode) { fBlendMode = mode; }
    unsigned BlendMode() const { return fBlendMode; }
    bool IsCreatingMask() const { return fCreatingMask; }

    // Saves the host's state and prepares the runtime's; the result (frame pixels, y down) is the
    // renderer's first clip: the host's scissor box when its scissor test is on, else the viewport.
    MRectTemplate<float> BeforeRender();
    void AfterRender();

    unsigned ConvertColor(unsigned colour) const { return colour; }

    void BeginCreateMask(unsigned ref);
    void PrepareInnerMask(unsigned ref);
    void PrepareOuterMask(unsigned ref);
    void EndCreateMask(unsigned ref);
    void ClearMask();

    void OnPause();
    void OnResume();

    void SetWorldMatrix(_OGLMATRIX& m);
    void SetProjMatrix(_OGLMATRIX& m);
    void SetViewMatrix(_OGLMATRIX& m);
    void ChangeFrameBufferSize(unsigned width, unsigned height, int x, int y);
    void ChangeFrameBufferSize(unsigned width, unsigned height) {
        ChangeFrameBufferSize(width, height, 0, 0);
    }

    // Draws one grid mesh of (divX + 1) x (divY + 1) points as divY strips joined into one draw
    // call (more only when its vertices pass 16-bit indices); the source rectangle
    // x, y, w, h is in texels, y down from the top of the image. `reserved` and `z` are not used.
    // Nothing is drawn without a texture, without a cell or with fewer points than the grid needs.
    void RenderMesh(MOGLTexture* texture, unsigned reserved,
                    const motion::vector<MPointTemplate<float>>& points, float z, const unsigned* colours,
                    float x, float y, float w, float h, unsigned divX, unsigned divY, unsigned flags);
    // Columns of one strip at most, so that its indices fit 16 bits.
    static constexpr unsigned kMaxMeshColumns = 32767;

    // Scratch lists of the mesh drawing; they keep their capacity between meshes.
    motion::vector<uint32_t> fVertexColors;
    motion::vector<_OGLVERTEX> fVertices;
    // Strips (rows of cells) and GL draw calls submitted since construction, for tests and
    // benchmarks.
    unsigned long fStripCount = 0;
    unsigned long fDrawCallCount = 0;

private:
    MMotionDevice() = default;
    // Fills fIndices for a draw of `rows` rows of `columns` cells, unless it already holds them.
    void BuildMeshIndices(unsigned columns, unsigned rows);

    motion::vector<uint16_t> fIndices;
    unsigned fIndexColumns = 0;
    unsigned fIndexRows = 0;

    int fRefCount = 1;
    unsigned fBlendMode = 0;
    bool fCreatingMask = false;
    bool fMaskRegionClipping = false;
    int fSavedViewport[4] = {0, 0, 0, 0};
    int fSavedScissor[4] = {0, 0, 0, 0};
    bool fSavedScissorEnabled = false;
    // Buffer bindings of the host, unbound while the runtime draws from client memory.
    GLint fSavedArrayBuffer = 0;
    GLint fSavedElementBuffer = 0;
    GLint fSavedVertexArray = 0;
};

extern MMotionDevice* gMotionDevice;
