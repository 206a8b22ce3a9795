// The home screen on a 640 x 960 headless GL frame with the sample asset pack:
//
//   HomeFrame         one frame of the home screen as the director runs it (input, scheduler,
//                     visit, the heroine's step and render, the quads), the heroine idle and
//                     the heads-up display's timers running;
//   HeroineAloneFrame the same frame loop with the heroine's node alone in a scene, the cost
//                     the home screen adds to is the difference (goal: at most 0.3 ms);
//   CountedStroke     GameLayer::humanTapped: a touch spent (the settings store writes its
//                     file at once), a heart and the gauge's change (goal: at most 1 ms);
//   WorkFeverFrame    one frame of the work scene during a fever of its fastest mode: a column
//                     of four dogs every 0.4 s, each crossing in 2 s and animating for 4 s
//                     (about forty on screen), the woof marks pulsing, the background shaking
//                     (goal: at most 0.5 ms);
//   WorkCatch         WorkLayer::catTouched outside a fever: the coins paid, the labels, the
//                     sparkle, and the dogs caught stored at once (goal: at most 1 ms);
//   AlbumBuild        HistoryLayer::create() with all 13 pages (goal: at most 20 ms), its sheet
//                     in the cache (freshSheets:0) or decoded and uploaded anew as on entering
//                     the scene (freshSheets:1, most of it the sample sheet's decoding and upload);
//   CollectionBuild   CompLayer::create() with 71 phrase rows and the sample dogs, the same two
//                     ways (goal: at most 20 ms);
//   ShopFirstFrame    ShopLayer::createScene() up to its first drawn frame, past the shop's
//                     tutorial, its sheet decoded and uploaded anew as on entering the scene, its
//                     three lists filled from the sample data (goal: at most 20 ms).
//
// Reported in microseconds of the calling thread's CPU; the driver's rasterizer threads are
// not counted, and its queue is kept short without timing it.

#include "core/FileController.h"
#include "core/GameSettings.h"
#include "core/RPGGameSettings.h"
#include "core/Util.h"
#include "engine/AutoreleasePool.h"
#include "engine/DataTestScope.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLRenderer.h"
#include "engine/GLViewImpl.h"
#include "engine/ParticleSystemQuad.h"
#include "engine/Scene.h"
#include "expression-node/ExpressionNode.h"
#include "expression/IExpressionPlayer.h"
#include "main/CompLayer.h"
#include "main/GameLayer.h"
#include "main/HeartSprite.h"
#include "main/HistoryLayer.h"
#include "main/ShopLayer.h"
#include "main/WorkLayer.h"
#include "system/System.h"

#include "gl/HeadlessContext.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Past the scene's entering fade, the heroine's first blink and her idle loop's first turn.
constexpr int kWarmUpFrames = 300;

// A fresh installation on a GL frame, with the sample pack as the package.
struct Installation {
    engine::test::DataTestScope data;
    std::unique_ptr<gl::HeadlessContext> context = gl::HeadlessContext::create(640, 960);

    Installation() {
        if (!context) {
            return;
        }
        engine::Director* director = engine::Director::getInstance();
        director->reset();
        engine::GLViewImpl* view = engine::GLViewImpl::createWithContext(context.get());
        view->setDesignResolutionSize(320, 480, engine::ResolutionPolicy::EXACT_FIT);
        director->setOpenGLView(view);
        director->setRenderer(new engine::GLRenderer());
        engine::FileUtils::getInstance()->setSearchPaths({VANTREL_SAMPLE_ASSETS "/"});
        GameSettings* settings = GameSettings::sharedSettings();
        settings->setPrologue(true);
        settings->setTutorialMain(true);
    }
    ~Installation() {
        engine::Director* director = engine::Director::getInstance();
        director->reset();
        director->setRenderer(new engine::Renderer());
        GameSettings::end();
        RPGGameSettings::end();
        Util::end();
    }
};

// Frames of the running scene, timed, with the driver's queue drained now and then untimed.
void runFrames(benchmark::State& state) {
    engine::Director* director = engine::Director::getInstance();
    for (int i = 0; i < kWarmUpFrames; ++i) {
        director->mainLoop(kFrame);
    }
    glFinish();
    long long frames = 0;
    for (auto _ : state) {
        director->mainLoop(kFrame);
        if ((++frames & 63) == 0) {
            state.PauseTiming();
            glFinish();
            state.ResumeTiming();
        }
    }
    glFinish();
}

void HomeFrame(benchmark::State& state) {
    Installation installation;
    if (!installation.context) {
        state.SkipWithError("no headless GL context");
        return;
    }
    engine::Director::getInstance()->runWithScene(GameLayer::createScene());
    auto* home = dynamic_cast<GameLayer*>(
        engine::Director::getInstance()->getRunningScene()->getChildByTag(SceneTag::Home));
    if (home == nullptr || home->getHuman()->getCharacter() == nullptr) {
        state.SkipWithError("no home screen or no heroine in the sample pack");
        return;
    }
    runFrames(state);
    home->end();
}
BENCHMARK(HomeFrame)->Unit(benchmark::kMicrosecond);

