/*
 * Eases up to four floats together, with one progress and one power shared by the channels.
 * epSetCommand applies values at once, replaces the running transition or queues behind it;
 * ProcessTransition advances the running one and starts the next on arrival. The current, start
 * and target vectors all keep n elements, which the whole-vector copies rely on.
 */
#include "expression/EPTransitionControl.h"

#include <cmath>
#include <cstring>

namespace expression {

// Progress within this of 1 counts as arrived, so float rounding cannot leave a tail.
static const float kArrived = -0.0001f;

// Opposite easings give reciprocal exponents: 1 gives 2 and -1 gives 0.5, so half-way progress
// maps to 0.25 and about 0.71.
float Easing2Exponent(float easing) {
    if (easing > 0)
        return easing + 1.0f;
    if (easing < 0)
        return 1.0f / (1.0f - easing);
    return 1.0f;
}

// The count is clamped to 1..4 to fit the four-value commands and the buffer in epProcess. n is
// declared before the vectors, so it is set before it sizes them.
EPTransitionControl::EPTransitionControl(unsigned channels)
    : n(channels < 1 ? 1 : (channels > 4 ? 4 : channels)), current(n, 0.0f), start(n, 0.0f), target(n, 0.0f) {
}

EPTransitionControl::~EPTransitionControl() = default;

void EPTransitionControl::epSetCommand(const float* values, float frames, float exponent, bool queued) {
    // Also catches NaN, so queued commands have positive frames and step can divide by them.
    if (!(frames > 0)) {
        queue.clear();
        running = 0;
        for (unsigned i = 0; i < n; ++i)
            current[i] = values[i];
        return;
    }
    EPCommand2 command{{0, 0, 0, 0}, frames, exponent};
    for (unsigned i = 0; i < n; ++i)
        command.values[i] = values[i];
    // At progress 0.25 and step 0.1, 7.5 frames remain: a 10-frame command to the same target is
    // ignored, a 5-frame one restarts from the current values.
    if (!queued) {
        // The same target already on its way and arriving sooner: leave it be.
        if (running && std::memcmp(target.data(), values, n * sizeof(float)) == 0 &&
            frames > (1.0f - progress) / step)
            return;
        queue.clear();
        running = 0;
    }
    queue.push_back(command);
}

void EPTransitionControl::ProcessTransition(float* out, float dt) {
    for (;;) {
        if (running) {
            progress += dt * step;
            if (progress - 1.0f >= kArrived) {
                progress = 1.0f;
                // Copying the target makes arrival exact, whatever the curve rounded to.
                current = target;
                running = 0;
            } else {
                // With power 2, progress 0.5 from 0 to 8 gives k 0.25 and a value of 2.
                float k = std::pow(progress, power);
                for (unsigned i = 0; i < n; ++i)
                    current[i] = start[i] + (target[i] - start[i]) * k;
                break;
            }
        }
        if (queue.empty())
            break;
        // A command that starts inside a call gets the whole dt of that call.
        const EPCommand2& next = queue.front();
        // Captured at start time, so a queued command continues from wherever the previous one
        // ended.
        start = current;
        for (unsigned i = 0; i < n; ++i)
            target[i] = next.values[i];
        power = next.exponent;
        progress = 0;
        step = 1.0f / next.frames;
        running = 1;
        // next refers to the queue's front element, so the pop must come after its last use.
        queue.pop_front();
    }
    epGet(out);
}

float EPTransitionControl::epProcess(float dt) {
    float out[4];
    ProcessTransition(out, dt);
    return out[0];
}

void EPTransitionControl::epSkip() {
    if (queue.empty()) {
        if (running) {
            current = target;
            running = 0;
        }
        return;
    }
    // Only the last queued command counts; the running target and earlier commands are passed
    // over.
    for (unsigned i = 0; i < n; ++i)
        current[i] = queue.back().values[i];
    queue.clear();
    running = 0;
}

void EPTransitionControl::epGet(float* out) const {
    for (unsigned i = 0; i < n; ++i)
        out[i] = current[i];
}

void EPTransitionControl::epGetInternal(InternalParam* param) const {
    *param = InternalParam{running, current, start, target, power, progress, step, queue};
}

void EPTransitionControl::epSetInternal(const InternalParam* param) {
    running = param->running;
    power = param->power;
    progress = param->progress;
    step = param->step;
    queue = param->queue;
    // The size checks allow a snapshot with another channel count: surplus values are ignored and
    // missing ones keep their present value.
    for (unsigned i = 0; i < n; ++i) {
        if (i < param->current.size())
            current[i] = param->current[i];
        if (i < param->start.size())
            start[i] = param->start[i];
        if (i < param->target.size())
            target[i] = param->target[i];
    }
}

} // namespace expression
