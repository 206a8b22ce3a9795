/*
 * Formats the caller's message and the source prefix into two fixed stack buffers, then joins
 * them, cutting what does not fit, and passes one line to the system log.
 */
#include "motion/MotionLog.h"

#include "system/System.h"

#include <cstdio>

namespace motion {

namespace {

const char* baseName(const char* file) {
    if (!file)
        return "";
    const char* name = file;
    for (const char* p = file; *p; ++p)
        if (*p == '/' || *p == '\\')
            name = p + 1;
    return name;
}

} // namespace

void logLineV(const char* file, int line, const char* function, const char* format, va_list args) {
    char message[kMotionLogMessageMax + 1];
    std::vsnprintf(message, sizeof message, format ? format : "", args);
    char text[kMotionLogLineMax + 1];
    const int prefix =
        std::snprintf(text, sizeof text, "%s(%d): %s(): ", baseName(file), line, function ? function : "");
    // snprintf returns the length it wanted, not what it wrote: a prefix of 3000 bytes gives 2047
    // here and leaves no room for the message, and a failure gives 0.
    size_t used = prefix < 0 ? 0 : size_t(prefix) < sizeof text ? size_t(prefix) : sizeof text - 1;
    for (const char* m = message; *m && used < kMotionLogLineMax; ++m)
        text[used++] = *m;
    text[used] = '\0';
    sys::logWrite(sys::LogInfo, "motiondriver", text);
}

void logLine(const char* file, int line, const char* function, const char* format, ...) {
    va_list args;
    va_start(args, format);
    logLineV(file, line, function, format, args);
    va_end(args);
}

} // namespace motion
