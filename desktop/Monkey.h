#pragma once
// The phone's monkey (--monkey SEED): random gestures for the whole run, from the first start
// through whatever scenes the game reaches. Taps and long presses land on a button that the
// running scene shows (a visible, enabled menu item) more often than anywhere else; drags,
// rubs and pauses go anywhere; now and then the game goes to the background and comes back,
// with or without time passing on the wall clock meanwhile, or the clock jumps while it plays.
//
// Every choice is drawn from the seed and from what the game shows, and the game runs on a
// fixed clock and seed, so the same seed with the same options plays the same run again.

#include "TouchScript.h"

#include "engine/Rect.h"
#include "engine/Vec2.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace desktop {

class Monkey {
public:
    enum class Gesture { Tap, LongPress, Drag, Rub, Pause, Away, ClockJump };
    static constexpr int kGestureKinds = 7;

    explicit Monkey(uint32_t seed);

    // The events due by `now`, in time order: the rest of the gesture under way, then, when it
    // is over and its pause has passed, the start of a new one chosen against the running
    // scene, whose description ("12 tap 160.0,240.0 button") goes to `started`.
    std::vector<ScriptEvent> due(double now, std::vector<std::string>* started);

    // Where a player could press in `scene`: the world boxes of its visible, enabled menu items
    // in visible, enabled, running menus, within the design area, but for those whose centre a
    // node drawn after them covers that swallows the touches it claims, and those under a modal
    // dialog that is up (core/ModalDialog.h).
    static std::vector<engine::Rect> buttons(engine::Scene* scene);

    uint32_t seed() const { return seed_; }
    long gestures() const { return gestures_; }
    // How many of each kind were played ("tap 120, long-press 14, ...").
    std::string summary() const;

private:
    // A gesture planned: when it is over, and its description.
    struct Planned {
        double end;
        std::string text;
    };
    // Plans the next gesture from `now` on; returns its description.
    std::string plan(double now);
    void planPress(double now, bool longPress, Planned* planned);
    void planDrag(double now, Planned* planned);
    void planRub(double now, Planned* planned);
    void planAway(double now, Planned* planned);
    void planClockJump(double now, Planned* planned);
    void planTouch(double from, double length, const std::vector<engine::Vec2>& path);
    void planEvent(double at, ScriptEvent::Type type, int64_t clockJump = 0);

    double unit();
    double between(double low, double high);
    // Log-uniform in [low, high]: as likely a minute as an hour as a day.
    double spread(double low, double high);
    Gesture pick();
    engine::Vec2 anywhere();
    // A point on one of the scene's buttons when the draw says so and it has any.
    engine::Vec2 aim(bool* onButton);

    std::mt19937 random_;
    uint32_t seed_;
    std::vector<ScriptEvent> planned_; // in time order
    double nextGesture_;
    int nextFinger_;
    long gestures_ = 0;
    long counts_[kGestureKinds] = {};
};

} // namespace desktop
