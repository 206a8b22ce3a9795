/*
 * Derives edges and midpoints from the origin and size on demand, so changing either field needs
 * no further update. The containment and overlap tests build on those edges and expect a width and
 * height that are not negative.
 */
#pragma once
// An axis-aligned rectangle: origin at its bottom-left corner (y up).

#include "engine/Size.h"
#include "engine/Vec2.h"

#include <algorithm>

namespace engine {

struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}

    float getMinX() const { return origin.x; }
    float getMidX() const { return origin.x + size.width / 2.0f; }
    float getMaxX() const { return origin.x + size.width; }
    float getMinY() const { return origin.y; }
    float getMidY() const { return origin.y + size.height / 2.0f; }
    float getMaxY() const { return origin.y + size.height; }

    // Edges included.
    bool containsPoint(const Vec2& p) const {
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    // Rectangles that only touch still intersect: with x ranges 0 to 10 and 10 to 20, 10 < 10 is
    // false.
    bool intersectsRect(const Rect& r) const {
        return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
                 r.getMaxY() < getMinY());
    }
    bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }
    bool equals(const Rect& o) const { return *this == o; }

    static const Rect ZERO;
};

// Defined out here because Rect is still an incomplete type inside its own body.
inline constexpr Rect Rect::ZERO{0.0f, 0.0f, 0.0f, 0.0f};

} // namespace engine
