#pragma once
// Plays the host activity's part on the desktop: it calls the app-init hook, asks the game
// for its GL context, makes the view and launches the game; then it runs the frame loop,
// 1/60 s a frame, answering host calls through the stand-in host activity and writing
// screenshots and a log of scenes, host calls, sounds and log lines. It runs in one of two ways:
//
// - scripted (the default): a headless view, frames as fast as they go, the script's touches,
//   background, foreground and screenshots at their simulated times, and the wall clock the
//   game reads advanced with the frames;
// - in a window (--window), played by hand: frames paced to 60 a second of the real clock,
//   the mouse as one finger, and the host's buttons on keys:
//     Escape, or closing the window   background (the save is written), then quit
//     F1 / F2                          background / foreground
//     F12                              a screenshot, "window-NNN.png" under --out
//   Losing the window's focus sends the game to the background and regaining it brings it
//   back. An answer of the host to a call (a reward movie) shows in the title for a second.
//
// Log lines read "SECONDS KIND TEXT", seconds of simulated time (in a window, of real time)
// with three decimals; kinds: launch, gl, preset, scene, host, answer, sound, message, log, touch,
// background, foreground, clock, shot, monkey, contact, stats, end. A message box reads
// "TITLE | TEXT"; an answer "METHOD NATIVE".
//
// What the scripted run adds for itself (--contact, --stats, --monkey and the monkey's checks)
// only reads the game's state and the frames it drew; the game computes the same either way.

#include "ContactSheet.h"
#include "Monkey.h"
#include "RunOptions.h"
#include "RunStats.h"
#include "StoreCheck.h"

#include "engine/EventTouch.h"
#include "engine/Vec2.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

union SDL_Event;

namespace engine {
class GLView;
struct GLContextAttrs;
} // namespace engine
namespace host {
class HostActivity;
}

namespace desktop {

class GameWindow;

class DesktopHost {
public:
    explicit DesktopHost(RunOptions options);
    ~DesktopHost();
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    // 0 when the run went through and every file was written; else 1 with the reason on stderr.
    int run();

private:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;
    // The window's mouse is one finger.
    static constexpr intptr_t kMouseFinger = 0;

    // The view of each way to run, null (with the reason on stderr) when it cannot be made.
    engine::GLView* makeHeadlessView(const engine::GLContextAttrs& attrs);
    engine::GLView* makeWindowView(const engine::GLContextAttrs& attrs);
    void playScript();
    void playWindow();

    // One frame: the host's answers that are due, then the director's frame. True when the
    // director drew it (it does not in the background).
    bool step();
    // Game code run between frames (the launch, background, foreground), timed for the stats.
    template <typename Call> void betweenFrames(Call&& call);
    void background(double time);
    void foreground(double time);
    void playMonkey(double time);
    // After a return from the background: the stores as the monkey checks them.
    void checkStores(double time);
    // The scripted run's closing lines: the monkey's summary, the contact sheet, the stats table.
    void close(double time);

    void write(double time, const char* kind, const std::string& text);
    void deliver(const ScriptEvent& event, double time);
    // In a window: what an event of the window does; false when it asks to quit.
    bool handle(const SDL_Event& event, double time);
    // The window's background (or foreground), unless the game is there already.
    void setAway(bool away, double time);
    // A finger's report to the view, at a point in design units (began and ended are logged).
    void touch(engine::EventTouch::EventCode code, intptr_t finger, const engine::Vec2& point, double time);
    void noteInTitle(const std::string& note, double time);
    // What changed since the last frame: the scene, host calls, sounds and log lines.
    void report(double time);
    bool shot(const std::string& file, double time);
    void setClock(double time);
    // The --set and --save values over a first start's stores, and the --scene hand-over.
    void preset();

    RunOptions options_;
    std::FILE* log_ = nullptr;
    std::unique_ptr<GameWindow> window_;
    engine::GLView* view_ = nullptr;
    // The run's own host activity, while run() lasts.
    host::HostActivity* activity_ = nullptr;
    bool ok_ = true;
    std::string scene_;
    size_t hostCalls_ = 0;
    size_t hostAnswers_ = 0;
    size_t soundCalls_ = 0;
    size_t messageBoxes_ = 0;
    int64_t startClock_ = 0;
    // What the script's clock jumps have added to the wall clock.
    int64_t clockShift_ = 0;
    // Sent to the background by the host (and not yet back).
    bool away_ = false;
    // Scenes in the order first reached (transitions left out).
    std::vector<std::string> reached_;

    ContactSheet contact_;
    RunStats stats_;
    std::unique_ptr<Monkey> monkey_;
    StoreCheck stores_;
    std::string gesture_;
    std::string failure_;

    // The window's own state.
    bool fingerDown_ = false;
    engine::Vec2 finger_; // where the mouse's finger last was, in design units
    bool shotWanted_ = false;
    double titleNoteUntil_ = -1.0;
};

} // namespace desktop
