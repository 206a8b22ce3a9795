/*
 * Keeps the values that draws and texture loads share in one object on the CPU side. The one-line
 * getters return stored fields and ask GL nothing, so they show what was last set here even if the
 * host changed GL itself. Matrices go in through the setters and come back as pointers into the
 * object, while rectangles come back as copies. Texture loading asks the two compressed-format
 * flags first, then calls CreateCompressedTexture or CreateTexture, and later hands the result to
 * ReleaseTexture. A draw takes its program and blend numbers from getPnoBno and passes them to one
 * of the Shader3DSprite2 calls.
 */
#pragma once
// The runtime's GL state object: frame and clip, matrices, masks (stencil buffer or two
// alpha-mask textures), the texture registry and the GPU's compressed formats.

#include "motion/MTemplates.h"
#include "motion/MotionAllocator.h"
#include "ogl/MOGLShader.h"
#include "ogl/MOGLTexture.h"
#include "ogl/OglMatrix.h"

#include <GLES2/gl2.h>

#include <cstdint>

// A plain int, with the values in an unnamed enum, so the compiler accepts any integer where a
// mode is expected.
typedef int m_mask_mode_t;
enum : int { M_MASK_MODE_STENCIL = 0, M_MASK_MODE_ALPHA = 1 };

class MOGLBase : public motion::Allocated {
public:
    MOGLBase();
    ~MOGLBase();
    // Not copyable: the object holds raw texture pointers and GL names, and a copy would refer to
    // the same ones.
    MOGLBase(const MOGLBase&) = delete;
    MOGLBase& operator=(const MOGLBase&) = delete;

    void Release();
    bool Init(MPointTemplate<int> size, bool flag);

    // Compressed formats the GPU takes as they are.
    bool IsPVRTCSupported() const { return fPVRTCSupported; }
    bool IsETC1Supported() const { return fETC1Supported; }
    // What the extension and version strings offer (null reads as empty).
    static void ReadCompressedSupport(const char* extensions, const char* version, bool* pvrtc, bool* etc1);
    // Test hook: forces the support flags to exercise both the GPU and the software paths.
    void ForceCompressedSupport(bool pvrtc, bool etc1) {
        // Only the flags change. MPSBTex reads them once, while it is being constructed, so
        // textures already loaded keep the format they were made with; call this before loading.
        fPVRTCSupported = pvrtc;
        fETC1Supported = etc1;
    }

    // Frame, viewport, clip. Clip rectangles are frame pixels, y down; the viewport is GL's.
    void SetViewportRect(MRectTemplate<float>& r);
    // Returned by value, so editing the result changes nothing here; pass it back through the
    // matching setter.
    MRectTemplate<float> ViewportRect() const { return fViewportRect; }
    MRectTemplate<float> ClipRect() const { return fClipRect; }
    void SetClipRect(MRectTemplate<float>& r);
    void SetScissorRect(MRectTemplate<float>& r);
    void SetScissorTest(bool on);
    MRectTemplate<float> CalcScreenRect(MRectTemplate<float> r) const;
    void SetFrameSize(float width, float height, float x, float y);
    float FrameWidth() const { return fFrameWidth; }
    float FrameHeight() const { return fFrameHeight; }
    float FrameX() const { return fFrameX; }
    float FrameY() const { return fFrameY; }
    float SavedFrameWidth() const { return fSavedFrameWidth; }
    float SavedFrameHeight() const { return fSavedFrameHeight; }

