#pragma once
// Stands in for the home screen until it is built (core/PlaceholderLayer.h).

#include "core/PlaceholderLayer.h"
#include "core/SceneServices.h"

class GameLayer : public PlaceholderLayer, public GameLayerServices {
public:
    // A new scene holding one GameLayer at z 1 under tag 10.
    static engine::Scene* createScene();
    CREATE_FUNC(GameLayer);

    bool isTimerStopped() const override { return false; }
    void checkNumOfTouches() override {}

private:
    GameLayer();
};
