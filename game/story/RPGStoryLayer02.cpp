#include "story/RPGStoryLayer02.h"

#include "core/SceneServices.h"
#include "rpg/RPGMapLayer.h"

RPGStoryLayer02::RPGStoryLayer02() : PlaceholderLayer("RPGStoryLayer02", &RPGMapLayer::createScene) {}

engine::Scene* RPGStoryLayer02::createScene() {
    return sceneOf(create(), SceneTag::Chapter);
}
