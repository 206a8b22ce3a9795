#pragma once
// The renderer of a player and its clones: the textures of their archives live in it.

#include "ogl/MMotionRenderer.h"

class AMotionRenderer : public MMotionRenderer {
public:
    using MMotionRenderer::MMotionRenderer;

    int AddRef() { return ++refCount; }
    // Deletes the renderer (through the runtime's free function) at 0.
    int Release() {
        int count = --refCount;
        if (count == 0)
            delete this;
        return count;
    }
    int RefCount() const { return refCount; }

private:
    int refCount = 1;
};
