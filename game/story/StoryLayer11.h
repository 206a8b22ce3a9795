#pragma once
// Main chapter 11, opened by key item 10: the sad music from its start, and a picture of the
// heroine out of the dark. It leads straight into chapter 12, from the album too, with the sad
// music playing on until chapter 12's title card is over.

#include "story/StoryChapter.h"

class StoryLayer11 : public StoryChapter {
public:
    // A new scene holding one StoryLayer11 at z 1 under tag 22.
    static engine::Scene* createScene() { return sceneOf(create()); }
    CREATE_FUNC(StoryLayer11);

private:
    StoryLayer11() : StoryChapter(11, kScenery, kHooks) {}

    static const chapter::SceneryTable kScenery;
    static const chapter::HookTable kHooks;
};
