#pragma once
// An eye: the commanded frame follows the route graph, and a blink of its own overlays it,
// closing the commanded opening proportionally toward the closed frame.

#include "expression/EPRouteFollower.h"

#include <cstdint>

namespace expression {

class EPEyeControl : public EPRouteFollower {
public:
    struct PresentParam {
        int32_t beginFrame = 0; // open
        int32_t endFrame = 0;   // closed
        float blinkIntervalMin = 0, blinkIntervalMax = 0, blinkFrameCount = 0;
        float blinkEnabled = 0; // 1 or 0
        EPGraph::PresentParam graph;
    };
    using InternalParam = EPRouteFollower::InternalParam;

    enum : int32_t { BlinkWaiting = 0, BlinkClosing = 10, BlinkClosed = 11, BlinkOpening = 12 };

    explicit EPEyeControl(const PresentParam& param);
    virtual ~EPEyeControl() = default;

    void epProcess(float& out, float frames) { ProcessEye(out, frames); }

    // The next wait between blinks, drawn from the shared generator.
    float SetBlinkCounter();

    int32_t BlinkState() const { return blinkState; }
    float BlinkValue() const { return blinkValue; }
    float BlinkCounter() const { return blinkCounter; }

private:
    void ProcessEye(float& out, float dt);
    void Blink(float dt);
    void BlinkWait(float dt);
    float BlinkTravel(float dt) const;

    int32_t beginFrame, endFrame;
    float blinkIntervalMin, blinkIntervalMax, blinkFrameCount;
    int32_t blinkState = BlinkWaiting;
    float blinkValue;
    float blinkCounter;
    float blinkEnabled;
};

} // namespace expression
