/*
 * Builds the home screen, keeps its widgets' timers in step and leaves for other scenes. init
 * loads the shared frames and then adds the widgets, each of which may be null and is tested
 * before use. The timers start only when the entering transition is over, and in tutorial mode the
 * tutorial dialog opens instead. Later pauses go through runTimerGroup, which also covers the
 * bubbles found among the children. Leaving runs from a scene code through the route table to
 * SceneExit, whose end step calls end() to shut the widgets down and release the frames.
 */
#include "main/GameLayer.h"

#include "core/AdController.h"
#include "core/FileController.h"
#include "core/GameSettings.h"
#include "core/LanguageFrame.h"
#include "core/MenuButton.h"
#include "core/SoundController.h"
#include "core/Util.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/ParticleSystemQuad.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "main/CompLayer.h"
#include "main/FukidashiSprite.h"
#include "main/GameBackSprite.h"
#include "main/HistoryLayer.h"
#include "main/ShopLayer.h"
#include "main/TitleLayer.h"
#include "main/TouchTimeSprite.h"
#include "main/WorkLayer.h"
#include "story/MovieLayer.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace {

// One way out of the home screen. stopsMusic acts in the exit's end step, while interstitial adds
// an ad as the exit's last step.
struct Route {
    int code;
    SceneFactory create;
    bool stopsMusic;
    bool interstitial;
};

// Searched by code, so the order of the rows does not matter. The exit callback keeps a pointer to
// its row, so the table must outlive the call that looked it up.
const Route kRoutes[] = {
    {GameLayer::kTitle, &TitleLayer::createScene, true, false},
    {GameLayer::kMovie, &MovieLayer::createScene, false, false},
    {GameLayer::kWork, &WorkLayer::createScene, false, true},
    {GameLayer::kShop, &ShopLayer::createScene, false, true},
    {GameLayer::kAlbum, &HistoryLayer::createScene, false, true},
    {GameLayer::kCollection, &CompLayer::createScene, false, true},
};

// Z orders of the layer's children.
constexpr int kBackdropZ = -5;
constexpr int kHeroineZ = 1;
constexpr int kGlowZ = 2;
// Bubbles lie above the heroine and the glow but below the counters, balloons and menus at 10, and
// the dialogs at 11 cover them all.
constexpr int kBubbleZ = 9;
constexpr int kHeadsUpZ = 10;
constexpr int kDialogZ = 11;

// The slide-menu button: its scale, its caption's, and its height above the bottom.
constexpr float kSlideButtonScale = 1.2f;
constexpr float kSlideCaptionScale = 0.38f;
constexpr float kMenuBottom = 50.0f;

// Level 7 is looked up as "power007". The file is read anew at each call, so the result is worth
// keeping, as readPowers does.
int powerOf(const char* file, int level) {
    char key[16];
    std::snprintf(key, sizeof(key), "power%03d", level);
    engine::ValueMap levels = engine::FileUtils::getInstance()->getValueMapFromFile(file);
    return levels[key].asInt();
}

engine::Size winSize() {
    return engine::Director::getInstance()->getWinSize();
}

} // namespace

engine::Scene* GameLayer::createScene() {
    engine::Scene* scene = engine::Scene::create();
    if (GameLayer* layer = GameLayer::create()) {
        scene->addChild(layer, 1, SceneTag::Home);
    }
    return scene;
}

bool GameLayer::comeHome(engine::Node* from, bool& leaving, std::function<void()> end) {
    SceneExit exit;
    exit.whiteFade = kExitFade;
    exit.end = std::move(end);
    exit.next = &GameLayer::createScene;
    exit.afterwards = [] { AdController::sharedInstance()->showInter(); };
    return exit.leave(from, leaving);
}

bool GameLayer::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    // Comes before the widgets are built, because the background and the balloons look their
    // frames up by name. end() gives the frames back.
    Util::sharedUtil()->addHomeFrame();
    SoundController::startMainBGM();

    human = ExpressionHuman::create(kHeroineModel);
    if (human) {
        human->addEvents();
        addChild(human, kHeroineZ);
    }
    addBackdrop();
    addBalloons();

    timersStopped = false;
    readPowers();
    addMenus();
    addHeadsUp();

    // Bubbles still waiting from earlier are placed only outside the tutorial.
    if (isTutorialMode()) {
        setUpTutorial();
    } else {
        checkBubble();
    }
    return true;
}

void GameLayer::addBackdrop() {
    const engine::Size win = winSize();
    background = GameBackSprite::create();
    if (background) {
        background->setPosition(win.width / 2, win.height / 2);
        addChild(background, kBackdropZ);
    }
    glow = Util::sharedUtil()->getEffectSprite();
    if (glow) {
        addChild(glow, kGlowZ);
    }
}

