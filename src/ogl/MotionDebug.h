#pragma once
// The runtime's warning lines ("file(line): function(): message") under the log tag
// "motiondriver", and the size of the current EGL draw surface.

#include "motion/MotionLog.h"

void printw(int level, const char* file, int line, const char* function, const char* format, ...)
    __attribute__((format(printf, 5, 6)));
void printd(int level, const char* file, int line, const char* function, const char* format, ...)
    __attribute__((format(printf, 5, 6)));
void MotionDriver_DebugPrint(const char* text);

// Width and height of the current draw surface; when EGL cannot tell (no current surface),
// the size of the GL viewport.
void MotionRenderer_GetFrameBufferSize(int out[2]);

#define MOTION_WARN(...) printw(0, __FILE__, __LINE__, __func__, __VA_ARGS__)
#define MOTION_WARN_IN(function, ...) printw(0, __FILE__, __LINE__, function, __VA_ARGS__)
