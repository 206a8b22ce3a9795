/*
 * Shows the start image and a logo for a fixed time, then replaces the scene with one made by a
 * stored factory. init only places the images; the timing begins in onEnterTransitionDidFinish,
 * once the scene is fully shown. The factory is called in handOver, at the very end, so
 * setNextScene takes effect at any time before that.
 */
#include "core/SplashLayer.h"

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/FadeTo.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "main/TitleLayer.h"

namespace {
SceneFactory gNextScene = &TitleLayer::createScene;
} // namespace

void SplashLayer::setNextScene(SceneFactory factory) {
    gNextScene = factory ? factory : &TitleLayer::createScene;
}

engine::Scene* SplashLayer::createScene() {
    engine::Scene* scene = engine::Scene::create();
    if (SplashLayer* layer = SplashLayer::create()) {
        scene->addChild(layer, 1);
    }
    return scene;
}

bool SplashLayer::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    setInit();
    return true;
}

void SplashLayer::setInit() {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const engine::Vec2 centre(win.width / 2, win.height / 2);
    // A missing image leaves its sprite out; the scene still hands over to the title.
    if (engine::Sprite* start = engine::Sprite::create("Default@2x.png")) {
        start->setScale(0.5f);
        start->setPosition(centre);
        addChild(start, 1);
    }
    logo = engine::Sprite::create("splash_logo.png");
    if (logo) {
        logo->setPosition(centre);
        // Starts invisible so that the later FadeIn has something to bring in.
        logo->setOpacity(0);
        addChild(logo, 5);
    }
}

void SplashLayer::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    auto* next = engine::CallFunc::create([this] { handOver(); });
    if (logo) {
        logo->runAction(engine::Sequence::create(engine::DelayTime::create(kLogoDelay),
                                                 engine::FadeIn::create(kLogoFadeIn),
                                                 engine::DelayTime::create(kLogoHold), next, nullptr));
    } else {
        // Without a logo the layer runs the wait itself: 2 + 0.5 + 3 = 5.5 seconds, the same
        // length as the logo's sequence.
        runAction(engine::Sequence::create(engine::DelayTime::create(kLogoDelay + kLogoFadeIn + kLogoHold),
                                           next, nullptr));
    }
}

void SplashLayer::handOver() {
    SceneExit::replaceThroughWhite(gNextScene(), kTitleFade);
}
