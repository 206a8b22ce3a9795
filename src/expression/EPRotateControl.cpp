/*
 * Turns an angle toward queued targets along a power curve. epSetCommand normalizes each angle
 * before queuing it, and ProcessRotate picks the shorter way only when a command starts, since
 * that depends on where the previous one ended. The angle is normalized again after each move,
 * because the target may lie outside one turn.
 */
#include "expression/EPRotateControl.h"

#include <cmath>

namespace expression {

static const float kTwoPi = 6.2831855f;
static const float kPi = 3.1415927f;
static const float kArrived = -0.0001f;

float EPRotateControl::Normalize(float angle) {
    // Far-off angles are reduced first: one turn at a time would never get there.
    if (std::fabs(angle) > 1024.0f)
        angle = std::fmod(angle, kTwoPi);
    while (angle < 0)
        angle += kTwoPi;
    // Must follow the loop above: a tiny negative angle plus a full turn can round to exactly
    // kTwoPi, which this brings back to 0.
    while (angle >= kTwoPi)
        angle -= kTwoPi;
    return angle;
}

void EPRotateControl::epSetCommand(float angle, float frames, float exponent, bool queued) {
    angle = Normalize(angle);
    // Written as a negation so that NaN also sets the angle at once and never reaches the division
    // by frames.
    if (!(frames > 0)) {
        queue.clear();
        running = 0;
        current = angle;
        return;
    }
    if (!queued) {
        // Keeps the running turn if it reaches the same angle sooner. target may be outside [0,
        // 2*pi), so it is normalized before comparing.
        if (running && Normalize(target) == angle && frames > (1.0f - progress) / step)
            return;
        queue.clear();
        running = 0;
    }
    queue.push_back(EPCommand{angle, frames, exponent});
}

void EPRotateControl::ProcessRotate(float& out, float dt) {
    for (;;) {
        if (running) {
            progress += dt * step;
            if (progress - 1.0f >= kArrived) {
                progress = 1.0f;
                current = Normalize(target);
                running = 0;
            } else {
                current = Normalize(start + (target - start) * std::pow(progress, power));
                break;
            }
        }
        if (queue.empty())
            break;
        const EPCommand& next = queue.front();
        float angle = next.value;
        start = current;
        // From 0.2 to 6.0 the direct way is 5.8, more than half a turn, so target becomes about
        // -0.28 and the angle turns back by 0.48 through zero.
        if (current < angle)
            target = angle - current > kPi ? angle - kTwoPi : angle;
        else
            target = current - angle > kPi ? angle + kTwoPi : angle;
        power = next.power;
        progress = 0;
        step = 1.0f / next.frames;
        running = 1;
        queue.pop_front();
    }
    out = current;
}

void EPRotateControl::epSkip() {
    if (queue.empty()) {
        if (running) {
            current = Normalize(target);
            running = 0;
        }
        return;
    }
    // Only the last queued angle matters; it was normalized when queued.
    current = queue.back().value;
    queue.clear();
    running = 0;
}

void EPRotateControl::epGetInternal(InternalParam* param) const {
    *param = InternalParam{running, current, start, target, power, progress, step, queue};
}

void EPRotateControl::epSetInternal(const InternalParam* p) {
    running = p->running;
    current = p->current, start = p->start, target = p->target;
    power = p->power, progress = p->progress, step = p->step;
    queue = p->queue;
}

} // namespace expression
