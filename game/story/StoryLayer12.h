#pragma once
// Stands in for main chapter 12 until it is built (core/PlaceholderLayer.h).

#include "core/PlaceholderLayer.h"

class StoryLayer12 : public PlaceholderLayer {
public:
    // A new scene holding one StoryLayer12 at z 1 under tag 23.
    static engine::Scene* createScene();
    CREATE_FUNC(StoryLayer12);

private:
    StoryLayer12();
};
