#include "story/StoryLayer12.h"

#include "core/SceneServices.h"
#include "story/MovieLayer.h"

StoryLayer12::StoryLayer12() : PlaceholderLayer("StoryLayer12", &MovieLayer::createScene) {}

engine::Scene* StoryLayer12::createScene() {
    return sceneOf(create(), SceneTag::Chapter + 12);
}
