#pragma once
// Main chapter 05, opened by key item 4: a quiet talk that turns sad, and a picture that
// jumps up and shakes. It starts its music again just before it ends in the reward-movie
// scene.

#include "story/StoryChapter.h"

class StoryLayer05 : public StoryChapter {
public:
    static constexpr float kPictureGrowth = 0.25f;
    static constexpr float kPictureShake = 0.25f;
    static constexpr float kPictureShakeStrength = 5.0f;
    static constexpr float kPictureScale = 0.6f;

    // A new scene holding one StoryLayer05 at z 1 under tag 16.
    static engine::Scene* createScene() { return sceneOf(create()); }
    CREATE_FUNC(StoryLayer05);

private:
    StoryLayer05() : StoryChapter(5, kScenery, kHooks) {}

    // Line 48: the picture grows, then shakes, then the line unlocks.
    void growAndShakePicture();

    static const chapter::SceneryTable kScenery;
    static const chapter::HookTable kHooks;
};
