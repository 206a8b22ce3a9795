/*
 * A plain value type whose scaling returns a new size and whose comparisons are exact, with no
 * tolerance, so two sizes computed along different routes can differ by a rounding error.
 */
#pragma once
// A width and a height.

namespace engine {

struct Size {
    float width = 0.0f;
    float height = 0.0f;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}

    Size operator*(float s) const { return {width * s, height * s}; }
    Size operator/(float s) const { return {width / s, height / s}; }
    bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    bool operator!=(const Size& o) const { return !(*this == o); }
    bool equals(const Size& o) const { return *this == o; }

    static const Size ZERO;
};

// Defined after the struct because Size is still incomplete inside its own body.
inline constexpr Size Size::ZERO{0.0f, 0.0f};

} // namespace engine
