#pragma once
// Stands in for RPG chapter 08 until it is built (core/PlaceholderLayer.h).

#include "core/PlaceholderLayer.h"

class RPGStoryLayer08 : public PlaceholderLayer {
public:
    // A new scene holding one RPGStoryLayer08 at z 1 under tag 11.
    static engine::Scene* createScene();
    CREATE_FUNC(RPGStoryLayer08);

private:
    RPGStoryLayer08();
};