void GameLayer::addBalloons() {
    const engine::Size win = winSize();
    answerBalloon = FukidashiSprite::create();
    if (answerBalloon) {
        // A balloon 200 wide goes to x 105, which leaves its left edge 5 from the window's edge.
        answerBalloon->setPosition(5 + answerBalloon->getContentSize().width * 0.5f, win.height * 0.52f);
        answerBalloon->setVisible(false);
        addChild(answerBalloon, kHeadsUpZ);
    }
    idleBalloon = FukidashiQuesSprite::create();
    if (idleBalloon) {
        idleBalloon->setPosition(win.width * 0.5f, win.height * 0.4f);
        idleBalloon->setVisible(false);
        addChild(idleBalloon, kHeadsUpZ);
    }
}

void GameLayer::readPowers() {
    GameSettings* settings = GameSettings::sharedSettings();
    touchPower = powerOf(kTouchLevelFile, settings->getNyanLevel());
    quesPower = powerOf(kQuesLevelFile, settings->getQuesLevel());
}

void GameLayer::addMenus() {
    const engine::Size win = winSize();
    slideMenu = SlideMenuButton::create();
    if (slideMenu) {
        const engine::Size size = slideMenu->getContentSize();
        // Starts just beyond the right edge of the window, its left side touching it, until the
        // button slides it in.
        slideMenu->setPosition(win.width + size.width * 0.5f, kMenuBottom + size.height * 0.5f);
        addChild(slideMenu, kHeadsUpZ);
    }
    engine::MenuItemSprite* item =
        MenuButton::item("scroll_button", [this](engine::Ref* sender) { slideButtonTapped(sender); });
    if (item) {
        item->setScale(kSlideButtonScale);
        MenuButton::addCaption(item, LanguageFrame::name("font_menu"), kSlideCaptionScale);
        const engine::Size size = item->getContentSize();
        engine::Menu* menu = MenuButton::menuOf(item);
        // The content size leaves out the item's own scale, so it is multiplied in here. An item
        // 100 wide at scale 1.2 is centred 60 from the right edge and ends flush with it.
        menu->setPosition(win.width - size.width * kSlideButtonScale * 0.5f,
                          kMenuBottom + size.height * kSlideButtonScale * 0.5f);
        addChild(menu, kHeadsUpZ);
    }
    quesDialog = QuesDialog::create();
    if (quesDialog) {
        // Both dialogs wait outside the left edge. This one is hidden too.
        quesDialog->setPosition(-quesDialog->getContentSize().width, win.height * 0.5f);
        quesDialog->setVisible(false);
        addChild(quesDialog, kDialogZ);
    }
    menuDialog = GameMenuDialog::create();
    if (menuDialog) {
        menuDialog->setPosition(-menuDialog->getContentSize().width, win.height * 0.5f);
        addChild(menuDialog, kDialogZ);
    }
}

void GameLayer::addHeadsUp() {
    const engine::Size win = winSize();
    bubbleTime = BubbleTimeSprite::create();
    if (bubbleTime) {
        const engine::Size size = bubbleTime->getContentSize();
        bubbleTime->setPosition(size.width * 0.5f, win.height - size.height * 0.5f - 10);
        addChild(bubbleTime, kHeadsUpZ);
    }
    touchTime = TouchTimeSprite::create();
    if (touchTime) {
        // The counter carries a scale of its own, which getContentSize does not include. Without
        // the factor its top would not meet the window's top.
        const float height = touchTime->getContentSize().height * touchTime->getScaleY();
        touchTime->setPosition(win.width * 0.88f, static_cast<int>(win.height) - height * 0.5f);
        addChild(touchTime, kHeadsUpZ);
    }
    feel = FeelSprite::create();
    if (feel) {
        feel->setPosition(win.width * 0.54f, win.height - 25);
        // At level 10 the gauge still shows, at 11 it does not. It is added either way, so its
        // timer and its count go on.
        feel->setVisible(GameSettings::sharedSettings()->getStoryLevel() <= kLastGaugeLevel);
        addChild(feel, kHeadsUpZ);
    }
}

// Starting the timers here and not in init keeps the countdowns from running while the transition
// still covers the screen.
void GameLayer::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    AdController::sharedInstance()->showBanner();
    if (isTutorialMode()) {
        if (tutorialDialog) {
            tutorialDialog->showDialog();
        }
    } else {
        startHomeTimers();
    }
}

void GameLayer::startHomeTimers() {
    if (idleBalloon) {
        idleBalloon->startTimer();
    }
    if (feel) {
        feel->startTimer();
    }
    if (touchTime) {
        touchTime->startTimer();
    }
    if (bubbleTime) {
        bubbleTime->startTimer();
    }
}

void GameLayer::stopAllTimer() {
    runTimerGroup(false);
}

void GameLayer::startAllTimer() {
    runTimerGroup(true);
}

