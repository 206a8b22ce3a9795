#pragma once
// The commanded frame value of the eye and eyebrow controls: commands are slid along the
// feature's route graph, the whole route on one easing curve, junction jumps costing no time.

#include "motion/MotionAllocator.h"

#include "expression/EPCommand.h"
#include "expression/EPGraph.h"

#include <cstdint>

namespace expression {

class EPRouteFollower : public motion::Allocated {
public:
    struct InternalParam {
        int32_t state = 0;
        float value = 0, direction = 0, lineTarget = 0, routeLength = 0, travelled = 0, power = 1, rate = 0;
        EPCommandQueue commands;
        deque<EPGraph::Line> route;
    };

    void epSetCommand(float value, float frames, float power, bool queue);
    void epSkip();
    bool epRunning() const { return state != 0 || !commands.empty(); }
    void epGetInternal(InternalParam* param) const;
    void epSetInternal(const InternalParam* param);

    float Value() const { return value; }
    const EPGraph& Graph() const { return graph; }

protected:
    EPRouteFollower(int32_t beginFrame, const EPGraph::PresentParam& data);
    ~EPRouteFollower() = default;

    // Runs the commands and the route over dt frames.
    void Follow(float dt);

    EPGraph graph;
    EPCommandQueue commands;
    int32_t state = 0; // 0 idle, 1 taking the next line, 2 sliding along a line
    float value;
    float rate = 0;
    float direction = 0, lineTarget = 0;
    float routeLength = 0, travelled = 0, power = 1;
    deque<EPGraph::Line> route;

private:
    float FinalTarget() const { return route.empty() ? lineTarget : route.back().to; }
    void Stop();
};

} // namespace expression
