#pragma once
// RPG chapter 02: Zud and Darur introduce the shop, which the chapter then opens. It stores the
// shop's introduction as seen (with the prologue and the tutorial) and plays at stage 2.

#include "story/RPGStoryChapter.h"

class RPGStoryLayer02 : public RPGStoryChapter {
public:
    // A new scene holding one RPGStoryLayer02 at z 1 under tag 11.
    static engine::Scene* createScene() { return sceneOf(create()); }
    CREATE_FUNC(RPGStoryLayer02);

private:
    RPGStoryLayer02() : RPGStoryChapter(2, kScenery, kHooks) {}

    static const chapter::SceneryTable kScenery;
    static const chapter::HookTable kHooks;
};
