#pragma once
// One GL texture of the runtime with its pixel copy in memory, so that it can be uploaded again
// after the GL context is lost. Also the two alpha-mask render textures.

#include "motion/MotionAllocator.h"

#include <GLES2/gl2.h>

#include <cstdint>

enum m_texture_filter_t : int {
    M_TEXTURE_FILTER_NEAREST = 0,
    M_TEXTURE_FILTER_LINEAR = 1,
    M_TEXTURE_FILTER_NEAREST_MIPMAP_NEAREST = 2,
    M_TEXTURE_FILTER_LINEAR_MIPMAP_NEAREST = 3,
    M_TEXTURE_FILTER_NEAREST_MIPMAP_LINEAR = 4,
    M_TEXTURE_FILTER_LINEAR_MIPMAP_LINEAR = 5,
};

enum m_texture_wrap_t : int {
    M_TEXTURE_WRAP_CLAMP_TO_EDGE = 0,
    M_TEXTURE_WRAP_REPEAT = 1,
    M_TEXTURE_WRAP_MIRRORED_REPEAT = 2,
};

struct MOGLTexture : motion::Allocated {
    int32_t width = 0;
    int32_t height = 0;
    int32_t rowBytes = 0;
    int32_t imageBytes = 0;
    GLenum internalFormat = 0;
    GLenum uploadFormat = 0;
    GLenum renderTargetFormat = 0;
    GLenum pixelType = 0;
    GLuint name = 0;
    uint8_t* pixels = nullptr; // imageBytes, zero-filled at creation
    bool renderTarget = false;
    bool opaque = false;
    GLuint frameBuffer = 0;
    GLuint renderBuffer = 0;
    int32_t minFilter = M_TEXTURE_FILTER_NEAREST;
    int32_t magFilter = M_TEXTURE_FILTER_NEAREST;
    int32_t wrapS = M_TEXTURE_WRAP_CLAMP_TO_EDGE;
    int32_t wrapT = M_TEXTURE_WRAP_CLAMP_TO_EDGE;
    bool dirty = true;
    bool compressed = false;
    bool alphaInRightHalf = false;
    // The last upload failed; draws leave it alone until the texture is broken again (the
    // device's pause), so a texture GL refuses is reported once, not on every frame.
    bool uploadFailed = false;

    bool AssignTexture();
    bool AttachTexture();
    bool UpdateTexture();
    bool DetachTexture();
    void SetBroken();
    void SetFilter(m_texture_filter_t min, m_texture_filter_t mag);
    void SetWrap(m_texture_wrap_t s, m_texture_wrap_t t);

private:
    bool upload(const char* function, const char* message);
};
