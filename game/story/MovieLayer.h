#pragma once
// Stands in for the reward-movie scene until it is built (core/PlaceholderLayer.h).

#include "core/PlaceholderLayer.h"
#include "core/SceneServices.h"

class MovieLayer : public PlaceholderLayer, public MovieLayerServices {
public:
    // A new scene holding one MovieLayer at z 1 under tag 24.
    static engine::Scene* createScene();
    CREATE_FUNC(MovieLayer);

    void callbackReward() override {}
    void callbackNothing() override {}

private:
    MovieLayer();
};
