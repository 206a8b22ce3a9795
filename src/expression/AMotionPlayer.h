#pragma once
// The motion player of the public players: its own xorshift128 generator for the random
// choices of its layers.

#include "motion/MMotionPlayer.h"

#include <cstdint>
#include <string>

class AMotionPlayer : public MMotionPlayer {
public:
    // x, y, z fixed, w the wall-clock second.
    AMotionPlayer(MMotionManager* manager, const std::string& chara);
    // A copy with no parent; the generator continues from the source's words.
    explicit AMotionPlayer(const AMotionPlayer& source);

    float Random() override;

    uint32_t x, y, z, w;
};
