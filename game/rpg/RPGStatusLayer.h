#pragma once
// The RPG status scene, opened from the map by a tap on a member's body and left by its return
// button to the map: one member's story picture with its status card (`RPGStatusDetail`), the
// RPG coins, pagers stepping through the party, and the settings and share dialog
// (`BattleMenuDialog`). Music started on the map goes on.
//
// Its layer carries the map's tag (999) but not the map's interface, so the core's map lookups
// find no map while it runs. All three details are built whatever the party size; paging stays
// within the party, at most three members (rpg/PartyRow.h).

#include "core/ScreenShare.h"
#include "engine/Layer.h"
#include "rpg/SettingsDialogOwner.h"

#include <cstdint>
#include <new>
#include <vector>

class BattleMenuDialog;
class NumberLabel;
class RPGStatusDetail;

namespace engine {
class Menu;
class Ref;
class Scene;
class Sprite;
} // namespace engine

class RPGStatusLayer : public engine::Layer, public SettingsDialogOwner {
public:
    static constexpr int kDetails = 3;

    // A new scene holding one RPGStatusLayer showing party member `member` at z 1 under tag 999.
    static engine::Scene* createScene(int member);
    CREATE_FUNC(RPGStatusLayer);
    bool init() override;
    void onEnterTransitionDidFinish() override;

    // Shows member `n`, kept within the party; the top menu and the background shown.
    void setCharactorNumber(int n);
    // Only the detail of the member shown, and the pagers that lead somewhere.
    void checkPager();

    void nextTapped(engine::Ref* sender);
    void backTapped(engine::Ref* sender);
    // The return button: back to the map.
    void statusBackTapped(engine::Ref* sender);
    // The settings button: the settings and share dialog, unless it is up.
    void settingTapped(engine::Ref* sender);

    // ---- SettingsDialogOwner ----
    void menuCloseTapped() override;
    // The sound switch: on restarts the map music, off stops it.
    void volumeTapped(int on) override;
    // A picture of the scene, without the dialog, shared with the RPG share text.
    void facebookTapped() override;
    void twitterTapped() override;
    void lineTapped() override;

    // Stops everything, records the time spent and unloads the sheets.
    void end();

    int getIndex() const { return index; }
    int getCount() const { return count; }
    bool isBusy() const { return busy; }
    engine::Menu* getTopMenu() const { return topMenu; }
    engine::Menu* getBackPager() const { return backPager; }
    engine::Menu* getNextPager() const { return nextPager; }
    engine::Sprite* getBackground() const { return background; }
    const std::vector<RPGStatusDetail*>& getDetails() const { return details; }
    NumberLabel* getCoinLabel() const { return coinLabel; }
    BattleMenuDialog* getMenuDialog() const { return menuDialog; }

protected:
    RPGStatusLayer() = default;

private:
    void setInit();
    void buildPagers();
    void buildDetails();
    void buildTopMenu();
    // The screenshot share through the host's `post`.
    void share(ScreenShare::Post post);

    int64_t startSecond = 0;
    engine::Menu* topMenu = nullptr;
    engine::Sprite* background = nullptr;
    engine::Menu* backPager = nullptr;
    engine::Menu* nextPager = nullptr;
    std::vector<RPGStatusDetail*> details;
    NumberLabel* coinLabel = nullptr;
    BattleMenuDialog* menuDialog = nullptr;
    int index = 0;
    int count = 0;
    bool busy = false;
};
