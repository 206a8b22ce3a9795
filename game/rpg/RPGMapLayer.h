#pragma once
// Stands in for the RPG stage map until it is built (core/PlaceholderLayer.h).

#include "core/PlaceholderLayer.h"
#include "core/SceneServices.h"

class RPGMapLayer : public PlaceholderLayer, public RPGMapLayerServices {
public:
    // A new scene holding one RPGMapLayer at z 1 under tag 999.
    static engine::Scene* createScene();
    CREATE_FUNC(RPGMapLayer);

    void animationDone(int) override {}
    void setAllMenuTouch() override {}

private:
    RPGMapLayer();
};
