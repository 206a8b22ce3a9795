#pragma once
// Interval timers, one-shot timers and per-frame updates, all driven by the frame loop with the
// frame's dt. Time accumulates in double and is compared with a microsecond's tolerance, so
// sixty frames of 1/60 s make one second.
//
// Something scheduled during a frame starts counting with the next frame; something scheduled
// between frames counts the next frame's dt. Entries may be added or removed from inside any
// callback.

#include "engine/Ref.h"

#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace engine {

typedef std::function<void(float)> ccSchedulerFunc;

class Scheduler : public Ref {
public:
    static constexpr unsigned int REPEAT_FOREVER = UINT_MAX - 1;
    static constexpr int PRIORITY_SYSTEM = INT_MIN;
    static constexpr double TOLERANCE = 1e-6;

    Scheduler();
    ~Scheduler() override;

    // Calls back every `interval` seconds (0: every frame), `repeat` + 1 times, the first time
    // after `delay` if one is given, else after one interval. A key already scheduled for the
    // target is replaced.
    void schedule(const ccSchedulerFunc& callback, Ref* target, float interval, unsigned int repeat,
                  float delay, bool paused, const std::string& key);
    void schedule(const ccSchedulerFunc& callback, Ref* target, float interval, bool paused,
                  const std::string& key);
    void schedule(SEL_SCHEDULE selector, Ref* target, float interval, unsigned int repeat, float delay,
                  bool paused);
    void schedule(SEL_SCHEDULE selector, Ref* target, float interval, bool paused);
    void unschedule(const std::string& key, Ref* target);
    void unschedule(SEL_SCHEDULE selector, Ref* target);
    bool isScheduled(const std::string& key, const Ref* target) const;
    bool isScheduled(SEL_SCHEDULE selector, const Ref* target) const;

    // A call every frame, lower priorities first; once per target (a second call is ignored).
    void schedulePerFrame(const ccSchedulerFunc& callback, Ref* target, int priority, bool paused);
    template <class T> void scheduleUpdate(T* target, int priority, bool paused) {
        schedulePerFrame([target](float dt) { target->update(dt); }, target, priority, paused);
    }
    void unscheduleUpdate(Ref* target);
    bool isScheduledForUpdate(const Ref* target) const;

    void unscheduleAllForTarget(Ref* target);
    // Everything except the system-priority updates (the action manager).
    void unscheduleAll();

    // A paused target keeps its entries but is not called.
    void pauseTarget(Ref* target);
    void resumeTarget(Ref* target);
    bool isTargetPaused(const Ref* target) const;

    // The frame counter the director advances before each frame's work.
    void beginFrame() { ++frame_; }
    uint64_t getFrame() const { return frame_; }
    // The first frame that counts for something made now.
    uint64_t firstCountingFrame() const { return frame_ + 1; }

    void update(float dt);

    // Runs `function` at the start of the next frame.
    void performFunctionInMainThread(std::function<void()> function);
    void runPendingFunctions();
    size_t pendingFunctionCount() const { return pending_.size(); }

    // Drops every entry, paused target and pending function (teardown).
    void reset();

private:
    struct Timer {
        Ref* target = nullptr;
        SEL_SCHEDULE selector = nullptr;
        std::string key;
        ccSchedulerFunc callback;
        double interval = 0.0;
        double delay = 0.0;
        bool useDelay = false;
        unsigned int repeat = 0;
        unsigned int executed = 0;
        double elapsed = 0.0;
        uint64_t firstFrame = 0;
        bool removed = false;
    };
    struct PerFrame {
        Ref* target = nullptr;
        int priority = 0;
        ccSchedulerFunc callback;
        uint64_t firstFrame = 0;
        bool removed = false;
    };

    void addTimer(std::shared_ptr<Timer> timer, bool paused);
    void removeTimer(const std::shared_ptr<Timer>& timer);

    std::vector<std::shared_ptr<Timer>> timers_;
    std::vector<std::shared_ptr<PerFrame>> updates_;
    // What update() steps this frame (kept to reuse their capacity).
    std::vector<std::shared_ptr<Timer>> timersInFrame_;
    std::vector<std::shared_ptr<PerFrame>> updatesInFrame_;
    std::unordered_set<const Ref*> pausedTargets_;
    std::vector<std::function<void()>> pending_;
    uint64_t frame_ = 0;
};

} // namespace engine
