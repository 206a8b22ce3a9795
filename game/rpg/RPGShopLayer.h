#pragma once
// The RPG shop and inn, reached from the map (and at the end of the shop-introduction chapter),
// left by its back button to the map. The party stands in a row under the RPG coins; the
// service menu offers two services:
//   inn    for "dialog_home_price" x the party's highest level (fixed when the scene is built)
//          every member, the dead too, rests to full HP behind a black screen with the jingle:
//          0.5 s into the black, the payment and the healing, 5.5 s of rest, 0.5 s back
//   items  the list of the shop's items with their prices and the counts held; a touched row
//          asks in the confirm dialog, whose OK buys one (up to 99 of an item)
// Too few coins (or a full stack) shake the price or the inn's text red and buy nothing.
//
// Neither a purchase nor a rest writes anything by itself: the counts, the coins and the
// members are saved at teardown and when the application goes to the background
// (`updateItemList`, RPGShopLayerServices).

#include "core/SceneServices.h"
#include "rpg/ShopDialogOwner.h"
#include "rpg/ShopListOwner.h"

#include "engine/Layer.h"

#include <cstdint>
#include <new>
#include <string>
#include <vector>

class BattlePlayerController;
class NumberLabel;
class RPGDialog;
class RPGShopDialog;
class RPGShopTableView;

namespace engine {
class Menu;
class Ref;
class Scene;
class Sprite;
} // namespace engine

class RPGShopLayer : public engine::Layer,
                     public RPGShopLayerServices,
                     public ShopDialogOwner,
                     public ShopListOwner {
public:
    // The rest: into the black, the rest itself, back out.
    static constexpr float kRestFadeIn = 0.5f;
    static constexpr float kRestTime = 5.5f;
    static constexpr float kRestFadeOut = 0.5f;

    // A new scene holding one RPGShopLayer at z 1 under tag 32.
    static engine::Scene* createScene();
    CREATE_FUNC(RPGShopLayer);
    bool init() override;
    void onEnterTransitionDidFinish() override;

    void backTapped(engine::Ref* sender);
    // The inn button: the inn's question.
    void homeTapped(engine::Ref* sender);
    // The items button: the item list.
    void itemTapped(engine::Ref* sender);

    // ---- ShopListOwner ----
    // Asks before buying item `index` (ignored while the confirm dialog zooms).
    void showDialog(int index, const std::string& name, uint64_t price, const std::string& explanation) override;
    // ---- ShopDialogOwner ----
    // The confirm dialog's OK: buys one of the chosen item.
    void okTapped() override;
    // The inn's yes: the rest.
    void homeOKTapped() override;
    // The inn's no or close, or the list's close: the service menu comes back.
    void closeTapped() override;
    // ---- RPGShopLayerServices ----
    // Saves the counts, the RPG coins and the members.
    void updateItemList() override;

    // Stops everything, saves, and unloads the shop's sheets and jingle.
    void end();

    bool isBusy() const { return busy; }
    uint64_t getInnPrice() const { return innPrice; }
    int getChosenItem() const { return chosenItem; }
    uint64_t getChosenPrice() const { return chosenPrice; }
    const std::vector<BattlePlayerController*>& getMembers() const { return members; }
    RPGShopDialog* getConfirmDialog() const { return confirmDialog; }
    RPGDialog* getInnDialog() const { return innDialog; }
    RPGShopTableView* getItemList() const { return itemList; }
    engine::Menu* getBackMenu() const { return backMenu; }
    engine::Menu* getServiceMenu() const { return serviceMenu; }
    NumberLabel* getCoinLabel() const { return coinLabel; }
    engine::Sprite* getBlackOverlay() const { return blackOverlay; }

protected:
    RPGShopLayer() = default;

private:
    // ---- Building ----
    void buildBackButton();
    void buildParty();
    void buildServiceMenu();
    void buildInnDialog();

    // ---- The services ----
    // The coins held, and the coin label showing them.
    static uint64_t coins();
    void setCoins(uint64_t coins);
    // Behind the black: the payment, every member at full HP, the service menu back.
    void rest();
    void setServiceMenuVisible(bool visible);

    int64_t startSecond = 0;
    RPGShopDialog* confirmDialog = nullptr;
    RPGDialog* innDialog = nullptr;
    RPGShopTableView* itemList = nullptr;
    engine::Menu* backMenu = nullptr;
    engine::Menu* serviceMenu = nullptr;
    NumberLabel* coinLabel = nullptr;
    std::vector<BattlePlayerController*> members;
    engine::Sprite* blackOverlay = nullptr;
    bool busy = false;
    int chosenItem = 0;
    uint64_t chosenPrice = 0;
    uint64_t innPrice = 0;
};
