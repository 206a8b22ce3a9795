#pragma once
// Stands in for the RPG battle until it is built (core/PlaceholderLayer.h).

#include "core/PlaceholderLayer.h"
#include "core/SceneServices.h"
#include "rpg/CutinOwner.h"

class BattleLayer : public PlaceholderLayer, public BattleLayerServices, public CutinOwner {
public:
    // A new scene holding one BattleLayer at z 1 under tag 33.
    static engine::Scene* createScene();
    CREATE_FUNC(BattleLayer);

    void updateItemList() override {}
    void callbackReward() override {}
    void callbackNothing() override {}
    void cutinDone(bool, int) override {}

private:
    BattleLayer();
};
