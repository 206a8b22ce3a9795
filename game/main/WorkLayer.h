#pragma once
// The work mini-game: dogs run across the screen in eight lanes and a tap catches one for its
// bounty in coins. The fever button counts a real-time wait down; once it is ready a tap starts
// a fever of 30 seconds in which columns of four dogs pour across the screen, their catches
// counted and then paid through the result dialog. One visit in five after the work tutorial
// is a bonus visit: dogs come twice as often, every catch pays double and the heroine runs
// across the screen now and then. A reward video takes 60 seconds off the fever wait. The
// first visit runs the work tutorial.
//
// The core finds the scene by its tag (28): it hands it the reward video's outcome, has it
// save its caught dogs when the application goes to the background, and shows no interstitial
// on the way back while a fever is on. After end() the scene takes no further call.
//
// One header, one source per concern: WorkLayer.cpp (building, the start, the timer group,
// the tutorial, leaving, saving and the end), WorkLayerDogs.cpp (the spawn tick, catches and
// the bonus banner), WorkLayerFever.cpp (the fever, its result and the reward video),
// WorkLayerMenu.cpp (the settings dialog and the share screenshot).

#include "core/SceneExit.h"
#include "core/SceneServices.h"
#include "core/ScreenShare.h"
#include "engine/Layer.h"
#include "engine/Vec2.h"
#include "main/CatSprite.h"
#include "main/GameMenuDialog.h"
#include "main/TutorialDialog.h"
#include "main/WorkFeverSprite.h"
#include "main/WorkResultDialog.h"

#include <cstdint>
#include <functional>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class FiniteTimeAction;
class Menu;
class MenuItemSprite;
class ParticleSystemQuad;
class Ref;
class Scene;
class Sprite;
} // namespace engine
class NumberLabel;
class TutorialRectSprite;
class WorkCoinInfo;
class WorkVodSprite;

