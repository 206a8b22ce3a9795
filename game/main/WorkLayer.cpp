#include "main/WorkLayer.h"

#include "main/GameLayer.h"

WorkLayer::WorkLayer() : PlaceholderLayer("WorkLayer", &GameLayer::createScene) {}

engine::Scene* WorkLayer::createScene() {
    return sceneOf(create(), SceneTag::Work);
}
