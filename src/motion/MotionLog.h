#pragma once
// The motion runtime's log lines: "%s(%d): %s(): %s" under the tag "motiondriver", at info
// priority. The GL back end's printw / printd write through the same function.

#include <cstdarg>
#include <cstddef>

// Longest message and line, in bytes without the terminating NUL.
constexpr size_t kMotionLogMessageMax = 2047;
constexpr size_t kMotionLogLineMax = 2047;

namespace motion {

void logLine(const char* file, int line, const char* function, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
void logLineV(const char* file, int line, const char* function, const char* format, va_list args);

} // namespace motion

#define MOTION_LOG(...) ::motion::logLine(__FILE__, __LINE__, __func__, __VA_ARGS__)
