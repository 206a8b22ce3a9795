// The sample heroine through the public interfaces, one frame at a time as the node drives it:
// Progress(1) and Render() on a 640 x 960 headless GL frame. Reported per frame in steady state:
// microseconds of the calling thread's CPU time (the runtime's own work and its GL calls; the
// driver's rasterizer threads are not counted), allocations through the pair handed to
// ExpressionCreate and through the global operator new.
#include "GlobalNewCounter.h"
#include "SampleHeroine.h"
#include "expression/ExpressionCreate.h"
#include "gl/HeadlessContext.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

long long gHookCount = 0;

void* hookAlloc(size_t size) {
    ++gHookCount;
    return std::malloc(size);
}

void hookFree(void* p) {
    std::free(p);
}

constexpr int kWidth = 640, kHeight = 960;

void run(benchmark::State& state, const char* timeline, bool render) {
    std::string error;
    std::unique_ptr<gl::HeadlessContext> context = gl::HeadlessContext::create(kWidth, kHeight, &error);
    if (!context) {
        state.SkipWithError(("no headless GL context: " + error).c_str());
        return;
    }
    IExpressionDevice::InitParam pair = {hookAlloc, hookFree};
    IExpressionDevice* device = ExpressionCreate(pair);
    device->SetMaskMode(IExpressionDevice::mask_mode_alpha);
    device->SetMaskRegionClipping(true);
    const std::vector<unsigned char> file = samples::sampleHeroineFile();
    IExpressionPlayer* player = nullptr;
    device->CreatePlayer(file.data(), static_cast<unsigned>(file.size()), &player);
    player->Show();
    player->SetMeshDivisionRatio(0.4f);
    player->PlayTimeline(timeline, 0);
    // The node's view: the 640 x 960 reference onto the frame, y flipped.
    _OGLMATRIX view = {{1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}};
    auto frame = [&] {
        glViewport(0, 0, kWidth, kHeight);
        glClear(GL_COLOR_BUFFER_BIT);
        device->ChangeFrameBufferSize(kWidth, kHeight);
        device->SetViewMatrix(view);
        player->Progress(1);
        if (render) {
            player->Render();
            glFlush();
        }
    };
    for (int i = 0; i < 240; ++i) // past the idle loop's first turn and the first blink
        frame();
    glFinish();
    gHookCount = 0;
    long long newsBefore = testsupport::globalNews();
    long long frames = 0;
    for (auto _ : state) {
        frame();
        ++frames;
        // Keep the driver's queue short without timing its rasterization.
        if ((frames & 63) == 0) {
            state.PauseTiming();
            glFinish();
            state.ResumeTiming();
        }
    }
    glFinish();
    state.counters["hook_allocs_per_frame"] = static_cast<double>(gHookCount) / static_cast<double>(frames);
    state.counters["new_per_frame"] =
        static_cast<double>(testsupport::globalNews() - newsBefore) / static_cast<double>(frames);
    player->Release();
    device->Release();
}

void BM_HeroineIdleProgressRender(benchmark::State& state) {
    run(state, "raku05", true);
}
BENCHMARK(BM_HeroineIdleProgressRender)->Unit(benchmark::kMicrosecond);

void BM_HeroineReactionProgressRender(benchmark::State& state) {
    run(state, "ki04", true);
}
BENCHMARK(BM_HeroineReactionProgressRender)->Unit(benchmark::kMicrosecond);

void BM_HeroineIdleProgressOnly(benchmark::State& state) {
    run(state, "raku05", false);
}
BENCHMARK(BM_HeroineIdleProgressOnly)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
