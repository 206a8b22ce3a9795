/*
 * Advances a due time by one interval per wait, so small oversleeps do not add up.
 */
#include "FramePacer.h"

#include <thread>

namespace desktop {

FramePacer::FramePacer(double interval)
    : interval_(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(interval))),
      start_(Clock::now()), next_(start_) {}

double FramePacer::elapsed() const {
    return std::chrono::duration<double>(Clock::now() - start_).count();
}

void FramePacer::wait() {
    next_ += interval_;
    const Clock::time_point now = Clock::now();
    if (next_ > now) {
        std::this_thread::sleep_until(next_);
    } else if (now - next_ > interval_) {
        // At 16.7 ms, 10 ms late keeps the schedule; 40 ms late restarts it here.
        next_ = now;
    }
}

} // namespace desktop
