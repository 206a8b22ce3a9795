#include "story/StoryLayer03.h"

#include "core/SceneServices.h"
#include "story/MovieLayer.h"

StoryLayer03::StoryLayer03() : PlaceholderLayer("StoryLayer03", &MovieLayer::createScene) {}

engine::Scene* StoryLayer03::createScene() {
    return sceneOf(create(), SceneTag::Chapter + 3);
}
