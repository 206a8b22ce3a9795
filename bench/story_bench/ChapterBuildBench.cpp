// Building the prologue: StoryLayer00::createScene() (the script read, the talk-window and
// landlady sheets loaded, the panels, the scenery with the heroine's model and her render
// texture) to its first drawn frame on a 640 x 960 frame, the GL work finished. Each build
// starts as it does after another scene: nothing of the story is cached. The time is the
// game thread's CPU (the rasteriser's threads left out). Goal: at most 30 ms.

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
#include "story/StoryLayer00.h"

#include "gl/HeadlessContext.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

double threadMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// An empty scene in place of the last build, its nodes, frames and textures gone.
void clearStage() {
    engine::Director* director = engine::Director::getInstance();
    director->replaceScene(engine::Scene::create());
    director->mainLoop(kFrame);
    Util::sharedUtil()->removeAllSpriteFrame();
    engine::AutoreleasePool::getInstance()->clear();
}

void PrologueBuild(benchmark::State& state) {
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
    director->setRenderer(new engine::GLRenderer());
    engine::FileUtils::getInstance()->setSearchPaths({VANTREL_SAMPLE_ASSETS "/"});
    if (!engine::FileUtils::getInstance()->isFileExist("novel00.plist")) {
        state.SkipWithError("no sample pack");
        director->reset();
        return;
    }
    director->runWithScene(engine::Scene::create());

    double cpu = 0.0;
    long long builds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        clearStage();
        state.ResumeTiming();
        const double start = threadMilliseconds();
        director->replaceScene(StoryLayer00::createScene());
        director->mainLoop(kFrame);
        cpu += threadMilliseconds() - start;
        ++builds;
        glFinish();
    }
    state.counters["game_thread_ms"] = cpu / static_cast<double>(builds ? builds : 1);

    clearStage();
    director->reset();
    director->setRenderer(new engine::Renderer());
    GameSettings::end();
    RPGGameSettings::end();
    Util::end();
}
BENCHMARK(PrologueBuild)->Unit(benchmark::kMillisecond);

} // namespace
