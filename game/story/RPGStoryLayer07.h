#pragma once
// RPG chapter 07, opened from the map: the three members come and go, the scene changes behind
// the black; then the map.

#include "story/RPGStoryChapter.h"

class RPGStoryLayer07 : public RPGStoryChapter {
public:
    // A new scene holding one RPGStoryLayer07 at z 1 under tag 11.
    static engine::Scene* createScene() { return sceneOf(create()); }
    CREATE_FUNC(RPGStoryLayer07);

private:
    RPGStoryLayer07() : RPGStoryChapter(7, kScenery, kHooks) {}

    static const chapter::SceneryTable kScenery;
    static const chapter::HookTable kHooks;
};
