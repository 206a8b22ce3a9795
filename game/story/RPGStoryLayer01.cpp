#include "story/RPGStoryLayer01.h"

#include "core/SceneServices.h"
#include "rpg/RPGMapLayer.h"

RPGStoryLayer01::RPGStoryLayer01() : PlaceholderLayer("RPGStoryLayer01", &RPGMapLayer::createScene) {}

engine::Scene* RPGStoryLayer01::createScene() {
    return sceneOf(create(), SceneTag::Chapter);
}
