// Every scene of the desktop's scene table (desktop/SceneTable.cpp), driven as the desktop
// program drives it (the host activity's timers, then the director's frame, then the swap) on a
// 640 x 960 headless frame with the sample asset pack, on an installation past the prologue and
// the main tutorial:
//
//   build_ms      the scene's build: its createScene() until its first drawn frame, each build
//                 starting as after another scene (its sheets and textures not cached);
//   median_ms     the median and the largest of its steady frames, the kSteadyFrames frames after
//   largest_ms    the build (fewer if it leaves on its own).
//
// Times are the game thread's CPU time (llvmpipe rasterises on its own threads when
// LP_NUM_THREADS is 1 or more, which this program sets unless it is set). Goals: median at most
// 1 ms, largest at most 4 ms, build at most 30 ms (a battle, which makes all its effects and
// cut-ins up front, at most 60 ms).

#include "RunStats.h"
#include "SceneTable.h"

#include "core/GameSettings.h"
#include "core/RPGGameSettings.h"
#include "core/Util.h"
#include "engine/AutoreleasePool.h"
#include "engine/DataTestScope.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLRenderer.h"
#include "engine/GLViewImpl.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/UserDefault.h"
#include "host/HostActivity.h"
#include "system/System.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kSteadyFrames = 180;
// A build that draws nothing within this many frames is not measured.
constexpr int kMaxBuildFrames = 10;
constexpr int kBuilds = 3;
// 2024-03-09 12:00:00 UTC, as the monkey's runs.
constexpr int64_t kClock = 1709985600;

// The installation, the view and the host, made once for every scene.
class Stage {
public:
    static Stage* get() {
        static Stage stage;
        return stage.view_ ? &stage : nullptr;
    }

    // One frame as the desktop runs it; true when it drew.
    bool step() {
        engine::Director* director = engine::Director::getInstance();
        const uint64_t drawn = director->getTotalFrames();
        activity_.update(kFrame);
        director->mainLoop(kFrame);
        view_->swapBuffers();
        return director->getTotalFrames() != drawn;
    }

    // An empty scene in place of the last one, its nodes, frames and textures gone, as a scene's
    // end() leaves them.
    void clear() {
        engine::Director::getInstance()->replaceScene(engine::Scene::create());
        step();
        Util::sharedUtil()->removeAllSpriteFrame();
        engine::AutoreleasePool::getInstance()->clear();
    }

private:
    Stage() {
        sys::setLogEcho(false);
        sys::test::fixClock(kClock);
        engine::FileUtils::getInstance()->setSearchPaths({VANTREL_SAMPLE_ASSETS "/"});
        engine::FileUtils::getInstance()->setWritablePath(data_.folder());
        activity_.install();
        engine::Director* director = engine::Director::getInstance();
        view_ = engine::GLViewImpl::createWithFrameSize(engine::Size(640.0f, 960.0f));
        if (view_ == nullptr) {
            return;
        }
        view_->setDesignResolutionSize(320, 480, engine::ResolutionPolicy::EXACT_FIT);
        director->setOpenGLView(view_);
        director->setRenderer(new engine::GLRenderer());
        GameSettings* settings = GameSettings::sharedSettings();
        settings->setPrologue(true);
        settings->setTutorialMain(true);
        director->runWithScene(engine::Scene::create());
        step();
    }
    ~Stage() {
        engine::Director* director = engine::Director::getInstance();
        director->reset();
        director->setRenderer(new engine::Renderer());
        GameSettings::end();
        RPGGameSettings::end();
        Util::end();
        engine::UserDefault::destroyInstance();
    }

    engine::test::DataTestScope data_;
    host::HostActivity activity_;
    engine::GLView* view_ = nullptr;
};

double median(std::vector<double> values) {
    if (values.empty()) {
        return 0.0;
    }
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2.0;
}

void SceneRun(benchmark::State& state, SceneFactory create) {
    Stage* stage = Stage::get();
    if (stage == nullptr) {
        state.SkipWithError("no headless GL view");
        return;
    }
    engine::Director* director = engine::Director::getInstance();
    std::vector<double> builds;
    std::vector<double> frames;
    for (auto _ : state) {
        stage->clear();
        double start = desktop::RunStats::threadSeconds();
        director->replaceScene(create());
        engine::Scene* scene = director->getNextScene();
        int buildFrames = 0;
        while (!stage->step() && ++buildFrames < kMaxBuildFrames) {
        }
        const double build = desktop::RunStats::threadSeconds() - start;
        if (director->getRunningScene() != scene) {
            state.SkipWithError("the scene did not draw");
            return;
        }
        state.SetIterationTime(build);
        builds.push_back(build);
        for (int i = 0; i < kSteadyFrames && director->getRunningScene() == scene && director->getNextScene() == nullptr;
             ++i) {
            start = desktop::RunStats::threadSeconds();
            stage->step();
            frames.push_back(desktop::RunStats::threadSeconds() - start);
        }
    }
    stage->clear();
    // The first build of a scene may find no texture storage of its sizes to take over.
    state.counters["first_build_ms"] = builds.front() * 1e3;
    state.counters["build_ms"] = median(builds) * 1e3;
    state.counters["median_ms"] = median(frames) * 1e3;
    state.counters["largest_ms"] = frames.empty() ? 0.0 : *std::max_element(frames.begin(), frames.end()) * 1e3;
}

} // namespace

int main(int argc, char** argv) {
    // The rasteriser on threads of its own, out of the game thread's CPU time.
    setenv("LP_NUM_THREADS", "1", 0);
    for (const desktop::SceneEntry& entry : desktop::sceneTable()) {
        benchmark::RegisterBenchmark(entry.name, SceneRun, entry.create)
            ->Iterations(kBuilds)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
