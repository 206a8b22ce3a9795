#pragma once
// Stands in for main chapter 07 until it is built (core/PlaceholderLayer.h).

#include "core/PlaceholderLayer.h"

class StoryLayer07 : public PlaceholderLayer {
public:
    // A new scene holding one StoryLayer07 at z 1 under tag 18.
    static engine::Scene* createScene();
    CREATE_FUNC(StoryLayer07);

private:
    StoryLayer07();
};
