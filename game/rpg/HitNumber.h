#pragma once
// The number that pops over an actor when it is hit or cured: a tinted `NumberLabel` that grows
// from nothing to its scale in 0.1 s, holds 0.7 s, fades out in 0.2 s and goes. The actor asks
// to hear when it has grown and when it has gone; both come on time even when the label's
// glyphs are missing.

#include "engine/Color.h"
#include "engine/Vec2.h"

#include <cstdint>
#include <functional>

namespace engine {
class Node;
}

class HitNumber {
public:
    static constexpr float kGrowTime = 0.1f;
    static constexpr float kHoldTime = 0.7f;
    static constexpr float kFadeTime = 0.2f;
    static constexpr int kZ = 5;
    static constexpr int kTag = 950;

    // Where the number stands on its actor, from its width at scale 1.
    using Placement = std::function<engine::Vec2(float realWidth)>;

    // The whole amount of a hit or a cure: |amount| truncated, 0 for NaN, capped at 2^63.
    static uint64_t amountOf(double amount);

    static void show(engine::Node* actor, uint64_t value, const engine::Color3B& colour, float scale,
                     const Placement& place, std::function<void()> grown, std::function<void()> gone);
    // Stops the actor's numbers where they stand: neither report comes.
    static void stopAll(engine::Node* actor);

private:
    HitNumber() = delete;
};
