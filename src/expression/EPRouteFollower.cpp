/*
 * Moves one float along the segments the graph returns for a target, easing over the summed route
 * length instead of per segment. epSetCommand replaces or extends the queue, Follow consumes it as
 * a three-state loop, and epSkip jumps to the last destination. Progress is not stored: it is
 * recovered from travelled, routeLength and power, so those must change together.
 */
#include "expression/EPRouteFollower.h"

#include <cmath>

namespace expression {

static const float kReached = 1e-4f;

EPRouteFollower::EPRouteFollower(int32_t beginFrame, const EPGraph::PresentParam& data)
    : value(static_cast<float>(beginFrame)) {
    graph.epSetData(data);
}

void EPRouteFollower::Stop() {
    commands.clear();
    route.clear();
    state = 0;
}

void EPRouteFollower::epSetCommand(float target, float frames, float exponent, bool queue) {
    // The negated test also sends NaN down the immediate path, so rate never divides by a NaN or
    // zero duration.
    if (!(frames > 0)) {
        Stop();
        value = target;
        return;
    }
    if (!queue) {
        if (state != 0 && FinalTarget() == target) {
            // Inverts the easing curve to find elapsed time. With 25 of 100 travelled and power 2,
            // normalized is 0.5; at rate 0.1 five frames remain, so a 10-frame command is dropped
            // and a 4-frame one replaces the slide.
            float normalized = std::pow(travelled / routeLength, 1.0f / power);
            if ((1.0f - normalized) / rate < frames)
                return; // already on its way there, and sooner
        }
        Stop();
    }
    commands.push_back(EPCommand{target, frames, exponent});
}

void EPRouteFollower::Follow(float dt) {
    for (;;) {
        if (state == 0) {
            if (commands.empty())
                return;
            EPCommand c = commands.front();
            commands.pop_front();
            // Routed when the command starts, not when it is queued, because value may still be
            // moving until then.
            graph.epCalcRoute(value, c.value, route);
            rate = 1.0f / c.frames;
            power = c.power;
            travelled = 0;
            routeLength = graph.routeLength;
            state = 1;
        } else if (state == 1) {
            if (route.empty()) {
                state = 0;
                continue;
            }
            EPGraph::Line line = route.front();
            route.pop_front();
            // A zero-length line only places the value; it has no direction and must not reach
            // state 2.
            if (line.from == line.to) {
                value = line.to;
                continue;
            }
            value = line.from; // a jump through a junction
            lineTarget = line.to;
            direction = line.to - line.from < 0 ? -1.0f : 1.0f;
            state = 2;
        } else {
            float tau = std::pow(travelled / routeLength, 1.0f / power) + dt * rate;
            float delta = routeLength * std::pow(tau, power) - travelled;
            value += direction * delta;
            // Stopping within kReached of the end keeps float rounding from leaving the slide just
            // short of it.
            bool reached = direction > 0 ? value - lineTarget >= -kReached : value - lineTarget <= kReached;
            if (!reached) {
                travelled += delta;
                return;
            }
            // The next line restarts this step from the distance before it, less the overshoot.
            travelled = travelled + direction * (lineTarget - value);
            value = lineTarget;
            state = 1;
        }
    }
}

void EPRouteFollower::epSkip() {
    // The last queued command outranks the running route; when idle, value stays untouched.
    if (!commands.empty()) {
        value = commands.back().value;
        Stop();
    } else if (state != 0) {
        value = FinalTarget();
        Stop();
    }
}

void EPRouteFollower::epGetInternal(InternalParam* p) const {
    *p = InternalParam{state,     value, direction, lineTarget, routeLength,
                       travelled, power, rate,      commands,   route};
}

// The graph is not in the snapshot: saved lines replay as they are, while queued commands are
// routed on this object's own graph.
void EPRouteFollower::epSetInternal(const InternalParam* p) {
    state = p->state;
    value = p->value, direction = p->direction, lineTarget = p->lineTarget;
    routeLength = p->routeLength, travelled = p->travelled, power = p->power, rate = p->rate;
    commands = p->commands;
    route = p->route;
}

} // namespace expression
