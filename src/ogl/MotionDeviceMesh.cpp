// Grid meshes of the layer drawing, turned into triangle strips for the Sprite2 programs.

#include "motion/MMotionManager.h"
#include "ogl/MMotionDevice.h"

#include <algorithm>

namespace {

// Vertices one draw can address with 16-bit indices.
constexpr size_t kMaxDrawVertices = 65536;

} // namespace

// One strip per row of cells, all rows of a draw joined into one strip by two repeated indices
// per join. Each row starts at an even position, so its triangles keep the winding and vertex
// order of a strip of its own; the joining triangles have no area and draw nothing.
void MMotionDevice::BuildMeshIndices(unsigned columns, unsigned rows) {
    if (columns == fIndexColumns && rows == fIndexRows)
        return;
    fIndexColumns = columns;
    fIndexRows = rows;
    const uint16_t stride = uint16_t(columns + 1);
    fIndices.clear();
    fIndices.reserve(size_t(rows) * (2 * size_t(stride) + 2));
    for (unsigned j = 0; j < rows; ++j) {
        const uint16_t top = uint16_t(j * stride);
        if (j != 0) {
            fIndices.push_back(fIndices.back());
            fIndices.push_back(top);
        }
        for (uint16_t i = 0; i < stride; ++i) {
            fIndices.push_back(uint16_t(top + i));
            fIndices.push_back(uint16_t(top + stride + i));
        }
    }
}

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
    const size_t rowVertices = size_t(columns) + 1;
    // Every row in one draw unless the grid's vertices pass what 16-bit indices address.
    const unsigned rowsPerDraw = unsigned(std::min(size_t(divY), kMaxDrawVertices / rowVertices - 1));
    const float textureHeight = float(texture->height);
    for (unsigned first = 0; first < divY; first += rowsPerDraw) {
        const unsigned rows = std::min(rowsPerDraw, divY - first);
        fVertices.clear();
        fVertices.reserve(rowVertices * (size_t(rows) + 1));
        for (unsigned j = first; j <= first + rows; ++j) {
            const float v = textureHeight - (float(j) * h / float(divY) + y);
            for (unsigned i = 0; i <= columns; ++i) {
                const size_t at = size_t(j) * stride + i;
                const MPointTemplate<float>& p = points[at];
                const uint32_t c = fVertexColors[at];
                const float u = float(i) * w / float(divX) + x;
                fVertices.push_back({p.x, p.y, 0.0f, u, v, 0.0f, 0.0f, float(c >> 24),
                                     float((c >> 16) & 0xff), float((c >> 8) & 0xff), float(c & 0xff)});
            }
        }
        BuildMeshIndices(columns, rows);
        base->Shader3DSprite2_DrawMeshXfv(texture, programNo, blendNo, fVertices.data(), fIndices.data(),
                                          int(fIndices.size()), &mvp, 0xffffffffu, first != 0);
        fStripCount += rows;
        ++fDrawCallCount;
    }
}
