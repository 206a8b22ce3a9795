#pragma once
// Main chapter 01, opened by key item 0: the landlady at the door, the first picture, the
// heroine's first days. It ends in the reward-movie scene with its music still playing.

#include "story/StoryChapter.h"

class StoryLayer01 : public StoryChapter {
public:
    // A new scene holding one StoryLayer01 at z 1 under tag 12.
    static engine::Scene* createScene() { return sceneOf(create()); }
    CREATE_FUNC(StoryLayer01);

private:
    StoryLayer01() : StoryChapter(1, kScenery, kHooks) {}

    static const chapter::SceneryTable kScenery;
    static const chapter::HookTable kHooks;
};
