#pragma once
// A dialog's refusal (the shops' and the RPG dialogs'): a text turns red and shakes for half a
// second with the error sound (too few coins, a full stack), then takes its own colour again. A
// refusal during the shake is ignored, sound and all.

#include "engine/Color.h"

#include <functional>

namespace engine {
class Node;
}

class ErrorShake {
public:
    static constexpr float kTime = 0.5f;
    static constexpr float kStrength = 5.0f;

    // Puts a colour on the text (a label's colour, a number label's glyphs).
    using Paint = std::function<void(const engine::Color3B&)>;

    // Ignored while `shaking`; otherwise the error sound, and `text` (when there is one) is
    // painted red and shaken with `shaking` set, then painted `own` with `shaking` cleared.
    // `own` is a copy: it is often the text's own colour, which the red replaces.
    static void start(engine::Node* text, bool& shaking, engine::Color3B own, const Paint& paint);

private:
    ErrorShake() = delete;
};
