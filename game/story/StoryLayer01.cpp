#include "story/StoryLayer01.h"

#include "core/SceneServices.h"
#include "story/MovieLayer.h"

StoryLayer01::StoryLayer01() : PlaceholderLayer("StoryLayer01", &MovieLayer::createScene) {}

engine::Scene* StoryLayer01::createScene() {
    return sceneOf(create(), SceneTag::Chapter + 1);
}
