/*
 * Answers queries for time, date, language and seed from the host, unless a test has stored an
 * override for that query, and keeps log lines in memory while optionally echoing them to stderr.
 * The overrides and the log state each live in a function-local static, so callers share one copy
 * of each.
 */
#include "system/System.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <optional>

namespace sys {
namespace {

// An empty optional means the real source is used, so a fixed value of 0 or false still counts as
// set.
struct Overrides {
    std::optional<int64_t> clock;
    std::optional<int> utcOffset;
    std::optional<bool> japanese;
    std::optional<uint32_t> seed;
};

Overrides& overrides() {
    static Overrides o;
    return o;
}

// The game logs for as long as it runs and nothing but tests reads the buffer: it keeps
// the newest lines only.
const size_t kKeptLogLines = 4096;

struct LogState {
    std::deque<LogLine> lines;
    bool echo = true;
};

LogState& logState() {
    static LogState s;
    return s;
}

// std::tm counts years from 1900 and months from 0: tm_year 124 and tm_mon 0 become 2024 and 1.
// Its weekday already starts at 0 for Sunday.
CalendarDate fromTm(const std::tm& t) {
    CalendarDate d;
    d.year = t.tm_year + 1900;
    d.month = t.tm_mon + 1;
    d.day = t.tm_mday;
    d.hour = t.tm_hour;
    d.minute = t.tm_min;
    d.second = t.tm_sec;
    d.weekday = t.tm_wday;
    return d;
}

bool languageFromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // The first variable that is set and not empty decides, even against a later one:
        // LC_ALL=en_US with LANG=ja_JP gives false.
        if (value && *value)
            return std::strncmp(value, "ja", 2) == 0;
    }
    return false;
}

} // namespace

int64_t nowSeconds() {
    if (overrides().clock)
        return *overrides().clock;
    return static_cast<int64_t>(std::time(nullptr));
}

CalendarDate localDateOf(int64_t seconds) {
    std::tm t{};
    if (overrides().utcOffset) {
        // The shifted time is broken down as UTC, which keeps the machine's zone out of it: an
        // offset of 32400 turns second 0 into 09:00.
        std::time_t shifted = static_cast<std::time_t>(seconds + *overrides().utcOffset);
        gmtime_r(&shifted, &t);
    } else {
        std::time_t s = static_cast<std::time_t>(seconds);
        localtime_r(&s, &t);
    }
    return fromTm(t);
}

CalendarDate localDate() { return localDateOf(nowSeconds()); }

bool deviceIsJapanese() {
    if (overrides().japanese)
        return *overrides().japanese;
    return languageFromEnvironment();
}

uint32_t timeSeed() {
    if (overrides().seed)
        return *overrides().seed;
    // Reads the host clock directly, so fixClock does not change the seed; fixSeed does.
    return static_cast<uint32_t>(std::time(nullptr));
}

void logWrite(int priority, const char* tag, const char* text) {
    LogState& s = logState();
    // Dropping the oldest line before adding one keeps the size from passing the limit.
    if (s.lines.size() == kKeptLogLines)
        s.lines.pop_front();
    // A null tag or text is stored as "", since a std::string cannot be built from a null pointer.
    s.lines.push_back({priority, tag ? tag : "", text ? text : ""});
    if (s.echo)
        std::fprintf(stderr, "%s: %s\n", tag ? tag : "", text ? text : "");
}

std::vector<LogLine> logLines() { return {logState().lines.begin(), logState().lines.end()}; }

void clearLog() { logState().lines.clear(); }

void setLogEcho(bool echo) { logState().echo = echo; }

namespace test {
void fixClock(int64_t seconds) { overrides().clock = seconds; }
// Counts from nowSeconds(): a clock fixed at 100 and advanced by 5 reads 105. An unfixed clock
// becomes fixed at the real time plus the step.
void advanceClock(int64_t seconds) { overrides().clock = nowSeconds() + seconds; }
void fixUtcOffset(int seconds) { overrides().utcOffset = seconds; }
void fixLanguage(bool japanese) { overrides().japanese = japanese; }
void fixSeed(uint32_t seed) { overrides().seed = seed; }
void restoreAll() {
    // Clears the UTC offset too; buffered log lines stay.
    overrides() = Overrides{};
    logState().echo = true;
}
} // namespace test

} // namespace sys
