#include "main/TitleLayer.h"

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Scene.h"

engine::Scene* TitleLayer::createScene() {
    engine::Scene* scene = engine::Scene::create();
    if (TitleLayer* layer = TitleLayer::create()) {
        scene->addChild(layer, 1);
    }
    return scene;
}

bool TitleLayer::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    setInit();
    return true;
}

void TitleLayer::setInit() {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    addChild(engine::LayerColor::create(engine::Color4B(40, 44, 64, 255), win.width, win.height), 0);
    if (engine::Label* label =
            engine::Label::createWithBMFont(kFont, kText, engine::TextHAlignment::CENTER)) {
        label->setPosition(engine::Vec2(win.width / 2, win.height / 2));
        addChild(label, 1);
    }
}
