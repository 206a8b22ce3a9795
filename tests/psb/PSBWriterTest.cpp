#include "psb/PSBObject.h"
#include "psb/PSBTest.h"
#include "psb/PSBWriterObject.h"

#include <gtest/gtest.h>

namespace {

TEST(PSBWriter, SelfTestRoundTripsUnderEveryFlagCombination) {
    EXPECT_EQ(0, psb_test());
}

} // namespace
