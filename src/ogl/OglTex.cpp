// Textures: GL objects of one texture, and the registry of the GL state object.

#include "ogl/MOGLBase.h"
#include "ogl/MOGLShader.h"
#include "ogl/MOGLTexture.h"
#include "ogl/MotionDebug.h"

#include <GLES2/gl2ext.h>

#include <cstring>

namespace {

// Drops only the GL side of a texture: the record and its pixel copy stay, so it can be uploaded
// again later. Zeroing the handles makes a second call delete nothing and lets AssignTexture() see
// that new objects are needed.
void deleteGlObjects(MOGLTexture* t) {
    if (t->renderTarget) {
        if (t->frameBuffer)
            glDeleteFramebuffers(1, &t->frameBuffer);
        if (t->renderBuffer)
            glDeleteRenderbuffers(1, &t->renderBuffer);
    }
    if (t->name)
        glDeleteTextures(1, &t->name);
    t->frameBuffer = 0;
    t->renderBuffer = 0;
    t->name = 0;
}

// A texture record with a zero-filled pixel copy; null when the size cannot be held.
MOGLTexture* newTexture(int width, int height, int64_t rowBytes, int64_t imageBytes, int maxSide) {
    // The byte count is checked in 64 bits before it is narrowed to the int32_t field: 30000 x
    // 30000 at 4 bytes is 3600000000, above INT32_MAX, and gives null. A maxSide of 0 or less
    // switches the side limit off, and a zero width or height is accepted.
    if (width < 0 || height < 0 || (maxSide > 0 && (width > maxSide || height > maxSide)) || rowBytes < 0 ||
        imageBytes < 0 || imageBytes > INT32_MAX)
        return nullptr;
    MOGLTexture* t = new MOGLTexture();
    t->width = width;
    t->height = height;
    t->rowBytes = int32_t(rowBytes);
    t->imageBytes = int32_t(imageBytes);
    t->pixels = static_cast<uint8_t*>(motion::allocateBytes(size_t(imageBytes)));
    std::memset(t->pixels, 0, size_t(imageBytes));
    return t;
}

} // namespace

// MOGLTexture --------------------------------------------------------------------------------

bool MOGLTexture::AssignTexture() {
    // A nonzero name means the objects exist already, so repeated calls create nothing. Storage
    // and pixels are not set here; that is left to upload().
    if (name)
        return true;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glGenTextures(1, &name);
    if (!name)
        return false;
    glBindTexture(GL_TEXTURE_2D, name);
    if (renderTarget) {
        glGenRenderbuffers(1, &renderBuffer);
        glGenFramebuffers(1, &frameBuffer);
        // A render target needs all three objects. Detaching also resets name, since otherwise the
        // next call would return true at the top with an incomplete set.
        if (!renderBuffer || !frameBuffer) {
            DetachTexture();
            return false;
        }
    }
    return true;
}

// Sends the whole pixel copy as mip level 0; name must already be valid. Success clears dirty,
// while failure drops the GL objects and leaves dirty as it was.
bool MOGLTexture::upload(const char* function, const char* message) {
    // An error the host left behind must not be taken for ours.
    while (glGetError() != GL_NO_ERROR) {
    }
    glBindTexture(GL_TEXTURE_2D, name);
    // Rows of the pixel copy follow each other without padding. With GL's default alignment of 4,
    // a 3-texel RGB row of 9 bytes would be read as 12 and the image would shear.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Render targets are tested first because they take their format from renderTargetFormat, not
    // from uploadFormat.
    if (renderTarget)
        glTexImage2D(GL_TEXTURE_2D, 0, GLint(internalFormat), width, height, 0, renderTargetFormat, pixelType,
                     pixels);
    else if (compressed)
        glCompressedTexImage2D(GL_TEXTURE_2D, 0, internalFormat, width, height, 0, imageBytes, pixels);
    else
        glTexImage2D(GL_TEXTURE_2D, 0, GLint(internalFormat), width, height, 0, uploadFormat, pixelType,
                     pixels);
    if (MOGLShader::CheckGLErrorCore(__FILE__, __LINE__, function, "glTexImage2D")) {
        MOTION_WARN_IN(function, "%s", message);
        MOTION_WARN_IN(function, "fmt=%d, fmt2=%d, type=%d, size.x=%d, size.y=%d, pixels=%x\n",
                       int(internalFormat), int(uploadFormat), int(pixelType), width, height,
                       unsigned(uintptr_t(pixels)));
        // With name back at 0 the next UpdateTexture() goes through AttachTexture() and tries
        // again. The uploadFailed mark lets SetTexturesBroken() find this texture although it
        // holds no name.
        DetachTexture();
        uploadFailed = true;
        return false;
    }
    dirty = false;
    uploadFailed = false;
    return true;
}

