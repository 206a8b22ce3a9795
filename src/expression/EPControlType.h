#pragma once
// The kinds under which controls register their variable labels with the expression player.

namespace expression {

enum class control_type_t : unsigned {
    Bust = 0,
    Hair = 1,
    Parts = 2,
    Loop = 3,
    Eye = 4,
    Eyebrow = 5,
    Mouth = 6,
    TransitionVariable = 7,
    Selector = 8,
};

// Kinds whose labels take commands; the physics and loop labels are produced by their controls.
inline bool AcceptsCommands(control_type_t type) {
    return type >= control_type_t::Eye;
}

} // namespace expression
