#include "story/RPGStoryLayer08.h"

#include "core/SceneServices.h"
#include "rpg/RPGMapLayer.h"

RPGStoryLayer08::RPGStoryLayer08() : PlaceholderLayer("RPGStoryLayer08", &RPGMapLayer::createScene) {}

engine::Scene* RPGStoryLayer08::createScene() {
    return sceneOf(create(), SceneTag::Chapter);
}