void HeroineAloneFrame(benchmark::State& state) {
    Installation installation;
    if (!installation.context) {
        state.SkipWithError("no headless GL context");
        return;
    }
    ExpressionNode* heroine = ExpressionNode::create(GameLayer::kHeroineModel);
    if (heroine == nullptr) {
        state.SkipWithError("no heroine in the sample pack");
        return;
    }
    heroine->setPosition(ExpressionHuman::kCharacterX, ExpressionHuman::kCharacterY);
    heroine->player()->PlayTimeline(ExpressionHuman::kWaitTimeLine, 0);
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(heroine);
    engine::Director::getInstance()->runWithScene(scene);
    runFrames(state);
    heroine->end();
}
BENCHMARK(HeroineAloneFrame)->Unit(benchmark::kMicrosecond);

void CountedStroke(benchmark::State& state) {
    Installation installation;
    if (!installation.context) {
        state.SkipWithError("no headless GL context");
        return;
    }
    engine::Director* director = engine::Director::getInstance();
    director->runWithScene(GameLayer::createScene());
    director->mainLoop(kFrame);
    auto* home = dynamic_cast<GameLayer*>(director->getRunningScene()->getChildByTag(SceneTag::Home));
    if (home == nullptr) {
        state.SkipWithError("no home screen");
        return;
    }
    GameSettings* settings = GameSettings::sharedSettings();
    const engine::Vec2 face(160, 370);
    // A count that is not a tenth: the ordinary stroke with its heart.
    const int count = 1;
    for (auto _ : state) {
        home->humanTapped(face, count);
        state.PauseTiming();
        // Touches back up, the gauge emptied and the heart taken away, so every stroke is the same.
        settings->setLeftTouches(GameSettings::kMaxTouches);
        settings->setTmpCurrExp(0);
        std::vector<engine::Node*> hearts;
        for (engine::Node* child : home->getChildren()) {
            if (dynamic_cast<HeartSprite*>(child)) {
                hearts.push_back(child);
            }
        }
        for (engine::Node* heart : hearts) {
            home->removeChild(heart);
        }
        engine::AutoreleasePool::getInstance()->clear();
        state.ResumeTiming();
    }
    home->end();
}
BENCHMARK(CountedStroke)->Unit(benchmark::kMicrosecond);

// The running work scene, past its tutorial, its fever ready and the visit an ordinary one.
WorkLayer* enterWork() {
    GameSettings* settings = GameSettings::sharedSettings();
    settings->setTutorialWork(true);
    settings->setTmpFeverTime(0);
    // A seed whose first roll is not the bonus visit's.
    for (uint32_t seed = 1;; ++seed) {
        sys::test::fixSeed(seed);
        Util::end();
        if (Util::sharedUtil()->getRandInt(1, 5) != 1) {
            Util::end();
            break;
        }
    }
    engine::Director* director = engine::Director::getInstance();
    director->runWithScene(WorkLayer::createScene());
    return dynamic_cast<WorkLayer*>(director->getRunningScene()->getChildByTag(SceneTag::Work));
}

void WorkFeverFrame(benchmark::State& state) {
    Installation installation;
    if (!installation.context) {
        state.SkipWithError("no headless GL context");
        return;
    }
    sys::test::Scope seeds;
    WorkLayer* work = enterWork();
    if (work == nullptr || work->getFeverButton() == nullptr) {
        state.SkipWithError("no work scene in the sample pack");
        return;
    }
    engine::Director* director = engine::Director::getInstance();
    work->startFeverTime();
    // Through the banner to its last frame, then the draws of the fastest mode.
    for (int i = 0; i < 209; ++i) {
        director->mainLoop(kFrame);
    }
    for (uint32_t seed = 1;; ++seed) {
        sys::test::fixSeed(seed);
        Util::end();
        Util* util = Util::sharedUtil();
        util->getRandInt(0, 1);
        if (util->getRandInt(0, 2) == 2) {
            Util::end();
            break;
        }
    }
    // The warm-up fills the scene over the first 5 s of the fever; the 1,200 frames timed stay
    // within its 30 s.
    runFrames(state);
    if (work->getFeverRunTime() != 2 || work->isFeverFinished()) {
        state.SkipWithError("the fever is not in its fastest mode");
        return;
    }
    state.counters["dogs"] = static_cast<double>(work->dogs().size());
    work->end();
}
BENCHMARK(WorkFeverFrame)->Unit(benchmark::kMicrosecond)->Iterations(1200);

