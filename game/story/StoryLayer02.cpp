#include "story/StoryLayer02.h"

#include "core/SceneServices.h"
#include "story/MovieLayer.h"

StoryLayer02::StoryLayer02() : PlaceholderLayer("StoryLayer02", &MovieLayer::createScene) {}

engine::Scene* StoryLayer02::createScene() {
    return sceneOf(create(), SceneTag::Chapter + 2);
}
