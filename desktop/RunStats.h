#pragma once
// What each scene costs the game's thread (--stats): per scene the frames it ran and the median
// and largest CPU time of its frames, and the CPU time from the change that made it to its first
// drawn frame (its build).
//
// The clock is the thread's own CPU clock, so what llvmpipe's rasteriser threads do is not in
// it (with LP_NUM_THREADS of 1 or more; at 0 llvmpipe rasterises on the calling thread). A frame
// is the host's step of it: the host activity's timers and the director's frame (update, visit,
// render commands). The frame that makes a scene and the frame that first draws it count as the
// build and are kept out of the frame figures; frames of a transition are the transition's.

#include <string>
#include <vector>

namespace desktop {

class RunStats {
public:
    // Seconds of CPU time of the calling thread.
    static double threadSeconds();

    // After each step that ran game code (a frame, or a lifecycle call between frames): its CPU
    // seconds, and whether it was a frame that drew (a stopped frame loop draws nothing). Reads
    // the director's scenes; changes nothing.
    void afterStep(double cpuSeconds, bool drewFrame);

    // The table, a header line and one line a scene in the order they first ran: its frames,
    // the median and largest CPU milliseconds of those that built nothing, how often it was
    // built and its largest build in milliseconds.
    std::vector<std::string> table() const;

private:
    struct Row {
        std::string scene;
        long frames = 0;
        std::vector<double> steady; // CPU seconds of its frames that built nothing
        std::vector<double> builds; // CPU seconds of each build
    };
    Row& row(const std::string& scene);

    std::vector<Row> rows_;
    // The scene the last change leads to, and its build while it has not been drawn.
    const void* arriving_ = nullptr;
    bool building_ = false;
    std::string buildingName_;
    double buildSeconds_ = 0.0;
};

} // namespace desktop
