#pragma once
// Stands in for the work mini-game until it is built (core/PlaceholderLayer.h).

#include "core/PlaceholderLayer.h"
#include "core/SceneServices.h"

class WorkLayer : public PlaceholderLayer, public WorkLayerServices {
public:
    // A new scene holding one WorkLayer at z 1 under tag 28.
    static engine::Scene* createScene();
    CREATE_FUNC(WorkLayer);

    bool isFeverFinished() const override { return false; }
    void updateCompList() override {}
    void callbackReward() override {}
    void callbackNothing() override {}

private:
    WorkLayer();
};
