// The battle's effects: building all of them, as the battle scene does when it sets up (the
// monster's six effects, three members' effects of the fire kind with their two cures, the three
// cut-ins: about 2,200 effect sprites, most with an inner sprite), and the CPU of a frame
// (scheduler, visit and batching, as bench/engine measures it) that starts Vod's cut-in and
// kind 14 with every other effect hidden in the tree, and of a frame 0.5 s later.

#include "rpg/BattleParticle.h"
#include "rpg/CutinParticle.h"

#include "core/Util.h"
#include "engine/ActionManager.h"
#include "engine/AutoreleasePool.h"
#include "engine/DataTestScope.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLRenderer.h"
#include "engine/GLViewImpl.h"
#include "engine/QuadBatcher.h"
#include "engine/QuadCommand.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/SpriteFrameCache.h"

#include "gl/HeadlessContext.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <tuple>
#include <vector>

namespace {

using namespace engine;

constexpr int kMonsterKinds[] = {0, 1, 2, 13, 14, 16};
constexpr int kMemberKinds[] = {10, 7, 15};
constexpr int kMembers = 3;
constexpr float kFrame = 1.0f / 60.0f;

// Sprites in a tree of effects, inner sprites included.
int countSprites(const Node* node) {
    int count = 0;
    for (const Node* child : node->getChildren()) {
        count += 1 + countSprites(child);
    }
    return count;
}

// Every effect of one battle under `root`: the monster's at (160, 300), the members' below it,
// the cut-ins at the origin. Returns Vod's cut-in and kind 14.
std::pair<CutinParticle*, BattleParticle*> buildBattleEffects(Node* root) {
    Node* monster = Node::create();
    monster->setPosition(160, 300);
    monster->setScale(0.7f);
    root->addChild(monster, 3);
    BattleParticle* hammer = nullptr;
    for (int kind : kMonsterKinds) {
        BattleParticle* effect = BattleParticle::create(kind);
        effect->setVisible(false);
        monster->addChild(effect, 5);
        hammer = kind == 14 ? effect : hammer;
    }
    for (int m = 0; m < kMembers; ++m) {
        Node* member = Node::create();
        member->setPosition(60.0f + 100.0f * m, 80);
        root->addChild(member, 4);
        for (int kind : kMemberKinds) {
            BattleParticle* effect = BattleParticle::create(kind);
            effect->setPosition(50, 0);
            effect->setVisible(false);
            member->addChild(effect, 5);
        }
    }
    CutinParticle* vod = nullptr;
    for (int m = 0; m < kMembers; ++m) {
        CutinParticle* cutin = CutinParticle::create(m);
        root->addChild(cutin, 7);
        vod = m == 2 ? cutin : vod;
    }
    return {vod, hammer};
}

struct World {
    std::unique_ptr<test::DataTestScope> data;
    std::unique_ptr<gl::HeadlessContext> context;
    GLRenderer* renderer = nullptr;
    bool ready = false;

    World() {
        data = std::make_unique<test::DataTestScope>();
        context = gl::HeadlessContext::create(320, 480);
        if (!context)
            return;
        Director* director = Director::getInstance();
        GLViewImpl* view = GLViewImpl::createWithContext(context.get());
        view->setDesignResolutionSize(320, 480, ResolutionPolicy::EXACT_FIT);
        director->setOpenGLView(view);
        renderer = new GLRenderer();
        director->setRenderer(renderer);
        FileUtils::getInstance()->setSearchPaths({VANTREL_SAMPLE_ASSETS "/"});
        Util::sharedUtil()->addRPGMainFrame();
        ready = SpriteFrameCache::getInstance()->getSpriteFrameByName("particle_ball") != nullptr;
    }
};

World& world() {
    static World w;
    return w;
}

void BM_BuildBattleEffects(benchmark::State& state) {
    World& w = world();
    if (!w.ready) {
        state.SkipWithError("no GL context or no sample sheet");
        return;
    }
    int sprites = 0;
    for (auto _ : state) {
        Node* root = Node::create();
        root->retain();
        buildBattleEffects(root);
        state.PauseTiming();
        sprites = countSprites(root);
        root->release();
        AutoreleasePool::getInstance()->clear();
        state.ResumeTiming();
    }
    state.counters["sprites"] = sprites;
}
BENCHMARK(BM_BuildBattleEffects)->Unit(benchmark::kMillisecond);

// The battle's tree, running, with Vod's cut-in and her special ready to start.
struct Battle {
    Scene* scene = nullptr;
    CutinParticle* cutin = nullptr;
    BattleParticle* special = nullptr;
    std::vector<V3F_C4B_T2F_Quad> world_;
    size_t quads = 0;
    int batches = 0;

