#pragma once
// Main chapter 07, opened by key item 6: the heroine comes and goes, fading out and in again
// through the talk, once after a short wait of her own. It starts its music again just before it
// ends in the reward-movie scene.

#include "story/StoryChapter.h"

class StoryLayer07 : public StoryChapter {
public:
    // Line 40: she lingers this long before she fades out.
    static constexpr float kLinger = 0.5f;

    // A new scene holding one StoryLayer07 at z 1 under tag 18.
    static engine::Scene* createScene() { return sceneOf(create()); }
    CREATE_FUNC(StoryLayer07);

private:
    StoryLayer07() : StoryChapter(7, kScenery, kHooks) {}

    static const chapter::SceneryTable kScenery;
    static const chapter::HookTable kHooks;
};
