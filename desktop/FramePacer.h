#pragma once
// Paces the window's frames to a fixed rate on the machine's steady clock. A frame that ends
// late moves the schedule on instead of letting the next frames hurry to catch up, so a stall
// (a long load, a dragged window) is not followed by a burst.

#include <chrono>

namespace desktop {

class FramePacer {
public:
    explicit FramePacer(double interval);

    // Seconds since the pacer was made.
    double elapsed() const;
    // Sleeps until the next frame is due.
    void wait();

private:
    using Clock = std::chrono::steady_clock;

    Clock::duration interval_;
    Clock::time_point start_;
    Clock::time_point next_;
};

} // namespace desktop
