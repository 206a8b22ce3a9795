#include "rpg/RPGMapLayer.h"

#include "main/TitleLayer.h"

RPGMapLayer::RPGMapLayer() : PlaceholderLayer("RPGMapLayer", &TitleLayer::createScene) {}

engine::Scene* RPGMapLayer::createScene() {
    return sceneOf(create(), SceneTag::RPGMap);
}
