// The GL state object: frame, clip, matrices and masks.

#include "ogl/MOGLBase.h"
#include "ogl/MotionDebug.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

MOGLBase* gMotionRenderer_OGLBase = nullptr;

namespace {

_OGLMATRIX identity() {
    _OGLMATRIX m;
    ogluLoadIdentityMat(&m);
    return m;
}

// Largest power of two not above the side (1 for sides below 2).
int maskSide(float side) {
    // For 600, p climbs to 1024 and is halved to 512; 512 itself stays. A side below 1 ends with p
    // at 0, which the last line raises to 1.
    const int whole = int(side);
    int p = 1;
    while (p < whole)
        p <<= 1;
    if (whole < p)
        p >>= 1;
    return p < 1 ? 1 : p;
}

} // namespace

MOGLBase::MOGLBase() {
    MOGLShader::Init();
    initializeProfile();
    const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (!extensions || !version)
        std::printf("glGetString() return NULL. OpenGL is working?\n");
    if (!extensions)
        extensions = "";
    if (!version)
        version = "";
    ReadCompressedSupport(extensions, version, &fPVRTCSupported, &fETC1Supported);
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    fMaxTextureSize = maxSize > 0 ? maxSize : 0;

    fMaskState = 0;
    fMaskMode = M_MASK_MODE_STENCIL;
    fUseStencilBuffer = true;
    SetUseStencilBuffer(true);

    fProjMatrix = fViewMatrix = fWorldMatrix = fWorldProjMatrix = identity();
    ClearPosMatrix();
    _OGLMATRIX flip = identity();
    flip.m[5] = -1.0f;
    SetPosMatrix(&flip);
    Reset2DCamera({0.0f, 0.0f}, 1.0f, 0.0f);
}

void MOGLBase::ReadCompressedSupport(const char* extensions, const char* version, bool* pvrtc, bool* etc1) {
    extensions = extensions ? extensions : "";
    version = version ? version : "";
    *etc1 = std::strstr(extensions, "GL_OES_compressed_ETC1_RGB8_texture") != nullptr;
    // The ten characters of "OpenGL ES " are skipped, so atoi reads 3 from "OpenGL ES 3.0". For
    // "OpenGL ES-CM 1.1" it starts at a letter and yields 0, which leaves the extension's answer
    // standing.
    if (const char* es = std::strstr(version, "OpenGL ES")) {
        // "OpenGL ES 3.0 ...": an ES 3 context decodes ETC1 itself.
        if (std::strlen(es) > 10 && std::atoi(es + 10) >= 3)
            *etc1 = true;
    }
    *pvrtc = std::strstr(extensions, "GL_IMG_texture_compression_pvrtc") != nullptr;
}

MOGLBase::~MOGLBase() {
    ReleaseAlphaMask();
    for (MOGLTexture* t : fTextures) {
        if (t->name)
            t->DetachTexture();
        fTextureBytes -= t->imageBytes;
        MotionFree(t->pixels);
        delete t;
    }
    fTextures.clear();
    Release();
    if (gMotionRenderer_OGLBase == this)
        gMotionRenderer_OGLBase = nullptr;
}

void MOGLBase::Release() {
    MOGLShader::UnloadProgram();
}

bool MOGLBase::Init(MPointTemplate<int> size, bool flag) {
    fScreenWidth = size.x;
    fScreenHeight = size.y;
    fScreenFlag = flag;
    SetBackgroundColor(64, 64, 64, 255);
    fTextureBytes = 0;
    setAlphaFunc(GL_GREATER, 0);
    return true;
}

// Frame, viewport, clip ----------------------------------------------------------------------

void MOGLBase::SetFrameSize(float width, float height, float x, float y) {
    fFrameWidth = width;
    fFrameHeight = height;
    fFrameX = x;
    fFrameY = y;
}

// The rectangle counts rows as GL does, so top is the lower edge and goes to glViewport unflipped,
// unlike the rectangles of SetClipRect.
void MOGLBase::SetViewportRect(MRectTemplate<float>& r) {
    fViewportRect = r;
    glViewport(int(r.left), int(r.top), int(r.right - r.left), int(r.bottom - r.top));
}

