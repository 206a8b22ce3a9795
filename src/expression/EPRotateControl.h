/*
 * Holds one turning move and the commands waiting behind it; epProcess advances the move, and
 * epRunning reports false once both are used up.
 */
#pragma once
// One-channel transition for an angle in radians that always turns the shorter way and keeps
// its output in [0, 2*pi).

#include "motion/MotionAllocator.h"

#include "expression/EPCommand.h"

namespace expression {

class EPRotateControl : public motion::Allocated {
public:
    struct InternalParam {
        int running = 0;
        // start and current are normalized angles, but target may be below 0 or above 2*pi so that
        // a plain blend between start and target crosses zero the short way.
        float current = 0, start = 0, target = 0;
        // step is 1 / duration in frames and is set when a command starts; it is 0 before that, so
        // it may be divided by only while running.
        float power = 0, progress = 0, step = 0;
        EPCommandQueue queue;
    };

    EPRotateControl() = default;
    virtual ~EPRotateControl() = default;
    EPRotateControl(const EPRotateControl&) = delete;
    EPRotateControl& operator=(const EPRotateControl&) = delete;

    void epSetCommand(float angle, float frames, float exponent, bool queue);
    void epProcess(float& out, float dt) { ProcessRotate(out, dt); }
    void epSkip();
    bool epRunning() const { return running != 0 || !queue.empty(); }
    float epGet() const { return current; }
    void epGetInternal(InternalParam* param) const;
    void epSetInternal(const InternalParam* param);

    // Into [0, 2*pi).
    static float Normalize(float angle);

private:
    void ProcessRotate(float& out, float dt);

    EPCommandQueue queue;
    int running = 0;
    float current = 0, start = 0, target = 0;
    float power = 0, progress = 0, step = 0;
};

} // namespace expression
