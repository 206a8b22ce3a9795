// The battle's effects and the battle scene, on a 640 x 960 headless GL frame with the sample
// asset pack:
//
//   BM_BuildBattleEffects       building all of the effects, as the battle scene does when it sets
//                               up (the monster's six effects, three members' effects of the
//                               fire kind with their two cures, the three cut-ins: about 2,200
//                               effect sprites, most with an inner sprite);
//   BM_FrameOfVodsSpecial       the CPU of a frame (scheduler, visit and batching, as bench/engine
//                               measures it) that starts Vod's cut-in and kind 14 with every
//                               other effect hidden in the tree, and of a frame 0.5 s later;
//   BM_CreateBattleScene        BattleLayer::createScene() for a party of three at stage 2, its
//                               sheets already decoded (goal: at most 16 ms, one frame at the
//                               map's exit);
//   BM_BattleFrameAtPlayerTurn  one frame of the running battle as the director runs it (input,
//                               scheduler, visit, render) while the commands wait (goal: at
//                               most 0.5 ms);
//   BM_FrameStartingVodsSpecial the frame in which the tap on Vod's full gauge starts her
//                               special: the tap's handling (cut-in, overlay, voices scheduled)
//                               and the director's frame (goal: at most 2 ms).
//
// The scene's times are the calling thread's CPU (its frames in microseconds, with the median and
// the largest frame as counters); the driver's rasterizer threads are not counted, and its queue
// is drained without timing it.

#include "rpg/BattleLayer.h"
#include "rpg/BattleParticle.h"
#include "rpg/BattlePlayerController.h"
#include "rpg/CutinParticle.h"

#include "core/FileController.h"
#include "core/RPGGameSettings.h"
#include "core/SceneServices.h"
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
#include "engine/SimpleAudioEngine.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

