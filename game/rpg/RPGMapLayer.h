#pragma once
// Stands in for the RPG stage map until it is built (core/PlaceholderLayer.h).

#include "core/PlaceholderLayer.h"
#include "core/SceneServices.h"
#include "rpg/MapDialogOwner.h"
#include "rpg/MemberStatusOwner.h"

class RPGMapLayer : public PlaceholderLayer,
                    public RPGMapLayerServices,
                    public MapDialogOwner,
                    public MemberStatusOwner {
public:
    // A new scene holding one RPGMapLayer at z 1 under tag 999.
    static engine::Scene* createScene();
    CREATE_FUNC(RPGMapLayer);

    void animationDone(int) override {}
    void setAllMenuTouch() override {}

    void changeScene(int, int) override {}
    void confirmScene(bool) override {}
    void returnYesTapped() override {}
    void statusTapped(int) override {}

private:
    RPGMapLayer();
};
