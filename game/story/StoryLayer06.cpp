#include "story/StoryLayer06.h"

#include "core/SceneServices.h"
#include "story/MovieLayer.h"

StoryLayer06::StoryLayer06() : PlaceholderLayer("StoryLayer06", &MovieLayer::createScene) {}

engine::Scene* StoryLayer06::createScene() {
    return sceneOf(create(), SceneTag::Chapter + 6);
}
