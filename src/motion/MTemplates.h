#pragma once
// Small value types shared by the motion runtime and its GL side.

template <class T> struct MPointTemplate {
    T x{};
    T y{};

    MPointTemplate() = default;
    MPointTemplate(T px, T py) : x(px), y(py) {}

    MPointTemplate operator+(const MPointTemplate& o) const { return {x + o.x, y + o.y}; }
    MPointTemplate operator-(const MPointTemplate& o) const { return {x - o.x, y - o.y}; }
    MPointTemplate operator*(T k) const { return {x * k, y * k}; }
    bool operator==(const MPointTemplate& o) const { return x == o.x && y == o.y; }
    bool operator!=(const MPointTemplate& o) const { return !(*this == o); }
};

template <class T> struct MVectorTemplate {
    T x{};
    T y{};
    T z{};

    MVectorTemplate() = default;
    MVectorTemplate(T px, T py, T pz) : x(px), y(py), z(pz) {}

    bool operator==(const MVectorTemplate& o) const { return x == o.x && y == o.y && z == o.z; }
    bool operator!=(const MVectorTemplate& o) const { return !(*this == o); }
};

template <class T> struct MRectTemplate {
    T left{};
    T top{};
    T right{};
    T bottom{};
};

// Colour filter kind handed to the draw records; 0 is none.
using m_color_filter_t = int;
