#include "expression/EPLoopControl.h"

#include <cmath>

namespace expression {

EPLoopControl::EPLoopControl(const PresentParam& param) : transitions(param.transitions) {
    for (uint32_t i = 0; i < transitions.size(); ++i)
        if (Playable(i))
            cycle += transitions[i].frames;
    playable = cycle > 0;
    // Start on the first ramp that has a length.
    if (playable)
        while (!Playable(index))
            NextRamp();
}

bool EPLoopControl::ProcessLoop(float* out, float dt) {
    if (!playable)
        return false;
    time += dt;
    while (time >= transitions[index].frames) {
        float rest = time - transitions[index].frames;
        if (!(rest < time)) {
            // The ramp is too short to count against this much time: keep only the phase within
            // one cycle, then go on ramp by ramp.
            float phase = std::fmod(time, cycle);
            if (!(phase < time))
                break;
            time = phase;
            continue;
        }
        time = rest;
        do
            NextRamp();
        while (!Playable(index)); // ramps of no length are skipped
    }
    const Transition& t = transitions[index];
    float u = time / t.frames;
    *out = (1 - u) * t.from + u * t.to;
    return true;
}

} // namespace expression
