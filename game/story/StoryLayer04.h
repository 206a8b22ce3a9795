#pragma once
// Main chapter 04, opened by key item 3: the heroine is there from the first frame; a picture
// with its caption (in the language of the moment the chapter is built) comes up behind a
// bamboo blind. It starts with chapter 03's music and ends in the reward-movie scene with its
// music still playing.

#include "story/StoryChapter.h"

class StoryLayer04 : public StoryChapter {
public:
    // A new scene holding one StoryLayer04 at z 1 under tag 15.
    static engine::Scene* createScene() { return sceneOf(create()); }
    CREATE_FUNC(StoryLayer04);

private:
    StoryLayer04() : StoryChapter(4, kScenery, kHooks) {}

    static const chapter::SceneryTable kScenery;
    static const chapter::HookTable kHooks;
};
