#pragma once
// Stands in for RPG chapter 05 until it is built (core/PlaceholderLayer.h).

#include "core/PlaceholderLayer.h"

class RPGStoryLayer05 : public PlaceholderLayer {
public:
    // A new scene holding one RPGStoryLayer05 at z 1 under tag 11.
    static engine::Scene* createScene();
    CREATE_FUNC(RPGStoryLayer05);

private:
    RPGStoryLayer05();
};
