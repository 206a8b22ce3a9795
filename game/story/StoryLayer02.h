#pragma once
// Stands in for main chapter 02 until it is built (core/PlaceholderLayer.h).

#include "core/PlaceholderLayer.h"

class StoryLayer02 : public PlaceholderLayer {
public:
    // A new scene holding one StoryLayer02 at z 1 under tag 13.
    static engine::Scene* createScene();
    CREATE_FUNC(StoryLayer02);

private:
    StoryLayer02();
};
