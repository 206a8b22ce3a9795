#pragma once
// Animator of one to four float channels: reach these values in this many frames with this
// easing, optionally queued behind the running transition.

#include "motion/MotionAllocator.h"

#include "expression/EPCommand.h"

namespace expression {

struct EPCommand2 {
    float values[4];
    float frames;
    float exponent;
};

// Public easing value to curve exponent: 0 linear, e > 0 gives e + 1, e < 0 gives 1 / (1 - e).
float Easing2Exponent(float easing);

class EPTransitionControl : public motion::Allocated {
public:
    struct InternalParam {
        int running = 0;
        motion::vector<float> current, start, target;
        float power = 1;
        float progress = 0;
        float step = 0;
        deque<EPCommand2> queue;
    };

    explicit EPTransitionControl(unsigned n);
    virtual ~EPTransitionControl();
    EPTransitionControl(const EPTransitionControl&) = delete;
    EPTransitionControl& operator=(const EPTransitionControl&) = delete;

    void epSetCommand(const float* values, float frames, float exponent, bool queue);
    // One-channel convenience for the controls that drive a single value.
    void epSetCommand(float value, float frames, float exponent, bool queue) {
        float v[4] = {value, value, value, value};
        epSetCommand(v, frames, exponent, queue);
    }
    void epProcess(float* out, float dt) { ProcessTransition(out, dt); }
    float epProcess(float dt);
    void epSkip();
    bool epRunning() const { return running != 0 || !queue.empty(); }
    void epGet(float* out) const;
    float epGet() const { return current[0]; }
    void epGetInternal(InternalParam* param) const;
    void epSetInternal(const InternalParam* param);

    unsigned Channels() const { return n; }

private:
    void ProcessTransition(float* out, float dt);

    deque<EPCommand2> queue;
    unsigned n;
    int running = 0;
    motion::vector<float> current, start, target;
    float power = 1;
    float progress = 0;
    float step = 0;
};

} // namespace expression
