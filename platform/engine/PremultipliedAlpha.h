#pragma once
// The engine's colour model: every texture holds its pixels premultiplied by their alpha, and
// every quad carries its colour the same way (rgb × opacity, opacity). A fragment is then
// premultiplied as a whole, so the default blend is (one, one − source alpha), and blends that
// ignore the source alpha, such as (one, one), still fade with the opacity.

#include "engine/Color.h"
#include "engine/QuadBatcher.h"

#include "gl/Png.h"

#include <cstddef>
#include <cstdint>

namespace engine {

// c × a / 255, rounded.
inline uint8_t scaleChannel(uint8_t c, uint8_t a) {
    return static_cast<uint8_t>((c * a + 127) / 255);
}

// The vertex colour of a quad drawn in `color` at `opacity`.
inline Color4B premultipliedColor(const Color3B& color, uint8_t opacity) {
    return Color4B(scaleChannel(color.r, opacity), scaleChannel(color.g, opacity),
                   scaleChannel(color.b, opacity), opacity);
}

// Gives every corner of `count` quads the vertex colour of `color` at `opacity`.
void setQuadColor(V3F_C4B_T2F_Quad* quads, size_t count, const Color3B& color, uint8_t opacity);

// A picture with straight alpha (as PNG files hold it) to premultiplied, in place, and back.
// Back is exact up to rounding wherever alpha is not 0; fully transparent pixels become 0.
void premultiplyAlpha(gl::Image& image);
void premultiplyAlpha(uint8_t* rgba, size_t pixels);
void unpremultiplyAlpha(gl::Image& image);

} // namespace engine