// Cuts the request to the frame and turns the scissor test off when the whole frame is left. In an
// 800 by 600 frame at 0,0, a request of -10, 20, 900, 300 becomes 0, 20, 800, 300 with the test
// on.
void MOGLBase::SetClipRect(MRectTemplate<float>& r) {
    const float fx = float(int(fFrameX)), fy = float(int(fFrameY));
    const float fw = float(unsigned(fFrameWidth)), fh = float(unsigned(fFrameHeight));
    MRectTemplate<float> clip;
    clip.left = fx > r.left ? fx : r.left;
    clip.top = fy > r.top ? fy : r.top;
    clip.right = fx + fw < r.right ? fx + fw : r.right;
    clip.bottom = fy + fh < r.bottom ? fy + fh : r.bottom;
    fClipRect = clip;
    SetScissorRect(clip);
    const bool whole = clip.left == fx && clip.top == fy && clip.right == fx + fw && clip.bottom == fy + fh;
    SetScissorTest(!whole);
}

void MOGLBase::SetScissorRect(MRectTemplate<float>& r) {
    const unsigned frameHeight = unsigned(fFrameHeight);
    // Flips rows, since GL measures from the bottom: in a frame 600 high, top 100 and bottom 250
    // give y 350 and height 150.
    glScissor(int(r.left), int(float(frameHeight) - r.bottom), int(r.right - r.left), int(r.bottom - r.top));
}

void MOGLBase::SetScissorTest(bool on) {
    if (on)
        glEnable(GL_SCISSOR_TEST);
    else
        glDisable(GL_SCISSOR_TEST);
}

// Takes the four corners through the top position matrix, then fWorldProjMatrix, and returns the
// box around them; all four are needed because a rotation can make any corner the outermost. Z
// counts as 0 and there is no division by w. The result is relative to the viewport's corner, not
// to the frame.
MRectTemplate<float> MOGLBase::CalcScreenRect(MRectTemplate<float> r) const {
    const _OGLMATRIX identityTop = identity();
    const float* P = fPosMatrices.empty() ? identityTop.m : fPosMatrices.back().m;
    const float* W = fWorldProjMatrix.m;
    const float hw = float((int(fViewportRect.right) - int(fViewportRect.left)) / 2);
    const float hh = float((int(fViewportRect.bottom) - int(fViewportRect.top)) / 2);
    const float corners[4][2] = {{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}};
    MRectTemplate<float> out;
    for (int i = 0; i < 4; ++i) {
        const float x = corners[i][0], y = corners[i][1];
        const float x1 = P[0] * x + P[1] * y + P[3], y1 = P[4] * x + P[5] * y + P[7];
        const float x2 = W[0] * x1 + W[1] * y1 + W[3], y2 = W[4] * x1 + W[5] * y1 + W[7];
        // Moves the origin from the viewport's centre with y up to its top left with y down: in an
        // 800 by 600 viewport, (0, 0) becomes (400, 300) and (-400, 300) becomes (0, 0).
        const float sx = x2 + hw, sy = hh - y2;
        if (i == 0) {
            out = {sx, sy, sx, sy};
            continue;
        }
        out.left = sx < out.left ? sx : out.left;
        out.top = sy < out.top ? sy : out.top;
        out.right = sx > out.right ? sx : out.right;
        out.bottom = sy > out.bottom ? sy : out.bottom;
    }
    return out;
}

// Matrices -----------------------------------------------------------------------------------

void MOGLBase::SetPosMatrix(const _OGLMATRIX* m) {
    // Replaces the top of the stack, so a caller who wants the old matrix back pushes first.
    // fViewMatrix takes the same value as the top.
    if (fPosMatrices.empty())
        fPosMatrices.push_back(*m);
    else
        fPosMatrices.back() = *m;
    fViewMatrix = *m;
}

void MOGLBase::ClearPosMatrix() {
    fPosMatrices.clear();
    fPosMatrices.push_back(identity());
}

