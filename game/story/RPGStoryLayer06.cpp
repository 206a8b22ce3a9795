#include "story/RPGStoryLayer06.h"

#include "core/SceneServices.h"
#include "rpg/RPGMapLayer.h"

RPGStoryLayer06::RPGStoryLayer06() : PlaceholderLayer("RPGStoryLayer06", &RPGMapLayer::createScene) {}

engine::Scene* RPGStoryLayer06::createScene() {
    return sceneOf(create(), SceneTag::Chapter);
}
