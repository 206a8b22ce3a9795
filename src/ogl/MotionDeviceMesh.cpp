// Grid meshes of the layer drawing, turned into triangle strips for the Sprite2 programs.

#include "motion/MMotionManager.h"
#include "ogl/MMotionDevice.h"

#include <algorithm>

namespace {

constexpr size_t kMaxStripIndices = 2 * (size_t(MMotionDevice::kMaxMeshColumns) + 1);

// A strip's indices are 0, 1, ... 2 x columns + 1 whatever the mesh: one table serves them all.
// Kept in static storage so that it never shows up as an allocation of the runtime.
const uint16_t* stripIndices() {
    static uint16_t table[kMaxStripIndices];
    static bool filled = false;
    if (!filled) {
        for (size_t i = 0; i < kMaxStripIndices; ++i)
            table[i] = uint16_t(i);
        filled = true;
    }
    return table;
}

} // namespace

void MMotionDevice::RenderMesh(MOGLTexture* texture, unsigned,
                               const motion::vector<MPointTemplate<float>>& points, float,
                               const unsigned* colours, float x, float y, float w, float h, unsigned divX,
                               unsigned divY, unsigned flags) {
    MOGLBase* base = gMotionRenderer_OGLBase;
    if (!base || !texture || !colours || divX == 0 || divY == 0)
        return;
    const size_t stride = size_t(divX) + 1;
    if (points.size() < stride * (size_t(divY) + 1))
        return;
    if (fCreatingMask)
        flags |= 4;
    int programNo = 0, blendNo = 0;
    base->getPnoBno(texture, flags, fBlendMode, 0, programNo, blendNo);
    _OGLMATRIX mvp;
    base->GetViewMatrix2(&mvp);
    MMotionManager::EvalVertexColorDivision(colours, fVertexColors, divX, divY);

    const unsigned columns = std::min(divX, kMaxMeshColumns);
    const int count = int(2 * (size_t(columns) + 1));
    const uint16_t* indices = stripIndices();
    const float textureHeight = float(texture->height);
    fVertices.reserve(size_t(count));
    for (unsigned j = 0; j < divY; ++j) {
        fVertices.clear();
        const float v0 = textureHeight - (float(j) * h / float(divY) + y);
        const float v1 = textureHeight - (float(j + 1) * h / float(divY) + y);
        for (unsigned i = 0; i <= columns; ++i) {
            const float u = float(i) * w / float(divX) + x;
            for (unsigned k = 0; k < 2; ++k) {
                const size_t at = (size_t(j) + k) * stride + i;
                const MPointTemplate<float>& p = points[at];
                const uint32_t c = fVertexColors[at];
                fVertices.push_back({p.x, p.y, 0.0f, u, k ? v1 : v0, 0.0f, 0.0f, float(c >> 24),
                                     float((c >> 16) & 0xff), float((c >> 8) & 0xff), float(c & 0xff)});
            }
        }
        base->Shader3DSprite2_DrawMeshXfv(texture, programNo, blendNo, fVertices.data(), indices, count, &mvp,
                                          0xffffffffu, j != 0);
        ++fStripCount;
    }
}
