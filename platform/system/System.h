#pragma once
// The one seam between the program and the outside world that tests must fix:
// the wall clock, the local calendar, the device language, time-based seeds and
// the log sink that stands in for the Android log. Real by default.

#include <cstdint>
#include <string>
#include <vector>

namespace sys {

// Whole seconds of the wall clock since the epoch.
int64_t nowSeconds();

struct CalendarDate {
    int year = 1970;
    int month = 1;   // 1..12
    int day = 1;     // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 4; // 0 Sunday .. 6 Saturday
};

// The local calendar date of `seconds` (in the fixed UTC offset when a test set one).
CalendarDate localDateOf(int64_t seconds);
// The local calendar date of nowSeconds().
CalendarDate localDate();

// True when the device's language is Japanese.
bool deviceIsJapanese();

// A seed taken from the clock, as the game seeds its generators at start.
uint32_t timeSeed();

// Android log priorities.
enum LogPriority { LogVerbose = 2, LogDebug = 3, LogInfo = 4, LogWarn = 5, LogError = 6 };

struct LogLine {
    int priority;
    std::string tag;
    std::string text;
};

// Writes one line to stderr and to the in-memory buffer tests read (the newest 4096 lines).
void logWrite(int priority, const char* tag, const char* text);
std::vector<LogLine> logLines();
void clearLog();
// Stops echoing to stderr (the buffer still fills); tests that log on purpose use it.
void setLogEcho(bool echo);

namespace test {
void fixClock(int64_t seconds);
void advanceClock(int64_t seconds);
void fixUtcOffset(int seconds); // local time = UTC + offset, in place of the machine's zone
void fixLanguage(bool japanese);
void fixSeed(uint32_t seed);
// Back to the real clock, language and seeds.
void restoreAll();

// Restores everything when it goes out of scope.
struct Scope {
    Scope() = default;
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() { restoreAll(); }
};
} // namespace test

} // namespace sys
