#include "story/StoryLayer05.h"

#include "core/SceneServices.h"
#include "story/MovieLayer.h"

StoryLayer05::StoryLayer05() : PlaceholderLayer("StoryLayer05", &MovieLayer::createScene) {}

engine::Scene* StoryLayer05::createScene() {
    return sceneOf(create(), SceneTag::Chapter + 5);
}
