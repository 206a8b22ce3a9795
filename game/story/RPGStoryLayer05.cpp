#include "story/RPGStoryLayer05.h"

#include "core/SceneServices.h"
#include "rpg/RPGMapLayer.h"

RPGStoryLayer05::RPGStoryLayer05() : PlaceholderLayer("RPGStoryLayer05", &RPGMapLayer::createScene) {}

engine::Scene* RPGStoryLayer05::createScene() {
    return sceneOf(create(), SceneTag::Chapter);
}
