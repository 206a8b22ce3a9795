#pragma once
// Stands in for main chapter 09 until it is built (core/PlaceholderLayer.h).

#include "core/PlaceholderLayer.h"

class StoryLayer09 : public PlaceholderLayer {
public:
    // A new scene holding one StoryLayer09 at z 1 under tag 20.
    static engine::Scene* createScene();
    CREATE_FUNC(StoryLayer09);

private:
    StoryLayer09();
};
