#include "story/StoryLayer08.h"

#include "core/SceneServices.h"
#include "story/MovieLayer.h"

StoryLayer08::StoryLayer08() : PlaceholderLayer("StoryLayer08", &MovieLayer::createScene) {}

engine::Scene* StoryLayer08::createScene() {
    return sceneOf(create(), SceneTag::Chapter + 8);
}
