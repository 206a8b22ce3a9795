#pragma once
// RPG widgets under test: a running scene (SceneFixture) whose main layer is a fake owner that
// records what the widget asks of it, with the frames of the RPG sheets registered at their
// sample sizes and "shop.fnt" in the package.
//
//   FakeMap* map = runOwner<FakeMap>(SceneTag::RPGMap);
//   RPGDialog* dialog = RPGDialog::create();
//   map->addChild(dialog, 9);
//   ...
//   EXPECT_EQ(map->calls, (Calls{"changeScene(3, 7)"}));

#include "SceneFixture.h"

#include "engine/Layer.h"
#include "engine/Node.h"
#include "rpg/EscapeDialogOwner.h"
#include "rpg/ItemListOwner.h"
#include "rpg/ItemUseDialogOwner.h"
#include "rpg/MapDialogOwner.h"
#include "rpg/MemberStatusOwner.h"
#include "rpg/PlayerBodyOwner.h"
#include "rpg/SettingsDialogOwner.h"
#include "rpg/ShopDialogOwner.h"

#include <new>
#include <string>
#include <vector>

namespace rpgwidget {

using Calls = std::vector<std::string>;

class FakeMap : public engine::Layer, public MapDialogOwner, public MemberStatusOwner {
public:
    CREATE_FUNC(FakeMap);
    void changeScene(int code, int index) override;
    void confirmScene(bool yes) override;
    void returnYesTapped() override;
    void statusTapped(int member) override;
    Calls calls;
};

class FakeShop : public engine::Layer, public ShopDialogOwner {
public:
    CREATE_FUNC(FakeShop);
    void okTapped() override;
    void homeOKTapped() override;
    void closeTapped() override;
    Calls calls;
};

// Records the settings dialog's calls: what the battle and the status scene have in common.
class SettingsRecorder : public SettingsDialogOwner {
public:
    void twitterTapped() override;
    void facebookTapped() override;
    void lineTapped() override;
    void volumeTapped(int on) override;
    void menuCloseTapped() override;
    Calls calls;
};

class FakeBattle : public engine::Layer,
                   public SettingsRecorder,
                   public EscapeDialogOwner,
                   public ItemUseDialogOwner,
                   public ItemListOwner {
public:
    CREATE_FUNC(FakeBattle);
    void escapeOKTapped() override;
    void itemOKTapped() override;
    void itemSelected(int index, const std::string& name, const std::string& text, int count, int type,
                      int effect) override;
};

// The status scene: the settings dialog's other owner.
class FakeStatus : public engine::Layer, public SettingsRecorder {
public:
    CREATE_FUNC(FakeStatus);
};

// A party member's actor, holding the body.
class FakeActor : public engine::Node, public PlayerBodyOwner {
public:
    CREATE_FUNC(FakeActor);
    bool isAttacking() const override { return attacking; }
    bool isHPGaugeDead() const override { return gaugeDead; }
    void moveLeftAnimation() override;
    void damageAnimationDone() override;
    bool attacking = false;
    bool gaugeDead = false;
    Calls calls;
};

class RPGWidgetFixture : public SceneFixture {
protected:
    void SetUp() override;

    // A new running scene whose main layer is a new Owner, under `tag`.
    template <class Owner> Owner* runOwner(int tag = engine::Node::INVALID_TAG) {
        Owner* owner = Owner::create();
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(owner, 1, tag);
        runScene(scene);
        return owner;
    }

    // The effects played since the start of the test, by file name.
    std::vector<std::string> effects() const { return soundCalls("playEffect"); }
    // Fresh random draws from the fixed seed: the draws that code run after it makes.
    static void reseed();
};

} // namespace rpgwidget
