#pragma once
// Stands in for the RPG battle until it is built (core/PlaceholderLayer.h).

#include "core/PlaceholderLayer.h"
#include "core/SceneServices.h"
#include "rpg/BattleActorOwner.h"
#include "rpg/CutinOwner.h"
#include "rpg/EscapeDialogOwner.h"
#include "rpg/ItemListOwner.h"
#include "rpg/ItemUseDialogOwner.h"
#include "rpg/SettingsDialogOwner.h"

class BattleLayer : public PlaceholderLayer,
                    public BattleLayerServices,
                    public BattleActorOwner,
                    public CutinOwner,
                    public EscapeDialogOwner,
                    public ItemUseDialogOwner,
                    public ItemListOwner,
                    public SettingsDialogOwner {
public:
    // A new scene holding one BattleLayer at z 1 under tag 33.
    static engine::Scene* createScene();
    CREATE_FUNC(BattleLayer);

    void updateItemList() override {}
    void callbackReward() override {}
    void callbackNothing() override {}
    void cutinDone(bool, int) override {}

    bool isBusy() const override { return false; }
    bool isMemberMenuShown() const override { return false; }
    void menuShownAnimation(int) override {}
    void cutinTapped(int) override {}
    void movieTapped(int) override {}
    void itemTapped(int) override {}
    void cureAnimationDone(int) override {}
    void attackDone(bool, int) override {}
    void monsterDamgeAnimationDone(bool) override {}
    void ougiAttackDone(bool, int) override {}
    void monsterDead(int) override {}

    void escapeOKTapped() override {}
    void itemOKTapped() override {}
    void itemSelected(int, const std::string&, const std::string&, int, int, int) override {}
    void twitterTapped() override {}
    void facebookTapped() override {}
    void lineTapped() override {}
    void volumeTapped(int) override {}
    void menuCloseTapped() override {}

private:
    BattleLayer();
};
