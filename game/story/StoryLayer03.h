#pragma once
// Stands in for main chapter 03 until it is built (core/PlaceholderLayer.h).

#include "core/PlaceholderLayer.h"

class StoryLayer03 : public PlaceholderLayer {
public:
    // A new scene holding one StoryLayer03 at z 1 under tag 14.
    static engine::Scene* createScene();
    CREATE_FUNC(StoryLayer03);

private:
    StoryLayer03();
};
