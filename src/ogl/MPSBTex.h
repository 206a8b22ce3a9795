#pragma once
// A source texture of a motion archive: decodes the record's pixels by pixel type and platform
// into a runtime texture and uploads it.

#include "motion/MotionAllocator.h"
#include "ogl/MOGLTexture.h"
#include "psb/PSBValue.h"

#include <cstddef>

class MPSBTex : public motion::Allocated {
public:
    explicit MPSBTex(PSBValue record);
    ~MPSBTex();
    MPSBTex(const MPSBTex&) = delete;
    MPSBTex& operator=(const MPSBTex&) = delete;

    void SetFilter(m_texture_filter_t min, m_texture_filter_t mag);
    void SetWrap(m_texture_wrap_t s, m_texture_wrap_t t);
    // Applies the stored filters and wraps to the texture again.
    void Load();
    int Width() const { return fWidth; }
    int Height() const { return fHeight; }
    // Null when the record's size cannot be held.
    MOGLTexture* Texture() const { return fTexture; }
    int MipMapLevel() const { return fMipMapLevel; }

    void DecodeRawTextureImage(unsigned char* pixels, PSBValue* record);
    // Bytes a pixel stream of this spec and type must hold: whole rows, blocks or tiles as the
    // layout stores them; 0 for what is not decoded (nothing is read then).
    static size_t PixelStreamBytes(const char* spec, const char* type, int width, int height);
    static void ConvertASTToRGBA8(unsigned char* src, unsigned width, unsigned height, unsigned char* dst);

private:
    // Whether the record's pixel stream holds all its layout needs (logged when not).
    bool PixelStreamIsComplete() const;

    int fWidth = 0;
    int fHeight = 0;
    MOGLTexture* fTexture = nullptr;
    PSBValue fSource;
    int fWrapS = 0, fWrapT = 0, fMinFilter = 0, fMagFilter = 0;
    int fMipMapLevel = 1;
};