// Uploads whatever dirty says, because a newly made GL texture has no contents yet.
bool MOGLTexture::AttachTexture() {
    if (!name && !AssignTexture())
        return false;
    return upload("AttachTexture", "AttachTexture(): failed to glTexImage2D().\n");
}

bool MOGLTexture::UpdateTexture() {
    if (!name) {
        AttachTexture();
        return true;
    }
    // On success the texture stays bound to GL_TEXTURE_2D, whether or not its pixels had to be
    // sent again.
    glBindTexture(GL_TEXTURE_2D, name);
    if (dirty && !upload("UpdateTexture", "UpdateTexture(): failed to glTexImage2D().\n"))
        return false;
    return true;
}

bool MOGLTexture::DetachTexture() {
    deleteGlObjects(this);
    return true;
}

// Forces a full rebuild at the next update: the GL objects go, and the pixel copy kept in memory
// is the source for the new ones.
void MOGLTexture::SetBroken() {
    dirty = true;
    uploadFailed = false;
    DetachTexture();
}

// Filter and wrap are only recorded here; no GL call is made.
void MOGLTexture::SetFilter(m_texture_filter_t min, m_texture_filter_t mag) {
    minFilter = min;
    magFilter = mag;
}

void MOGLTexture::SetWrap(m_texture_wrap_t s, m_texture_wrap_t t) {
    wrapS = s;
    wrapT = t;
}

// MOGLBase: texture registry -----------------------------------------------------------------

