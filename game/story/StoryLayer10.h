#pragma once
// Stands in for main chapter 10 until it is built (core/PlaceholderLayer.h).

#include "core/PlaceholderLayer.h"

class StoryLayer10 : public PlaceholderLayer {
public:
    // A new scene holding one StoryLayer10 at z 1 under tag 21.
    static engine::Scene* createScene();
    CREATE_FUNC(StoryLayer10);

private:
    StoryLayer10();
};
