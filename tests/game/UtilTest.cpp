/*
 * Checks the value helpers of Util: number and time formatting, counter caps, string parsing and
 * random draws. The formatting, cap and string tests compare inputs with expected outputs and need
 * no fixture. The random tests run on GameFixture, since the seed is read when the shared instance
 * is built. `util()` asks for that instance on each call, so after Util::end() the next use works
 * on a newly built one.
 */
#include "GameFixture.h"

#include "core/Util.h"

#include <climits>
#include <set>
#include <vector>

namespace {

Util* util() {
    return Util::sharedUtil();
}

TEST(UtilFormat, NumbersGroupThousandsWithPaddedGroups) {
    // Groups after the first keep their leading zeros: 1000005 splits into 1, 000 and 005. The
    // largest value shows that all 64 bits are used.
    const std::vector<std::pair<uint64_t, std::string>> cases = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {1000005, "1,000,005"},
        {1234567, "1,234,567"},
        {999999999, "999,999,999"},
        {UINT64_MAX, "18,446,744,073,709,551,615"},
    };
    for (const auto& [n, text] : cases)
        EXPECT_EQ(util()->formatNumber(n), text) << n;
}

TEST(UtilFormat, DigitTextsGroupFromTheRight) {
    // Here the input is text, and its length decides the first group: seven digits split 1 + 3 +
    // 3, while six split 3 + 3 with no leading comma.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},
        {"1", "1"},
        {"123", "123"},
        {"1234", "1,234"},
        {"123456", "123,456"},
        {"1234567", "1,234,567"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(util()->formatString(in), out) << in;
}

TEST(UtilFormat, TimesAreHoursMinutesSecondsWithoutWrapping) {
    // Fractions of a second are cut off, not rounded, so 59.9 stays at 59. Hours grow past 24:
    // 35999999 = 9999 × 3600 + 59 × 60 + 59.
    const std::vector<std::pair<double, std::string>> cases = {
        {0, "0:00:00"},    {59.9, "0:00:59"},        {60, "0:01:00"},
        {3661, "1:01:01"}, {35999999, "9999:59:59"}, {86399.99, "23:59:59"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(util()->formatTime(seconds), text) << seconds;
    // A corrupted play time far beyond any int still formats.
    EXPECT_EQ(util()->formatTime(1e300).rfind("2147483647:", 0), 0u);
}

TEST(UtilCaps, CountersStayWithinWhatLabelsShow) {
    EXPECT_EQ(util()->checkNumber(0), 0u);
    EXPECT_EQ(util()->checkNumber(999999999), 999999999u);
    // Values past the cap are held at nine digits and do not wrap.
    EXPECT_EQ(util()->checkNumber(1000000000), 999999999u);
    EXPECT_EQ(util()->checkNumber(UINT64_MAX), 999999999u);
    // Anything over the cap becomes the whole cap, so the half is lost here, while 12.25 below it
    // keeps its fraction.
    EXPECT_EQ(util()->checkDoubleNumber(9999999.5), 9999999.0);
    EXPECT_EQ(util()->checkDoubleNumber(12.25), 12.25);
    EXPECT_EQ(util()->checkPlayTime(35999999.0), 35999999.0);
    // This cap is the time that formats as 9999:59:59.
    EXPECT_EQ(util()->checkPlayTime(35999999.5), 35999999.0);
    EXPECT_EQ(util()->checkPlayTime(1e12), 35999999.0);
}

TEST(UtilStrings, NumbersReadAsUnsignedDecimal) {
    // Leading spaces are skipped and reading stops at the first non-digit. Too large a number
    // saturates, and a minus sign wraps: -5 becomes 2^64 − 5.
    const std::vector<std::pair<std::string, uint64_t>> cases = {
        {"", 0},
        {"abc", 0},
        {"42abc", 42},
        {"  7", 7},
        {"1099511627783", 1099511627783ull},
        {"18446744073709551615", UINT64_MAX},
        {"99999999999999999999", UINT64_MAX},
        {"-5", UINT64_MAX - 4},
    };
    for (const auto& [text, n] : cases)
        EXPECT_EQ(util()->getNumberFromString(text), n) << text;
}

TEST(UtilStrings, MarkedBreaksBecomeNewlines) {
    // Each delimiter gives its own newline, so two in a row leave an empty line.
    EXPECT_EQ(util()->replaceString("a,b,,c", ','), "a\nb\n\nc");
    EXPECT_EQ(util()->replaceString("line/two", '/'), "line\ntwo");
    EXPECT_EQ(util()->replaceString("", ','), "");
}

TEST(UtilStrings, PointsSplitAtTheFirstDelimiter) {
    // Only the first delimiter splits; later ones are dropped from the second part, so "10,2,0"
    // reads as 10 and 20. A part that is missing or not a number counts as 0.
    const struct {
        const char* text;
        float x, y;
    } cases[] = {
        {"12,34", 12, 34}, {"10,2,0", 10, 20}, {",7", 0, 7}, {"5", 5, 0},
        {"", 0, 0},        {"-5,3", -5, 3},    {"8,", 8, 0}, {"x,y", 0, 0},
    };
    for (const auto& c : cases) {
        const engine::Vec2 p = util()->splitPointFromString(c.text, ',');
        EXPECT_EQ(p.x, c.x) << c.text;
        EXPECT_EQ(p.y, c.y) << c.text;
    }
}

class UtilRandom : public GameFixture {};

TEST_F(UtilRandom, DrawsCoverTheWholeClosedRange) {
    const struct { int a, b; } ranges[] = {{5, 5}, {0, 5}, {-10, 10}, {0, 2}};
    for (const auto& r : ranges) {
        std::set<int> seen;
        // With at most 21 possible values, 3000 draws make a missed one practically impossible, so
        // the set size below can be compared exactly.
        for (int i = 0; i < 3000; ++i) {
            const int v = util()->getRandInt(r.a, r.b);
            ASSERT_GE(v, r.a);
            ASSERT_LE(v, r.b);
            seen.insert(v);
        }
        EXPECT_EQ(seen.size(), static_cast<size_t>(r.b - r.a + 1)) << r.a << ".." << r.b;
    }
}

TEST_F(UtilRandom, TheFullIntRangeDoesNotCollapse) {
    // This range holds 2^32 values, a count that does not fit in an int. About 100 draws of each
    // sign are expected, and 50 leaves ample room for chance.
    int positives = 0, negatives = 0;
    for (int i = 0; i < 200; ++i) {
        const int v = util()->getRandInt(INT_MIN, INT_MAX);
        positives += v > 0;
        negatives += v < 0;
    }
    EXPECT_GT(positives, 50);
    EXPECT_GT(negatives, 50);
}

TEST_F(UtilRandom, SeededFromTheClockSeedWhenBuilt) {
    auto draw = [] {
        std::vector<int> v;
        for (int i = 0; i < 20; ++i)
            v.push_back(Util::sharedUtil()->getRandInt(0, 1000000));
        return v;
    };
    sys::test::fixSeed(777);
    const std::vector<int> first = draw();
    // Ends the instance so that the next draw builds and seeds a new one. Without this `again`
    // would carry on the first sequence instead of repeating it.
    Util::end();
    const std::vector<int> again = draw();
    Util::end();
    sys::test::fixSeed(778);
    EXPECT_EQ(first, again);
    EXPECT_NE(draw(), first);
}

TEST_F(UtilRandom, PercentOverloadFallsBackWhenTheDrawIsAtMostPercent) {
    for (int i = 0; i < 200; ++i) {
        // The fallback -7 lies outside 1 to 3, so it can't be mistaken for a draw. A percent of
        // 100 always gives it, and -1 never does.
        EXPECT_EQ(util()->getRandInt(1, 3, 100, -7), -7);
        const int v = util()->getRandInt(1, 3, -1, -7);
        EXPECT_GE(v, 1);
        EXPECT_LE(v, 3);
    }
    int fallbacks = 0;
    for (int i = 0; i < 1000; ++i)
        fallbacks += util()->getRandInt(1, 3, 49, -7) == -7;
    // At 49 about half of the 1000 calls should fall back; the bounds allow 100 either way.
    EXPECT_GT(fallbacks, 400);
    EXPECT_LT(fallbacks, 600);
}

} // namespace
