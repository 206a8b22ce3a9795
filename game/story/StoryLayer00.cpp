#include "story/StoryLayer00.h"

#include "core/SceneServices.h"
#include "main/GameLayer.h"

StoryLayer00::StoryLayer00() : PlaceholderLayer("StoryLayer00", &GameLayer::createScene) {}

engine::Scene* StoryLayer00::createScene() {
    return sceneOf(create(), SceneTag::Chapter);
}
