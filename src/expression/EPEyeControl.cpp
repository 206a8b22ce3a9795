#include "expression/EPEyeControl.h"

#include "expression/EPUtil.h"
#include "expression/Randomizer.h"

namespace expression {

EPEyeControl::EPEyeControl(const PresentParam& p)
    : EPRouteFollower(p.beginFrame, p.graph), beginFrame(p.beginFrame), endFrame(p.endFrame),
      blinkIntervalMin(p.blinkIntervalMin), blinkIntervalMax(p.blinkIntervalMax),
      blinkFrameCount(p.blinkFrameCount), blinkValue(static_cast<float>(p.beginFrame)), blinkCounter(0),
      blinkEnabled(p.blinkEnabled) {
    blinkCounter = SetBlinkCounter();
}

float EPEyeControl::SetBlinkCounter() {
    return blinkIntervalMin + (blinkIntervalMax - blinkIntervalMin) * Randomizer::instance()->Random();
}

void EPEyeControl::BlinkWait(float dt) {
    if (blinkEnabled == 0 || EPUtil::epTruncate(blinkValue) != beginFrame)
        return;
    blinkCounter -= dt;
    if (blinkCounter <= 0)
        blinkState = BlinkClosing;
}

// How far the lid moves in dt while closing or opening. A step of no time, or an eye with no
// range, moves nothing, so a blink of 0 frames (which closes at once) never divides 0 by 0.
float EPEyeControl::BlinkTravel(float dt) const {
    const float range = static_cast<float>(int64_t(endFrame) - beginFrame);
    if (dt == 0 || range == 0)
        return 0;
    return range * dt * 2.5f / blinkFrameCount;
}

// Each state change lets the new state act on the same dt; the wait after reopening is the last.
void EPEyeControl::Blink(float dt) {
    if (blinkState == BlinkWaiting)
        BlinkWait(dt);
    if (blinkState == BlinkClosing) {
        blinkValue += BlinkTravel(dt);
        if (blinkValue >= endFrame) {
            blinkValue = static_cast<float>(endFrame);
            blinkCounter = blinkFrameCount / 5;
            blinkState = BlinkClosed;
        }
    }
    if (blinkState == BlinkClosed) {
        blinkCounter -= dt;
        if (blinkCounter <= 0) {
            blinkState = BlinkOpening;
            blinkCounter = SetBlinkCounter();
        }
    }
    if (blinkState == BlinkOpening) {
        blinkValue -= BlinkTravel(dt);
        if (blinkValue <= beginFrame) {
            blinkValue = static_cast<float>(beginFrame);
            blinkState = BlinkWaiting;
            BlinkWait(dt);
        }
    }
}

void EPEyeControl::ProcessEye(float& out, float dt) {
    Follow(dt);
    Blink(dt);
    float v = value;
    float begin = static_cast<float>(beginFrame), end = static_cast<float>(endFrame);
    // Equal ends have no range to blend over: the eye shows its value.
    if (begin <= v && v <= end && endFrame != beginFrame)
        out = v + (blinkValue - begin) * (end - v) / static_cast<float>(int64_t(endFrame) - beginFrame);
    else
        out = v;
}

} // namespace expression
