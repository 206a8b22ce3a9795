// A writer-built character of 200 layers (patch meshes carrying tweened, eased objects and
// shapes, plain parts) stepped one frame at a time; the second case adds three particle emitters and an
// embedded child motion and builds the draw list every frame. Reported per frame in steady
// state (after the first loop): microseconds, and allocations through the runtime's hook and
// through the global operator new.
#include "CountingAllocator.h"
#include "GlobalNewCounter.h"
#include "ModelBuilder.h"
#include "motion/MMotionManager.h"
#include "motion/MMotionPlayer.h"
#include "psb/PSBObject.h"

#include <benchmark/benchmark.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#define RUNNING_ON_VALGRIND 0
#endif

#include <memory>

namespace {

using namespace psbtest;

class BenchManager : public MMotionManager {
public:
    int OnNewTex(PSBValue) override { return 1; }
    void OnDeleteTex(int) override {}
    void OnDrawLayer() override { drawn += frameList.size(); }
    float PassedFrame() override { return 1.0f; }
    float Random() override {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / 16777216.0f;
    }
    unsigned seed = 12345;
    size_t drawn = 0;
};

PSBWriterValue number(float v) {
    PSBWriterValue w;
    w = v;
    return w;
}

PSBWriterValue patch(float bend) {
    PSBWriterValue bp;
    bp.toArray();
    for (int i = 0; i < 16; ++i) {
        float u = static_cast<float>(i % 4) / 3, v = static_cast<float>(i / 4) / 3;
        bp.append(number(u + bend * v * (1 - v)));
        bp.append(number(v));
    }
    PSBWriterValue mesh;
    mesh["bp"] = bp;
    mesh["cc"] = 0;
    return mesh;
}

FrameContent tweened(float x, float y, float angle, uint32_t color) {
    FrameContent c;
    c.coord(x, y).angle(angle).zoom(1.0f + angle / 360, 1.0f).color(color).source("img", "i");
    c.set("ccc", number(0), CONTENT_COORD_EASING).set("acc", number(0), CONTENT_ANGLE_EASING);
    return c;
}

Layer objectLayer(int g, int k) {
    Layer l("o" + std::to_string(g) + "_" + std::to_string(k));
    l.set("inheritMask", number(0x1fc | 0x2000000));
    float x = static_cast<float>(k * 3), y = static_cast<float>(k * 2);
    l.frame(0, FRAME_TWEEN, tweened(x, y, 0, 0xFFFFFFFF))
        .frame(30, FRAME_TWEEN, tweened(x + 10, y - 5, 45, 0xFF8040FF))
        .frame(60, FRAME_KEY, tweened(x, y, 0, 0xFFFFFFFF));
    return l;
}

Layer meshGroup(int g, int objects) {
    FrameContent a = tweened(static_cast<float>(g * 20), 0, 0, 0xFFFFFFFF);
    a.set("mesh", patch(0), CONTENT_MESH);
    FrameContent b = tweened(static_cast<float>(g * 20 + 5), 4, 10, 0xFFFFFFFF);
    b.set("mesh", patch(0.3f), CONTENT_MESH);
    Layer mesh("mesh" + std::to_string(g));
    mesh.set("meshTransform", number(1)).set("meshSyncChildMask", number(0xF)).set("meshDivision", number(8));
    mesh.frame(0, FRAME_TWEEN, a).frame(30, FRAME_TWEEN, b).frame(60, FRAME_KEY, a);
    for (int k = 0; k < objects; ++k)
        mesh.child(objectLayer(g, k));
    FrameContent s;
    s.coord(3, 3).zoom(1, 1);
    FrameContent s2;
    s2.coord(9, 6).zoom(2, 2);
    mesh.child(Layer("shape" + std::to_string(g), LAYER_SHAPE)
                   .set("shape", number(2))
                   .set("inheritMask", number(0x1fc))
                   .frame(0, FRAME_TWEEN, s)
                   .frame(60, FRAME_KEY, s2));
    return mesh;
}

// 200 layers. Typical: ten bending meshes carrying six objects and a shape each (80 layers)
// and twelve plain parts of one object with nine objects below (120). Bent: twenty meshes
// bending eight objects each and carrying a shape, every object's grid bent every frame.
void addLayers(Motion& m, bool allBent) {
    if (allBent) {
        for (int g = 0; g < 20; ++g)
            m.layer(meshGroup(g, 8));
        return;
    }
    for (int g = 0; g < 10; ++g)
        m.layer(meshGroup(g, 6));
    for (int g = 0; g < 12; ++g) {
        Layer part = objectLayer(100 + g, 0);
        for (int k = 1; k < 10; ++k)
            part.child(objectLayer(100 + g, k));
        m.layer(part);
    }
}

PSBWriterValue pair(const char* a, const char* b) {
    PSBWriterValue v;
    v.toArray();
    PSBWriterValue x, y;
    x = a;
    y = b;
    v.append(x);
    v.append(y);
    return v;
}

void addExtras(ModelBuilder& b, Motion& m) {
    // A particle: a short non-looping motion of one object.
    Motion spark;
    spark.lastTime(40);
    spark.layer(Layer("spark")
                    .frame(0, FRAME_TWEEN, tweened(0, 0, 0, 0xFFFFFFFF))
                    .frame(40, FRAME_KEY, tweened(0, 0, 90, 0x808080FF)));
    b.motion("hero", "spark", spark);
    // The embedded motion: a looping one of ten objects.
    Motion inner;
    inner.lastTime(60).loopTime(0);
    for (int k = 0; k < 10; ++k)
        inner.layer(objectLayer(99, k));
    b.motion("hero", "inner", inner);

    PSBWriterValue list;
    list.toArray();
    list.append(pair("hero", "spark"));
    for (int e = 0; e < 3; ++e) {
        PSBWriterValue prt;
        prt["mask"] = 0x3;
        prt["trigger"] = 0;
        prt["fmin"] = 20.0f;
        prt["fmax"] = 30.0f;
        FrameContent f;
        f.coord(static_cast<float>(e * 50), 40).set("prt", prt, CONTENT_PARTICLE);
        m.layer(Layer("emitter" + std::to_string(e), LAYER_PARTICLE)
                    .set("particleMotionList", list)
                    .set("particleMaxNum", number(16))
                    .set("particleAccelRatio", number(1))
                    .frame(0, FRAME_KEY, f)
                    .frame(60, FRAME_KEY, f));
    }
    PSBWriterValue group;
    group["mask"] = 0x0;
    FrameContent c;
    c.coord(0, 80).source("hero", "inner").set("motion", group, CONTENT_MOTION);
    m.layer(Layer("child", LAYER_MOTION).frame(0, FRAME_KEY, c).frame(60, FRAME_KEY, c));
}

std::unique_ptr<PSBObject> character(bool allBent, bool extras) {
    ModelBuilder b;
    b.solidSource("img", "i", 32, 16, 0xFFFFFFFF);
    PSBWriterValue curve;
    curve["x"] = list({0, 0.5f, 1});
    curve["y"] = list({0, 0.8f, 1});
    curve["p"] = list({0, 0, 0});
    PSBWriterValue easing;
    easing.toArray();
    PSBWriterValue one;
    one.toArray();
    one.append(curve);
    easing.append(one);
    b.root()["easing"] = easing;
    Motion m;
    m.lastTime(60).loopTime(0);
    addLayers(m, allBent);
    if (extras)
        addExtras(b, m);
    b.motion("hero", "main", m);
    return std::make_unique<PSBObject>(b.image(), nullptr);
}

// One frame; kept out of line so that instruction counts can be taken per call. Under
// callgrind with --collect-atstart=no only the timed loop is collected.
__attribute__((noinline)) void stepFrame(MMotionPlayer& player, BenchManager& manager, bool extras) {
    player.CalcLayerFrameInfo(1);
    if (extras) {
        player.DrawLayerFrameInfo();
        manager.Draw();
    }
}

void run(benchmark::State& state, bool allBent, bool extras) {
    testsupport::CountingAllocator counting;
    BenchManager manager;
    std::unique_ptr<PSBObject> archive = character(allBent, extras);
    manager.RegisterArchive(archive.get());
    auto player = std::make_unique<MMotionPlayer>(&manager, "hero");
    player->Play("main", 0);
    player->Show();
    for (int i = 0; i < 130; ++i) // past the first loop and a full particle lifetime
        stepFrame(*player, manager, extras);
    testsupport::CountingAllocator::resetCounts();
    long long newsBefore = testsupport::globalNews();
    size_t drawnBefore = manager.drawn;
    long long frames = 0;
    CALLGRIND_TOGGLE_COLLECT;
    for (auto _ : state) {
        stepFrame(*player, manager, extras);
        ++frames;
    }
    CALLGRIND_TOGGLE_COLLECT;
    state.counters["layers"] = static_cast<double>(player->layerCount - 1);
    state.counters["records_per_frame"] =
        static_cast<double>(manager.drawn - drawnBefore) / static_cast<double>(frames);
    size_t live = 0;
    for (unsigned id : player->particleLayers)
        live += player->layers[id].particlePlayers()->size();
    state.counters["particles"] = static_cast<double>(live);
    state.counters["hook_allocs_per_frame"] =
        static_cast<double>(testsupport::CountingAllocator::allocations()) / static_cast<double>(frames);
    state.counters["new_per_frame"] =
        static_cast<double>(testsupport::globalNews() - newsBefore) / static_cast<double>(frames);
    player.reset();
    manager.UnregisterArchive(archive.get());
}

// Under valgrind every case runs exactly ten loops of the motion once, so that instruction
// counts per frame (collected over the timed loop only) do not depend on where a loop wraps.
void fixedUnderValgrind(benchmark::internal::Benchmark* b) {
    if (RUNNING_ON_VALGRIND)
        b->Iterations(600);
}

void BM_Step200Layers(benchmark::State& state) {
    run(state, false, false);
}
BENCHMARK(BM_Step200Layers)->Unit(benchmark::kMicrosecond)->Apply(fixedUnderValgrind);

void BM_Step200LayersAllBent(benchmark::State& state) {
    run(state, true, false);
}
BENCHMARK(BM_Step200LayersAllBent)->Unit(benchmark::kMicrosecond)->Apply(fixedUnderValgrind);

void BM_Step200LayersParticlesChildDrawList(benchmark::State& state) {
    run(state, false, true);
}
BENCHMARK(BM_Step200LayersParticlesChildDrawList)->Unit(benchmark::kMicrosecond)->Apply(fixedUnderValgrind);

} // namespace

BENCHMARK_MAIN();

// The 200-layer character for the other benchmarks of this program.
std::unique_ptr<PSBObject> benchCharacter(bool allBent, bool extras) {
    return character(allBent, extras);
}
