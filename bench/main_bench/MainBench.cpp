// The home screen's counted stroke: GameLayer::humanTapped spends a touch, which the settings
// store writes to its file at once, and shows a heart. Goal: at most 1 ms.

#include "core/GameSettings.h"
#include "core/RPGGameSettings.h"
#include "core/Util.h"
#include "engine/DataTestScope.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Scene.h"
#include "main/GameLayer.h"
#include "main/HeartSprite.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void CountedStroke(benchmark::State& state) {
    engine::test::DataTestScope data;
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    engine::GLView* view = engine::GLView::createWithFrameSize("bench", engine::Size(640, 960));
    view->setDesignResolutionSize(320, 480, engine::ResolutionPolicy::EXACT_FIT);
    director->setOpenGLView(view);

    GameSettings* settings = GameSettings::sharedSettings();
    settings->setTutorialMain(true);
    director->runWithScene(GameLayer::createScene());
    director->mainLoop(1.0f / 60.0f);
    auto* home = dynamic_cast<GameLayer*>(director->getRunningScene()->getChildByTag(SceneTag::Home));
    if (home == nullptr) {
        state.SkipWithError("no home screen");
        return;
    }
    const engine::Vec2 face(160, 370);
    // A count that is not a tenth: the ordinary stroke with its heart.
    int count = 1;
    for (auto _ : state) {
        home->humanTapped(face, count);
        state.PauseTiming();
        // Touches back up, and the heart taken away, so every stroke is the same.
        settings->setLeftTouches(GameSettings::kMaxTouches);
        std::vector<engine::Node*> hearts;
        for (engine::Node* child : home->getChildren()) {
            if (dynamic_cast<HeartSprite*>(child)) {
                hearts.push_back(child);
            }
        }
        for (engine::Node* heart : hearts) {
            home->removeChild(heart);
        }
        state.ResumeTiming();
    }
    director->reset();
    GameSettings::end();
    RPGGameSettings::end();
    Util::end();
}
BENCHMARK(CountedStroke)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
