#pragma once
// The RPG map, the hub of the RPG mode: a tall map picture that scrolls vertically, carrying the
// stage markers, road pieces and destination icons of "map_setting.plist", with the party row
// and the return button over it. Other code finds it as the running scene's child tagged 999:
// the scroll widgets report their animations and drags (RPGMapLayerServices), a member's body
// its taps (MemberStatusOwner), its yes/no dialogs their answers (MapDialogOwner).
//
// Where the map leads (the first exit taken sets the busy flag, which refuses the others):
//   icon, yes       by the icon's destination code: below 0 a battle at stage index + 1 (the
//                   map spins away into it), 0 and 3-8 the RPG chapter, 2 the shop dialog
//                   (staying on the map), 1 and above 8 nowhere (the dialog just closes)
//   shop dialog     yes: the shop-introduction chapter 02; no: the RPG shop (stage level 2)
//   member's body   the member's status scene
//   return, yes     the title
//
// On the first visit of a run the icons pop in one after another, and the code-0 icon's pop-in
// starts an idle timer: after 31 s of it every icon wiggles (1.6 s apart), and the code-0
// icon's wiggle starts it again.

#include "core/SceneServices.h"
#include "rpg/MapDialogOwner.h"
#include "rpg/MemberStatusOwner.h"

#include "engine/Layer.h"
#include "engine/Value.h"

#include <cstdint>
#include <functional>
#include <new>
#include <string>
#include <vector>

class BattlePlayerController;
class RPGDialog;
class ScrollMenu;
class ScrollMenuItemSprite;
class ScrollMenuView;

namespace engine {
class Menu;
class Ref;
class Scene;
class Sprite;
} // namespace engine

class RPGMapLayer : public engine::Layer,
                    public RPGMapLayerServices,
                    public MapDialogOwner,
                    public MemberStatusOwner {
public:
    static constexpr const char* kSettingFile = "map_setting.plist";
    // Children of the map picture: marker n and road n carry these tags plus n; icon n and its
    // menu carry n.
    static constexpr int kMarkerTag = 1000;
    static constexpr int kRoadTag = 2000;
    // The stage list's last entry: markers past it show an uncleared stage.
    static constexpr int kLastStage = 100;

    // Icons pop in from 1 s on, 0.5 s apart.
    static constexpr float kIconPopDelay = 1.0f;
    static constexpr float kIconPopStep = 0.5f;
    // The idle timer ticks each second; past 30 ticks the icons wiggle, 1.6 s apart.
    static constexpr float kIdleTick = 1.0f;
    static constexpr int kIdleTicks = 30;
    static constexpr float kWiggleStep = 1.6f;
    // The battle exit: the snapshot spins 10 quarter turns of 0.05 s while it shrinks away in
    // 0.5 s, waits 0.5 s, then a rotating zoom of 1 s into the battle.
    static constexpr int kSpins = 10;
    static constexpr float kSpinTime = 0.05f;
    static constexpr float kSpinAngle = 90.0f;
    static constexpr float kShrinkTime = 0.5f;
    static constexpr float kSnapshotHold = 0.5f;
    static constexpr float kBattleZoom = 1.0f;
    // Every other exit: the RPG curtain, then a fade through white of 1 s.
    static constexpr float kLeaveFade = 1.0f;

    // A new scene holding one RPGMapLayer at z 1 under tag 999.
    static engine::Scene* createScene();
    // The way back from the shop and the status scene: `layer` leaves for the map behind the RPG
    // curtain (core/SceneExit.h), running `end` on its way. False when it was already leaving.
    static bool returnFrom(engine::Node* layer, bool& leaving, std::function<void()> end);
    CREATE_FUNC(RPGMapLayer);
    bool init() override;
    void onEnterTransitionDidFinish() override;

    void iconTapped(engine::Ref* item);
    // Opens the return dialog unless it is zooming; the busy flag does not stop it.
    void backTapped(engine::Ref* sender);

    // ---- MemberStatusOwner ----
    void statusTapped(int member) override;
    // ---- MapDialogOwner ----
    void changeScene(int code, int index) override;
    void confirmScene(bool yes) override;
    void returnYesTapped() override;
    // ---- RPGMapLayerServices ----
    // An icon's animation ended: the code-0 icon's restarts the idle timer.
    void animationDone(int code) override;
    // The finger dragged the map: the touch opens no icon.
    void setAllMenuTouch() override;

    void startTimer();
    void stopTimer();
    void tickTime(float dt);
    // Every icon wiggles, all with one kind drawn for them, 1.6 s apart.
    void startAnimation();

    // Stops everything, sets the map-visited flag and saves the play time.
    void end();

    bool isBusy() const { return busy; }
    int getIdleTicks() const { return idleTicks; }
    ScrollMenuView* getScrollView() const { return scrollView; }
    engine::Sprite* getMapPicture() const { return mapPicture; }
    const std::vector<ScrollMenuItemSprite*>& getIcons() const { return iconItems; }
    const std::vector<ScrollMenu*>& getIconMenus() const { return iconMenus; }
    const std::vector<BattlePlayerController*>& getMembers() const { return members; }
    RPGDialog* getIconDialog() const { return iconDialog; }
    RPGDialog* getShopDialog() const { return shopDialog; }
    RPGDialog* getReturnDialog() const { return returnDialog; }

protected:
    RPGMapLayer() = default;

private:
    // ---- Building (RPGMapLayer.cpp) ----
    void buildScrollView();
    void buildMap(const engine::ValueMap& setting);
    void buildIcons(const engine::ValueMap& setting);
    void buildParty();
    void buildReturnButton();
    RPGDialog* buildDialog(const engine::ValueMap& setting, const char* textKey, int type, int z);

    // ---- Leaving (RPGMapLayerExits.cpp) ----
    void leaveForBattle(int index);
    void parkIconDialog();
    // The curtain, then `end()` (after `before`) and a fade through white to `next`.
    void leave(std::function<engine::Scene*()> next, bool stopMusic, std::function<void()> before = nullptr);

    int64_t startSecond = 0;
    std::vector<int> stageList;
    std::vector<ScrollMenu*> iconMenus;
    std::vector<ScrollMenuItemSprite*> iconItems;
    std::vector<BattlePlayerController*> members;
    std::string dialogTitle;
    ScrollMenuView* scrollView = nullptr;
    engine::Sprite* mapPicture = nullptr;
    engine::Menu* returnMenu = nullptr;
    RPGDialog* iconDialog = nullptr;
    RPGDialog* shopDialog = nullptr;
    RPGDialog* returnDialog = nullptr;
    int idleTicks = 0;
    int restartCode = 0;
    bool busy = false;
};
