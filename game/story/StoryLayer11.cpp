#include "story/StoryLayer11.h"

#include "core/SceneServices.h"
#include "story/StoryLayer12.h"

StoryLayer11::StoryLayer11() : PlaceholderLayer("StoryLayer11", &StoryLayer12::createScene) {}

engine::Scene* StoryLayer11::createScene() {
    return sceneOf(create(), SceneTag::Chapter + 11);
}
