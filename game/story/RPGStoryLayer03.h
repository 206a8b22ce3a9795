#pragma once
// Stands in for RPG chapter 03 until it is built (core/PlaceholderLayer.h).

#include "core/PlaceholderLayer.h"

class RPGStoryLayer03 : public PlaceholderLayer {
public:
    // A new scene holding one RPGStoryLayer03 at z 1 under tag 11.
    static engine::Scene* createScene();
    CREATE_FUNC(RPGStoryLayer03);

private:
    RPGStoryLayer03();
};