MOGLTexture* MOGLBase::CreateTexture(MPointTemplate<int> size, int type, bool opaque, bool renderTarget,
                                     bool luminanceFamily, bool sixteenBit, bool fourBitChannels, bool bgra) {
    const GLenum rgbFormat = bgra ? GL_BGRA_EXT : GL_RGB;
    const GLenum rgbaFormat = bgra ? GL_BGRA_EXT : GL_RGBA;
    int bytes = 0;
    GLenum internal = 0, upload = 0, target = 0, pixelType = GL_UNSIGNED_BYTE;
    if (renderTarget) {
        if (sixteenBit) {
            bytes = 2;
            // For render targets upload() passes target to glTexImage2D, so the sized formats put
            // in upload here do not reach that call. internal and target are equal because OpenGL
            // ES 2.0 wants the internal format to match the format.
            if (type == 0) {
                internal = target = fourBitChannels ? GL_RGBA : GL_RGB;
                upload = fourBitChannels ? GL_RGBA4 : GL_RGB565;
                pixelType = fourBitChannels ? GL_UNSIGNED_SHORT_4_4_4_4 : GL_UNSIGNED_SHORT_5_6_5;
            } else {
                internal = target = GL_RGBA;
                upload = fourBitChannels ? GL_RGBA4 : GL_RGB5_A1;
                pixelType = fourBitChannels ? GL_UNSIGNED_SHORT_4_4_4_4 : GL_UNSIGNED_SHORT_5_5_5_1;
            }
        } else {
            bytes = type == 0 ? 3 : 4;
            internal = upload = type == 0 ? rgbFormat : rgbaFormat;
            target = type == 0 ? GL_RGB : GL_RGBA;
        }
    } else if (luminanceFamily) {
        static const GLenum kFormats[3] = {GL_LUMINANCE, GL_LUMINANCE_ALPHA, GL_ALPHA};
        if (type >= 0 && type <= 2) {
            bytes = type == 1 ? 2 : 1;
            internal = upload = kFormats[type];
        }
    } else if (sixteenBit) {
        bytes = 2;
        if (type == 0) {
            internal = GL_RGB;
            upload = rgbFormat;
            pixelType = GL_UNSIGNED_SHORT_5_6_5;
        } else {
            internal = upload = rgbaFormat;
            pixelType = fourBitChannels ? GL_UNSIGNED_SHORT_4_4_4_4 : GL_UNSIGNED_SHORT_5_5_5_1;
        }
    } else {
        bytes = type == 0 ? 3 : 4;
        internal = upload = type == 0 ? rgbFormat : rgbaFormat;
    }
    // Widening before the multiplication keeps large sizes from overflowing before newTexture()
    // checks them. A 100 x 50 texture at 4 bytes has 400 bytes a row and 20000 in all.
    const int64_t rowBytes = int64_t(size.x) * bytes;
    MOGLTexture* t = newTexture(size.x, size.y, rowBytes, rowBytes * size.y, fMaxTextureSize);
    if (!t)
        return nullptr;
    t->internalFormat = internal;
    t->uploadFormat = upload;
    t->renderTargetFormat = target;
    t->pixelType = pixelType;
    t->opaque = opaque;
    t->renderTarget = renderTarget;
    const m_texture_filter_t filter = renderTarget ? M_TEXTURE_FILTER_LINEAR : M_TEXTURE_FILTER_NEAREST;
    t->SetFilter(filter, filter);
    const m_texture_wrap_t wrap = renderTarget ? M_TEXTURE_WRAP_REPEAT : M_TEXTURE_WRAP_CLAMP_TO_EDGE;
    t->SetWrap(wrap, wrap);
    // fTextureBytes is the sum of imageBytes over fTextures, so both change together here and in
    // ReleaseTexture().
    fTextureBytes += t->imageBytes;
    fTextures.push_back(t);
    return t;
}

MOGLTexture* MOGLBase::CreateCompressedTexture(MPointTemplate<int> size, int format, int imageBytes,
                                               bool alphaInRightHalf) {
    // Compressed data has no real pixel rows, so this is an average: 2048 bytes at height 64 give
    // 32. The test avoids dividing by a zero height.
    const int64_t rowBytes = size.y > 0 ? imageBytes / size.y : 0;
    MOGLTexture* t = newTexture(size.x, size.y, rowBytes, imageBytes, fMaxTextureSize);
    if (!t)
        return nullptr;
    t->internalFormat = GLenum(format);
    t->renderTargetFormat = GL_RGBA;
    t->pixelType = GL_UNSIGNED_BYTE;
    t->uploadFormat = 0;
    t->compressed = true;
    t->alphaInRightHalf = alphaInRightHalf;
    fTextureBytes += t->imageBytes;
    fTextures.push_back(t);
    return t;
}

// The registry owns its textures. Pointers are only compared until a match is found, so one that
// is not registered returns false without being dereferenced.
bool MOGLBase::ReleaseTexture(MOGLTexture* t) {
    for (auto it = fTextures.begin(); it != fTextures.end(); ++it) {
        if (*it != t)
            continue;
        fTextures.erase(it);
        deleteGlObjects(t);
        // The byte count and the pixel pointer live in the record, so both are used before it is
        // deleted.
        fTextureBytes -= t->imageBytes;
        MotionFree(t->pixels);
        delete t;
        return true;
    }
    return false;
}

void MOGLBase::SetTexturesBroken() {
    // A texture whose upload failed holds no GL name but must be tried again after the pause too.
    for (MOGLTexture* t : fTextures)
        if (t->name || t->uploadFailed)
            t->SetBroken();
    MOGLShader::Init();
}
