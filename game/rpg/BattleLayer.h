#pragma once
// The RPG battle: the party (two or three members, Zud, Darur, Vod) against one monster drawn by
// weight for the stage. The core finds the layer as the running scene's child tagged 33
// (BattleLayerServices); the actors, the cut-ins and the dialogs call it through their owner
// interfaces.
//
// A round: the player-turn label (1.7 s) gives the commands; Attack makes every living member
// strike once, fastest first (each hit charges SP); then the enemy-turn label and the monster
// strikes one member; 0.5 s after that hit the next round, or the game over when no member lives.
// Between attacks the player may
//   tap a member            its menu: page through the living members, use an item on all of
//                           them (no turn used), ask for a reward video (+10 SP)
//   use a full SP gauge     the member's special: its cut-in, then 3x (Zud) or 2x attack on the
//                           monster (no turn used)
//   open the settings       the whole scene pauses until the dialog closes
//   escape                  back to the map, the party saved
// The monster's death brings the victory: coins, experience and level-ups saved, the result
// panels, one page per member that levelled up, the map. What each ending writes:
//   victory     coins at once; members with their gains (dead ones with HP 1); the stage clear
//               and the game level at end()
//   escape      members as they are (dead ones with HP 1)
//   game over   members not written: the last saved values stay
// and every ending writes the item counts at end(). Sources by concern: BattleLayer.cpp (set-up,
// rules, escape, settings, leaving), BattleLayerTurns.cpp (turn labels, attacks, specials),
// BattleLayerMenu.cpp (member menu, items, reward video), BattleLayerResults.cpp (victory,
// results, game over).

#include "core/SceneServices.h"
#include "rpg/BattleActorOwner.h"
#include "rpg/CutinOwner.h"
#include "rpg/EscapeDialogOwner.h"
#include "rpg/ItemListOwner.h"
#include "rpg/ItemUseDialogOwner.h"
#include "rpg/SettingsDialogOwner.h"

#include "engine/Color.h"
#include "engine/Layer.h"
#include "engine/Value.h"

#include <cstdint>
#include <functional>
#include <new>
#include <string>
#include <utility>
#include <vector>

class BattleItemTable;
class BattleMenuDialog;
class BattleMonsterController;
class BattlePlayerController;
class BattleResultStatus;
class CutinParticle;
class RPGDialog;
class RPGShopDialog;
class RPGStatusDetail;

namespace engine {
class EventListenerTouchOneByOne;
class FiniteTimeAction;
class Menu;
class Ref;
class Scene;
class Sprite;
} // namespace engine

