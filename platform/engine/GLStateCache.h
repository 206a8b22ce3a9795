#pragma once
// The renderer's memory of what it last bound, so a batch of quads does not rebind the same
// program or texture. Code that draws with raw GL behind the renderer's back (a custom render
// command) must call invalidate() afterwards, or tell it what it left bound.

#include "engine/BlendFunc.h"

#include <GLES2/gl2.h>

namespace engine {

class GLStateCache {
public:
    // Bind through the cache: GL is called only when the value differs from the cached one.
    static void useProgram(GLuint program);
    static void bindTexture2D(GLuint texture);
    static void blendFunc(const BlendFunc& blend);
    // Forgets every cached value; the next use of each binds it again.
    static void invalidate();
    // Called when a texture or program is deleted, so a recycled GL name is not mistaken for it.
    static void forgetTexture(GLuint texture);
    static void forgetProgram(GLuint program);

    static GLuint boundProgram();
    static GLuint boundTexture2D();
};

} // namespace engine
