#pragma once
// Main chapter 03, opened by key item 2: a day out, in which the heroine changes into her
// uniform and back, and a picture of her whose expression changes. Her model follows the
// costume state; lines 27, 28 and 36 change it only when the state calls for it, line 37
// always puts the standing model back. It ends in the reward-movie scene with its music still
// playing.

#include "story/StoryChapter.h"

class StoryLayer03 : public StoryChapter {
public:
    enum Costume { kStanding = 0, kUniform = 1 };

    // A new scene holding one StoryLayer03 at z 1 under tag 14.
    static engine::Scene* createScene() { return sceneOf(create()); }
    CREATE_FUNC(StoryLayer03);

    int getCostume() const { return costume; }

private:
    StoryLayer03() : StoryChapter(3, kScenery, kHooks) {}

    // Line 27: back in the standing model, unless she wears it.
    void backToStanding();
    // Line 28: she fades in in her uniform, unless she wears it.
    void fadeInInUniform();
    // Line 36: in her uniform at once, unless she wears it.
    void intoUniform();
    // Line 37: the standing model, every time.
    void wearStanding();

    static const chapter::SceneryTable kScenery;
    static const chapter::HookTable kHooks;

    int costume = kStanding;
};
