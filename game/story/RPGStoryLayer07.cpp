#include "story/RPGStoryLayer07.h"

#include "core/SceneServices.h"
#include "rpg/RPGMapLayer.h"

RPGStoryLayer07::RPGStoryLayer07() : PlaceholderLayer("RPGStoryLayer07", &RPGMapLayer::createScene) {}

engine::Scene* RPGStoryLayer07::createScene() {
    return sceneOf(create(), SceneTag::Chapter);
}
