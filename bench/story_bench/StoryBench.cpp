// One frame of a story scene with the heroine, on a 640 x 960 headless GL frame with the sample
// asset pack: the reward-movie scene at its first line, as the director runs it (the scheduler,
// the heroine's step and her drawing into her texture, the visit of the background, her picture,
// the gauge and the talk window, the render). Goals: a median frame of at most 1 ms on the
// game's thread, and no heap allocation per frame once running.
//
// Reported in microseconds of the calling thread's CPU; the driver's rasterizer threads are not
// counted, and its queue is drained now and then without timing it. Counters: the median and the
// largest frame (the same thread's CPU, frame by frame), draw calls per frame (the engine's
// batches and the character runtime's), heap allocations per frame.

#include "GlobalNewCounter.h"

#include "core/GameSettings.h"
#include "core/RPGGameSettings.h"
#include "core/Util.h"
#include "engine/DataTestScope.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLRenderer.h"
#include "engine/GLViewImpl.h"
#include "engine/Scene.h"
#include "ogl/MMotionDevice.h"
#include "story/MovieLayer.h"
#include "story/NovelExpressionRender.h"

#include "gl/HeadlessContext.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <vector>

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Past the scene's entry (the heroine's fade-in) and the first turn of her idle loop.
constexpr int kWarmUpFrames = 300;
constexpr int kDrainEvery = 64;

// The calling thread's CPU time, in microseconds.
double threadMicroseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) * 1e-3;
}

void StoryFrame(benchmark::State& state) {
    engine::test::DataTestScope data;
    std::unique_ptr<gl::HeadlessContext> context = gl::HeadlessContext::create(640, 960);
    if (!context) {
        state.SkipWithError("no headless GL context");
        return;
    }
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    engine::GLViewImpl* view = engine::GLViewImpl::createWithContext(context.get());
    view->setDesignResolutionSize(320, 480, engine::ResolutionPolicy::EXACT_FIT);
    director->setOpenGLView(view);
    auto* renderer = new engine::GLRenderer();
    director->setRenderer(renderer);
    engine::FileUtils::getInstance()->setSearchPaths({VANTREL_SAMPLE_ASSETS "/"});
    GameSettings::sharedSettings()->setTutorialMain(true);

    director->runWithScene(MovieLayer::createScene());
    auto* movie = dynamic_cast<MovieLayer*>(director->getRunningScene()->getChildByTag(SceneTag::Movie));
    if (movie == nullptr || movie->getHeroine() == nullptr || movie->getHeroine()->getHeroine() == nullptr) {
        state.SkipWithError("no reward-movie scene or no heroine in the sample pack");
        director->reset();
        return;
    }
    for (int i = 0; i < kWarmUpFrames; ++i) {
        director->mainLoop(kFrame);
    }
    glFinish();

    std::vector<double> frameTimes;
    frameTimes.reserve(static_cast<size_t>(state.max_iterations));
    long long frames = 0;
    unsigned long long engineDraws = 0;
    const unsigned long runtimeDrawsBefore = gMotionDevice ? gMotionDevice->fDrawCallCount : 0;
    const long long newsBefore = testsupport::globalNews();
    for (auto _ : state) {
        const double start = threadMicroseconds();
        director->mainLoop(kFrame);
        frameTimes.push_back(threadMicroseconds() - start);
        engineDraws += renderer->getDrawCalls();
        if (++frames % kDrainEvery == 0) {
            state.PauseTiming();
            glFinish();
            state.ResumeTiming();
        }
    }
    const long long news = testsupport::globalNews() - newsBefore;
    glFinish();
    const double perFrame = 1.0 / static_cast<double>(frames ? frames : 1);
    const unsigned long runtimeDraws = gMotionDevice ? gMotionDevice->fDrawCallCount - runtimeDrawsBefore : 0;
    state.counters["draw_calls_per_frame"] = static_cast<double>(engineDraws + runtimeDraws) * perFrame;
    state.counters["runtime_draw_calls_per_frame"] = static_cast<double>(runtimeDraws) * perFrame;
    if (!frameTimes.empty()) {
        std::nth_element(frameTimes.begin(), frameTimes.begin() + frameTimes.size() / 2, frameTimes.end());
        state.counters["median_frame_us"] = frameTimes[frameTimes.size() / 2];
        state.counters["max_frame_us"] = *std::max_element(frameTimes.begin(), frameTimes.end());
    }
    state.counters["allocs_per_frame"] = static_cast<double>(news) * perFrame;

    movie->end();
    director->reset();
    director->setRenderer(new engine::Renderer());
    GameSettings::end();
    RPGGameSettings::end();
    Util::end();
}
BENCHMARK(StoryFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
