/*
 * Writes the home package, loads its two sheets, then runs a scene around one layer, recording or
 * plain, and returns that layer so a test can attach widgets to it.
 */
#include "HomeWidgetFixture.h"

#include "EngineHarness.h"
#include "core/Util.h"
#include "engine/Scene.h"

void quarterSteps(double seconds) {
    // 2.5 seconds becomes 10 steps; the cast drops a remainder shorter than a quarter.
    engine::test::step(static_cast<int>(seconds * 4), 0.25f);
}

int FakeHome::strokes() const {
    int n = 0;
    for (const std::string& call : calls) {
        n += call.rfind("stroke ", 0) == 0;
    }
    return n;
}

void HomeWidgetFixture::SetUp() {
    MainSceneFixture::SetUp();
    writeHomePackage();
    Util::sharedUtil()->addHomeFrame();
    Util::sharedUtil()->addTutorialFrame();
}

FakeHome* HomeWidgetFixture::runFakeHome() {
    FakeHome* home = FakeHome::create();
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(home);
    runScene(scene);
    return home;
}

engine::Layer* HomeWidgetFixture::runPlainLayer() {
    engine::Layer* layer = engine::Layer::create();
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(layer);
    runScene(scene);
    return layer;
}
