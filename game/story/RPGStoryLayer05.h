#pragma once
// RPG chapter 05, opened from the map: its music falls silent for lines 2 to 4 and comes back at
// line 5, and the sound switch follows (it starts the story music only while the chapter's
// music is on); then the map.

#include "story/RPGStoryChapter.h"

class RPGStoryLayer05 : public RPGStoryChapter {
public:
    // A new scene holding one RPGStoryLayer05 at z 1 under tag 11.
    static engine::Scene* createScene() { return sceneOf(create()); }
    CREATE_FUNC(RPGStoryLayer05);

private:
    RPGStoryLayer05() : RPGStoryChapter(5, kScenery, kHooks) {}

    // "music on": the story music, unless it is on already.
    void musicOn();
    // "music off".
    void musicOff();

    static const chapter::SceneryTable kScenery;
    static const chapter::HookTable kHooks;
};
