/*
 * Expands four corners or sixteen control points into grids of points, and four corner colours
 * into a grid of colours. All three functions write row by row, with columns + 1 entries in a row
 * and rows + 1 rows, so entry (column i, row j) sits at j * (columns + 1) + i. EvalBezierPatch
 * takes its weights from the shared tables behind the patch's two FactorRefs.
 */
#include "motion/MMotionManager.h"

#include "motion/MotionMath.h"

#include <algorithm>

using Point = MPointTemplate<float>;

void MMotionManager::EvalMeshDivision(const Point* corners, unsigned columns, unsigned rows,
                                      motion::vector<Point>& out) {
    if (columns == 0 || rows == 0) {
        out.clear();
        return;
    }
    const size_t width = static_cast<size_t>(columns) + 1;
    // Every point is written below: a grid of the same size as before costs no refill.
    out.resize(width * (static_cast<size_t>(rows) + 1));
    const Point &tl = corners[0], &tr = corners[1], &bl = corners[2], &br = corners[3];
    const float rowStep = 1.0f / static_cast<float>(rows);
    const float columnStep = 1.0f / static_cast<float>(columns);
    using motion::f4;
    const f4 kLanes = {0, 1, 2, 3};
    // Four columns at a time; every lane computes what one point alone would.
    Point* at = out.data();
    for (unsigned j = 0; j <= rows; ++j, at += width) {
        float f = rowStep * static_cast<float>(j);
        // Interpolates down the left and right edges first, so the block below only has to blend
        // across the row. With rows = 4, row 1 has f = 0.25 and takes three quarters of the top
        // corners.
        Point left = tl * (1 - f) + bl * f;
        Point right = tr * (1 - f) + br * f;
        auto block = [&](unsigned i, Point* dst) __attribute__((always_inline)) {
            // Column numbers are small integers: the sums are exact, as the conversions were.
            f4 g = (kLanes + static_cast<float>(i)) * columnStep;
            f4 h = 1 - g;
            f4 x = left.x * h + right.x * g, y = left.y * h + right.y * g;
            // Lanes 0 to 3 pick from x and 4 to 7 from y, so this stores x0 y0 x1 y1, the layout
            // of two points in a row.
            motion::store4(dst, __builtin_shufflevector(x, y, 0, 4, 1, 5));
            motion::store4(dst + 2, __builtin_shufflevector(x, y, 2, 6, 3, 7));
        };
        unsigned i = 0;
        for (; i + 4 <= width; i += 4)
            block(i, at + i);
        // A full block would run past the row, and past the buffer on the last one. With width 6,
        // one block writes four points and the other two are copied from tail.
        if (i < width) {
            Point tail[4];
            block(i, tail);
            std::copy(tail, tail + (width - i), at + i);
        }
    }
}

void MMotionManager::EvalBezierPatch(BezierPatchInfo& patch, motion::vector<Point>& out, const float* forward,
                                     Point origin) {
    // Tables are fetched on first use; one already held is kept, whatever its division.
    if (!patch.columnFactors.entity)
        patch.columnFactors.setDivision(patch.columns);
    if (!patch.rowFactors.entity)
        patch.rowFactors.setDivision(patch.rows);
    // Missing control points read as the undeformed patch.
    Point mapped[16];
    for (unsigned k = 0; k < 16; ++k) {
        Point s = patch.points && k < patch.points->size() ? (*patch.points)[k] : gUnitPatchPoints[k];
        // forward is a 2 x 2 matrix stored by rows, applied to the control point before origin is
        // added.
        mapped[k] = Point(origin.x + s.x * forward[0] + s.y * forward[1],
                          origin.y + s.x * forward[2] + s.y * forward[3]);
    }
    const MFactorEntity::FactorUnit* rowTable = patch.rowFactors.entity->factors.data();
    const MFactorEntity::FactorUnit* columnTable = patch.columnFactors.entity->factors.data();
    const unsigned rowLast = static_cast<unsigned>(patch.rowFactors.entity->factors.size()) - 1;
    const unsigned columnLast = static_cast<unsigned>(patch.columnFactors.entity->factors.size()) - 1;
    out.resize(static_cast<size_t>(patch.rows + 1) * (patch.columns + 1));
    Point* at = out.data();
    for (unsigned i = 0; i <= patch.rows; ++i) {
        // Past the end of a table reads its last entry.
        const MFactorEntity::FactorUnit& rw = rowTable[i < rowLast ? i : rowLast];
        // The four row sums first: each grid point then costs four products.
        Point rowPoints[4];
        // Collapses the four control rows into one curve for this grid row; the inner loop then
        // only weighs its four points by column.
        for (unsigned col = 0; col < 4; ++col) {
            Point sum(0, 0);
            for (unsigned row = 0; row < 4; ++row)
                sum = sum + mapped[4 * row + col] * rw[row];
            rowPoints[col] = sum;
        }
        for (unsigned j = 0; j <= patch.columns; ++j) {
            const MFactorEntity::FactorUnit& cw = columnTable[j < columnLast ? j : columnLast];
            *at++ = rowPoints[0] * cw[0] + rowPoints[1] * cw[1] + rowPoints[2] * cw[2] + rowPoints[3] * cw[3];
        }
    }
}

namespace {

// Fills entries first + k * stride for k = 1 .. n - 1 between the two ends.
void fillBetween(motion::vector<unsigned>& out, size_t first, size_t stride, unsigned n) {
    // Both ends must be filled in already. The weight counts in 256ths: n = 4 gives 64, 128 and
    // 192. With n = 0 or 1 nothing is written.
    unsigned a = out[first], b = out[first + stride * n];
    for (unsigned k = 1; k < n; ++k)
        out[first + stride * k] = a == b ? a : motion::mixColor(a, b, 256u * k / n);
}

} // namespace

void MMotionManager::EvalVertexColorDivision(const unsigned* colors, motion::vector<unsigned>& out,
                                             unsigned columns, unsigned rows) {
    const size_t width = static_cast<size_t>(columns) + 1;
    const size_t count = width * (static_cast<size_t>(rows) + 1);
    if (colors[0] == colors[1] && colors[0] == colors[2] && colors[0] == colors[3]) {
        out.assign(count, colors[0]);
        return;
    }
    out.assign(count, 0);
    const size_t last = count - width;
    out[0] = colors[0];
    out[columns] = colors[1];
    out[last] = colors[2];
    out[last + columns] = colors[3];
    // The side columns come first, because the row fills read them as their ends. On a 2 x 2
    // division the corners are entries 0, 2, 6 and 8; these two calls fill 3 and 5, and the loop
    // fills 1, 4 and 7.
    fillBetween(out, 0, width, rows);
    fillBetween(out, columns, width, rows);
    for (unsigned j = 0; j <= rows; ++j)
        fillBetween(out, width * j, 1, columns);
}
