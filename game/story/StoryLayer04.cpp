#include "story/StoryLayer04.h"

#include "core/SceneServices.h"
#include "story/MovieLayer.h"

StoryLayer04::StoryLayer04() : PlaceholderLayer("StoryLayer04", &MovieLayer::createScene) {}

engine::Scene* StoryLayer04::createScene() {
    return sceneOf(create(), SceneTag::Chapter + 4);
}
