#pragma once
// Stands in for main chapter 01 until it is built (core/PlaceholderLayer.h).

#include "core/PlaceholderLayer.h"

class StoryLayer01 : public PlaceholderLayer {
public:
    // A new scene holding one StoryLayer01 at z 1 under tag 12.
    static engine::Scene* createScene();
    CREATE_FUNC(StoryLayer01);

private:
    StoryLayer01();
};
