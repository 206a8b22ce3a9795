#include "rpg/BattleLayer.h"

#include "rpg/RPGMapLayer.h"

BattleLayer::BattleLayer() : PlaceholderLayer("BattleLayer", &RPGMapLayer::createScene) {}

engine::Scene* BattleLayer::createScene() {
    return sceneOf(create(), SceneTag::Battle);
}
