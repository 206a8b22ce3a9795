/*
 * Provides random integers, number and time formatting, and simple text parsing through one lazily
 * built object. Its constructor seeds the generator, and end() clears the instance and both seed
 * flags together, so that the next use starts over.
 */
#include "core/Util.h"

#include "system/System.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

Util* sharedInstance = nullptr;
// One flag per overload of getRandInt, as each seeds the generator on its own first call.
bool seededRange = false;
bool seededPercent = false;

// lrand48 gives 0 to 2^31 - 1, so the scaled value stays below span + 1 and the cut offset lies in
// 0..span. For a = 1, b = 6 a raw draw of 2^30 gives 6 * 0.5 = 3, so the result is 4. The span is
// 64-bit because b - a can overflow an int.
int drawInRange(int a, int b) {
    const double r = static_cast<double>(lrand48());
    const int64_t span = static_cast<int64_t>(b) - static_cast<int64_t>(a);
    const double offset = std::trunc(r * (static_cast<double>(span) + 1.0) * 0x1p-31);
    return static_cast<int>(static_cast<int64_t>(a) + static_cast<int64_t>(offset));
}

// Truncates toward zero, keeping out-of-range values (a corrupted store) inside int.
int truncToInt(double x) {
    // Written as a negated comparison so that NaN enters this branch too; it gives 0.
    if (!(x > -2147483648.0))
        return x != x ? 0 : -2147483647 - 1;
    if (x >= 2147483647.0)
        return 2147483647;
    return static_cast<int>(x);
}

} // namespace

Util* Util::sharedUtil() {
    if (!sharedInstance)
        sharedInstance = new Util();
    return sharedInstance;
}

void Util::end() {
    delete sharedInstance;
    sharedInstance = nullptr;
    seededRange = false;
    seededPercent = false;
}

Util::Util() {
    // The draw is thrown away; it is made for the seeding. sharedInstance is still null here, so
    // nothing called from the constructor may go through sharedUtil().
    getRandInt(0, 1);
}

int Util::getRandInt(int a, int b) {
    if (!seededRange) {
        srand48(static_cast<long>(sys::timeSeed()));
        seededRange = true;
    }
    return drawInRange(a, b);
}

int Util::getRandInt(int a, int b, int percent, int fallback) {
    if (!seededPercent) {
        srand48(static_cast<long>(sys::timeSeed()));
        seededPercent = true;
    }
    // The draw has 101 outcomes: percent 30 gives the fallback for 31 of them, and percent 0 still
    // for one.
    if (getRandInt(0, 100) <= percent)
        return fallback;
    return drawInRange(a, b);
}

// Splits off groups of three from the low end: 1234567 leaves 567, 234 and then 1. The zero
// padding keeps 1000005 as "1,000,005".
std::string Util::formatNumber(uint64_t n) {
    std::vector<unsigned> groups;
    while (n >= 1000) {
        groups.push_back(static_cast<unsigned>(n % 1000));
        n /= 1000;
    }
    std::string text = std::to_string(n);
    for (auto it = groups.rbegin(); it != groups.rend(); ++it) {
        char group[8];
        std::snprintf(group, sizeof group, ",%03u", *it);
        text += group;
    }
    return text;
}

std::string Util::formatString(const std::string& text) {
    std::string reversed;
    int count = 0;
    for (size_t i = text.size(); i-- > 0;) {
        reversed += text[i];
        if (++count == 3) {
            // No comma is added once the first character is reached, so "123" stays as it is while
            // "12345" becomes "12,345".
            if (i != 0)
                reversed += ',';
            count = 0;
        }
    }
    return std::string(reversed.rbegin(), reversed.rend());
}

// Fractions are dropped: 3725.9 gives 1 hour, 2 minutes and 5 seconds, "1:02:05". Hours are not
// padded.
std::string Util::formatTime(double x) {
    const int h = truncToInt(x / 3600.0);
    const int m = truncToInt((x - h * 3600.0) / 60.0);
    const int s = truncToInt(x - h * 3600.0 - m * 60.0);
    char text[48];
    std::snprintf(text, sizeof text, "%d:%02d:%02d", h, m, s);
    return text;
}

uint64_t Util::checkNumber(uint64_t n) {
    return n > kMaxNumber ? kMaxNumber : n;
}

double Util::checkDoubleNumber(double x) {
    return x > kMaxDoubleNumber ? kMaxDoubleNumber : x;
}

double Util::checkPlayTime(double x) {
    return x > kMaxPlayTime ? kMaxPlayTime : x;
}

uint64_t Util::getNumberFromString(const std::string& text) {
    // strtoull reads as "%llu" does (blanks skipped, a minus sign wraps) but is defined on overflow.
    return std::strtoull(text.c_str(), nullptr, 10);
}

std::string Util::replaceString(const std::string& text, char ch) {
    std::string out = text;
    for (char& c : out)
        if (c == ch)
            c = '\n';
    return out;
}

engine::Vec2 Util::splitPointFromString(const std::string& text, char delimiter) {
    std::string first, second;
    bool seen = false;
    for (char c : text) {
        if (c == delimiter)
            seen = true;
        else
            (seen ? second : first) += c;
    }
    auto coordinate = [this](const std::string& digits) {
        // "-5" wraps to 2^64 - 5, whose low 32 bits read as signed are -5 again. Text without
        // digits gives 0.
        return static_cast<float>(static_cast<int32_t>(static_cast<uint32_t>(getNumberFromString(digits))));
    };
    return engine::Vec2(coordinate(first), coordinate(second));
}
