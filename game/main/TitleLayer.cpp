#include "main/TitleLayer.h"

#include "core/GameSettings.h"
#include "main/GameLayer.h"
#include "story/StoryLayer00.h"

TitleLayer::TitleLayer() : PlaceholderLayer("TitleLayer", &TitleLayer::createNextScene) {}

engine::Scene* TitleLayer::createScene() {
    return sceneOf(create());
}

engine::Scene* TitleLayer::createNextScene() {
    return GameSettings::sharedSettings()->isPrologueDone() ? GameLayer::createScene()
                                                            : StoryLayer00::createScene();
}
