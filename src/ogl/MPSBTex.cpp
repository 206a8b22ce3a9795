/*
 * Builds a GL texture from an archive record in the constructor and keeps it for the life of the
 * object. The size and type are read first, then a short pixel stream is turned away, then the
 * shared GL state object creates a compressed or plain texture. DecodeRawTextureImage fills that
 * texture's pixel copy before AttachTexture is called. When a step fails, fTexture stays null, and
 * the setters, Load and the destructor test for that.
 */
#include "ogl/MPSBTex.h"

#include "ogl/MOGLBase.h"
#include "ogl/TexCodec.h"

#include <GLES2/gl2ext.h>

#include <cstring>

#ifndef GL_COMPRESSED_RGBA_PVRTC_4BPPV1_IMG
#define GL_COMPRESSED_RGBA_PVRTC_4BPPV1_IMG 0x8C02
#define GL_COMPRESSED_RGBA_PVRTC_2BPPV1_IMG 0x8C03
#endif
#ifndef GL_ETC1_RGB8_OES
#define GL_ETC1_RGB8_OES 0x8D64
#endif

MPSBTex::MPSBTex(PSBValue record) : fSource(record) {
    // Width and height must be set before PixelStreamIsComplete runs below, because it computes
    // the needed bytes from these fields.
    fWidth = record["width"].asInt();
    fHeight = record["height"].asInt();
    if (record.isMember("mipMapLevel")) {
        fMipMapLevel = record["mipMapLevel"].asInt();
        (void)record["mipMap"];
    }
    const bool ast = record.isMember("ast") && record["ast"].asBool();
    const char* type = record["type"].asString();
    MOGLBase* base = gMotionRenderer_OGLBase;
    // A short stream is a hostile or broken file: decoding it would cost the texel count, not
    // the bytes present. No texture is made, and its meshes are skipped.
    if (!base || !PixelStreamIsComplete())
        return;
    const MPointTemplate<int> size(fWidth, fHeight);
    struct Plain {
        const char* type;
        int glType;
        bool opaque, luminance, sixteenBit, fourBit;
    };
    // Indexed types get the same arguments as RGBA8 because their decoders write four bytes per
    // texel, whatever the size of the index.
    static const Plain kPlain[] = {
        {"L8", 0, false, true, false, false},
        {"A8", 2, false, true, false, false},
        {"A8L8", 1, false, true, false, false},
        {"RGBA8", 1, false, false, false, false},
        {"CI4", 1, false, false, false, false},
        {"CI8", 1, false, false, false, false},
        {"RGBX8", 1, true, false, false, false},
        {"RGBA5650", 0, true, false, true, false},
        {"RGBA5551", 1, false, false, true, false},
        {"RGBA4444", 1, false, false, true, true},
        // Decoded to RGBA8 on "revo"; a 3-byte texture could not hold it.
        {"RGB5A3", 1, false, false, false, false},
    };
    struct Compressed {
        const char* type;
        GLenum format;
        bool pvrtc, twoBit;
    };
    static const Compressed kCompressed[] = {
        {"PVRTC_4BPP", GL_COMPRESSED_RGBA_PVRTC_4BPPV1_IMG, true, false},
        {"PVRTC_2BPP", GL_COMPRESSED_RGBA_PVRTC_2BPPV1_IMG, true, true},
        {"ETC1", GL_ETC1_RGB8_OES, false, false},
    };
    for (const Compressed& c : kCompressed) {
        if (std::strcmp(type, c.type) != 0)
            continue;
        if (c.pvrtc ? base->IsPVRTCSupported() : base->IsETC1Supported()) {
            // GL takes exactly the format's size, whatever the stream holds.
            const size_t bytes =
                c.pvrtc ? PVRTCImageSize(fWidth, fHeight, c.twoBit) : ETC1ImageSize(fWidth, fHeight);
            // The size is passed on as an int. A larger one leaves fTexture null, and the fallback
            // below does not replace it with a plain texture.
            if (bytes <= size_t(INT32_MAX))
                fTexture = base->CreateCompressedTexture(size, int(c.format), int(bytes), ast);
        } else {
            // The GPU lacks the format, so the texels are decoded in software to RGBA8. The
            // texture is not marked opaque because the decoded image may carry alpha.
            fTexture = base->CreateTexture(size, 1, false, false, false, false, false, false);
        }
        break;
    }
    // Reached by plain and unknown types, and by a compressed type whose texture could not be
    // made.
    if (!fTexture) {
        bool found = false;
        for (const Plain& p : kPlain)
            if (std::strcmp(type, p.type) == 0) {
                fTexture = base->CreateTexture(size, p.glType, p.opaque, false, p.luminance, p.sixteenBit,
                                               p.fourBit, false);
                found = true;
                break;
            }
        bool compressed = false;
        for (const Compressed& c : kCompressed)
            compressed = compressed || std::strcmp(type, c.type) == 0;
        // Only a type named in neither table gets this texture. The decoder has no branch for such
        // a type, so the pixels keep their zero fill.
        if (!found && !compressed)
            fTexture = base->CreateTexture(size, 0, false, false, false, false, false, false);
    }
    if (!fTexture)
        return;
    // A null record means the one kept in fSource. Decoding comes before attaching so that the
    // pixel copy is filled by then.
    DecodeRawTextureImage(fTexture->pixels, nullptr);
    fTexture->AttachTexture();
}

