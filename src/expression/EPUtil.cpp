/*
 * Small numeric helpers that keep their state in the caller's variables, plus the Settle recorder,
 * which holds its own history to detect when a simulation has come to rest.
 */
#include "expression/EPUtil.h"

#include <climits>
#include <cmath>

namespace expression {

static const float kQuarterRound = 0.03926991f; // pi / 80

// atan stays within pi/2, and dividing by pi/80 turns that into the limit of 40; an input of 20
// gives about 18.7.
float EPUtil::epCollectValue(float x) {
    return std::atan(x * 1.15f * kQuarterRound) / kQuarterRound;
}

int EPUtil::epTruncate(float x) {
    if (std::isnan(x))
        return 0;
    // Converting an out-of-range float to int is undefined, so the limits are tested first.
    // INT_MAX has no exact float, hence the comparison with 2^31.
    if (x >= 2147483648.0f)
        return INT_MAX;
    if (x <= -2147483648.0f)
        return INT_MIN;
    return static_cast<int>(x);
}

void EPUtil::epSnapZero(float* values, unsigned count) {
    // All or nothing: one larger value, or a NaN, leaves the whole array unchanged.
    for (unsigned i = 0; i < count; ++i)
        if (!(std::fabs(values[i]) <= 0.01f))
            return;
    for (unsigned i = 0; i < count; ++i)
        values[i] = 0;
}

void EPUtil::epFollowAnchor(bool& reset, float offset[2], Vec& anchor, float x, float y) {
    // The capturing call leaves the anchor where it is. Anchor 5 over base 3 stores 2; base 4 then
    // puts the anchor at 6.
    if (reset) {
        offset[0] = anchor.x - x;
        offset[1] = anchor.y - y;
        reset = false;
    } else {
        anchor.x = x + offset[0];
        anchor.y = y + offset[1];
    }
}

void EPUtil::epTurnForces(float angle, float fx, float fy, float& forceX, float& forceY, float& downX,
                          float& downY) {
    float c = std::cos(-angle), s = std::sin(-angle);
    forceX = fx * c - fy * s;
    forceY = fx * s + fy * c;
    Vec down = GroundDown();
    downX = down.x * c - down.y * s;
    downY = down.x * s + down.y * c;
}

bool EPUtil::Settle::Record(const float* values, unsigned count) {
    // A ring buffer: the oldest row is overwritten, and row order is irrelevant to the minimum and
    // maximum below.
    for (unsigned k = 0; k < count && k < 3; ++k)
        history[recorded % kRun][k] = values[k];
    ++recorded;
    if (recorded < kRun)
        return false;
    for (unsigned k = 0; k < count && k < 3; ++k) {
        float lo = history[0][k], hi = history[0][k];
        for (int i = 1; i < kRun; ++i) {
            lo = std::fmin(lo, history[i][k]);
            hi = std::fmax(hi, history[i][k]);
        }
        if (!(hi - lo <= 0.001f))
            return false;
    }
    return true;
}

} // namespace expression
