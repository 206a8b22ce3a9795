#pragma once
// Stands in for the title screen until it is built (core/PlaceholderLayer.h): a tap goes on to
// the home screen once the prologue has been seen, else to the prologue.

#include "core/PlaceholderLayer.h"

class TitleLayer : public PlaceholderLayer {
public:
    // A new scene holding one TitleLayer at z 1, without a tag.
    static engine::Scene* createScene();
    CREATE_FUNC(TitleLayer);

private:
    TitleLayer();
    static engine::Scene* createNextScene();
};
