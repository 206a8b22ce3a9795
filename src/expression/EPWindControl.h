#pragma once
// Gusts born at random at a start position travel toward a goal at a fixed speed and push the
// pendulums they pass.

#include "motion/MotionAllocator.h"

namespace expression {

class EPPrimitive;

class EPWindControl : public motion::Allocated {
public:
    static constexpr int kGusts = 128;
    struct Gust {
        bool active = false;
        float position = 0;
        float power = 0;
    };

    EPWindControl(float from, float to) : from(from), to(to) {}
    virtual ~EPWindControl() = default;

    void epStartWind(float powerMax, float powerMin, float speed);
    void epProcess(float frames) {
        if (active)
            ProcessActive(frames);
        else
            ProcessSleep(frames);
    }
    // The push at x: the first gust covering it, signed by the direction of travel.
    float epWind(float x) const;
    void epStopWind();
    void epReverseWind();
    void epRenderDebug(EPPrimitive* primitive) const;

    bool Active() const { return active; }
    float Velocity() const { return velocity; }
    float From() const { return from; }
    float To() const { return to; }
    const Gust& GustAt(int i) const { return gusts[i]; }

private:
    void ProcessActive(float dt);
    void ProcessSleep(float) {}

    float from, to;
    bool active = false;
    float powerMax = 1.0f, powerMin = 0;
    float velocity = 0;
    float spawnTimer = 0;
    Gust gusts[kGusts];
};

} // namespace expression
