#include "motion/MotionLog.h"

#include "system/System.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace motion {

void logLine(const char* file, int line, const char* function, const char* format, ...) {
    const char* base = file;
    for (const char* p = file; *p; ++p)
        if (*p == '/' || *p == '\\')
            base = p + 1;
    char message[1800];
    va_list args;
    va_start(args, format);
    std::vsnprintf(message, sizeof message, format, args);
    va_end(args);
    char text[2048];
    std::snprintf(text, sizeof text, "%s(%d): %s(): %s", base, line, function, message);
    sys::logWrite(sys::LogInfo, "motiondriver", text);
}

} // namespace motion
