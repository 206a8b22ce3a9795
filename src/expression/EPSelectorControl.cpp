/*
 * Turns an index into commands for the option controls and runs its own timer for how long the
 * change lasts. A queued command starts its option transitions at once, then holds back the next
 * command until its frames have elapsed. The controls are only read here with zero-frame steps, so
 * their motion must be advanced separately.
 */
#include "expression/EPSelectorControl.h"

#include "expression/EPUtil.h"

#include <cmath>

namespace expression {

static const float kArrived = -1e-4f;
static const float kAtTarget = 1.1920929e-7f;

// Selects option 0 with zero frames, which writes to the borrowed controls at once.
EPSelectorControl::EPSelectorControl(const PresentParam& param) : options(param.options) {
    InvalidateValue(0, 0, 0);
}

void EPSelectorControl::InvalidateValue(int index, float frames, float power) {
    selected = index;
    for (size_t i = 0; i < options.size(); ++i) {
        const Option& o = options[i];
        if (!o.control)
            continue;
        // Time shrinks with the distance left: off 0, on 10, current 4 and target 10 give ratio
        // 0.6, so 20 frames become 12.
        float target = static_cast<int>(i) == index ? o.onValue : o.offValue;
        float cur = o.control->epProcess(0.0f);
        // Equal off and on values give no distance to scale by: the whole duration.
        float ratio = o.onValue != o.offValue ? std::fabs((cur - target) / (o.onValue - o.offValue)) : 1.0f;
        // A control resting on its target is left alone; a running one is commanded even there,
        // since it may be heading elsewhere.
        if (o.control->epRunning() || std::fabs(cur - target) >= kAtTarget)
            o.control->epSetCommand(target, frames * ratio, power, false);
    }
}

void EPSelectorControl::epSetCommand(float value, float frames, float power, bool queue) {
    if (!(frames > 0)) {
        commands.clear();
        state = 0;
        // Truncation makes 2.9 select option 2; an index outside the list turns every option off.
        InvalidateValue(EPUtil::epTruncate(value), 0, 0);
        return;
    }
    if (!queue) {
        commands.clear();
        state = 0;
    }
    commands.push_back(EPCommand{value, frames, power});
}

void EPSelectorControl::ProcessSelector(float& out, float dt) {
    for (;;) {
        if (state == 1) {
            // A command started in this call comes back here and gets the whole dt, so several
            // short ones can finish in one call.
            progress += dt * rate;
            if (progress - 1.0f < kArrived)
                break;
            progress = 1;
            state = 0;
        }
        if (commands.empty())
            break;
        EPCommand c = commands.front();
        commands.pop_front();
        InvalidateValue(EPUtil::epTruncate(c.value), c.frames, c.power);
        rate = 1.0f / c.frames;
        progress = 0;
        state = 1;
    }
    out = static_cast<float>(selected);
}

void EPSelectorControl::epSkip() {
    if (!commands.empty()) {
        state = 0;
        // The index is read from the queue before the queue is cleared.
        InvalidateValue(EPUtil::epTruncate(commands.back().value), 0, 0);
        commands.clear();
    } else if (state == 1) {
        state = 0;
        InvalidateValue(selected, 0, 0);
    }
}

void EPSelectorControl::epGetInternal(InternalParam* p) const {
    *p = InternalParam{state, selected, rate, progress, commands};
}

// Restores only the selector's timer and queue; the option controls keep their own state.
void EPSelectorControl::epSetInternal(const InternalParam* p) {
    state = p->state, selected = p->selected;
    rate = p->rate, progress = p->progress;
    commands = p->commands;
}

} // namespace expression