    // Matrices.
    void SetWorldMatrix(const _OGLMATRIX* m) { fWorldMatrix = *m; }
    // Copies the whole matrix, so m must not be null and the caller may reuse it at once.
    // fWorldProjMatrix is not touched here; it has its own step, CalcWorldProjMatrix.
    void SetProjMatrix(const _OGLMATRIX* m) { fProjMatrix = *m; }
    // Unlike the two setters above, this stores nothing itself but forwards to SetPosMatrix, so a
    // change there also changes what setting the view does.
    void SetViewMatrix(const _OGLMATRIX* m) { SetPosMatrix(m); }
    void SetPosMatrix(const _OGLMATRIX* m);
    void ClearPosMatrix();
    void PushPosMatrix();
    void PopPosMatrix();
    void GetPosMatrix(_OGLMATRIX* out) const;
    void GetViewMatrix2(_OGLMATRIX* out) const;
    // These getters point into the object: the result lives as long as the object does and shows
    // later changes, so copy the matrix to keep a snapshot.
    const _OGLMATRIX* GetProjMatrix() const { return &fProjMatrix; }
    const _OGLMATRIX* GetViewMatrix() const { return &fViewMatrix; }
    const _OGLMATRIX* GetWorldMatrix() const { return &fWorldMatrix; }
    const _OGLMATRIX* GetWorldProjMatrix() const { return &fWorldProjMatrix; }
    void CalcWorldProjMatrix();
    void Reset2DCamera(MPointTemplate<float> centre, float scale, float angleDegrees);
    // Does nothing, so a call leaves the projection matrix as it was.
    void Reset2DProjection() {}

    // Masks.
    void SetMaskMode(m_mask_mode_t mode);
    m_mask_mode_t MaskMode() const { return fMaskMode; }
    void SetUseStencilBuffer(bool on);
    int MaskState() const { return fMaskState; }
    void BeginCreateMask(unsigned ref);
    void PrepareInnerMask(unsigned ref);
    void PrepareOuterMask(unsigned ref);
    void EndCreateMask(unsigned ref);
    void ClearMask();
    void TouchAlphaMaskBuffer();
    void SaveMaskClip();
    void SetMaskClip(MOGLTexture* target);
    void RestoreMaskClip();
    void ReleaseAlphaMask();
    MOGLTexture* MaskTextureA() const { return fMaskTextureA; }
    MOGLTexture* MaskTextureB() const { return fMaskTextureB; }
    MPointTemplate<int> MaskTextureSize() const { return {fMaskWidth, fMaskHeight}; }
    // Records the comparison and its reference value without a GL call, since OpenGL ES 2.0 has no
    // fixed-function alpha test. The defaults are GL_GREATER and 0.
    void setAlphaFunc(int func, int ref) {
        fAlphaFunc = GLenum(func);
        fAlphaRef = ref;
    }
    int AlphaRef() const { return fAlphaRef; }
    GLenum SetRenderTexture(MOGLTexture* t);
    // Stores the two GL names only; nothing is bound, created or deleted by this call.
    void SetSavedBuffers(GLuint frameBuffer, GLuint renderBuffer) {
        fSavedFrameBuffer = frameBuffer;
        fSavedRenderBuffer = renderBuffer;
    }
    GLuint SavedFrameBuffer() const { return fSavedFrameBuffer; }
    GLuint SavedRenderBuffer() const { return fSavedRenderBuffer; }

    // Textures (OglTex.cpp). Sizes that GL cannot hold give null.
    MOGLTexture* CreateTexture(MPointTemplate<int> size, int type, bool opaque, bool renderTarget,
                               bool luminanceFamily, bool sixteenBit, bool fourBitChannels, bool bgra);
    // The caller works out imageBytes, and it must be exactly what the format needs for this size.
    // MPSBTex gets it from PVRTCImageSize or ETC1ImageSize and tests the result for null.
    MOGLTexture* CreateCompressedTexture(MPointTemplate<int> size, int format, int imageBytes,
                                         bool alphaInRightHalf);
    bool ReleaseTexture(MOGLTexture* t);
    void SetTexturesBroken();
    int TextureBytes() const { return fTextureBytes; }
    // A reference to the live registry, not a copy, so creating or releasing textures while
    // iterating over it can invalidate the iterators.
    const motion::vector<MOGLTexture*>& Textures() const { return fTextures; }