class BattleLayer : public engine::Layer,
                    public BattleLayerServices,
                    public BattleActorOwner,
                    public CutinOwner,
                    public EscapeDialogOwner,
                    public ItemUseDialogOwner,
                    public ItemListOwner,
                    public SettingsDialogOwner {
public:
    static constexpr const char* kMonsterFile = "monster_param.plist";
    static constexpr const char* kSettingFile = "map_setting.plist";
    static constexpr const char* kDefaultBackground = "back520";
    static constexpr int kDefaultMonster = 0;
    static constexpr int kDefaultKind = 5;
    static constexpr int kMaxParty = 3;

    // Turn announcements: the bar opens in 0.4 s, holds 0.9 s and closes in 0.4 s while the
    // label slides in (0.8 s), holds 0.1 s and slides out (0.8 s); the enemy's waits 0.5 s more.
    static constexpr float kBarTime = 0.4f;
    static constexpr float kBarHold = 0.9f;
    static constexpr float kLabelSlide = 0.8f;
    static constexpr float kLabelHold = 0.1f;
    static constexpr float kEnemyLabelWait = 0.5f;
    // A member's hit reaches the monster 0.5 s after it steps forward; each attack waits 0.5 s
    // after its end before the next one.
    static constexpr float kHitDelay = 0.5f;
    static constexpr float kNextAttackDelay = 0.5f;
    // Items act 1 s after OK; the item button then rests for 5 of the member's own attacks.
    static constexpr float kItemDelay = 1.0f;
    static constexpr int kItemCooldown = 5;
    static constexpr uint32_t kMovieReward = 10;
    static constexpr float kEscapeFade = 1.0f;
    static constexpr float kMapFade = 2.0f;

    // Victory: the white flash (in 0.3 s, 0.3 s held, out 0.3 s; the results are computed at its
    // height), the finish voice 0.5 s after, the tap hint 5 s later fading in over 0.5 s.
    static constexpr float kFlashTime = 0.3f;
    static constexpr float kFinishVoiceDelay = 0.5f;
    static constexpr float kHintWait = 5.0f;
    static constexpr float kHintFadeIn = 0.5f;
    static constexpr float kHintBlink = 1.5f;
    static constexpr uint64_t kCoinCap = 999999999ull;
    // Game over: the picture fades in over 1.5 s rising 50, stays 5.5 s; black in 1 s, 0.5 s held.
    static constexpr float kGameOverFadeIn = 1.5f;
    static constexpr float kGameOverRise = 50.0f;
    static constexpr float kGameOverHold = 5.5f;
    static constexpr float kBlackFadeIn = 1.0f;
    static constexpr float kBlackHold = 0.5f;

    // Children by tag.
    static constexpr int kBannerNameTag = 900;
    static constexpr int kHintTag = 1000;
    static constexpr int kPictureTag = 1100;

    // A new scene holding one BattleLayer at z 1 under tag 33.
    static engine::Scene* createScene();
    CREATE_FUNC(BattleLayer);
    bool init() override;
    void onEnterTransitionDidFinish() override;

    // ---- Buttons ----
    void attackTapped(engine::Ref* sender);
    void escapeTapped(engine::Ref* sender);
    void backTapped(engine::Ref* sender);
    void nextPageTapped(engine::Ref* sender);
    void backPageTapped(engine::Ref* sender);
    void menuTapped(engine::Ref* sender);

    // ---- BattleActorOwner ----
    bool isBusy() const override { return busy; }
    bool isMemberMenuShown() const override { return memberMenuShown; }
    void menuShownAnimation(int member) override;
    void cutinTapped(int member) override;
    void movieTapped(int member) override;
    void itemTapped(int member) override;
    void cureAnimationDone(int member) override;
    void attackDone(bool flag, int member) override;
    void monsterDamgeAnimationDone(bool normal) override;
    void ougiAttackDone(bool flag, int member) override;
    void monsterDead(int index) override;

    // ---- CutinOwner ----
    void cutinDone(bool flag, int member) override;

    // ---- Dialogs ----
    void escapeOKTapped() override;
    void itemSelected(int index, const std::string& name, const std::string& text, int count, int type,
                      int effect) override;
    void itemOKTapped() override;
    void twitterTapped() override;
    void facebookTapped() override;
    void lineTapped() override;
    void volumeTapped(int on) override;
    void menuCloseTapped() override;

    // ---- BattleLayerServices ----
    // The background save (see the table above for what each state writes).
    void updateItemList() override;
    // Only while the movie this battle asked for is pending.
    void callbackReward() override;
    void callbackNothing() override;

    // ---- Rules ----
    // attack / 2 - defence / 4 when positive; else 1, or 0 when a draw of 0..luck hits luck.
    static int computeDamage(int attack, int defence, int luck);
    // SP gained from a hit of `damage`: 1 below 10, else a tenth of it.
    static float computeSP(int damage);
    // The living members by speed, highest first (party order among equals); their number.
    int computePlayerSequence();
    // The monster of the stage, drawn by weight, with its background made: (id, attack kind).
    std::pair<int, int> computeMonsterNumber();

    // A monster entry of the stage, with the running sum of the weights up to it.
    struct MonsterEntry {
        int id;
        std::string background;
        int kind;
        int64_t weightSum;
    };
    static std::vector<MonsterEntry> monstersOfStage(const engine::ValueMap& data, int stage);
    // The first entry whose running sum reaches r; null for no entry.
    static const MonsterEntry* pickMonster(const std::vector<MonsterEntry>& entries, int64_t r);
    // The kind a monster fights with: its own when an attack effect has it, else kind 5.
    static int fightingKind(int kind);

    void setEnableUI(bool on);
    void startPlayerTurnLabel();
    void startEnemyTurnLabel();
    void startPlayerAttack();
    void startEnemyAttack();
    void finishGame();
    void gameOver();
    void setupResultUI();
    // The result-tap listener; removeTouch() takes it away.
    void addTouch();
    void removeTouch();
    void setEnablePager(bool on);
    void checkPager();
    void backButtonCommon(bool restore);
    void end();
    void replaceMapLayer();

    // ---- State ----
    bool isFinished() const { return finished; }
    bool isGameOver() const { return gameOverStarted; }
    bool isLeaving() const { return leaving; }
    bool isWon() const { return won; }
    bool isEnemyPhase() const { return enemyPhase; }
    int getAttackIndex() const { return attackIndex; }
    const std::vector<int>& getOrder() const { return order; }
    int getSpecialAttacker() const { return specialAttacker; }
    int getPartySize() const { return partySize; }
    const std::vector<int>& getPagerList() const { return pagerList; }
    int getPagerIndex() const { return pagerIndex; }
    float getPendingSP() const { return pendingSP; }
    const std::vector<BattlePlayerController*>& getMembers() const { return members; }
    const std::vector<CutinParticle*>& getCutins() const { return cutins; }
    const std::vector<BattleResultStatus*>& getResultPanels() const { return resultPanels; }
    const std::vector<RPGStatusDetail*>& getLevelUpPages() const { return levelUpPages; }
    int getResultPage() const { return resultPage; }
    int getLevelUpVoice() const { return levelUpVoice; }
    BattleMonsterController* getMonster() const { return monster; }
    BattleResultStatus* getCoinPanel() const { return coinPanel; }
    BattleResultStatus* getExpPanel() const { return expPanel; }
    // Pieces that may be missing (null) when their frames are.
    engine::Sprite* getBackground() const { return background; }
    const engine::Color3B& getBackgroundColor() const { return backgroundColor; }
    engine::Sprite* getFrame() const { return frame; }
    engine::Sprite* getDarkOverlay() const { return darkOverlay; }
    engine::Sprite* getWhiteOverlay() const { return whiteOverlay; }
    engine::Menu* getAttackMenu() const { return attackMenu; }
    engine::Menu* getEscapeMenu() const { return escapeMenu; }
    engine::Menu* getBackMenu() const { return backMenu; }
    engine::Menu* getNextPageMenu() const { return nextPageMenu; }
    engine::Menu* getBackPageMenu() const { return backPageMenu; }
    engine::Menu* getConfigMenu() const { return configMenu; }
    engine::Sprite* getPlayerTurnLabel() const { return playerTurnLabel; }
    engine::Sprite* getEnemyTurnLabel() const { return enemyTurnLabel; }
    engine::Sprite* getPlayerTurnBar() const { return playerTurnBar; }
    engine::Sprite* getEnemyTurnBar() const { return enemyTurnBar; }
    engine::Sprite* getSkillBanner() const { return skillBanner; }
    BattleMenuDialog* getSettingsDialog() const { return settingsDialog; }
    RPGDialog* getEscapeDialog() const { return escapeDialog; }
    BattleItemTable* getItemList() const { return itemList; }
    RPGShopDialog* getItemUseDialog() const { return itemUseDialog; }
    int getItemUser() const { return itemUser; }
    int getMovieMember() const { return movieMember; }
    bool isMoviePending() const { return moviePending; }

protected:
    BattleLayer() = default;

private:
    // ---- Set-up (BattleLayer.cpp) ----
    void setupMainUI();
    void buildMembers(int hitKind);
    void buildCommandButtons();
    void buildTurnLabels();
    void buildPagers();
    void buildDialogs();
    engine::Sprite* addSprite(const std::string& frame, const engine::Vec2& at, float scale, int z);

    // ---- Helpers ----
    BattlePlayerController* memberAt(int index) const;
    // `then` after `seconds`, on the layer's own actions (paused with the scene).
    void after(float seconds, std::function<void()> then);
    // `motion` on `node`, then `then`; without the node, the same wait on the layer.
    void play(engine::Node* node, engine::FiniteTimeAction* motion, std::function<void()> then);
    // Every member's record to the save file, a dead one with HP 1.
    void saveMembers();
    // Every stage up to the current one cleared, the game level raised to it.
    void writeStageClear();
    void setCommandsVisible(bool on);
    // Living members' SP buttons shown (and their backdrops pulsing) or hidden (bright).
    void setMemberButtons(bool on);

    // ---- Turns (BattleLayerTurns.cpp) ----
    void runTurnBar(engine::Sprite* bar);
    void playerTurnLabelDone();
    void enemyAttackDone();

    // ---- Member menu (BattleLayerMenu.cpp) ----
    // The item has acted on everyone: the commands come back.
    void itemEffectsDone();

    // ---- Results (BattleLayerResults.cpp) ----
    void computeVictory();
    // Member i's gains on a copy of its record, its result panel and page; the copy is saved.
    void rewardMember(size_t i, uint64_t gainedExp, bool& levelUpSoundLoaded);
    void showTapHint();
    bool resultTapped();
    void showLevelUpPage();

    int64_t startSecond = 0;
    bool finished = false;
    bool busy = false;
    bool gameOverStarted = false;
    bool memberMenuShown = false;
    bool leaving = false;
    bool won = false;
    bool enemyPhase = false;
    int attackIndex = 0;
    std::vector<int> order;
    int specialAttacker = 0;
    int partySize = 0;
    std::vector<int> pagerList;
    float pendingSP = 0.0f;
    std::vector<bool> specialSoundLoaded;
    std::vector<BattlePlayerController*> members;
    std::vector<CutinParticle*> cutins;
    std::vector<BattleResultStatus*> resultPanels;
    engine::Sprite* frame = nullptr;
    BattleResultStatus* coinPanel = nullptr;
    BattleResultStatus* expPanel = nullptr;
    BattleMonsterController* monster = nullptr;
    engine::Sprite* background = nullptr;
    engine::Color3B backgroundColor = engine::Color3B::WHITE;
    engine::Sprite* darkOverlay = nullptr;
    engine::Sprite* whiteOverlay = nullptr;
    engine::Menu* attackMenu = nullptr;
    engine::Menu* escapeMenu = nullptr;
    engine::Menu* backMenu = nullptr;
    engine::Menu* nextPageMenu = nullptr;
    engine::Menu* backPageMenu = nullptr;
    int pagerIndex = 0;
    engine::Sprite* playerTurnLabel = nullptr;
    engine::Sprite* enemyTurnLabel = nullptr;
    engine::Sprite* playerTurnBar = nullptr;
    engine::Sprite* enemyTurnBar = nullptr;
    engine::Sprite* skillBanner = nullptr;
    engine::Menu* configMenu = nullptr;
    BattleMenuDialog* settingsDialog = nullptr;
    std::vector<RPGStatusDetail*> levelUpPages;
    int resultPage = 0;
    int levelUpVoice = -1;
    RPGDialog* escapeDialog = nullptr;
    BattleItemTable* itemList = nullptr;
    RPGShopDialog* itemUseDialog = nullptr;
    int itemIndex = 0;
    int itemCount = 0;
    int itemUser = 0;
    int itemType = 0;
    int itemEffect = 0;
    int movieMember = 0;
    bool moviePending = false;

    engine::EventListenerTouchOneByOne* resultListener = nullptr;
    // The member of the victory picture and finish voice; -1 for none.
    int victoryMember = -1;
    bool ended = false;
};
