// 2,000 sprites from one sheet: the CPU time of a frame's visit and batching, and the draw calls
// a frame takes; and the scheduler's share of a frame with 2,000 nodes that each run an action,
// a per-frame update and an interval timer.

#include "engine/ActionInterval.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/GLRenderer.h"
#include "engine/GLViewImpl.h"
#include "engine/MoveBy.h"
#include "engine/QuadCommand.h"
#include "engine/Repeat.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"

#include "gl/HeadlessContext.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

using namespace engine;

constexpr int kSprites = 2000;

struct World {
    std::unique_ptr<gl::HeadlessContext> context;
    GLRenderer* renderer = nullptr;
    Scene* scene = nullptr;
    bool ready = false;

    World() {
        context = gl::HeadlessContext::create(640, 960);
        if (!context)
            return;
        Director* director = Director::getInstance();
        GLViewImpl* view = GLViewImpl::createWithContext(context.get());
        view->setDesignResolutionSize(320, 480, ResolutionPolicy::EXACT_FIT);
        director->setOpenGLView(view);
        renderer = new GLRenderer();
        director->setRenderer(renderer);

        // A 256 × 256 sheet of 64 frames of 32 × 32, every other one stored turned.
        gl::Image sheet;
        sheet.width = sheet.height = 256;
        sheet.rgba.resize(256 * 256 * 4);
        for (size_t i = 0; i < sheet.rgba.size(); ++i)
            sheet.rgba[i] = static_cast<uint8_t>(i * 7);
        auto* texture = new Texture2D();
        texture->initWithImage(sheet);
        ValueMap frames;
        for (int i = 0; i < 64; ++i) {
            char rect[64];
            std::snprintf(rect, sizeof(rect), "{{%d,%d},{32,32}}", (i % 8) * 32, (i / 8) * 32);
            frames["f" + std::to_string(i)] = ValueMap{
                {"frame", rect}, {"offset", "{0,0}"}, {"rotated", i % 2 == 1}, {"sourceSize", "{32,32}"}};
        }
        SpriteFrameCache::getInstance()->addSpriteFramesWithDictionary(ValueMap{{"frames", frames}}, texture);
        texture->release();

        scene = Scene::create();
        scene->retain();
        for (int i = 0; i < kSprites; ++i) {
            Sprite* s = Sprite::createWithSpriteFrameName("f" + std::to_string(i % 64));
            s->setPosition(Vec2(float((i * 37) % 320), float((i * 53) % 480)));
            s->setRotation(float(i % 360));
            s->setScale(0.5f + float(i % 5) * 0.25f);
            s->setOpacity(uint8_t(128 + i % 128));
            scene->addChild(s, i % 4);
        }
        AutoreleasePool::getInstance()->clear();
        ready = true;
    }
};

World& world() {
    static World w;
    return w;
}

void BM_Visit(benchmark::State& state) {
    World& w = world();
    if (!w.ready) {
        state.SkipWithError("no GL context");
        return;
    }
    for (auto _ : state) {
        w.scene->visit(w.renderer, Mat4::IDENTITY, 0);
        w.renderer->clear();
    }
}
BENCHMARK(BM_Visit)->Unit(benchmark::kMillisecond);

// Visit and batching: the queue's quads moved into world space and merged into batches, as the
// renderer does before it hands a batch to GL.
void BM_VisitAndBatch(benchmark::State& state) {
    World& w = world();
    if (!w.ready) {
        state.SkipWithError("no GL context");
        return;
    }
    QuadBatcher batcher;
    size_t batches = 0;
    for (auto _ : state) {
        w.scene->visit(w.renderer, Mat4::IDENTITY, 0);
        GLuint texture = ~0u;
        batches = 0;
        for (RenderCommand* command : w.renderer->getQueue()) {
            auto* quad = static_cast<QuadCommand*>(command);
            if (quad->getTextureName() != texture)
                ++batches;
            texture = quad->getTextureName();
            batcher.addQuads(quad->getTextureName(), quad->getBlendFunc(), quad->getQuads(),
                             quad->getQuadCount(), quad->getModelView().m);
        }
        w.renderer->clear();
        batcher.releaseGLObjects(); // drops the pending batch without drawing it
    }
    state.counters["batches"] = double(batches);
}
BENCHMARK(BM_VisitAndBatch)->Unit(benchmark::kMillisecond);

// Visit, batching and handing the batches to GL (the software rasteriser's vertex work included,
// without waiting for the pixels).
void BM_VisitBatchAndSubmit(benchmark::State& state) {
    World& w = world();
    if (!w.ready) {
        state.SkipWithError("no GL context");
        return;
    }
    for (auto _ : state) {
        w.scene->visit(w.renderer, Mat4::IDENTITY, 0);
        w.renderer->render();
        state.PauseTiming();
        glFinish();
        state.ResumeTiming();
    }
    state.counters["draw_calls"] = w.renderer->getDrawCalls();
}
BENCHMARK(BM_VisitBatchAndSubmit)->Unit(benchmark::kMillisecond);

// The whole frame until its pixels are there (software rasteriser included).
void BM_FrameFinished(benchmark::State& state) {
    World& w = world();
    if (!w.ready) {
        state.SkipWithError("no GL context");
        return;
    }
    for (auto _ : state) {
        w.scene->visit(w.renderer, Mat4::IDENTITY, 0);
        w.renderer->render();
        glFinish();
    }
    state.counters["draw_calls"] = w.renderer->getDrawCalls();
}
BENCHMARK(BM_FrameFinished)->Unit(benchmark::kMillisecond)->UseRealTime();

// A node with a per-frame update and a timer of its own.
class Busy : public Node {
public:
    static Busy* create() { return autoreleased(new Busy()); }
    void update(float dt) override { elapsed_ += dt; }
    void tick(float) { ++ticks_; }

private:
    double elapsed_ = 0.0;
    int ticks_ = 0;
};

// The scheduler's work for one frame: per-frame updates, interval timers and actions stepped.
// The busy scene is made once and stays the running scene (a benchmark function runs many times).
Scene* busyScene() {
    static Scene* scene = [] {
        Scene* s = Scene::create();
        for (int i = 0; i < kSprites; ++i) {
            Busy* node = Busy::create();
            s->addChild(node);
            node->scheduleUpdate();
            node->schedule(schedule_selector(Busy::tick), 0.1f);
            node->runAction(RepeatForever::create(Sequence::create(
                MoveBy::create(0.5f, Vec2(10, 0)), MoveBy::create(0.5f, Vec2(-10, 0)), nullptr)));
        }
        Director::getInstance()->runWithScene(s);
        return s;
    }();
    return scene;
}

void BM_SchedulerFrame(benchmark::State& state) {
    Scene* scene = busyScene();
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    if (!scene->isRunning()) {
        state.SkipWithError("the busy scene is not running");
        return;
    }
    for (auto _ : state) {
        scheduler->beginFrame();
        scheduler->update(1.0f / 60.0f);
    }
}
BENCHMARK(BM_SchedulerFrame)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
