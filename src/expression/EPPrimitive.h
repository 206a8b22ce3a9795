/*
 * Gathers shapes in three public lists, one per kind, in the order they are added; they pile up
 * until the owner of the object empties the lists.
 */
#pragma once
// Collector of debug shapes (lines, rectangles, ellipses) that the physics and wind controls
// can describe themselves with.

#include "motion/MotionAllocator.h"

#include "expression/EPVec.h"

#include <cstdint>

namespace expression {

class EPPrimitive : public motion::Allocated {
public:
    // Lines hold their two end points here, rectangles and ellipses two opposite corners: a circle
    // at (50, 50) with radius 10 is stored as 40, 40, 60, 60.
    struct Shape {
        float x1, y1, x2, y2;
        uint32_t color; // RGBA
    };
    using Line = Shape;
    using Rect = Shape;
    using Ellipse = Shape;

    void epSetLine(float x1, float y1, float x2, float y2, uint32_t color) {
        lines.push_back(Line{x1, y1, x2, y2, color});
    }
    void epSetRect(float x1, float y1, float x2, float y2, uint32_t color) {
        rects.push_back(Rect{x1, y1, x2, y2, color});
    }
    void epSetEllipse(float x1, float y1, float x2, float y2, uint32_t color) {
        ellipses.push_back(Ellipse{x1, y1, x2, y2, color});
    }
    void epSetCross(Vec centre, float size, uint32_t color);
    void epSetCircle(Vec centre, float r, uint32_t color);

    motion::vector<Line> lines;
    motion::vector<Rect> rects;
    motion::vector<Ellipse> ellipses;
};

} // namespace expression
