#include "main/GameLayer.h"

#include "main/TitleLayer.h"

GameLayer::GameLayer() : PlaceholderLayer("GameLayer", &TitleLayer::createScene) {}

engine::Scene* GameLayer::createScene() {
    return sceneOf(create(), SceneTag::Home);
}
