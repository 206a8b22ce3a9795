#pragma once
// The queued command of the eye, eyebrow, mouth, selector and rotate controls, and the
// first-in first-out queue they keep it in.

#include "motion/MotionAllocator.h"

#include <deque>

namespace expression {

template <class T> using deque = std::deque<T, motion::allocator<T>>;

struct EPCommand {
    float value;  // target frame, talk value, option index or angle
    float frames; // duration; above 0 for every queued command
    float power;  // easing exponent
};

using EPCommandQueue = deque<EPCommand>;

} // namespace expression
