#pragma once
// Stands in for RPG chapter 04 until it is built (core/PlaceholderLayer.h).

#include "core/PlaceholderLayer.h"

class RPGStoryLayer04 : public PlaceholderLayer {
public:
    // A new scene holding one RPGStoryLayer04 at z 1 under tag 11.
    static engine::Scene* createScene();
    CREATE_FUNC(RPGStoryLayer04);

private:
    RPGStoryLayer04();
};
