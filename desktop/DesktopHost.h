#pragma once
// Plays the host activity's part on the desktop: it calls the app-init hook, asks the game
// for its GL context, makes the headless view and launches the game; then it runs the frame
// loop at 60 frames per simulated second as fast as it can, feeding the script's touches,
// background and foreground, answering host calls through the stand-in host activity, and
// writing screenshots and a log of scenes, host calls, sounds and log lines.
//
// Log lines read "SECONDS KIND TEXT", seconds of simulated time with three decimals; kinds:
// launch, gl, preset, scene, host, sound, message, log, touch, background, foreground, shot, end.
// A message box reads "TITLE | TEXT".

#include "RunOptions.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace engine {
class GLViewImpl;
}
namespace host {
class HostActivity;
}

namespace desktop {

class DesktopHost {
public:
    explicit DesktopHost(RunOptions options);
    ~DesktopHost();
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    // 0 when the run went through and every file was written; else 1 with the reason on stderr.
    int run();

private:
    void write(double time, const char* kind, const std::string& text);
    void deliver(const ScriptEvent& event, double time);
    // What changed since the last frame: the scene, host calls, sounds and log lines.
    void report(double time);
    bool shot(const std::string& file, double time);
    void setClock(double time);
    // The --set and --save values over a first start's stores, and the --scene hand-over.
    void preset();

    RunOptions options_;
    std::FILE* log_ = nullptr;
    engine::GLViewImpl* view_ = nullptr;
    // The run's own host activity, while run() lasts.
    host::HostActivity* activity_ = nullptr;
    bool ok_ = true;
    std::string scene_;
    size_t hostCalls_ = 0;
    size_t soundCalls_ = 0;
    size_t messageBoxes_ = 0;
    int64_t startClock_ = 0;
};

} // namespace desktop
