#pragma once
// Stands in for RPG chapter 07 until it is built (core/PlaceholderLayer.h).

#include "core/PlaceholderLayer.h"

class RPGStoryLayer07 : public PlaceholderLayer {
public:
    // A new scene holding one RPGStoryLayer07 at z 1 under tag 11.
    static engine::Scene* createScene();
    CREATE_FUNC(RPGStoryLayer07);

private:
    RPGStoryLayer07();
};
