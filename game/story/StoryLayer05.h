#pragma once
// Stands in for main chapter 05 until it is built (core/PlaceholderLayer.h).

#include "core/PlaceholderLayer.h"

class StoryLayer05 : public PlaceholderLayer {
public:
    // A new scene holding one StoryLayer05 at z 1 under tag 16.
    static engine::Scene* createScene();
    CREATE_FUNC(StoryLayer05);

private:
    StoryLayer05();
};
