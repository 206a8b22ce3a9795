/*
 * Avoids repeated GL calls by comparing each requested program, texture and blend function with
 * the last one set through this class. The single cache is shared by all callers, so it can
 * describe only one context at a time and has to be invalidated after raw GL or a context switch.
 */
#include "engine/GLStateCache.h"

namespace engine {

namespace {
// Values no GL name can take, so the first use after invalidate() always binds.
constexpr GLuint kUnknown = ~GLuint(0);
constexpr GLenum kUnknownBlend = ~GLenum(0);

struct Cache {
    GLuint program = kUnknown;
    GLuint texture = kUnknown;
    BlendFunc blend{kUnknownBlend, kUnknownBlend};
};
Cache cache;
} // namespace

void GLStateCache::useProgram(GLuint program) {
    if (cache.program != program) {
        cache.program = program;
        glUseProgram(program);
    }
}

void GLStateCache::bindTexture2D(GLuint texture) {
    if (cache.texture != texture) {
        cache.texture = texture;
        // Only unit 0 is cached, so it is made active in case another unit was selected.
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture);
    }
}

void GLStateCache::blendFunc(const BlendFunc& blend) {
    if (cache.blend == blend)
        return;
    // Raw GL (the character runtime) may have left a subtracting equation behind.
    if (cache.blend.src == kUnknownBlend)
        glBlendEquation(GL_FUNC_ADD);
    cache.blend = blend;
    if (blend == BlendFunc::DISABLE) {
        glDisable(GL_BLEND);
    } else {
        // Blending may have been turned off by an earlier DISABLE, so it is enabled along with the
        // new factors.
        glEnable(GL_BLEND);
        glBlendFunc(blend.src, blend.dst);
    }
}

void GLStateCache::invalidate() {
    cache = Cache{};
}

void GLStateCache::forgetTexture(GLuint texture) {
    if (cache.texture == texture)
        cache.texture = kUnknown;
}

void GLStateCache::forgetProgram(GLuint program) {
    if (cache.program == program)
        cache.program = kUnknown;
}

// An unknown binding reads as 0, so 0 does not prove that nothing is bound in GL.
GLuint GLStateCache::boundProgram() {
    return cache.program == kUnknown ? 0 : cache.program;
}
GLuint GLStateCache::boundTexture2D() {
    return cache.texture == kUnknown ? 0 : cache.texture;
}

} // namespace engine
