// The process-wide GL device.

#include "ogl/MMotionDevice.h"
#include "ogl/MotionDebug.h"

#include <EGL/egl.h>
#include <GLES2/gl2ext.h>

#include <cstring>

MMotionDevice* gMotionDevice = nullptr;

namespace {

// Vertex array objects exist only with the extension; a bound one would capture our pointers.
struct VertexArrays {
    PFNGLBINDVERTEXARRAYOESPROC bind = nullptr;
    bool looked = false;
};

// Looks the entry point up on the first call and keeps the answer, found or not, for the life of
// the process. That call needs a current GL context, because it reads the extension string.
VertexArrays& vertexArrays() {
    static VertexArrays v;
    if (!v.looked) {
        v.looked = true;
        const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
        if (extensions && std::strstr(extensions, "GL_OES_vertex_array_object"))
            v.bind = reinterpret_cast<PFNGLBINDVERTEXARRAYOESPROC>(eglGetProcAddress("glBindVertexArrayOES"));
    }
    return v;
}

} // namespace

// Needs a current GL context, since the frame size is read from GL or EGL. A
// gMotionRenderer_OGLBase that already exists is kept with its frame size; a second call while a
// device exists just logs.
void MMotionDevice::Initialize(InitParam&) {
    if (gMotionDevice) {
        MOTION_WARN("MMotionDevice already initialized.\n");
        return;
    }
    if (!gMotionRenderer_OGLBase) {
        gMotionRenderer_OGLBase = new MOGLBase();
        GLint renderBuffer = 0;
        glGetIntegerv(GL_RENDERBUFFER_BINDING, &renderBuffer);
        int size[2] = {0, 0};
        if (renderBuffer) {
            glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_WIDTH, &size[0]);
            glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_HEIGHT, &size[1]);
        } else {
            MotionRenderer_GetFrameBufferSize(size);
        }
        gMotionRenderer_OGLBase->SetFrameSize(float(size[0]), float(size[1]), 0.0f, 0.0f);
    }
    gMotionDevice = new MMotionDevice();
}

// Each non-null result carries a reference that the caller gives back with Release; while one is
// outstanding, Finalize declines to run.
MMotionDevice* MMotionDevice::GetInstance() {
    if (!gMotionDevice) {
        MOTION_WARN("MMotionDevice has not been initialized yet\n");
        return nullptr;
    }
    gMotionDevice->AddRef();
    return gMotionDevice;
}

void MMotionDevice::Finalize() {
    if (!gMotionDevice)
        return;
    if (gMotionDevice->fRefCount != 1) {
        MOTION_WARN("unbalanced motion device ref count (%d, must be 1)\n", gMotionDevice->fRefCount);
        return;
    }
    // Goes before the device and while the GL context is still current: the destructor of MOGLBase
    // releases textures and unloads the shader programs.
    delete gMotionRenderer_OGLBase;
    gMotionRenderer_OGLBase = nullptr;
    delete gMotionDevice;
    gMotionDevice = nullptr;
}

MMotionDevice::~MMotionDevice() {
    // A device released to 0 must not stay reachable through the global.
    if (gMotionDevice == this)
        gMotionDevice = nullptr;
}

int MMotionDevice::Release() {
    const int count = --fRefCount;
    if (count == 0)
        delete this;
    return count;
}

void MMotionDevice::SetMaskMode(unsigned mode) {
    if (gMotionRenderer_OGLBase)
        gMotionRenderer_OGLBase->SetMaskMode(m_mask_mode_t(mode));
}

// Can differ from the mode last set: with the stencil buffer off, MOGLBase turns a stencil request
// into alpha. Without a MOGLBase the answer is 0.
unsigned MMotionDevice::GetMaskMode() const {
    return gMotionRenderer_OGLBase ? unsigned(gMotionRenderer_OGLBase->MaskMode()) : 0;
}

void MMotionDevice::SetClip(MRectTemplate<float> rect) {
    if (gMotionRenderer_OGLBase)
        gMotionRenderer_OGLBase->SetClipRect(rect);
}

MRectTemplate<float> MMotionDevice::CalcScreenRect(MRectTemplate<float> rect) {
    return gMotionRenderer_OGLBase ? gMotionRenderer_OGLBase->CalcScreenRect(rect) : rect;
}

