#pragma once
// Main chapter 06, opened by key item 5: a picture shown and hidden between fades to black,
// and the heroine's glad and cross moods. It starts its music again just before it ends in the
// reward-movie scene.

#include "story/StoryChapter.h"

class StoryLayer06 : public StoryChapter {
public:
    // A new scene holding one StoryLayer06 at z 1 under tag 17.
    static engine::Scene* createScene() { return sceneOf(create()); }
    CREATE_FUNC(StoryLayer06);

private:
    StoryLayer06() : StoryChapter(6, kScenery, kHooks) {}

    static const chapter::SceneryTable kScenery;
    static const chapter::HookTable kHooks;
};
