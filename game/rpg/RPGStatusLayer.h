#pragma once
// Stands in for the RPG status scene until it is built (core/PlaceholderLayer.h). It shares
// the map's tag but not its interface: the core never takes it for the map.

#include "core/PlaceholderLayer.h"
#include "rpg/SettingsDialogOwner.h"

class RPGStatusLayer : public PlaceholderLayer, public SettingsDialogOwner {
public:
    // A new scene holding one RPGStatusLayer of party member `member` (0 to 2) at z 1 under
    // tag 999.
    static engine::Scene* createScene(int member);
    CREATE_FUNC(RPGStatusLayer);

    int getMember() const { return member; }

    void twitterTapped() override {}
    void facebookTapped() override {}
    void lineTapped() override {}
    void volumeTapped(int) override {}
    void menuCloseTapped() override {}

private:
    RPGStatusLayer();

    int member = 0;
};
