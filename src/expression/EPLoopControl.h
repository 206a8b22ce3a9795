#pragma once
// Drives one variable through an endless cycle of linear ramps.

#include "motion/MotionAllocator.h"

#include <cstdint>

namespace expression {

class EPLoopControl : public motion::Allocated {
public:
    struct Transition {
        float from, to, frames;
    };
    struct PresentParam {
        motion::vector<Transition> transitions;
    };

    explicit EPLoopControl(const PresentParam& param);
    virtual ~EPLoopControl() = default;

    // False, leaving out alone, for a loop with no ramp of positive length: it has nothing to play.
    bool epProcess(float* out, float frames) { return ProcessLoop(out, frames); }

    uint32_t Index() const { return index; }
    float Time() const { return time; }

private:
    bool ProcessLoop(float* out, float dt);
    bool Playable(uint32_t i) const { return transitions[i].frames > 0; }
    void NextRamp() { index = (index + 1) % static_cast<uint32_t>(transitions.size()); }

    uint32_t index = 0;
    float time = 0;
    motion::vector<Transition> transitions;
    float cycle = 0; // the frames of all playable ramps
    bool playable = false;
};

} // namespace expression
