#pragma once
// Main chapter 12, the last, after chapter 11: the blossoms again, from the chapter's first frame
// to its end, and the title music once its title card is over. It ends in the reward-movie scene
// with the title music still playing.

#include "story/StoryChapter.h"

class StoryLayer12 : public StoryChapter {
public:
    // A new scene holding one StoryLayer12 at z 1 under tag 23.
    static engine::Scene* createScene() { return sceneOf(create()); }
    CREATE_FUNC(StoryLayer12);

private:
    StoryLayer12() : StoryChapter(12, kScenery, kHooks) {}

    static const chapter::SceneryTable kScenery;
    static const chapter::HookTable kHooks;
};
