#include "story/RPGStoryLayer04.h"

#include "core/SceneServices.h"
#include "rpg/RPGMapLayer.h"

RPGStoryLayer04::RPGStoryLayer04() : PlaceholderLayer("RPGStoryLayer04", &RPGMapLayer::createScene) {}

engine::Scene* RPGStoryLayer04::createScene() {
    return sceneOf(create(), SceneTag::Chapter);
}
