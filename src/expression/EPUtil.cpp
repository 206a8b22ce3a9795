#include "expression/EPUtil.h"

#include <climits>
#include <cmath>

namespace expression {

static const float kQuarterRound = 0.03926991f; // pi / 80

float EPUtil::epCollectValue(float x) {
    return std::atan(x * 1.15f * kQuarterRound) / kQuarterRound;
}

int EPUtil::epTruncate(float x) {
    if (std::isnan(x))
        return 0;
    if (x >= 2147483648.0f)
        return INT_MAX;
    if (x <= -2147483648.0f)
        return INT_MIN;
    return static_cast<int>(x);
}

void EPUtil::epSnapZero(float* values, unsigned count) {
    for (unsigned i = 0; i < count; ++i)
        if (!(std::fabs(values[i]) <= 0.01f))
            return;
    for (unsigned i = 0; i < count; ++i)
        values[i] = 0;
}

} // namespace expression