void WorkCatch(benchmark::State& state) {
    Installation installation;
    if (!installation.context) {
        state.SkipWithError("no headless GL context");
        return;
    }
    sys::test::Scope seeds;
    WorkLayer* work = enterWork();
    if (work == nullptr) {
        state.SkipWithError("no work scene");
        return;
    }
    engine::Director::getInstance()->mainLoop(kFrame);
    GameSettings* settings = GameSettings::sharedSettings();
    const engine::Vec2 at(160, 240);
    for (auto _ : state) {
        work->catTouched(at, 40, 4);
        state.PauseTiming();
        // The coins back down and the sparkle taken away, so every catch is the same.
        settings->setTmpNumOfCoins(500);
        std::vector<engine::Node*> sparkles;
        for (engine::Node* child : work->getChildren()) {
            if (child != work->getCoinParticles() && child != work->getBlossoms() &&
                dynamic_cast<engine::ParticleSystemQuad*>(child)) {
                sparkles.push_back(child);
            }
        }
        for (engine::Node* sparkle : sparkles) {
            work->removeChild(sparkle);
        }
        engine::AutoreleasePool::getInstance()->clear();
        state.ResumeTiming();
    }
    work->end();
}
BENCHMARK(WorkCatch)->Unit(benchmark::kMicrosecond);

std::string threeDigits(int n) {
    char text[8];
    std::snprintf(text, sizeof(text), "%03d", n);
    return text;
}

// Builds a layer as entering its scene does, the layer released untimed. With `freshSheets`
// its sheets are dropped between builds (as every scene's end() does), so each build decodes
// and uploads them again; without, they stay in the cache and the build is the layer's own work.
template <class Layer> void timeBuilds(benchmark::State& state, bool freshSheets) {
    for (auto _ : state) {
        Layer* layer = Layer::create();
        state.PauseTiming();
        if (layer == nullptr) {
            state.SkipWithError("the layer was not built");
            break;
        }
        engine::AutoreleasePool::getInstance()->clear();
        if (freshSheets) {
            Util::sharedUtil()->removeAllSpriteFrame();
        }
        state.ResumeTiming();
    }
}

void AlbumBuild(benchmark::State& state) {
    Installation installation;
    if (!installation.context) {
        state.SkipWithError("no headless GL context");
        return;
    }
    GameSettings* settings = GameSettings::sharedSettings();
    settings->setTutorialHistory(true);
    settings->setStoryLevel(HistoryLayer::kLastChapter);
    for (int k = 0; k < HistoryLayer::kLastChapter; ++k) {
        FileController::setShop(k, 1);
    }
    timeBuilds<HistoryLayer>(state, state.range(0) != 0);
}
BENCHMARK(AlbumBuild)->Arg(0)->Arg(1)->ArgName("freshSheets")->Unit(benchmark::kMillisecond);

void CollectionBuild(benchmark::State& state) {
    Installation installation;
    if (!installation.context) {
        state.SkipWithError("no headless GL context");
        return;
    }
    // The save file's 71 phrases, every one learned, in a package folder ahead of the sample's.
    constexpr int kPhrases = 71;
    engine::FileUtils* files = engine::FileUtils::getInstance();
    engine::ValueMap phrases = {{"maxCount", kPhrases - 1}};
    for (int i = 0; i < kPhrases; ++i) {
        const std::string n = std::to_string(i);
        phrases["exp" + threeDigits(i)] = n;
        phrases["value" + threeDigits(i)] = "phrase " + n;
        phrases["display" + threeDigits(i)] = "what it is,about";
        FileController::setWord(i, 1);
    }
    files->writeToFile(phrases, files->getWritablePath() + "shop_word.plist");
    files->addSearchPath(files->getWritablePath(), true);
    GameSettings::sharedSettings()->setTutorialComp(true);
    timeBuilds<CompLayer>(state, state.range(0) != 0);
}
BENCHMARK(CollectionBuild)->Arg(0)->Arg(1)->ArgName("freshSheets")->Unit(benchmark::kMillisecond);

void ShopFirstFrame(benchmark::State& state) {
    Installation installation;
    if (!installation.context) {
        state.SkipWithError("no headless GL context");
        return;
    }
    GameSettings* settings = GameSettings::sharedSettings();
    settings->setTutorialShop(true);
    // Some key items released and exchanged, so the rows show each of their looks.
    for (int k = 0; k < 4; ++k) {
        FileController::setWant(k, 1);
        FileController::setShop(k, k < 2 ? 1 : 0);
    }
    engine::Director* director = engine::Director::getInstance();
    director->runWithScene(engine::Scene::create());
    director->mainLoop(kFrame);
    for (auto _ : state) {
        director->replaceScene(ShopLayer::createScene());
        director->mainLoop(kFrame);
        state.PauseTiming();
        glFinish();
        auto* shop = dynamic_cast<ShopLayer*>(director->getRunningScene()->getChildren().front());
        if (shop == nullptr) {
            state.SkipWithError("no shop");
            break;
        }
        // Its end() drops every sheet, so the next entry decodes them again.
        shop->end();
        director->replaceScene(engine::Scene::create());
        director->mainLoop(kFrame);
        engine::AutoreleasePool::getInstance()->clear();
        state.ResumeTiming();
    }
}
BENCHMARK(ShopFirstFrame)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
