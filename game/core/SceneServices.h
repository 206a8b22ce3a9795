#pragma once
// What the core calls in the scenes. Each scene's layer implements its interface and
// sits in its scene under a fixed tag; the core finds it among the running scene's
// children and uses it only when it is of the expected class.

#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Scene.h"

namespace SceneTag {
enum : int {
    Home = 10,
    // Main chapters 00 to 12 sit under 11 to 23; every RPG chapter sits under 11.
    Chapter = 11,
    Movie = 24,
    Work = 28,
    RPGShop = 32,
    Battle = 33,
    RPGMap = 999,
};
} // namespace SceneTag

// GameLayer, the home screen.
class GameLayerServices {
public:
    virtual ~GameLayerServices() = default;
    // Set while the question or share dialog holds the home screen's timers.
    virtual bool isTimerStopped() const = 0;
    // Redraws the touches-left counter from the stored touches left.
    virtual void checkNumOfTouches() = 0;
};

// WorkLayer, the work mini-game.
class WorkLayerServices {
public:
    virtual ~WorkLayerServices() = default;
    virtual bool isFeverFinished() const = 0;
    // Writes the caught-dog flags to the save file.
    virtual void updateCompList() = 0;
    virtual void callbackReward() = 0;
    virtual void callbackNothing() = 0;
};

// MovieLayer, the reward-movie scene.
class MovieLayerServices {
public:
    virtual ~MovieLayerServices() = default;
    virtual void callbackReward() = 0;
    virtual void callbackNothing() = 0;
};

// RPGShopLayer, the RPG inn and shop.
class RPGShopLayerServices {
public:
    virtual ~RPGShopLayerServices() = default;
    // Saves the items, the RPG coins and the party.
    virtual void updateItemList() = 0;
};

// BattleLayer, the RPG battle.
class BattleLayerServices {
public:
    virtual ~BattleLayerServices() = default;
    // Saves the party and the items as they stand in the battle.
    virtual void updateItemList() = 0;
    // Adds the reward to the member stored when the movie was asked for; with no
    // member stored (a report the battle did not ask for) it does nothing.
    virtual void callbackReward() = 0;
    virtual void callbackNothing() = 0;
};

// RPGMapLayer, the RPG stage map.
class RPGMapLayerServices {
public:
    virtual ~RPGMapLayerServices() = default;
    virtual void animationDone(int code) = 0;
    virtual void setAllMenuTouch() = 0;
};

// The running scene's child tagged `tag` when it is a `Services`, else null (no running
// scene, no such child, or a layer of another class: a transition runs, or another
// scene uses the tag).
template <class Services> Services* runningLayer(int tag) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (scene == nullptr) {
        return nullptr;
    }
    return dynamic_cast<Services*>(scene->getChildByTag(tag));
}
