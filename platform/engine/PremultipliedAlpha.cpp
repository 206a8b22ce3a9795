#include "engine/PremultipliedAlpha.h"

#include <algorithm>

namespace engine {

void setQuadColor(V3F_C4B_T2F_Quad* quads, size_t count, const Color3B& color, uint8_t opacity) {
    const Color4B c = premultipliedColor(color, opacity);
    for (size_t i = 0; i < count; ++i)
        for (V3F_C4B_T2F* v : {&quads[i].tl, &quads[i].bl, &quads[i].tr, &quads[i].br}) {
            v->r = c.r;
            v->g = c.g;
            v->b = c.b;
            v->a = c.a;
        }
}

void premultiplyAlpha(gl::Image& image) {
    premultiplyAlpha(image.rgba.data(), image.rgba.size() / 4);
}

void premultiplyAlpha(uint8_t* rgba, size_t pixels) {
    for (uint8_t* p = rgba; p < rgba + pixels * 4; p += 4) {
        // Most pixels of a picture are opaque, and stay as they are, or fully transparent.
        const uint8_t a = p[3];
        if (a == 255) {
            continue;
        }
        if (a == 0) {
            p[0] = p[1] = p[2] = 0;
            continue;
        }
        p[0] = scaleChannel(p[0], a);
        p[1] = scaleChannel(p[1], a);
        p[2] = scaleChannel(p[2], a);
    }
}

void unpremultiplyAlpha(gl::Image& image) {
    for (size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
        uint8_t* p = &image.rgba[i];
        const unsigned a = p[3];
        for (int c = 0; c < 3; ++c)
            // A blend can leave a channel above its alpha (additive light); it saturates.
            p[c] = a == 0 ? 0 : static_cast<uint8_t>(std::min(255u, (p[c] * 255u + a / 2) / a));
    }
}

} // namespace engine