#include "gl/HeadlessContext.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <iterator>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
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
        context = gl::HeadlessContext::create(640, 960);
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

    // Idle again: nothing runs, the two are hidden, and the actions the start made are freed
    // (the director's frame, which would drain them, is not run here).
    void rest() {
        Director::getInstance()->getActionManager()->removeAllActions();
        cutin->setVisible(false);
        special->setVisible(false);
        AutoreleasePool::getInstance()->clear();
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

// ---- The battle scene ----

constexpr int kVod = 2;
constexpr int kStage = 2;
// The opening's player-turn label and a little more, in long steps (each a frame to draw): the
// commands are up.
constexpr int kOpeningSteps = 20;
constexpr float kOpeningStep = 0.1f;
constexpr int kDrainEvery = 64;

// The calling thread's CPU time, in seconds.
double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The pictures the battle draws, kept decoded: its four sheets and its font's page. The scene's
// end() drops every frame and texture; restore() puts them back from the textures held here, so
// that no build decodes them again.
class DecodedPictures {
public:
    DecodedPictures() {
        Util::sharedUtil()->addRPGMainFrame();
        for (const char* image : kImages) {
            if (Texture2D* texture = TextureCache::getInstance()->addImage(image)) {
                texture->retain();
                kept_.push_back(texture);
            }
        }
    }
    ~DecodedPictures() {
        for (Texture2D* texture : kept_) {
            texture->release();
        }
    }
    bool complete() const { return kept_.size() == std::size(kImages); }
    void restore() const {
        for (Texture2D* texture : kept_) {
            TextureCache::getInstance()->addTexture(texture, texture->getPath());
        }
        Util::sharedUtil()->addRPGMainFrame();
    }

private:
    static constexpr const char* kImages[] = {"RPGPlayer_RPGPlayer.png", "Monster_Monster.png", "RPGCutin_RPGCutin.png",
                                              "Chara_Minigame.png", "shop.png"};
    std::vector<Texture2D*> kept_;
};

// A party of three at level 1 on stage 2 (the sample pack's stage-2 monster), Vod's gauge full.
void saveParty() {
    RPGGameSettings* rpg = RPGGameSettings::sharedSettings();
    rpg->setNumOfCharactors(3);
    rpg->setCurrentStageLevel(kStage);
    // Level, attack, defence, speed, luck, HP, MaxHP, SP, experience.
    FileController::writeRPGParams(0, {1, 15, 9, 7, 3, 120, 120, 0, 0});
    FileController::writeRPGParams(1, {1, 21, 6, 11, 8, 95, 95, 0, 0});
    FileController::writeRPGParams(2, {1, 30, 5, 9, 12, 80, 80, 100, 0});
}

// What each scene benchmark starts from: the world, the pictures decoded, the party saved.
struct BattleSetUp {
    const bool worldReady = world().ready;
    const DecodedPictures pictures;

    explicit BattleSetUp(benchmark::State& state) {
        if (!ready()) {
            state.SkipWithError("no GL context, or a picture of the battle missing from the sample pack");
            return;
        }
        saveParty();
    }
    bool ready() const { return worldReady && pictures.complete(); }
};

BattleLayer* battleOf(Scene* scene) {
    return scene ? dynamic_cast<BattleLayer*>(scene->getChildByTag(SceneTag::Battle)) : nullptr;
}

// The battle of `scene` ended and gone, the running scene an empty one, the pictures back.
void dismiss(Scene* scene, const DecodedPictures& pictures) {
    if (BattleLayer* layer = battleOf(scene)) {
        layer->end();
    }
    Director* director = Director::getInstance();
    if (director->getRunningScene() == scene) {
        director->replaceScene(Scene::create());
        director->mainLoop(kFrame);
    }
    AutoreleasePool::getInstance()->clear();
    SimpleAudioEngine::getInstance()->clearCalls();
    pictures.restore();
}

// A battle running on the director, past its opening: the commands are up. Null when it did not
// get there.
BattleLayer* runToPlayerTurn() {
    Director* director = Director::getInstance();
    director->replaceScene(BattleLayer::createScene());
    for (int i = 0; i < kOpeningSteps; ++i) {
        director->mainLoop(kOpeningStep);
    }
    BattleLayer* layer = battleOf(director->getRunningScene());
    return layer && !layer->isBusy() ? layer : nullptr;
}

// Frame times (seconds of the thread's CPU) as counters: the median and the largest, in µs.
void reportFrames(benchmark::State& state, std::vector<double>& times) {
    if (times.empty()) {
        return;
    }
    const double largest = *std::max_element(times.begin(), times.end());
    std::nth_element(times.begin(), times.begin() + static_cast<long>(times.size() / 2), times.end());
    state.counters["median_frame_us"] = times[times.size() / 2] * 1e6;
    state.counters["max_frame_us"] = largest * 1e6;
}

void BM_CreateBattleScene(benchmark::State& state) {
    const BattleSetUp setUp(state);
    if (!setUp.ready()) {
        return;
    }
    size_t decoded = 0;
    for (auto _ : state) {
        const size_t textures = TextureCache::getInstance()->getTextureCount();
        const double start = threadSeconds();
        Scene* scene = BattleLayer::createScene();
        state.SetIterationTime(threadSeconds() - start);
        decoded = TextureCache::getInstance()->getTextureCount() - textures;
        scene->retain();
        dismiss(scene, setUp.pictures);
        scene->release();
    }
    // Pictures the build had to decode itself (0 when every one it draws was ready).
    state.counters["textures_decoded"] = static_cast<double>(decoded);
}
BENCHMARK(BM_CreateBattleScene)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_BattleFrameAtPlayerTurn(benchmark::State& state) {
    const BattleSetUp setUp(state);
    if (!setUp.ready()) {
        return;
    }
    BattleLayer* layer = runToPlayerTurn();
    if (!layer) {
        state.SkipWithError("the battle did not reach the player's turn");
        return;
    }
    Director* director = Director::getInstance();
    glFinish();
    std::vector<double> times;
    for (auto _ : state) {
        const double start = threadSeconds();
        director->mainLoop(kFrame);
        times.push_back(threadSeconds() - start);
        state.SetIterationTime(times.back());
        if (times.size() % kDrainEvery == 0) {
            glFinish();
        }
    }
    reportFrames(state, times);
    dismiss(director->getRunningScene(), setUp.pictures);
}
BENCHMARK(BM_BattleFrameAtPlayerTurn)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Each iteration a fresh battle run to its commands (untimed), then the frame of the tap.
void BM_FrameStartingVodsSpecial(benchmark::State& state) {
    const BattleSetUp setUp(state);
    if (!setUp.ready()) {
        return;
    }
    Director* director = Director::getInstance();
    std::vector<double> times;
    for (auto _ : state) {
        BattleLayer* layer = runToPlayerTurn();
        BattlePlayerController* vod = layer && layer->getMembers().size() > kVod ? layer->getMembers()[kVod] : nullptr;
        if (!vod) {
            state.SkipWithError("the battle did not reach the player's turn with Vod");
            break;
        }
        glFinish();
        const double start = threadSeconds();
        vod->specialTapped();
        director->mainLoop(kFrame);
        times.push_back(threadSeconds() - start);
        state.SetIterationTime(times.back());
        if (!layer->isBusy()) {
            state.SkipWithError("the special did not start");
            break;
        }
        glFinish();
        dismiss(director->getRunningScene(), setUp.pictures);
    }
    reportFrames(state, times);
}
// Every iteration plays the opening first: a few dozen are enough for the median.
BENCHMARK(BM_FrameStartingVodsSpecial)->UseManualTime()->Iterations(40)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
