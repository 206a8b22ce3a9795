#pragma once
// RPG chapter 03, opened from the map: Darur dashes off the screen, a quake, and the two talk it
// over in the dark and the light; then the map.

#include "story/RPGStoryChapter.h"

class RPGStoryLayer03 : public RPGStoryChapter {
public:
    static constexpr float kDash = 0.5f;

    // A new scene holding one RPGStoryLayer03 at z 1 under tag 11.
    static engine::Scene* createScene() { return sceneOf(create()); }
    CREATE_FUNC(RPGStoryLayer03);

private:
    RPGStoryLayer03() : RPGStoryChapter(3, kScenery, kHooks) {}

    // Line 7: Darur runs off the left edge, then is gone.
    void dashAway();

    static const chapter::SceneryTable kScenery;
    static const chapter::HookTable kHooks;
};
