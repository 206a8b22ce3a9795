#pragma once
// Stands in for RPG chapter 01 until it is built (core/PlaceholderLayer.h).

#include "core/PlaceholderLayer.h"

class RPGStoryLayer01 : public PlaceholderLayer {
public:
    // A new scene holding one RPGStoryLayer01 at z 1 under tag 11.
    static engine::Scene* createScene();
    CREATE_FUNC(RPGStoryLayer01);

private:
    RPGStoryLayer01();
};
