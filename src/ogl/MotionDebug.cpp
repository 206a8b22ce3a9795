/*
 * Passes printf-style diagnostics on to the motion log, where printw and printd behave alike
 * because both ignore the level, and measures the current drawing target through EGL or, failing
 * that, GL.
 */
#include "ogl/MotionDebug.h"

#include "system/System.h"

#include <EGL/egl.h>
#include <GLES2/gl2.h>

void printw(int /*level*/, const char* file, int line, const char* function, const char* format, ...) {
    va_list args;
    va_start(args, format);
    motion::logLineV(file, line, function, format, args);
    va_end(args);
}

void printd(int /*level*/, const char* file, int line, const char* function, const char* format, ...) {
    va_list args;
    va_start(args, format);
    motion::logLineV(file, line, function, format, args);
    va_end(args);
}

void MotionDriver_DebugPrint(const char* text) {
    sys::logWrite(sys::LogInfo, "motiondriver", text);
}

void MotionRenderer_GetFrameBufferSize(int out[2]) {
    EGLDisplay display = eglGetCurrentDisplay();
    EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    EGLint width = 0, height = 0;
    // Both queries have to succeed: if the height fails after the width was read, that width is
    // dropped, so the two numbers come from one source.
    if (display != EGL_NO_DISPLAY && surface != EGL_NO_SURFACE &&
        eglQuerySurface(display, surface, EGL_WIDTH, &width) &&
        eglQuerySurface(display, surface, EGL_HEIGHT, &height)) {
        out[0] = width;
        out[1] = height;
        return;
    }
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    out[0] = viewport[2];
    out[1] = viewport[3];
}