// Pauses or resumes the gauge, the touch counter, the bubble countdown, the idle balloon and the
// bubbles together. timersStopped is what isTimerStopped reports; in tutorial mode the early
// return leaves it untouched.
void GameLayer::runTimerGroup(bool run) {
    // The tutorial runs its own timers and never holds them.
    if (isTutorialMode()) {
        return;
    }
    timersStopped = !run;
    // Generic, so it takes any class that has startTimer and stopTimer, without a common base.
    const auto apply = [run](auto* widget) {
        if (widget == nullptr) {
            return;
        }
        if (run) {
            widget->startTimer();
        } else {
            widget->stopTimer();
        }
    };
    apply(feel);
    apply(touchTime);
    apply(bubbleTime);
    apply(idleBalloon);
    for (BubbleSprite* bubble : bubbles()) {
        apply(bubble);
    }
}

void GameLayer::checkNumOfTouches() {
    if (touchTime) {
        touchTime->updateLabel();
    }
}

// Bubbles are picked out of the children by type, so there is no second list to keep up to date.
// The result is a copy: a caller can loop over it even if a call changes the children.
std::vector<BubbleSprite*> GameLayer::bubbles() const {
    std::vector<BubbleSprite*> out;
    for (engine::Node* child : getChildren()) {
        if (auto* bubble = dynamic_cast<BubbleSprite*>(child)) {
            out.push_back(bubble);
        }
    }
    return out;
}

BubbleSprite* GameLayer::placeBubble() {
    BubbleSprite* bubble = BubbleSprite::create();
    if (bubble == nullptr) {
        return nullptr;
    }
    const engine::Size win = winSize();
    const engine::Size size = bubble->getContentSize();
    Util* util = Util::sharedUtil();
    // x is drawn first, then y; both bounds can be drawn.
    const int x = util->getRandInt(static_cast<int>(size.width / 2), static_cast<int>(win.width - size.width / 2));
    // In a window 960 high, a bubble 100 high gets a y from 50 to 910, so it is not cut off at the
    // top or bottom.
    const int y =
        util->getRandInt(static_cast<int>(size.height / 2), static_cast<int>(win.height - size.height / 2));
    bubble->setPosition(static_cast<float>(x), static_cast<float>(y));
    addChild(bubble, kBubbleZ);
    return bubble;
}

void GameLayer::checkBubble() {
    // The stored count is outside input: never more than the five a screen holds.
    const int waiting = std::clamp(GameSettings::sharedSettings()->getTmpNumOfBubbles(), 0, GameSettings::kMaxBubbles);
    // A stored count of 9 gives five turns, and a negative one gives none. A bubble that cannot be
    // made is skipped.
    for (int i = 0; i < waiting; ++i) {
        if (BubbleSprite* bubble = placeBubble()) {
            bubble->startAnimation();
        }
    }
}

// When `at` is null the effect keeps the position it was created with. Since it removes itself
// when finished, callers must not hold on to the returned pointer.
engine::Node* GameLayer::addEffect(const std::string& file, const engine::Vec2* at, int z) {
    engine::ParticleSystemQuad* effect = engine::ParticleSystemQuad::create(file);
    if (effect == nullptr) {
        return nullptr;
    }
    effect->setAutoRemoveOnFinish(true);
    if (at) {
        effect->setPosition(*at);
    }
    addChild(effect, z);
    return effect;
}

// Looks the code up and sets the exit going. An unknown code or a second call while leaving does
// nothing, not even the tap sound. With kWork, for example, the music plays on, end() runs,
// WorkLayer's scene follows and then the interstitial.
void GameLayer::changeNextScene(int code) {
    const Route* route = std::find_if(std::begin(kRoutes), std::end(kRoutes),
                                      [code](const Route& r) { return r.code == code; });
    if (leaving || route == std::end(kRoutes)) {
        return;
    }
    SoundController::selectTapped();
    SceneExit exit;
    exit.whiteFade = kExitFade;
    exit.end = [this, route] {
        if (route->stopsMusic) {
            SoundController::stopBackgroundMusic();
        }
        end();
    };
    exit.next = route->create;
    if (route->interstitial) {
        exit.afterwards = [] { AdController::sharedInstance()->showInter(); };
    }
    exit.leave(this, leaving);
}

void GameLayer::end() {
    // Set first, so that handlers testing the flag ignore further taps even when end() was not
    // reached through changeNextScene.
    leaving = true;
    stopAllActions();
    unscheduleAllCallbacks();
    unscheduleUpdate();
    const auto endWidget = [](auto* widget) {
        if (widget) {
            widget->end();
        }
    };
    endWidget(answerBalloon);
    endWidget(idleBalloon);
    endWidget(touchTime);
    endWidget(feel);
    endWidget(human);
    endWidget(menuDialog);
    endWidget(slideMenu);
    endWidget(bubbleTime);
    endWidget(quesDialog);
    endWidget(tutorialDialog);
    // Bubbles have no member pointers, so they are gathered from the children.
    for (BubbleSprite* bubble : bubbles()) {
        bubble->end();
    }
    Util* util = Util::sharedUtil();
    // The frames go only after the widgets that show them have been ended.
    util->removeAllSpriteFrame();
    util->removeHomeFrame();
    // The home screen's time is not play time; only the tick values go back.
    GameSettings::sharedSettings()->updateAllTickData();
}
