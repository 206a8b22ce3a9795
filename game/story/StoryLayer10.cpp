#include "story/StoryLayer10.h"

#include "core/SceneServices.h"
#include "story/MovieLayer.h"

StoryLayer10::StoryLayer10() : PlaceholderLayer("StoryLayer10", &MovieLayer::createScene) {}

engine::Scene* StoryLayer10::createScene() {
    return sceneOf(create(), SceneTag::Chapter + 10);
}
