#pragma once
// The home screen: the heroine in the middle, stroked for the affection gauge; around her the
// touch counter, the bubble countdown, the two balloons, the bubbles, the question dialog, the
// slide menu and the settings dialog. The scene owns these widgets and answers their calls
// (the owner interfaces below), keeps their one-second timers running or stopped together,
// counts the strokes, runs the first visit's tutorial pointers, takes the share screenshot and
// leaves for the other scenes by scene code.
//
// One header, one source per concern: GameLayer.cpp (building, the timer group, leaving),
// GameLayerStrokes.cpp (the heroine, bubbles and question time), GameLayerMenu.cpp (the slide
// menu, the settings dialog and the share screenshot), GameLayerTutorial.cpp (the tutorial).

#include "core/SceneExit.h"
#include "core/SceneServices.h"
#include "core/ScreenShare.h"
#include "engine/Layer.h"
#include "engine/Vec2.h"
#include "main/BubbleSprite.h"
#include "main/BubbleTimeSprite.h"
#include "main/ExpressionHuman.h"
#include "main/FeelSprite.h"
#include "main/FukidashiQuesSprite.h"
#include "main/GameMenuDialog.h"
#include "main/QuesDialog.h"
#include "main/SlideMenuButton.h"
#include "main/TutorialDialog.h"

#include <functional>
#include <new>
#include <string>
#include <vector>

namespace engine {
class Menu;
class Ref;
class Scene;
class Sprite;
} // namespace engine
class FukidashiSprite;
class GameBackSprite;
class TouchTimeSprite;