void MOGLBase::PushPosMatrix() {
    if (fPosMatrices.empty())
        fPosMatrices.push_back(identity());
    else
        fPosMatrices.push_back(_OGLMATRIX(fPosMatrices.back()));
}

// Popping the last entry leaves the stack empty: fViewMatrix keeps its value, while GetPosMatrix
// and CalcScreenRect fall back to the identity. Pops should therefore match pushes.
void MOGLBase::PopPosMatrix() {
    if (!fPosMatrices.empty())
        fPosMatrices.pop_back();
    if (!fPosMatrices.empty())
        fViewMatrix = fPosMatrices.back();
}

void MOGLBase::GetPosMatrix(_OGLMATRIX* out) const {
    *out = fPosMatrices.empty() ? identity() : fPosMatrices.back();
}

// Returns the transpose: the matrices here keep translation in m[3] and m[7], and column order, as
// GL uniforms take it, wants them in m[12] and m[13].
void MOGLBase::GetViewMatrix2(_OGLMATRIX* out) const {
    _OGLMATRIX t;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            t.m[c * 4 + r] = fViewMatrix.m[r * 4 + c];
    *out = t;
}

void MOGLBase::CalcWorldProjMatrix() {
    ogluMultMatMat(&fWorldProjMatrix, &fWorldMatrix, &fProjMatrix);
}

void MOGLBase::Reset2DCamera(MPointTemplate<float> centre, float scale, float angleDegrees) {
    _OGLMATRIX m = identity();
    const _OGLVECTOR eye = {centre.x, centre.y, -300.0f, 0.0f};
    const _OGLVECTOR target = {centre.x, centre.y, 0.0f, 0.0f};
    const _OGLVECTOR up = {0.0f, -1.0f, 0.0f, 0.0f};
    ogluLookAtMat43(&m, &m, &eye, &target, &up);
    ogluScaleMat43(&m, &m, scale, scale, scale);
    ogluRotateMatRad43(&m, &m, OGL_ROTAXIS_Z, ogluDeg2Rad(angleDegrees));
    SetPosMatrix(&m);
}

// Masks --------------------------------------------------------------------------------------

void MOGLBase::SetMaskMode(m_mask_mode_t mode) {
    // The fallback is stored as the mode itself: once stencil has become alpha, switching the
    // stencil buffer on again leaves alpha until the caller asks for stencil.
    fMaskMode = (!fUseStencilBuffer && mode == M_MASK_MODE_STENCIL) ? M_MASK_MODE_ALPHA : mode;
}

void MOGLBase::SetUseStencilBuffer(bool on) {
    fUseStencilBuffer = on;
    SetMaskMode(fMaskMode);
}

// fMaskState follows the steps. Alpha masks go from 1 (begun) to 2 or 3 (inner) or 4 (outer), then
// 5 (ended); stencil masks go from 6 (begun) to 7 (ended); 0 is no mask. The mask mode must stay
// the same from here to ClearMask, as each step branches on it.
void MOGLBase::BeginCreateMask(unsigned ref) {
    if (fMaskMode == M_MASK_MODE_ALPHA) {
        SaveMaskClip();
        TouchAlphaMaskBuffer();
        fMaskState = 1;
        return;
    }
    // The clear obeys the stencil write mask, which the host may have left at 0.
    glStencilMask(0xff);
    glClearStencil(GLint(ref));
    glClear(GL_STENCIL_BUFFER_BIT);
    glEnable(GL_STENCIL_TEST);
    glStencilOp(GL_KEEP, GL_REPLACE, GL_REPLACE);
    glEnable(GL_DEPTH_TEST);
    // Fragments that pass the stencil test then fail the depth test, so the middle operation of
    // glStencilOp applies: the shapes mark the stencil and leave colour and depth alone.
    glDepthFunc(GL_NEVER);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    setAlphaFunc(GL_GREATER, 64);
    fMaskState = 6;
}

