#pragma once
// Main chapter 02, opened by key item 1: told by the heroine's motions alone, over one
// background. It ends in the reward-movie scene with its music still playing.

#include "story/StoryChapter.h"

class StoryLayer02 : public StoryChapter {
public:
    // A new scene holding one StoryLayer02 at z 1 under tag 13.
    static engine::Scene* createScene() { return sceneOf(create()); }
    CREATE_FUNC(StoryLayer02);

private:
    StoryLayer02() : StoryChapter(2, kScenery, kHooks) {}

    // Line 13: she fades in unless a step back finds her there already.
    void fadeInUnlessThere();

    static const chapter::SceneryTable kScenery;
    static const chapter::HookTable kHooks;
};
