#pragma once
// Stands in for the RPG prologue, RPG chapter 00 until it is built (core/PlaceholderLayer.h).

#include "core/PlaceholderLayer.h"

class RPGStoryLayer00 : public PlaceholderLayer {
public:
    // A new scene holding one RPGStoryLayer00 at z 1 under tag 11.
    static engine::Scene* createScene();
    CREATE_FUNC(RPGStoryLayer00);

private:
    RPGStoryLayer00();
};
