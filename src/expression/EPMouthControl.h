/*
 * Keeps the talk move and its waiting commands in one state that the setters, the per-step
 * processing and the snapshot functions share.
 */
#pragma once
// A mouth: a shape index set at once, and a talk value moved smoothly to commanded targets.

#include "motion/MotionAllocator.h"

#include "expression/EPCommand.h"

#include <cstdint>

namespace expression {

class EPMouthControl : public motion::Allocated {
public:
    struct InternalParam {
        int32_t state = 0, mouth = 0;
        float talk = 0, talkStart = 0, talkTarget = 0, progress = 0, power = 1, rate = 0;
        EPCommandQueue commands;
    };

    explicit EPMouthControl(int32_t beginFrame) : mouth(beginFrame) {}
    virtual ~EPMouthControl() = default;

    void epSetMouth(int32_t shape) { mouth = shape; }
    void epSetTalk(float value, float frames, float power, bool queue);
    void epProcess(float& mouthOut, float& talkOut, float frames) { ProcessMouth(mouthOut, talkOut, frames); }
    void epSkip();
    // Stays true between queuing a command and the first step that starts it, when state is still
    // 0.
    bool epRunning() const { return state != 0 || !commands.empty(); }
    void epGetInternal(InternalParam* param) const;
    void epSetInternal(const InternalParam* param);

private:
    void ProcessMouth(float& mouthOut, float& talkOut, float dt);
    // Leaves talk at its present value, so the next command starts from there without a jump.
    void Stop() {
        commands.clear();
        state = 0;
    }

    EPCommandQueue commands;
    int32_t state = 0; // 0 idle, 1 moving the talk value
    int32_t mouth;
    float talk = 0, talkStart = 0, talkTarget = 0;
    // rate is 1 / duration in frames, so progress runs from 0 to 1; power bends that progress into
    // the curve.
    float power = 1, progress = 0, rate = 0;
};

} // namespace expression
