#pragma once
// What the player does during a desktop run, read from a small script: one action a line,
// "TIME action arguments", times in simulated seconds, points in design units (320 x 480,
// origin at the bottom left), '#' starts a comment.
//
//   1.5  tap 160 240                      a finger down and up 0.1 s later
//   2.0  drag 100 100 200 300 0.5         down, moving every frame, up after 0.5 s
//   2.5  rub 100 380 220 380 100 380 1.0  down at the first point, along every point in turn
//                                         at an even speed, up at the last after 1 s
//   3.0  background                       the host activity pauses
//   6.0  foreground                       and resumes
//   7.0  shot title.png                   a screenshot of the screen as it stands
//   8.0  tap 160 125 every 0.5 until 12   the same tap at 8.0, 8.5, ... up to 12.0
//   9.0  clock +7200                      the wall clock jumps two hours ahead (or back, with -)

#include "engine/Vec2.h"

#include <cstdint>
#include <string>
#include <vector>

namespace desktop {

struct ScriptEvent {
    enum class Type { TouchBegan, TouchMoved, TouchEnded, Background, Foreground, Shot, Clock };
    double time = 0.0;
    Type type = Type::Shot;
    engine::Vec2 point; // touches
    int finger = 0;     // touches: each tap or drag has its own finger id
    std::string file;   // shots
    int64_t seconds = 0; // clock jumps
};

class TouchScript {
public:
    static constexpr double kTapLength = 0.1;
    static constexpr double kFrame = 1.0 / 60.0;
    // No action is taken past this time (a day), so a slip cannot stall the run.
    static constexpr double kMaxTime = 86400.0;
    // A repeated tap comes at most five times a second, and at most this many times.
    static constexpr double kMinRepeat = 0.2;
    static constexpr long kMaxRepeats = 10000;
    // A clock jump moves at most this far (ten years) either way.
    static constexpr int64_t kMaxClockJump = 315360000;

    // Lines that do not read go to `errors` ("line N: ...") and are left out.
    static TouchScript parse(const std::string& text);
    static TouchScript read(const std::string& path);

    void addShot(double time, const std::string& file);
    void addClockJump(double time, int64_t seconds);

    // Every event in time order (events of one time in the order they were written).
    const std::vector<ScriptEvent>& events() const { return events_; }
    std::vector<std::string> errors;

private:
    void add(ScriptEvent event);
    void addTouch(double time, ScriptEvent::Type type, const engine::Vec2& point, int finger);
    // One finger down at the path's first point, moving every frame along it at an even speed,
    // up at its last point `length` seconds later.
    void addPath(double time, const std::vector<engine::Vec2>& path, double length);

    std::vector<ScriptEvent> events_;
    int nextFinger_ = 0;
};

} // namespace desktop
