#pragma once
// Small pieces the controls share: the soft clamp of physics outputs, safe truncation of
// commanded values, and the anchored sub-stepping of the physics records.

#include "expression/EPVec.h"

namespace expression {

class EPUtil {
public:
    // Odd soft clamp: slope 1.15 at 0, strictly inside (-40, 40).
    static float epCollectValue(float x);

    // Toward zero like a cast, but NaN reads 0 and far values stop at the int range.
    static int epTruncate(float x);

    // Physics steps are at most this long so the explicit integration stays stable.
    static constexpr float kSubStep = 1.1f;
    // Frame times at or below this take no physics step.
    static constexpr float kMinFrames = 1.1920929e-7f;

    // Runs the steps of one physics record over t frames: on the first call (firstStep set, then
    // cleared) one step of t at the new base; otherwise steps of at most kSubStep with the anchor
    // sliding from `last` to `base`. step(x, y, frames) does one integration. False when no step
    // ran (t too small), so the caller keeps the outputs it has.
    template <class Step>
    static bool epSubSteps(bool& firstStep, float t, const float base[2], const float last[2], Step&& step) {
        if (firstStep) {
            firstStep = false;
            step(base[0], base[1], t);
            return true;
        }
        if (!(t - kMinFrames > 0))
            return false;
        float sum = 0;
        do {
            float s = t - sum < kSubStep ? t - sum : kSubStep;
            float next = sum + s;
            if (!(next > sum))
                break; // the step no longer moves the sum: nothing left to take
            sum = next;
            float k = sum / t;
            step(k * base[0] + (1 - k) * last[0], k * base[1] + (1 - k) * last[1], s);
        } while (sum < t - kMinFrames);
        return true;
    }

    // The physics anchor: with `reset` set, captures the offset of the anchor from the base and
    // clears it; otherwise puts the anchor at the base plus that offset.
    static void epFollowAnchor(bool& reset, float offset[2], Vec& anchor, float x, float y);
    // The outer force and the gravity direction as a character turned by `angle` feels them.
    static void epTurnForces(float angle, float fx, float fy, float& forceX, float& forceY, float& downX,
                             float& downY);

    // When every output lies within +-0.01 they all become exactly 0.
    static void epSnapZero(float* values, unsigned count);

    // Watches up to three outputs of a system run in unit steps: settled once the last 30
    // recordings of each agree within 0.001.
    class Settle {
    public:
        bool Record(const float* values, unsigned count);

    private:
        static const int kRun = 30;
        float history[kRun][3] = {};
        int recorded = 0;
    };
    // Runs step() (which writes `count` outputs) until they settle or 5000 steps have run.
    template <class Step> static void epRunUntilSettled(unsigned count, Step&& step) {
        Settle settle;
        float out[3] = {0, 0, 0};
        for (int i = 0; i < 5000; ++i) {
            step(out);
            if (settle.Record(out, count))
                return;
        }
    }
};

} // namespace expression
