/*
 * Moves the talk value along a power curve toward one target after another, while the mouth shape
 * passes straight through. epSetTalk queues commands, ProcessMouth takes the next one whenever no
 * move is running, and epSkip jumps to the final target.
 */
#include "expression/EPMouthControl.h"

#include <cmath>

namespace expression {

static const float kArrived = -1e-4f;

void EPMouthControl::epSetTalk(float value, float frames, float exponent, bool queue) {
    if (!(frames > 0)) {
        Stop();
        talk = value;
        return;
    }
    // With progress 0.5 and rate 0.1, 5 frames remain, so a new 8-frame command to the same target
    // is ignored and the queue is kept.
    if (!queue) {
        if (state != 0 && talkTarget == value && (1.0f - progress) / rate < frames)
            return; // already on its way there, and sooner
        Stop();
    }
    commands.push_back(EPCommand{value, frames, exponent});
}

void EPMouthControl::ProcessMouth(float& mouthOut, float& talkOut, float dt) {
    for (;;) {
        if (state == 1) {
            progress += dt * rate;
            // Progress within 0.0001 of 1 counts as arrived, so rounding in the sums can't cost an
            // extra step.
            if (progress - 1.0f < kArrived) {
                talk = talkStart + (talkTarget - talkStart) * std::pow(progress, power);
                break;
            }
            progress = 1;
            talk = talkTarget;
            state = 0;
        }
        if (commands.empty())
            break;
        // The next command starts at once and gets the whole dt again.
        const EPCommand& c = commands.front();
        talkTarget = c.value;
        power = c.power;
        progress = 0;
        talkStart = talk;
        rate = 1.0f / c.frames;
        state = 1;
        // c refers to the front entry, so it may be removed only after its fields are read.
        commands.pop_front();
    }
    mouthOut = static_cast<float>(mouth);
    talkOut = talk;
}

void EPMouthControl::epSkip() {
    if (!commands.empty()) {
        talk = commands.back().value;
        Stop();
    } else if (state != 0) {
        talk = talkTarget;
        state = 0;
    }
}

void EPMouthControl::epGetInternal(InternalParam* p) const {
    *p = InternalParam{state, mouth, talk, talkStart, talkTarget, progress, power, rate, commands};
}

void EPMouthControl::epSetInternal(const InternalParam* p) {
    state = p->state, mouth = p->mouth;
    talk = p->talk, talkStart = p->talkStart, talkTarget = p->talkTarget;
    progress = p->progress, power = p->power, rate = p->rate;
    commands = p->commands;
}

} // namespace expression
