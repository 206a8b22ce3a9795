#pragma once
// Stands in for the prologue, main chapter 00 until it is built (core/PlaceholderLayer.h).

#include "core/PlaceholderLayer.h"

class StoryLayer00 : public PlaceholderLayer {
public:
    // A new scene holding one StoryLayer00 at z 1 under tag 11.
    static engine::Scene* createScene();
    CREATE_FUNC(StoryLayer00);

private:
    StoryLayer00();
};
