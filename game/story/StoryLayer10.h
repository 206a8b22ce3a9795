#pragma once
// Main chapter 10, opened by key item 9: the talk turns, and at line 41 the sad music takes over
// from the story music; a step back to line 40 brings the story music back. The sad flag says
// which of the two the sound switch starts. It starts its music again just before it ends in
// the reward-movie scene.

#include "story/StoryChapter.h"

class StoryLayer10 : public StoryChapter {
public:
    // A new scene holding one StoryLayer10 at z 1 under tag 21.
    static engine::Scene* createScene() { return sceneOf(create()); }
    CREATE_FUNC(StoryLayer10);

    // 1 once the sad music has replaced the story music, else 0.
    int getSadFlag() const { return sadFlag; }

protected:
    void switchMusic() override;

private:
    StoryLayer10() : StoryChapter(10, kScenery, kHooks) {}

    // Line 40: the story music again, after the sad music.
    void backToStoryMusic();
    // Line 41: the sad music, unless it plays already.
    void turnToSadMusic();

    static const chapter::SceneryTable kScenery;
    static const chapter::HookTable kHooks;

    int sadFlag = 0;
};
