#include "rpg/RPGStatusLayer.h"

#include "core/SceneServices.h"
#include "rpg/RPGMapLayer.h"

RPGStatusLayer::RPGStatusLayer() : PlaceholderLayer("RPGStatusLayer", &RPGMapLayer::createScene) {}

engine::Scene* RPGStatusLayer::createScene(int member) {
    RPGStatusLayer* layer = create();
    if (layer) {
        layer->member = member;
    }
    return sceneOf(layer, SceneTag::RPGMap);
}
