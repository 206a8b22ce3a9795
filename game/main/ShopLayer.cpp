#include "main/ShopLayer.h"

#include "main/GameLayer.h"

ShopLayer::ShopLayer() : PlaceholderLayer("ShopLayer", &GameLayer::createScene) {}

engine::Scene* ShopLayer::createScene() {
    return sceneOf(create());
}