class GameLayer : public engine::Layer,
                  public GameLayerServices,
                  public ExpressionHumanOwner,
                  public FeelSpriteOwner,
                  public FukidashiQuesSpriteOwner,
                  public SlideMenuButtonOwner,
                  public GameMenuDialogOwner,
                  public BubbleSpriteOwner,
                  public BubbleTimeSpriteOwner,
                  public QuesDialogOwner,
                  public HomeTutorialOwner {
public:
    // Scene codes of changeNextScene.
    enum SceneCode : int {
        kTitle = 9,
        kMovie = 24,
        kWork = 28,
        kShop = 29,
        kAlbum = 30,
        kCollection = 31,
    };

    static constexpr const char* kHeroineModel = "pelorin_vod_main.psb";
    static constexpr const char* kTouchLevelFile = "touchLevel.plist";
    static constexpr const char* kQuesLevelFile = "quesLevel.plist";
    static constexpr const char* kShareFile = ScreenShare::kFileName;
    static constexpr float kExitFade = 1.0f;
    // How long the glow and the shop backdrop stay after an answer.
    static constexpr float kAnswerGlow = 6.0f;
    // Gauge points of every tenth stroke of one finger-down.
    static constexpr int kComboPower = 10;
    static constexpr int kComboEvery = 10;
    // Touches at every entry before the main tutorial is done.
    static constexpr int kTutorialTouches = 30;
    // The gauge hides above this story level (it still counts).
    static constexpr int kLastGaugeLevel = 10;
    // Child tags.
    static constexpr int kTutorialRectTag = 4000;
    static constexpr int kTutorialHandTag = 4010;
    static constexpr int kSnapshotTag = 3000;

    // A new scene holding one GameLayer at z 1 under tag 10.
    static engine::Scene* createScene();
    // The way back here from the other main scenes (shop, album, work): behind the curtain,
    // `end`, a second of white, then an interstitial. False (and nothing done) when `leaving`
    // was set already.
    static bool comeHome(engine::Node* from, bool& leaving, std::function<void()> end);
    CREATE_FUNC(GameLayer);

    bool init() override;
    void onEnterTransitionDidFinish() override;
    // Ends every widget, writes the tick values back; final.
    void end();

    // ---- The core (GameLayerServices) ----
    bool isTimerStopped() const override { return timersStopped; }
    void checkNumOfTouches() override;

    // ---- The heroine (ExpressionHumanOwner) ----
    void humanTapped(const engine::Vec2& point, int count) override;
    void humanBustLegTapped(const engine::Vec2& point) override;
    void humanTouchBegin() override;
    void humanTouchEnd() override;
    bool isAnswerBalloonVisible() const override;
    bool isIdleBalloonVisible() const override;
    bool isQuesDialogVisible() const override;
    SlideMenuButton* getSlideMenu() const override { return slideMenu; }

    // ---- The idle balloon and the gauge ----
    void changeTimeLine(const std::string& name) override;
    void tutorialTouchDone() override;

    // ---- The slide menu (SlideMenuButtonOwner) and its button ----
    void button1Tapped() override;
    void button2Tapped() override;
    void button3Tapped() override;
    void button4Tapped() override;
    void titleTapped() override;
    void tvTapped() override;
    void snsTapped() override;
    void slideButtonTapped(engine::Ref* sender);

    // ---- The settings dialog (GameMenuDialogOwner, by the names the home screen gives) ----
    void closeSNSTapped();
    void showSNSDialog();
    void closeSNSDialog();
    void twitterTapped() override;
    void facebookTapped() override;
    void lineTapped() override;
    bool isMenuDialogShowing() const;

    // ---- Bubbles and question time ----
    void makeBubble() override;
    void bubbleTapped() override;
    void tutorialBubbleTapped() override;
    void questionTapped(int index, const std::string& answer, const std::string& timeline) override;
    void questionBackTapped() override;
    void tutorialBubbleRestart(int reason) override;
    // One started bubble for each waiting one (at most five).
    void checkBubble();

    // ---- The tutorial (HomeTutorialOwner) ----
    void setTutorialSprite(int page) override;
    void tutorialDone() override;
    void tutorialBubbleStart() override;
    void tutorialTouchStart() override;
    void tutorialBubbleEnd();

    // ---- The timer group ----
    void stopAllTimer();
    void startAllTimer();

    // Leaves for the scene of `code` (one way out; other codes are ignored).
    void changeNextScene(int code);

    bool isLeaving() const { return leaving; }
    int getTouchPower() const { return touchPower; }
    int getQuesPower() const { return quesPower; }
    ExpressionHuman* getHuman() const { return human; }
    FeelSprite* getFeel() const { return feel; }
    TouchTimeSprite* getTouchTime() const { return touchTime; }
    FukidashiSprite* getAnswerBalloon() const { return answerBalloon; }
    FukidashiQuesSprite* getIdleBalloon() const { return idleBalloon; }
    BubbleTimeSprite* getBubbleTime() const { return bubbleTime; }
    QuesDialog* getQuesDialog() const { return quesDialog; }
    GameMenuDialog* getMenuDialog() const { return menuDialog; }
    GameBackSprite* getBackground() const { return background; }
    engine::Sprite* getGlow() const { return glow; }
    // Null once the main tutorial is done (or when its dialog cannot be made).
    TutorialDialog* getTutorialDialog() const { return tutorialDialog; }

private:
    GameLayer() = default;

    // ---- GameMenuDialogOwner, answered by the home screen's own handlers ----
    void menuDialogShown() override { showSNSDialog(); }
    void menuDialogClosed() override { closeSNSDialog(); }
    void menuCloseTapped() override { closeSNSTapped(); }
    void menuSoundTurnedOn() override;

    // Building (GameLayer.cpp).
    void addBackdrop();
    void addBalloons();
    void addMenus();
    void addHeadsUp();
    void readPowers();
    void setUpTutorial();
    // The idle balloon's, gauge's, touch counter's and bubble countdown's timers, in that order.
    void startHomeTimers();
    // stopAllTimer / startAllTimer.
    void runTimerGroup(bool run);
    // Every bubble child, for the timer group and the tutorial's pause.
    std::vector<BubbleSprite*> bubbles() const;
    // A new bubble at a random point inside the window [9], not started.
    BubbleSprite* placeBubble();
    // A particle effect that removes itself when it is over; null when its file is missing.
    engine::Node* addEffect(const std::string& file, const engine::Vec2* at, int z);
    void restoreAfterAnswer();

    // Tutorial pointers (GameLayerTutorial.cpp).
    bool isTutorialMode() const;
    void removeTutorialSprite();
    void addTutorialTouchSprite();
    void removeTutorialTouchSprite();
    void tutorialStopSprite();
    void tutorialStartSprite();

    // The share screenshot, then `share(path, text)` once the picture is written.
    void shareScreenshot(ScreenShare::Post share);

    FukidashiSprite* answerBalloon = nullptr;
    FukidashiQuesSprite* idleBalloon = nullptr;
    TouchTimeSprite* touchTime = nullptr;
    FeelSprite* feel = nullptr;
    ExpressionHuman* human = nullptr;
    GameMenuDialog* menuDialog = nullptr;
    SlideMenuButton* slideMenu = nullptr;
    BubbleTimeSprite* bubbleTime = nullptr;
    QuesDialog* quesDialog = nullptr;
    GameBackSprite* background = nullptr;
    engine::Sprite* glow = nullptr;
    TutorialDialog* tutorialDialog = nullptr;
    int touchPower = 0;
    int quesPower = 0;
    bool timersStopped = false;
    bool leaving = false;
};
