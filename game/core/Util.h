#pragma once
// Small services every scene reaches through one object: random integers, counter and
// play-time formatting with the caps the labels can show, and string tools for data texts.

#include "engine/Vec2.h"

#include <cstdint>
#include <string>

class Util {
public:
    static Util* sharedUtil();
    // Destroys the instance; the next sharedUtil() builds and seeds it again.
    static void end();

    // Uniform in [a, b], both ends included, from the platform's 48-bit generator.
    int getRandInt(int a, int b);
    // `fallback` when a draw of 0..100 is at most `percent`, else uniform in [a, b].
    int getRandInt(int a, int b, int percent, int fallback);

    std::string formatNumber(uint64_t n);
    std::string formatString(const std::string& text);
    std::string formatTime(double seconds);

    uint64_t checkNumber(uint64_t n);
    double checkDoubleNumber(double x);
    double checkPlayTime(double x);

    uint64_t getNumberFromString(const std::string& text);
    std::string replaceString(const std::string& text, char ch);
    // Two numbers separated by `delimiter`, each read as an unsigned number and kept as its low
    // 32 bits signed (so "-5" gives -5); a text without the delimiter gives (its number, 0).
    engine::Vec2 splitPointFromString(const std::string& text, char delimiter);

    static constexpr uint64_t kMaxNumber = 999999999ull;
    static constexpr double kMaxDoubleNumber = 9999999.0;
    static constexpr double kMaxPlayTime = 35999999.0;

private:
    Util();
    Util(const Util&) = delete;
    Util& operator=(const Util&) = delete;
};
