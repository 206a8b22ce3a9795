#include "story/MovieLayer.h"

#include "main/GameLayer.h"

MovieLayer::MovieLayer() : PlaceholderLayer("MovieLayer", &GameLayer::createScene) {}

engine::Scene* MovieLayer::createScene() {
    return sceneOf(create(), SceneTag::Movie);
}
