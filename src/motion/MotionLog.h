#pragma once
// The motion runtime's log lines: "%s(%d): %s(): %s" under the tag "motiondriver".

namespace motion {

void logLine(const char* file, int line, const char* function, const char* format, ...)
    __attribute__((format(printf, 4, 5)));

} // namespace motion

#define MOTION_LOG(...) ::motion::logLine(__FILE__, __LINE__, __func__, __VA_ARGS__)
