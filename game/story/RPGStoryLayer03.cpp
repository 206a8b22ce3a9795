#include "story/RPGStoryLayer03.h"

#include "core/SceneServices.h"
#include "rpg/RPGMapLayer.h"

RPGStoryLayer03::RPGStoryLayer03() : PlaceholderLayer("RPGStoryLayer03", &RPGMapLayer::createScene) {}

engine::Scene* RPGStoryLayer03::createScene() {
    return sceneOf(create(), SceneTag::Chapter);
}