void MOGLBase::clearMaskTarget(MOGLTexture* target, float value, const char* function) {
    // Without a mask texture the clear would wipe the host's frame.
    if (!target)
        return;
    target->UpdateTexture();
    const GLenum status = SetRenderTexture(target);
    if (status != GL_FRAMEBUFFER_COMPLETE)
        MOTION_WARN_IN(function, "MOGLBase::%s(): SetRenderTexture() failed: ret=%d\n", function,
                       int(status));
    SetMaskClip(target);
    // glClear obeys the scissor, so the test is off until the whole texture has been cleared.
    // SetMaskClip has already set the box that applies afterwards.
    SetScissorTest(false);
    glClearColor(value, value, value, value);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SetScissorTest(true);
}

// Narrows the mask. In stencil mode with ref 1, a covered pixel rises from 1 to 2 and then no
// longer equals ref, so overlapping shapes count once; EndCreateMask with 2 then lets just those
// pixels through. In alpha mode an inner mask straight after the begin uses texture A as it is;
// any other swaps A and B first, which keeps the mask so far in B.
void MOGLBase::PrepareInnerMask(unsigned ref) {
    if (fMaskMode != M_MASK_MODE_ALPHA) {
        glStencilFunc(GL_EQUAL, GLint(ref), 0xff);
        glStencilOp(GL_KEEP, GL_INCR, GL_INCR);
        return;
    }
    if (fMaskState == 1) {
        fMaskState = 2;
    } else {
        SetRenderTexture(nullptr);
        MOGLTexture* t = fMaskTextureA;
        fMaskTextureA = fMaskTextureB;
        fMaskTextureB = t;
        fMaskState = 3;
    }
    clearMaskTarget(fMaskTextureA, 0.0f, "PrepareInnerMask");
}

// Cuts shapes out: in stencil mode with ref 1, a covered pixel drops to 0 and fails the later test
// against 1. In alpha mode the texture is filled with 1 if this is the first step; after an
// earlier step it is kept, since clearing would lose that mask.
void MOGLBase::PrepareOuterMask(unsigned ref) {
    if (fMaskMode != M_MASK_MODE_ALPHA) {
        glStencilFunc(GL_EQUAL, GLint(ref), 0xff);
        glStencilOp(GL_KEEP, GL_DECR, GL_DECR);
        return;
    }
    if (fMaskState == 1)
        clearMaskTarget(fMaskTextureA, 1.0f, "PrepareOuterMask");
    fMaskState = 4;
}

