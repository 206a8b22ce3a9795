#pragma once
// The source and destination factors of glBlendFunc for one draw.

#include <GLES2/gl2.h>

namespace engine {

struct BlendFunc {
    GLenum src = GL_ONE;
    GLenum dst = GL_ONE_MINUS_SRC_ALPHA;

    bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
    bool operator!=(const BlendFunc& o) const { return !(*this == o); }

    // Textures and vertex colours are premultiplied (PremultipliedAlpha.h), so this is the
    // default of every quad.
    static const BlendFunc ALPHA_PREMULTIPLIED;
    static const BlendFunc ALPHA_NON_PREMULTIPLIED;
    static const BlendFunc ADDITIVE;
    // Blending off: the source replaces the destination.
    static const BlendFunc DISABLE;
};

inline const BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
inline const BlendFunc BlendFunc::ALPHA_PREMULTIPLIED{GL_ONE, GL_ONE_MINUS_SRC_ALPHA};
inline const BlendFunc BlendFunc::ADDITIVE{GL_SRC_ALPHA, GL_ONE};
inline const BlendFunc BlendFunc::DISABLE{GL_ONE, GL_ZERO};

} // namespace engine
