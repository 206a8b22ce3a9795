#include "rpg/RPGShopLayer.h"

#include "rpg/RPGMapLayer.h"

RPGShopLayer::RPGShopLayer() : PlaceholderLayer("RPGShopLayer", &RPGMapLayer::createScene) {}

engine::Scene* RPGShopLayer::createScene() {
    return sceneOf(create(), SceneTag::RPGShop);
}
