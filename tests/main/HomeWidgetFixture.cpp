#include "HomeWidgetFixture.h"

#include "EngineHarness.h"
#include "core/Util.h"
#include "engine/Scene.h"
#include "main/TimerNumberSprite.h"
#include "main/TimerSprite.h"

void quarterSteps(double seconds) {
    engine::test::step(static_cast<int>(seconds * 4), 0.25f);
}

std::string timeShown(const TimerSprite* timer) {
    std::string text;
    for (auto place : {TimerSprite::kMinuteTens, TimerSprite::kMinuteUnits, TimerSprite::kColon,
                       TimerSprite::kSecondTens, TimerSprite::kSecondUnits}) {
        text += place == TimerSprite::kColon ? ":" : std::to_string(timer->getSprite(place)->getDigit());
    }
    return text;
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
