#include "story/StoryLayer09.h"

#include "core/SceneServices.h"
#include "story/MovieLayer.h"

StoryLayer09::StoryLayer09() : PlaceholderLayer("StoryLayer09", &MovieLayer::createScene) {}

engine::Scene* StoryLayer09::createScene() {
    return sceneOf(create(), SceneTag::Chapter + 9);
}
