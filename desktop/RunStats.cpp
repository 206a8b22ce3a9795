/*
 * Charges the CPU seconds of each step to a scene, either as a steady frame or as part of a build,
 * and prints the figures as a text table. Each report to afterStep is compared with the arriving
 * scene noted before: a change opens a build, and the first frame that draws the new scene closes
 * it. That state lives between calls, so steps have to be reported in the order they ran.
 */
#include "RunStats.h"

#include "SceneName.h"

#include "engine/Director.h"
#include "engine/Scene.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace desktop {

namespace {

constexpr double kMilliseconds = 1000.0;

double median(std::vector<double> values) {
    if (values.empty()) {
        return 0.0;
    }
    const size_t mid = values.size() / 2;
    // Leaves the upper middle value at mid and nothing larger before it, so for an even count the
    // lower middle is the largest of the front part: {4, 1, 3, 2} gives 3 and 2, hence 2.5.
    std::nth_element(values.begin(), values.begin() + mid, values.end());
    if (values.size() % 2 == 1) {
        return values[mid];
    }
    const double upper = values[mid];
    return (*std::max_element(values.begin(), values.begin() + mid) + upper) / 2.0;
}

double largest(const std::vector<double>& values) {
    return values.empty() ? 0.0 : *std::max_element(values.begin(), values.end());
}

// Drawn in the frame just run: the running scene, or the incoming scene of the running
// transition once that shows it.
bool drawn(engine::Scene* scene, engine::Scene* running) {
    return scene == running || (arrivingScene(running) == scene && scene->isVisible());
}

} // namespace

double RunStats::threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

RunStats::Row& RunStats::row(const std::string& scene) {
    for (Row& r : rows_) {
        if (r.scene == scene) {
            return r;
        }
    }
    rows_.push_back(Row{scene, 0, {}, {}});
    return rows_.back();
}

void RunStats::afterStep(double cpuSeconds, bool drewFrame) {
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* running = director->getRunningScene();
    engine::Scene* next = director->getNextScene();
    engine::Scene* arriving = arrivingScene(next ? next : running);
    bool build = false;
    if (arriving && arriving != arriving_) {
        // A change was made in this step: the new scene was built in it.
        arriving_ = arriving;
        building_ = true;
        buildingName_ = sceneName(arriving);
        buildSeconds_ = cpuSeconds;
        build = true;
    }
    if (!drewFrame) {
        return;
    }
    Row& current = row(sceneName(running));
    ++current.frames;
    if (building_ && next == nullptr && drawn(arriving, running)) {
        // When the change and the first drawing fall in one step, its time is already in the sum;
        // otherwise a change of 30 ms and a first frame of 12 ms make a build of 42 ms.
        if (!build) {
            buildSeconds_ += cpuSeconds;
        }
        // This may add a row and so invalidate `current`; setting build to true keeps the code
        // below from using it.
        row(buildingName_).builds.push_back(buildSeconds_);
        building_ = false;
        build = true;
    }
    if (!build) {
        current.steady.push_back(cpuSeconds);
    }
}

std::vector<std::string> RunStats::table() const {
    std::vector<std::string> lines;
    char text[160];
    std::snprintf(text, sizeof text, "%-18s %7s %10s %10s %7s %10s", "scene", "frames", "median_ms", "largest_ms",
                  "builds", "build_ms");
    lines.push_back(text);
    for (const Row& r : rows_) {
        char build[32] = "-";
        if (!r.builds.empty()) {
            std::snprintf(build, sizeof build, "%.2f", largest(r.builds) * kMilliseconds);
        }
        std::snprintf(text, sizeof text, "%-18s %7ld %10.3f %10.3f %7zu %10s", r.scene.c_str(), r.frames,
                      median(r.steady) * kMilliseconds, largest(r.steady) * kMilliseconds, r.builds.size(), build);
        lines.push_back(text);
    }
    return lines;
}

} // namespace desktop
