#pragma once
// Seeds the game's shared 48-bit generator so that the next Util::getRandInt(a, b)
// gives `want`; returns the seed so a test can replay the draws.

#include "core/Util.h"

#include <gtest/gtest.h>

#include <cstdlib>

inline long seedNextDraw(int a, int b, int want) {
    Util::sharedUtil(); // its first use seeds from the clock; do that before ours
    for (long seed = 1; seed < 100000; ++seed) {
        srand48(seed);
        if (Util::sharedUtil()->getRandInt(a, b) == want) {
            srand48(seed);
            return seed;
        }
    }
    ADD_FAILURE() << "no seed draws " << want << " in [" << a << ", " << b << "]";
    return 0;
}