MPSBTex::~MPSBTex() {
    if (!fTexture)
        return;
    // Detach first, while the texture object is still ours; ReleaseTexture takes it back.
    fTexture->DetachTexture();
    if (gMotionRenderer_OGLBase)
        gMotionRenderer_OGLBase->ReleaseTexture(fTexture);
}

void MPSBTex::SetFilter(m_texture_filter_t min, m_texture_filter_t mag) {
    fMinFilter = min;
    fMagFilter = mag;
    if (fTexture)
        fTexture->SetFilter(min, mag);
}

void MPSBTex::SetWrap(m_texture_wrap_t s, m_texture_wrap_t t) {
    fWrapS = s;
    fWrapT = t;
    if (fTexture)
        fTexture->SetWrap(s, t);
}

void MPSBTex::Load() {
    if (!fTexture)
        return;
    // Without an earlier SetFilter or SetWrap the stored values are 0, which means nearest
    // filtering and clamping to the edge.
    fTexture->SetFilter(m_texture_filter_t(fMinFilter), m_texture_filter_t(fMagFilter));
    fTexture->SetWrap(m_texture_wrap_t(fWrapS), m_texture_wrap_t(fWrapT));
}

// The left half holds colour and the right half holds alpha as a picture. With width 8, texel 1
// keeps its own colour and takes alpha from texel 5. src and dst may be the same buffer, since
// only the left half is written and alpha is read from the right. The right half of dst is not
// written, and there is no bounds check: both buffers must hold width * height * 4 bytes.
void MPSBTex::ConvertASTToRGBA8(unsigned char* src, unsigned width, unsigned height, unsigned char* dst) {
    const size_t rowBytes = size_t(width) * 4;
    const unsigned half = width / 2;
    for (unsigned y = 0; y < height; ++y) {
        const unsigned char* row = src + y * rowBytes;
        unsigned char* out = dst + y * rowBytes;
        for (unsigned x = 0; x < half; ++x) {
            // Byte 1 is green; the other channels of the right half are ignored.
            const unsigned char alpha = row[(x + half) * 4 + 1];
            out[x * 4 + 0] = row[x * 4 + 0];
            out[x * 4 + 1] = row[x * 4 + 1];
            out[x * 4 + 2] = row[x * 4 + 2];
            out[x * 4 + 3] = alpha;
        }
    }
}
