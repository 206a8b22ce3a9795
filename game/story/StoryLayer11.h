#pragma once
// Stands in for main chapter 11 until it is built (core/PlaceholderLayer.h).

#include "core/PlaceholderLayer.h"

class StoryLayer11 : public PlaceholderLayer {
public:
    // A new scene holding one StoryLayer11 at z 1 under tag 22.
    static engine::Scene* createScene();
    CREATE_FUNC(StoryLayer11);

private:
    StoryLayer11();
};
