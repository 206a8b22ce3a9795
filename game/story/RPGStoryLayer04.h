#pragma once
// RPG chapter 04, opened from the map: the ground shakes twice, a bump, and the two trade
// looks; then the map. Its members do not notify: its rows end with a pause or a fade.

#include "story/RPGStoryChapter.h"

class RPGStoryLayer04 : public RPGStoryChapter {
public:
    static constexpr float kStepAside = 0.2f;
    static constexpr float kStepAsideRest = 0.3f;
    static constexpr float kAside = 0.2f;

    // A new scene holding one RPGStoryLayer04 at z 1 under tag 11.
    static engine::Scene* createScene() { return sceneOf(create()); }
    CREATE_FUNC(RPGStoryLayer04);

private:
    RPGStoryLayer04() : RPGStoryChapter(4, kScenery, kHooks) {}

    // Line 12: Darur steps to the left side and rests there before the line unlocks.
    void stepAside();

    static const chapter::SceneryTable kScenery;
    static const chapter::HookTable kHooks;
};
