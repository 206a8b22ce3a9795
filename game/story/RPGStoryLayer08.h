#pragma once
// RPG chapter 08, opened from the map: the party on the road, three quakes, one after the other
// member, and the ground rumbling sideways at the castle; then the map.

#include "story/RPGStoryChapter.h"

class RPGStoryLayer08 : public RPGStoryChapter {
public:
    // A new scene holding one RPGStoryLayer08 at z 1 under tag 11.
    static engine::Scene* createScene() { return sceneOf(create()); }
    CREATE_FUNC(RPGStoryLayer08);

private:
    RPGStoryLayer08() : RPGStoryChapter(8, kScenery, kHooks) {}

    static const chapter::SceneryTable kScenery;
    static const chapter::HookTable kHooks;
};
