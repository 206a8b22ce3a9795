#include "main/ExpressionHuman.h"

#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"

ExpressionHuman* ExpressionHuman::create(const std::string&) {
    auto* human = new (std::nothrow) ExpressionHuman();
    if (human && human->init()) {
        human->autorelease();
        return human;
    }
    delete human;
    return nullptr;
}

void ExpressionHuman::addEvents() {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return false; };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void ExpressionHuman::removeEvents() {
    getEventDispatcher()->removeEventListenersForTarget(this);
}

void ExpressionHuman::changeTimeLine(const std::string&) {}

void ExpressionHuman::setWaitTimeLine() {}

void ExpressionHuman::touchHappyTimeLine() {
    comboPlaying = true;
}

void ExpressionHuman::ePause() {}

void ExpressionHuman::eResume() {}

engine::RenderTexture* ExpressionHuman::makeTexture() {
    return nullptr;
}