    // Program choice and draws (OglDraw.cpp).
    void getPnoBno(MOGLTexture* tex, unsigned flags, unsigned blend, m_color_filter_t filter, int& programNo,
                   int& blendNo) const;
    // Indices are 16-bit, so one call can address at most 65536 different vertices.
    void Shader3DSprite2_DrawXfv(MOGLTexture* tex, int programNo, int blendNo, const _OGLVERTEX* vertices,
                                 const uint16_t* indices, int count, const _OGLMATRIX* mvp,
                                 uint32_t filterColour, bool sameState);
    // Takes neither indices nor a count, unlike the Xfv and mesh calls.
    void Shader3DSprite2_Draw4fv(MOGLTexture* tex, int programNo, int blendNo, const _OGLVERTEX* vertices,
                                 const _OGLMATRIX* mvp, uint32_t filterColour, bool sameState);
    void Shader3DSprite2_DrawMeshXfv(MOGLTexture* tex, int programNo, int blendNo, const _OGLVERTEX* vertices,
                                     const uint16_t* indices, int count, const _OGLMATRIX* mvp,
                                     uint32_t filterColour, bool sameState);
    // The vertex type fixes the stride: _OGLVERTEX is 11 floats, 44 bytes, while
    // _OGLVERTEX_NOCOLOR is 7 floats, 28 bytes. An array of one kind must not be cast for the
    // calls of the other.
    void Shader3DSprite2NoColor_DrawXfv(MOGLTexture* tex, int programNo, int blendNo,
                                        const _OGLVERTEX_NOCOLOR* vertices, const uint16_t* indices,
                                        int count, const _OGLMATRIX* mvp, uint32_t filterColour,
                                        bool sameState);
    void Shader3DSprite2NoColor_Draw4fv(MOGLTexture* tex, int programNo, int blendNo,
                                        const _OGLVERTEX_NOCOLOR* vertices, const _OGLMATRIX* mvp,
                                        uint32_t filterColour, bool sameState);
    void Shader3DSprite2NoColor_DrawMeshXfv(MOGLTexture* tex, int programNo, int blendNo,
                                            const _OGLVERTEX_NOCOLOR* vertices, const uint16_t* indices,
                                            int count, const _OGLMATRIX* mvp, uint32_t filterColour,
                                            bool sameState);

    // Background colour and profile block; nothing draws with them.
    void SetBackgroundColor(unsigned r, unsigned g, unsigned b, unsigned a);
    void GetBackgroundColor(unsigned* r, unsigned* g, unsigned* b, unsigned* a) const;
    void Wipe();
    void initializeProfile();
    void updateProfile(unsigned, unsigned) {}

private:
    void clearMaskTarget(MOGLTexture* target, float value, const char* function);

    // Both flags start false, so textures loaded before they are set take the software decoding
    // path.
    bool fPVRTCSupported = false;
    bool fETC1Supported = false;
    unsigned fBackground[4] = {0, 0, 0, 0};
    MOGLShader fShaderObject;
    int fScreenWidth = 0;
    int fScreenHeight = 0;
    bool fScreenFlag = false;
    // Raw pointers, which the vector does not delete when it is destroyed or shrinks.
    motion::vector<MOGLTexture*> fTextures;
    int fTextureBytes = 0;
    GLenum fAlphaFunc = GL_GREATER;
    int fAlphaRef = 0;
    float fFrameWidth = 0, fFrameHeight = 0, fFrameX = 0, fFrameY = 0;
    MRectTemplate<float> fViewportRect;
    MRectTemplate<float> fClipRect;
    motion::vector<_OGLMATRIX> fPosMatrices;
    _OGLMATRIX fWorldProjMatrix, fProjMatrix, fViewMatrix, fWorldMatrix;
    int fMaskState = 0;
    // Null until an alpha-mask texture exists, so callers of the two getters must test the result.
    MOGLTexture* fMaskTextureA = nullptr;
    MOGLTexture* fMaskTextureB = nullptr;
    m_mask_mode_t fMaskMode = M_MASK_MODE_STENCIL;
    int fMaskWidth = 0, fMaskHeight = 0;
    MRectTemplate<float> fSavedClip;
    int fSavedViewport[4] = {0, 0, 0, 0};
    float fSavedFrameWidth = 0, fSavedFrameHeight = 0, fSavedFrameX = 0, fSavedFrameY = 0;
    bool fUseStencilBuffer = true;
    GLuint fSavedFrameBuffer = 0;
    GLuint fSavedRenderBuffer = 0;
    int fMaxTextureSize = 0;
    // 4 bytes of float and 60 of raw data make 64 with no padding. The members have no default
    // values here, unlike the fields above.
    struct Profile {
        float scale;
        unsigned char bytes[60];
    } fProfile;
};

// The one GL state object, owned by the device.
extern MOGLBase* gMotionRenderer_OGLBase;
