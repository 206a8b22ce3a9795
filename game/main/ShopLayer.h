#pragma once
// The shop: the coins, three tabs of lists (key items for hearts, items for coins, the two
// power levels) over a drifting backdrop, the confirm dialog a row opens, and three buttons at
// the bottom (home, the store review, the comic). Exchanging a released key item opens its
// chapter. The first visit runs the shop tutorial, during which only the key item list works
// and the way home is shut, so that it ends with key item 0 and chapter 01.
//
// One header, one source per concern: ShopLayer.cpp (building, tabs, the dialog, leaving),
// ShopLayerTutorial.cpp (the tutorial's highlights).

#include "engine/Layer.h"
#include "main/ShopDialog.h"
#include "main/ShopLevelScroll.h"
#include "main/ShopTableView.h"
#include "main/TutorialDialog.h"
#include "main/TutorialRectSprite.h"

#include <cstdint>
#include <new>
#include <string>

namespace engine {
class Menu;
class MenuItemSprite;
class Ref;
class Scene;
} // namespace engine
class ShopBackSprite;
class WorkNumberLabel;

class ShopLayer : public engine::Layer,
                  public ShopTableOwner,
                  public ShopLevelOwner,
                  public ShopCheckoutOwner,
                  public TutorialOwner,
                  public TutorialRectOwner {
public:
    enum Tab : int { kKeyItemTab = 1, kItemTab = 2, kLevelTab = 3 };
    // Key items past the last chapter's open nothing.
    static constexpr int kChapters = 12;
    static constexpr int kTutorialRectTag = 1000;
    static constexpr float kChapterFade = 2.0f;

    // A new scene holding one ShopLayer at z 1, without a tag.
    static engine::Scene* createScene();
    CREATE_FUNC(ShopLayer);

    bool init() override;
    void onEnterTransitionDidFinish() override;
    void end();

    // ---- Tabs ----
    void button1Tapped(engine::Ref* sender);
    void button2Tapped(engine::Ref* sender);
    void button3Tapped(engine::Ref* sender);
    void showListView();

    // ---- The lists (ShopTableOwner, ShopLevelOwner) ----
    void itemTapped(int kind, int index, const std::string& nameFrame, const std::string& priceText,
                    const std::string& description, int exchanged, const std::string& value, int released,
                    const engine::Color3B& tint) override;
    void levelItemTapped(int kind, int level) override;

    // ---- The dialog (ShopCheckoutOwner) ----
    void settleStay() override;
    void updateCoin() override;
    void levelItemBought() override;
    // Chapter k + 1 (k below 12) behind the curtain and 2 s of white, the music stopped.
    void startStoryLayer(int k) override;

    // ---- The bottom buttons ----
    void finishTapped(engine::Ref* sender);
    void fightTapped(engine::Ref* sender);
    void mangaTapped(engine::Ref* sender);

    // ---- The tutorial (TutorialOwner, TutorialRectOwner) ----
    void setTutorialSprite(int page) override;
    void tutorialDone() override;
    void tutorialRectTouched() override;
    TutorialRectSprite* getTutorialSprite(int kind);
    void removeTutorialSprite();

    int getTab() const { return tab; }
    bool isLeaving() const { return leaving; }
    uint64_t getStartSecond() const { return startSecond; }
    ShopTableView* getKeyItemList() const { return keyItemList; }
    ShopTableView* getItemList() const { return itemList; }
    ShopLevelScroll* getLevelList() const { return levelList; }
    ShopDialog* getDialog() const { return dialog; }
    WorkNumberLabel* getCoinLabel() const { return coinLabel; }
    ShopBackSprite* getBackdrop() const { return backdrop; }
    TutorialDialog* getTutorialDialog() const { return tutorialDialog; }
    engine::Menu* getTabMenu() const { return tabMenu; }
    // Back, review, comic; null where a frame is missing.
    engine::MenuItemSprite* getBottomButton(int index) const;

private:
    ShopLayer() = default;

    void setHUD();
    void addLists();
    void addTabs();
    void addCoinBox();
    void addBottomButtons();
    bool isTutorialMode() const;

    engine::Menu* tabMenu = nullptr;
    ShopBackSprite* backdrop = nullptr;
    ShopTableView* keyItemList = nullptr;
    ShopTableView* itemList = nullptr;
    ShopLevelScroll* levelList = nullptr;
    WorkNumberLabel* coinLabel = nullptr;
    ShopDialog* dialog = nullptr;
    TutorialDialog* tutorialDialog = nullptr;
    engine::MenuItemSprite* bottomButtons[3] = {};
    int tab = kKeyItemTab;
    bool leaving = false;
    uint64_t startSecond = 0;
};
