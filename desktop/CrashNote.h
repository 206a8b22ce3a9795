#pragma once
// A line for stderr should the process die of a crash, an abort or a sanitizer's report: the
// monkey keeps its seed and the gesture under way in it, so a failure names what broke it.

#include <string>

namespace desktop {

// Installs the handlers (once): the sanitizers' death callback where they are built in, else
// the fatal signals, which go on to their default action afterwards.
void installCrashNote();
// What to print; longer texts are cut.
void setCrashNote(const std::string& text);

} // namespace desktop