class WorkLayer : public engine::Layer,
                  public WorkLayerServices,
                  public CatSpriteOwner,
                  public WorkFeverSpriteOwner,
                  public WorkResultDialogOwner,
                  public GameMenuDialogOwner,
                  public TutorialOwner {
public:
    static constexpr const char* kBountyFile = "shop_dog.plist";
    static constexpr int kKinds = 15;
    // Seconds between ordinary dogs.
    static constexpr float kSpawnInterval = 3.0f;
    static constexpr float kBonusSpawnInterval = 1.5f;
    static constexpr int kBonusFactor = 2;
    // One spawn in this many is a rare dog.
    static constexpr int kRareOdds = 1001;
    static constexpr int kFeverColumn = 4;
    // A reward video takes this much off the fever wait.
    static constexpr int kVideoReward = 60;
    static constexpr float kExitFade = 1.0f;
    // The banners grow in, hold, then blink.
    static constexpr float kBannerGrow = 0.5f;
    static constexpr float kBannerHold = 1.0f;
    // Child tags.
    static constexpr int kFeverBannerTag = 3000;
    static constexpr int kBonusBannerTag = 3010;
    static constexpr int kFinishBannerTag = 3020;
    static constexpr int kWoofTag = 4000;
    static constexpr int kWoofMarks = 5;
    static constexpr int kBurstTag = 5000;
    static constexpr int kTutorialRectTag = 6000;

    // The ordinary kinds of a story level, lowest and highest.
    static std::pair<int, int> kindsForStoryLevel(int storyLevel);

    // A new scene holding one WorkLayer at z 1 under tag 28.
    static engine::Scene* createScene();
    CREATE_FUNC(WorkLayer);

    bool init() override;
    void setHUD();
    void onEnterTransitionDidFinish() override;
    // Ends every widget and dog, saves the caught dogs, the play time and the tick values; final.
    void end();

    // ---- The core (WorkLayerServices) ----
    bool isFeverFinished() const override { return feverFinished; }
    void updateCompList() override;
    void callbackReward() override;
    void callbackNothing() override;

    // ---- The dogs (CatSpriteOwner) ----
    void catTouched(const engine::Vec2& location, int bounty, int kind) override;

    // ---- The fever button and the result (WorkFeverSpriteOwner, WorkResultDialogOwner) ----
    void startFeverTime() override;
    void endFeverTime() override;
    void resultCloseTapped() override;
    bool isMenuDialogShowing() const override;

    // ---- The settings dialog (GameMenuDialogOwner, by the names the work scene gives) ----
    void showSNSDialog();
    void closeSNSDialog();
    void twitterTapped() override;
    void facebookTapped() override;
    void lineTapped() override;

    // ---- The tutorial (TutorialOwner) ----
    void setTutorialSprite(int page) override;
    void tutorialDone() override;

    // ---- Buttons ----
    void button1Tapped(engine::Ref* sender);
    void setTapped(engine::Ref* sender);
    void movieTapped(engine::Ref* sender);

    // ---- The spawn tick and the timer group ----
    void startCatTimer();
    void stopCatTimer();
    bool isCatTimerRunning() const;
    void stopAllTimer();
    void startAllTimer();

    // Every dog running or fading.
    std::vector<CatSprite*> dogs() const;

    bool isFeverRunning() const { return feverRunning; }
    bool isLeaving() const { return leaving; }
    bool isEnded() const { return ended; }
    bool isBonusVisit() const { return bonusVisit; }
    bool isBonusBannerRunning() const { return bonusBannerRunning; }
    bool isVideoPending() const { return videoPending; }
    int getFeverDirection() const { return feverDirection; }
    int getFeverRunTime() const { return feverRunTime; }
    uint64_t getFeverSum() const { return feverSum; }
    int getFeverCount() const { return feverCount; }
    float getSpawnInterval() const { return spawnInterval; }
    std::pair<int, int> getKinds() const { return {lowestKind, highestKind}; }
    const std::vector<int>& getCaughtFlags() const { return caughtFlags; }
    const std::vector<int>& getBounties() const { return bounties; }
    // A kind's bounty; 0 outside the list.
    int bountyOf(int kind) const;

    WorkFeverSprite* getFeverButton() const { return feverButton; }
    WorkResultDialog* getResultDialog() const { return resultDialog; }
    GameMenuDialog* getMenuDialog() const { return menuDialog; }
    WorkVodSprite* getHeroine() const { return heroine; }
    WorkCoinInfo* getCoinIcon() const { return coinIcon; }
    NumberLabel* getCoinLabel() const { return coinLabel; }
    NumberLabel* getGainedLabel() const { return gainedLabel; }
    engine::Sprite* getBackground() const { return background; }
    engine::Sprite* getDoublePayMark() const { return doublePayMark; }
    engine::ParticleSystemQuad* getBlossoms() const { return blossoms; }
    engine::ParticleSystemQuad* getCoinParticles() const { return coinParticles; }
    // Null outside the tutorial visit (or when its dialog cannot be made).
    TutorialDialog* getTutorialDialog() const { return tutorialDialog; }
    engine::Menu* getBackMenu() const { return backMenu; }
    engine::Menu* getVideoMenu() const { return videoMenu; }
    engine::Menu* getSettingsMenu() const { return settingsMenu; }

private:
    WorkLayer() = default;

    // ---- GameMenuDialogOwner, answered by the work scene's own handlers ----
    void menuDialogShown() override { showSNSDialog(); }
    void menuDialogClosed() override {}
    void menuCloseTapped() override { closeSNSDialog(); }
    // Turning the sound on again here starts no music.
    void menuSoundTurnedOn() override {}

    // Building (WorkLayer.cpp).
    void readBounties();
    // The one visit in five, and the blossoms of some other visits.
    void rollBonusVisit();
    void addBackground();
    void addPosters();
    void addButtons();
    // A button alone in its menu at `at` (shares of the window), null when its frame is missing.
    engine::MenuItemSprite* addButton(const char* frame, float scale, const engine::Vec2& at,
                                      void (WorkLayer::*tapped)(engine::Ref*), engine::Menu*& menu);
    void setMenusVisible(bool visible);
    // A particle effect that removes itself when it is over; null when its file is missing.
    engine::ParticleSystemQuad* addEffect(const std::string& file, const engine::Vec2& at, int z);
    // Pause or resume every dog.
    void runDogs(bool run);
    TutorialRectSprite* getTutorialSprite(int n);
    void removeTutorialSprite();

    // Dogs and coins (WorkLayerDogs.cpp).
    void catTick(float dt);
    // The coin label shows the coins held, blinking; the coin particles start again.
    void showCoins();
    void restartCoinParticles();
    void startBlinkGetCoinLabel();
    void startBonusLabel();
    // A caption of the language rule at the window's centre, as it starts.
    struct Banner {
        const char* frame;
        int tag;
        int z;
        float scale;
        uint8_t opacity;
    };
    // The banner plays `steps` and is removed, then `done` runs (unless the scene has ended
    // meanwhile); without its frame the same time passes all the same.
    void playBanner(const Banner& banner, engine::FiniteTimeAction* steps, std::function<void()> done);
    // "Blink 1 s twice": two blinks of a second each.
    static engine::FiniteTimeAction* blinkTwice();
    // The pay of a catch of that bounty in this visit.
    uint64_t payOf(int bounty) const;

    // The fever (WorkLayerFever.cpp).
    void feverBannerDone();
    void startShakeAnimation();
    void startCatFever(float dt);
    void finishBannerDone();

    // The share screenshot, then `share(path, text)` once the picture is written.
    void shareScreenshot(ScreenShare::Post share);

    WorkFeverSprite* feverButton = nullptr;
    WorkResultDialog* resultDialog = nullptr;
    engine::Sprite* background = nullptr;
    NumberLabel* gainedLabel = nullptr;
    engine::ParticleSystemQuad* blossoms = nullptr;
    NumberLabel* coinLabel = nullptr;
    WorkCoinInfo* coinIcon = nullptr;
    engine::Sprite* doublePayMark = nullptr;
    engine::ParticleSystemQuad* coinParticles = nullptr;
    GameMenuDialog* menuDialog = nullptr;
    WorkVodSprite* heroine = nullptr;
    TutorialDialog* tutorialDialog = nullptr;
    engine::Menu* backMenu = nullptr;
    engine::Menu* videoMenu = nullptr;
    engine::Menu* settingsMenu = nullptr;
    bool feverRunning = false;
    bool feverFinished = false;
    bool leaving = false;
    int feverDirection = 0;
    int feverRunTime = 4;
    bool bonusVisit = false;
    bool bonusBannerRunning = false;
    // Capped like the coins: the total paid is this sum times the bonus factor.
    uint64_t feverSum = 0;
    int feverCount = 0;
    std::vector<int> caughtFlags;
    std::vector<int> bounties;
    int lowestKind = 1;
    int highestKind = 4;
    float spawnInterval = kSpawnInterval;
    uint64_t startSecond = 0;
    bool videoPending = false;
    // Fixed when the scene is built: whether this visit runs the work tutorial.
    bool tutorialVisit = false;
    int bonusFactor = 1;
    bool ended = false;
};
