// Texture records of every platform and pixel type with arbitrary sizes, palettes and pixel
// streams, decoded and uploaded on a headless GL context, through both compressed paths.
#include "ImageWriter.h"
#include "gl/HeadlessContext.h"
#include "ogl/MOGLBase.h"
#include "ogl/MPSBTex.h"
#include "psb/PSBObject.h"
#include "system/System.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

// Input bytes 0 and 1 pick from these tables modulo their lengths, so adding or reordering entries
// changes what a stored input means.
const char* const kSpecs[] = {"and", "ios", "osx", "common", "win", "ps3", "x360", "psp", "revo", "other"};
const char* const kTypes[] = {"L8",         "A8",       "A8L8", "RGBA8",  "RGBX8", "RGBA5650",
                              "RGBA5551",   "RGBA4444", "CI4",  "CI8",    "ETC1",  "PVRTC_4BPP",
                              "PVRTC_2BPP", "RGB5A3",   "DXT1", "unknown"};

// Created on the first call and kept for the whole process. If creation fails, the null is kept
// too and later inputs return at once.
gl::HeadlessContext* context() {
    static std::unique_ptr<gl::HeadlessContext> c = gl::HeadlessContext::create(16, 16);
    return c.get();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Eight header bytes are required, which also keeps the size - 8 below from wrapping.
    if (size < 8 || !context())
        return 0;
    sys::setLogEcho(false);
    sys::clearLog();
    const char* spec = kSpecs[data[0] % (sizeof kSpecs / sizeof kSpecs[0])];
    const char* type = kTypes[data[1] % (sizeof kTypes / sizeof kTypes[0])];
    // Sizes up to 255 x 255, and now and then a nonsense one.
    int width = data[2], height = data[3];
    if (data[4] & 0x80)
        width = -width;
    if (data[4] & 0x40)
        height = height * 4096;
    // Byte 5 is the palette length, cut to what follows the header: with 20 bytes of input, a 4
    // leaves 8 pixel bytes and a 200 takes all 12, leaving none. The split is the same when bit 0
    // of byte 4 omits the palette.
    const size_t palBytes = data[5] < size - 8 ? data[5] : size - 8;
    const uint8_t* pal = data + 8;
    const uint8_t* pixel = pal + palBytes;
    const size_t pixelBytes = size - 8 - palBytes;

    PSBWriterValue root;
    root["spec"] = spec;
    PSBWriterValue& record = root["texture"];
    record["width"] = width;
    record["height"] = height;
    record["type"] = type;
    record["pixel"].setStream(pixel, unsigned(pixelBytes), 0, PSB_ALLOC_COPY);
    if (data[4] & 1)
        record["pal"].setStream(pal, unsigned(palBytes), 0, PSB_ALLOC_COPY);
    if (data[4] & 2)
        record["ast"] = true;
    PSBObject object(psbtest::writeImage(root), nullptr);

    MOGLBase* base = new MOGLBase();
    gMotionRenderer_OGLBase = base;
    base->SetFrameSize(16, 16, 0, 0);
    base->ForceCompressedSupport((data[4] & 4) != 0, (data[4] & 8) != 0);
    {
        // The inner block ends the texture while the renderer and its global pointer still exist;
        // both go away right after it.
        MPSBTex tex(object.root()["texture"]);
        if (tex.Texture())
            tex.Texture()->UpdateTexture();
    }
    delete base;
    gMotionRenderer_OGLBase = nullptr;
    return 0;
}
