/*
 * Checks that a test can pin the clock, UTC offset, language and seed while a Scope lives, and
 * that logged lines land in a readable buffer of bounded size.
 */
#include "system/System.h"

#include <gtest/gtest.h>

namespace {

TEST(SystemSeam, FixedClockAndCalendarAreWhatTheTestSays) {
    sys::test::Scope scope;
    sys::test::fixUtcOffset(9 * 3600); // Tokyo
    sys::test::fixClock(1798761599);   // 2026-12-31 23:59:59 UTC
    EXPECT_EQ(sys::nowSeconds(), 1798761599);
    sys::CalendarDate d = sys::localDate();
    // Nine hours on from 23:59:59 UTC is 08:59:59 the next morning, so the offset carries day,
    // month and year over together.
    EXPECT_EQ(d.year, 2027);
    EXPECT_EQ(d.month, 1);
    EXPECT_EQ(d.day, 1);
    EXPECT_EQ(d.hour, 8);

    // From 08:59:59, sixteen hours lead to 00:59:59 on the 2nd, just past local midnight.
    sys::test::advanceClock(3600 * 16);
    EXPECT_EQ(sys::localDate().day, 2);
}

TEST(SystemSeam, LanguageAndSeedAreFixedThenRestored) {
    {
        sys::test::Scope scope;
        sys::test::fixLanguage(true);
        sys::test::fixSeed(42);
        EXPECT_TRUE(sys::deviceIsJapanese());
        EXPECT_EQ(sys::timeSeed(), 42u);
        sys::test::fixLanguage(false);
        EXPECT_FALSE(sys::deviceIsJapanese());
        // Left in force, this 5 would fail the check after the block.
        sys::test::fixClock(5);
    }
    EXPECT_GT(sys::nowSeconds(), 1700000000); // the real clock is back
}

TEST(SystemSeam, LogLinesReachTheBuffer) {
    sys::test::Scope scope;
    sys::clearLog();
    sys::setLogEcho(false);
    sys::logWrite(sys::LogInfo, "motiondriver", "a.cpp(12): f(): message");
    auto lines = sys::logLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].priority, sys::LogInfo);
    EXPECT_EQ(lines[0].tag, "motiondriver");
    EXPECT_EQ(lines[0].text, "a.cpp(12): f(): message");
    sys::clearLog();
    EXPECT_TRUE(sys::logLines().empty());
}

TEST(SystemSeam, LogBufferKeepsOnlyTheNewestLines) {
    sys::test::Scope scope;
    sys::clearLog();
    sys::setLogEcho(false);
    for (int i = 0; i < 5000; ++i)
        sys::logWrite(sys::LogInfo, "t", std::to_string(i).c_str());
    auto lines = sys::logLines();
    ASSERT_EQ(lines.size(), 4096u);
    // 5000 - 4096 = 904 lines fell off the front, "0" to "903".
    EXPECT_EQ(lines.front().text, "904");
    EXPECT_EQ(lines.back().text, "4999");
    sys::clearLog();
}

} // namespace
