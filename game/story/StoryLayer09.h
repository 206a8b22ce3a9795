#pragma once
// Main chapter 09, opened by key item 8: the landlady calls, and Zud comes in from the dark.
// Zud, the heroine and the landlady stand at one depth, drawn in that order. Line 13's black
// leaves the room changed behind it. It starts its music again just before it ends in the
// reward-movie scene.

#include "story/StoryChapter.h"

class StoryLayer09 : public StoryChapter {
public:
    // A new scene holding one StoryLayer09 at z 1 under tag 20.
    static engine::Scene* createScene() { return sceneOf(create()); }
    CREATE_FUNC(StoryLayer09);

private:
    StoryLayer09() : StoryChapter(9, kScenery, kHooks) {}

    static const chapter::SceneryTable kScenery;
    static const chapter::HookTable kHooks;
};
