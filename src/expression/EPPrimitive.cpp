/*
 * Composes crosses and circles from the basic shapes: two lines reaching size to each side of the
 * centre, or an ellipse given by its bounding box.
 */
#include "expression/EPPrimitive.h"

namespace expression {

void EPPrimitive::epSetCross(Vec c, float size, uint32_t color) {
    epSetLine(c.x - size, c.y, c.x + size, c.y, color);
    epSetLine(c.x, c.y - size, c.x, c.y + size, color);
}

void EPPrimitive::epSetCircle(Vec c, float r, uint32_t color) {
    epSetEllipse(c.x - r, c.y - r, c.x + r, c.y + r, color);
}

} // namespace expression