// Opens a render pass: records the host's GL state in the fSaved fields for AfterRender to put
// back, and returns the host's clip as a rectangle with rows counted from the top. With a frame
// height of 600 and a box of x 10, y 20, 100 wide and 50 high, the result is left 10, top 530,
// right 110, bottom 580.
MRectTemplate<float> MMotionDevice::BeforeRender() {
    MOGLBase* base = gMotionRenderer_OGLBase;
    MRectTemplate<float> result;
    if (!base)
        return result;
    base->CalcWorldProjMatrix();
    GLint frameBuffer = 0, renderBuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &frameBuffer);
    glGetIntegerv(GL_RENDERBUFFER_BINDING, &renderBuffer);
    // SetRenderTexture(nullptr) binds these two again when an alpha mask ends, so they must be
    // recorded before the first mask of the pass.
    base->SetSavedBuffers(GLuint(frameBuffer), GLuint(renderBuffer));

    glGetIntegerv(GL_VIEWPORT, fSavedViewport);
    MRectTemplate<float> viewport = {float(fSavedViewport[0]), float(fSavedViewport[1]),
                                     float(fSavedViewport[0] + fSavedViewport[2]),
                                     float(fSavedViewport[1] + fSavedViewport[3])};
    base->SetViewportRect(viewport);
    fSavedScissorEnabled = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
    glGetIntegerv(GL_SCISSOR_BOX, fSavedScissor);
    const int* box = fSavedScissorEnabled ? fSavedScissor : fSavedViewport;
    // GL counts rows from the bottom of the frame; clips count them from the top.
    const float frameHeight = base->FrameHeight();
    result.left = float(box[0]);
    result.right = float(box[0] + box[2]);
    result.top = frameHeight - float(box[1] + box[3]);
    result.bottom = frameHeight - float(box[1]);

    // The mesh draws read client memory: no buffer or vertex array may be bound.
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &fSavedArrayBuffer);
    // The element buffer binding belongs to the bound vertex array. It is therefore read before
    // vertex array 0 is bound, and set to 0 after, so that the host's own array keeps its binding.
    glGetIntegerv(GL_ELEMENT_ARRAY_BUFFER_BINDING, &fSavedElementBuffer);
    fSavedVertexArray = 0;
    if (VertexArrays& va = vertexArrays(); va.bind) {
        glGetIntegerv(GL_VERTEX_ARRAY_BINDING_OES, &fSavedVertexArray);
        va.bind(0);
    }
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);

    MOGLShader::ForgetState();
    return result;
}

void MMotionDevice::AfterRender() {
    // Comes before the host's vertex array is bound again, because attribute enables are stored in
    // whichever array is bound.
    MOGLShader::DisableAttribArrays();
    if (MOGLBase* base = gMotionRenderer_OGLBase) {
        glBindFramebuffer(GL_FRAMEBUFFER, base->SavedFrameBuffer());
        glBindRenderbuffer(GL_RENDERBUFFER, base->SavedRenderBuffer());
    }
    glViewport(fSavedViewport[0], fSavedViewport[1], fSavedViewport[2], fSavedViewport[3]);
    glScissor(fSavedScissor[0], fSavedScissor[1], fSavedScissor[2], fSavedScissor[3]);
    if (fSavedScissorEnabled)
        glEnable(GL_SCISSOR_TEST);
    else
        glDisable(GL_SCISSOR_TEST);
    // The vertex array goes back before the element buffer, which would otherwise be attached to
    // array 0.
    if (VertexArrays& va = vertexArrays(); va.bind && fSavedVertexArray)
        va.bind(GLuint(fSavedVertexArray));
    glBindBuffer(GL_ARRAY_BUFFER, GLuint(fSavedArrayBuffer));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, GLuint(fSavedElementBuffer));
}

// Masks are built in the order BeginCreateMask, one or more Prepare calls each followed by its
// draws, then EndCreateMask. Until the end, fCreatingMask makes RenderMesh set bit 4 in its flags.
void MMotionDevice::BeginCreateMask(unsigned ref) {
    fCreatingMask = true;
    if (gMotionRenderer_OGLBase)
        gMotionRenderer_OGLBase->BeginCreateMask(ref);
}

void MMotionDevice::PrepareInnerMask(unsigned ref) {
    if (gMotionRenderer_OGLBase)
        gMotionRenderer_OGLBase->PrepareInnerMask(ref);
}

void MMotionDevice::PrepareOuterMask(unsigned ref) {
    if (gMotionRenderer_OGLBase)
        gMotionRenderer_OGLBase->PrepareOuterMask(ref);
}

void MMotionDevice::EndCreateMask(unsigned ref) {
    if (gMotionRenderer_OGLBase)
        gMotionRenderer_OGLBase->EndCreateMask(ref);
    fCreatingMask = false;
}

void MMotionDevice::ClearMask() {
    if (gMotionRenderer_OGLBase)
        gMotionRenderer_OGLBase->ClearMask();
}

void MMotionDevice::OnPause() {
    MOGLShader::UnloadProgram();
    if (gMotionRenderer_OGLBase)
        gMotionRenderer_OGLBase->SetTexturesBroken();
}

void MMotionDevice::OnResume() {
    MOGLShader::LoadProgram();
}

void MMotionDevice::SetWorldMatrix(_OGLMATRIX& m) {
    if (gMotionRenderer_OGLBase)
        gMotionRenderer_OGLBase->SetWorldMatrix(&m);
}

void MMotionDevice::SetProjMatrix(_OGLMATRIX& m) {
    if (gMotionRenderer_OGLBase)
        gMotionRenderer_OGLBase->SetProjMatrix(&m);
}

void MMotionDevice::SetViewMatrix(_OGLMATRIX& m) {
    if (gMotionRenderer_OGLBase)
        gMotionRenderer_OGLBase->SetViewMatrix(&m);
}

// Initialize measures the frame once, so a later size change has to arrive here: the row flips of
// clips and scissor boxes use the stored height.
void MMotionDevice::ChangeFrameBufferSize(unsigned width, unsigned height, int x, int y) {
    if (gMotionRenderer_OGLBase)
        gMotionRenderer_OGLBase->SetFrameSize(float(width), float(height), float(x), float(y));
}
