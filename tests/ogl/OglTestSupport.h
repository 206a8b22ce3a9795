#pragma once
// Shared pieces of the GL side's tests: a GL state object installed as the global for one test,
// a quad drawn through the mesh program, and texture records inside real PSB images.

#include "GlFixture.h"
#include "ogl/MOGLBase.h"
#include "ogl/MPSBTex.h"
#include "psb/PSBObject.h"
#include "psb/PSBWriterValue.h"
#include "system/System.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ogltest {

// A fresh GL state object as gMotionRenderer_OGLBase, drawing into the whole frame buffer with
// model coordinates in frame pixels, y down from the top-left.
class BaseScope {
public:
    BaseScope(int width, int height);
    ~BaseScope();
    MOGLBase* base() const { return base_; }

private:
    MOGLBase* base_;
};

// The view matrix for frame pixels, y down, on a width x height frame.
_OGLMATRIX pixelViewMatrix(int width, int height);

struct Quad {
    float x0, y0, x1, y1;                   // frame pixels
    float u0 = 0, v0 = 0, u1 = -1, v1 = -1; // texels (u1 < 0: the whole texture)
    uint32_t colour = 0xffffffffu;
    unsigned flags = 0;
    unsigned blend = 0;
};

// Chooses the program for the base's current mask state and draws the quad as one strip.
void drawQuad(MOGLTexture* tex, const Quad& q);

// RGBA (0xRRGGBBAA) of frame pixel (x, y) counted from the top.
uint32_t pixelTop(int x, int y, int frameHeight);

// A PSB image whose root holds "spec" and one texture record under "texture".
class TextureRecord {
public:
    TextureRecord(const std::string& spec, const std::string& type, int width, int height,
                  const std::vector<uint8_t>& pixels);
    TextureRecord& palette(const std::vector<uint8_t>& bytes);
    TextureRecord& ast(bool on);
    TextureRecord& set(const std::string& key, const PSBWriterValue& value);
    // The opened record (the image lives as long as this object).
    PSBValue value();

private:
    PSBWriterValue root_;
    PSBWriterValue record_;
    std::vector<std::vector<uint8_t>> streams_;
    std::unique_ptr<PSBObject> object_;
};

// Quiet log for tests that provoke warnings; restores the echo at the end.
struct QuietLog {
    QuietLog() {
        sys::setLogEcho(false);
        sys::clearLog();
    }
    ~QuietLog() { sys::setLogEcho(true); }
    static std::vector<std::string> lines();
};

} // namespace ogltest
