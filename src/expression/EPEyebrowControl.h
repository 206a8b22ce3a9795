/*
 * Puts the route follower's value out as it is: each step advances the inherited follower by the
 * elapsed frames, then copies its value to the caller, with no overlay on top.
 */
#pragma once
// An eyebrow: the commanded frame follows the route graph.

#include "expression/EPRouteFollower.h"

#include <cstdint>

namespace expression {

class EPEyebrowControl : public EPRouteFollower {
public:
    struct PresentParam {
        int32_t beginFrame = 0;
        EPGraph::PresentParam graph;
    };
    using InternalParam = EPRouteFollower::InternalParam;

    explicit EPEyebrowControl(const PresentParam& p) : EPRouteFollower(p.beginFrame, p.graph) {}
    virtual ~EPEyebrowControl() = default;

    void epProcess(float& out, float frames) { ProcessEyebrow(out, frames); }

private:
    void ProcessEyebrow(float& out, float dt) {
        Follow(dt);
        out = value;
    }
};

} // namespace expression