    Battle() {
        scene = Scene::create();
        std::tie(cutin, special) = buildBattleEffects(scene);
        Director::getInstance()->runWithScene(scene);
        Director::getInstance()->mainLoop(kFrame);
    }

    // One frame's CPU: the scheduler (actions and timers), the visit and the batching: the
    // queue's quads moved into world space and merged into batches of one texture and blend,
    // as the renderer does before it hands a batch to GL (here nothing goes to GL).
    void frame() {
        Scheduler* scheduler = Director::getInstance()->getScheduler();
        scheduler->beginFrame();
        scheduler->update(kFrame);
        GLRenderer* renderer = world().renderer;
        scene->visit(renderer, Mat4::IDENTITY, 0);
        world_.clear();
        batches = 0;
        GLuint texture = ~0u;
        BlendFunc blend{GL_ZERO, GL_ZERO};
        for (RenderCommand* command : renderer->getQueue()) {
            auto* quad = static_cast<QuadCommand*>(command);
            if (quad->getTextureName() != texture || quad->getBlendFunc() != blend) {
                ++batches;
                texture = quad->getTextureName();
                blend = quad->getBlendFunc();
            }
            const float* m = quad->getModelView().m;
            for (size_t i = 0; i < quad->getQuadCount(); ++i) {
                V3F_C4B_T2F_Quad q = quad->getQuads()[i];
                for (V3F_C4B_T2F* v : {&q.tl, &q.bl, &q.tr, &q.br}) {
                    const float x = v->x;
                    const float y = v->y;
                    v->x = m[0] * x + m[4] * y + m[12];
                    v->y = m[1] * x + m[5] * y + m[13];
                }
                world_.push_back(q);
            }
        }
        quads = world_.size();
        renderer->clear();
    }

    void start() {
        cutin->startParticles();
        special->startPartcile();
    }

    // Idle again: nothing runs, the two are hidden.
    void rest() {
        Director::getInstance()->getActionManager()->removeAllActions();
        cutin->setVisible(false);
        special->setVisible(false);
    }
};

Battle& battle() {
    static Battle b;
    return b;
}

// The frame that starts Vod's cut-in and her special (argument 0), and the frame 0.5 s later
// (argument 30: the frames run before the one measured).
void BM_FrameOfVodsSpecial(benchmark::State& state) {
    if (!world().ready) {
        state.SkipWithError("no GL context or no sample sheet");
        return;
    }
    Battle& b = battle();
    const int framesBefore = static_cast<int>(state.range(0));
    for (auto _ : state) {
        if (framesBefore > 0) {
            state.PauseTiming();
        }
        b.start();
        for (int i = 0; i < framesBefore; ++i) {
            b.frame();
        }
        if (framesBefore > 0) {
            state.ResumeTiming();
        }
        b.frame();
        state.PauseTiming();
        b.rest();
        state.ResumeTiming();
    }
    state.counters["quads"] = double(b.quads);
    state.counters["batches"] = b.batches;
}
BENCHMARK(BM_FrameOfVodsSpecial)->Arg(0)->Arg(30)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
