#include "story/StoryLayer07.h"

#include "core/SceneServices.h"
#include "story/MovieLayer.h"

StoryLayer07::StoryLayer07() : PlaceholderLayer("StoryLayer07", &MovieLayer::createScene) {}

engine::Scene* StoryLayer07::createScene() {
    return sceneOf(create(), SceneTag::Chapter + 7);
}
