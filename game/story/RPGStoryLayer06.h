#pragma once
// Stands in for RPG chapter 06 until it is built (core/PlaceholderLayer.h).

#include "core/PlaceholderLayer.h"

class RPGStoryLayer06 : public PlaceholderLayer {
public:
    // A new scene holding one RPGStoryLayer06 at z 1 under tag 11.
    static engine::Scene* createScene();
    CREATE_FUNC(RPGStoryLayer06);

private:
    RPGStoryLayer06();
};
