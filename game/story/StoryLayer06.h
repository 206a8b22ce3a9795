#pragma once
// Stands in for main chapter 06 until it is built (core/PlaceholderLayer.h).

#include "core/PlaceholderLayer.h"

class StoryLayer06 : public PlaceholderLayer {
public:
    // A new scene holding one StoryLayer06 at z 1 under tag 17.
    static engine::Scene* createScene();
    CREATE_FUNC(StoryLayer06);

private:
    StoryLayer06();
};
