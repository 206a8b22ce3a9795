#pragma once
// Stands in for main chapter 08 until it is built (core/PlaceholderLayer.h).

#include "core/PlaceholderLayer.h"

class StoryLayer08 : public PlaceholderLayer {
public:
    // A new scene holding one StoryLayer08 at z 1 under tag 19.
    static engine::Scene* createScene();
    CREATE_FUNC(StoryLayer08);

private:
    StoryLayer08();
};
