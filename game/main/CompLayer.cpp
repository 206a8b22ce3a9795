#include "main/CompLayer.h"

#include "main/GameLayer.h"

CompLayer::CompLayer() : PlaceholderLayer("CompLayer", &GameLayer::createScene) {}

engine::Scene* CompLayer::createScene() {
    return sceneOf(create());
}
