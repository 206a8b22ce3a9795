#pragma once
// Stands in for main chapter 04 until it is built (core/PlaceholderLayer.h).

#include "core/PlaceholderLayer.h"

class StoryLayer04 : public PlaceholderLayer {
public:
    // A new scene holding one StoryLayer04 at z 1 under tag 15.
    static engine::Scene* createScene();
    CREATE_FUNC(StoryLayer04);

private:
    StoryLayer04();
};
