#pragma once
// Stands in for RPG chapter 02 until it is built (core/PlaceholderLayer.h).

#include "core/PlaceholderLayer.h"

class RPGStoryLayer02 : public PlaceholderLayer {
public:
    // A new scene holding one RPGStoryLayer02 at z 1 under tag 11.
    static engine::Scene* createScene();
    CREATE_FUNC(RPGStoryLayer02);

private:
    RPGStoryLayer02();
};
