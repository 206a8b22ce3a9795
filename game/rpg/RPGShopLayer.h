#pragma once
// Stands in for the RPG shop and inn until it is built (core/PlaceholderLayer.h).

#include "core/PlaceholderLayer.h"
#include "core/SceneServices.h"
#include "rpg/ShopDialogOwner.h"

class RPGShopLayer : public PlaceholderLayer, public RPGShopLayerServices, public ShopDialogOwner {
public:
    // A new scene holding one RPGShopLayer at z 1 under tag 32.
    static engine::Scene* createScene();
    CREATE_FUNC(RPGShopLayer);

    void updateItemList() override {}

    void okTapped() override {}
    void homeOKTapped() override {}
    void closeTapped() override {}

private:
    RPGShopLayer();
};
