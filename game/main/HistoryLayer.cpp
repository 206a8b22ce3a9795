#include "main/HistoryLayer.h"

#include "main/GameLayer.h"

HistoryLayer::HistoryLayer() : PlaceholderLayer("HistoryLayer", &GameLayer::createScene) {}

engine::Scene* HistoryLayer::createScene() {
    return sceneOf(create());
}
