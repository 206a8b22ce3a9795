/*
 * Keeps a short text in a static buffer and writes it to stderr when the process dies, either from
 * the sanitizer's callback or from a signal handler.
 */
#include "CrashNote.h"

#include <algorithm>
#include <csignal>
#include <cstring>

#include <unistd.h>

// Present only in a sanitizer build.
extern "C" void __sanitizer_set_death_callback(void (*callback)(void)) __attribute__((weak));

namespace desktop {

namespace {

char sNote[1024];
bool sInstalled = false;
const int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// Only what is safe in a signal handler: write(2).
void printNote() {
    // An empty note prints nothing, which is how a caller switches the message off.
    const size_t length = std::strlen(sNote);
    if (length == 0) {
        return;
    }
    const char head[] = "vantrel_desktop: died: ";
    ssize_t ignored = ::write(STDERR_FILENO, head, sizeof head - 1);
    ignored = ::write(STDERR_FILENO, sNote, length);
    ignored = ::write(STDERR_FILENO, "\n", 1);
    (void)ignored;
}

void onFatalSignal(int signal) {
    printNote();
    // With the default action back in place, the raised signal ends the process instead of
    // entering this handler again.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

} // namespace

void installCrashNote() {
    if (sInstalled) {
        return;
    }
    sInstalled = true;
    // The weak symbol's address is null when no sanitizer is linked in.
    if (__sanitizer_set_death_callback) {
        __sanitizer_set_death_callback(&printNote);
        return;
    }
    for (int signal : kFatalSignals) {
        std::signal(signal, &onFatalSignal);
    }
}

void setCrashNote(const std::string& text) {
    // At most 1023 bytes, leaving room for the terminator.
    const size_t length = std::min(text.size(), sizeof sNote - 1);
    std::memcpy(sNote, text.data(), length);
    sNote[length] = '\0';
}

} // namespace desktop
