#include "story/RPGStoryLayer00.h"

#include "core/SceneServices.h"
#include "rpg/RPGMapLayer.h"

RPGStoryLayer00::RPGStoryLayer00() : PlaceholderLayer("RPGStoryLayer00", &RPGMapLayer::createScene) {}

engine::Scene* RPGStoryLayer00::createScene() {
    return sceneOf(create(), SceneTag::Chapter);
}