void MOGLBase::EndCreateMask(unsigned ref) {
    if (fMaskMode == M_MASK_MODE_ALPHA) {
        SetRenderTexture(nullptr);
        RestoreMaskClip();
        fMaskState = 5;
        return;
    }
    // From here the mask is read and no longer changed: draws pass where the stencil equals ref.
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glStencilFunc(GL_EQUAL, GLint(ref), 0xff);
    glDisable(GL_DEPTH_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    setAlphaFunc(GL_GREATER, 0);
    fMaskState = 7;
}

void MOGLBase::ClearMask() {
    if (fMaskMode == M_MASK_MODE_STENCIL) {
        glDisable(GL_STENCIL_TEST);
        glDisable(GL_DEPTH_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    }
    fMaskState = 0;
}

// Keeps both textures while the size holds and recreates them when it changes; 1280 by 720 gives
// 1024 by 512. Power-of-two sides matter because SetRenderTexture asks for GL_REPEAT, which core
// ES 2 supports for such textures only.
void MOGLBase::TouchAlphaMaskBuffer() {
    const int w = maskSide(fSavedFrameWidth), h = maskSide(fSavedFrameHeight);
    if (w == fMaskWidth && h == fMaskHeight && fMaskTextureA && fMaskTextureB)
        return;
    fMaskWidth = w;
    fMaskHeight = h;
    if (fMaskTextureA)
        ReleaseTexture(fMaskTextureA);
    fMaskTextureA = CreateTexture({w, h}, 1, false, true, false, true, false, false);
    if (fMaskTextureB)
        ReleaseTexture(fMaskTextureB);
    fMaskTextureB = CreateTexture({w, h}, 1, false, true, false, true, false, false);
}

void MOGLBase::SaveMaskClip() {
    fSavedClip = fClipRect;
    glGetIntegerv(GL_VIEWPORT, fSavedViewport);
    fSavedFrameX = float(int(fFrameX));
    fSavedFrameY = float(int(fFrameY));
    fSavedFrameWidth = float(unsigned(fFrameWidth));
    fSavedFrameHeight = float(unsigned(fFrameHeight));
}

// Scales the saved viewport and clip to the mask texture: from 1280 by 720 to 1024 by 512, a clip
// edge at x 640 lands on 512 and one at y 360 on 256. Working from the saved values keeps a second
// mask from being scaled twice.
void MOGLBase::SetMaskClip(MOGLTexture* target) {
    if (!target || fSavedFrameWidth <= 0 || fSavedFrameHeight <= 0)
        return;
    const int tw = target->width, th = target->height;
    const int vx = fSavedViewport[0], vy = fSavedViewport[1], vw = fSavedViewport[2], vh = fSavedViewport[3];
    SetFrameSize(float(tw), float(th), 0.0f, 0.0f);
    MRectTemplate<float> viewport = {float(vx * tw) / fSavedFrameWidth, float(vy * th) / fSavedFrameHeight,
                                     float((vx + vw) * tw) / fSavedFrameWidth,
                                     float((vy + vh) * th) / fSavedFrameHeight};
    SetViewportRect(viewport);
    MRectTemplate<float> clip = {
        fSavedClip.left * tw / fSavedFrameWidth, fSavedClip.top * th / fSavedFrameHeight,
        fSavedClip.right * tw / fSavedFrameWidth, fSavedClip.bottom * th / fSavedFrameHeight};
    SetClipRect(clip);
}

void MOGLBase::RestoreMaskClip() {
    // Frame size first: SetClipRect limits the clip to the frame and flips rows by its height.
    SetFrameSize(fSavedFrameWidth, fSavedFrameHeight, fSavedFrameX, fSavedFrameY);
    const int vx = fSavedViewport[0], vy = fSavedViewport[1], vw = fSavedViewport[2], vh = fSavedViewport[3];
    MRectTemplate<float> viewport = {float(vx), float(vy), float(vx + vw), float(vy + vh)};
    SetViewportRect(viewport);
    SetClipRect(fSavedClip);
}

void MOGLBase::ReleaseAlphaMask() {
    if (fMaskTextureA)
        ReleaseTexture(fMaskTextureA);
    if (fMaskTextureB)
        ReleaseTexture(fMaskTextureB);
    fMaskTextureA = nullptr;
    fMaskTextureB = nullptr;
}

GLenum MOGLBase::SetRenderTexture(MOGLTexture* t) {
    if (!t) {
        glBindRenderbuffer(GL_RENDERBUFFER, fSavedRenderBuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, fSavedFrameBuffer);
        return GL_FRAMEBUFFER_COMPLETE;
    }
    glBindRenderbuffer(GL_RENDERBUFFER, t->renderBuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, t->frameBuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t->name, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER);
}

// Background and profile ---------------------------------------------------------------------

void MOGLBase::SetBackgroundColor(unsigned r, unsigned g, unsigned b, unsigned a) {
    const unsigned in[4] = {r, g, b, a};
    for (int i = 0; i < 4; ++i)
        fBackground[i] = in[i] > 255 ? 255 : in[i];
}

void MOGLBase::GetBackgroundColor(unsigned* r, unsigned* g, unsigned* b, unsigned* a) const {
    *r = fBackground[0];
    *g = fBackground[1];
    *b = fBackground[2];
    *a = fBackground[3];
}

// The clear obeys the current scissor and colour mask, so with a clip set just that part is wiped.
void MOGLBase::Wipe() {
    glClearColor(fBackground[0] / 255.0f, fBackground[1] / 255.0f, fBackground[2] / 255.0f,
                 fBackground[3] / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

void MOGLBase::initializeProfile() {
    std::memset(&fProfile, 0, sizeof fProfile);
    fProfile.scale = 1.0f;
}
