// The 200-layer character with particles and a child motion drawn every frame into a 640 x 960
// pbuffer: runtime CPU time per frame (stepping, draw list, submission to GL; the GPU's work is
// finished outside the timing), GL draw calls and mesh strips (rows of cells) per frame.
#include "gl/HeadlessContext.h"
#include "motion/MMotionPlayer.h"
#include "ogl/MMotionDevice.h"
#include "ogl/MMotionRenderer.h"
#include "psb/PSBObject.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <memory>

std::unique_ptr<PSBObject> benchCharacter(bool allBent, bool extras);

namespace {

void BM_RenderCharacter640x960(benchmark::State& state) {
    std::string error;
    auto context = gl::HeadlessContext::create(640, 960, &error);
    if (!context) {
        state.SkipWithError(error.c_str());
        return;
    }
    MMotionDevice::InitParam param;
    MMotionDevice::Initialize(param);
    MMotionDevice* device = MMotionDevice::GetInstance();
    device->ChangeFrameBufferSize(640, 960);
    _OGLMATRIX view;
    ogluLoadIdentityMat(&view);
    view.m[3] = -320.0f + 160.0f; // model pixels, y down, the character's origin at (160, 300)
    view.m[5] = -1.0f;
    view.m[7] = 480.0f - 300.0f;
    device->SetViewMatrix(view);
    {
        auto renderer = std::make_unique<MMotionRenderer>(device);
        std::unique_ptr<PSBObject> archive = benchCharacter(false, true);
        renderer->RegisterArchive(archive.get());
        auto player = std::make_unique<MMotionPlayer>(renderer.get(), "hero");
        player->Play("main", 0);
        player->Show();
        auto frame = [&] {
            player->CalcLayerFrameInfo(1);
            player->DrawLayerFrameInfo();
            renderer->Render();
        };
        for (int i = 0; i < 130; ++i)
            frame();
        glFinish();
        const unsigned long stripsBefore = device->fStripCount;
        const unsigned long callsBefore = device->fDrawCallCount;
        long long frames = 0;
        for (auto _ : state) {
            frame();
            ++frames;
            state.PauseTiming();
            glFinish();
            glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
            state.ResumeTiming();
        }
        const double perFrame = 1.0 / double(frames ? frames : 1);
        state.counters["draw_calls_per_frame"] = double(device->fDrawCallCount - callsBefore) * perFrame;
        state.counters["strips_per_frame"] = double(device->fStripCount - stripsBefore) * perFrame;
        player.reset();
        renderer->UnregisterArchive(archive.get());
    }
    device->Release();
    MMotionDevice::Finalize();
}
BENCHMARK(BM_RenderCharacter640x960)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
