/*
 * Builds the title scene in init and sets it moving in onEnterTransitionDidFinish, so that the
 * intro does not start while the scene is still coming in. The intro is a chain of actions whose
 * last step calls endFade, which opens the tap and pops up the buttons. The ways out, finish,
 * okTapped and rpgTapped, each fill a SceneExit with a clean-up step and a factory for the next
 * scene, and hand it the shared leaving flag that the tap handlers test. The pictures and buttons
 * may be missing, so code that uses them after init checks for null.
 */
#include "main/TitleLayer.h"

#include "core/AdController.h"
#include "core/GameSettings.h"
#include "core/LanguageFrame.h"
#include "core/MenuButton.h"
#include "core/RPGGameSettings.h"
#include "core/SoundController.h"
#include "core/Util.h"
#include "core/VoiceController.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Blink.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/JumpBy.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/MessageBox.h"
#include "engine/MoveBy.h"
#include "engine/Repeat.h"
#include "engine/ScaleTo.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "engine/Spawn.h"
#include "engine/Sprite.h"
#include "main/GameLayer.h"
#include "rpg/RPGMapLayer.h"
#include "story/RPGStoryLayer00.h"
#include "story/RPGStoryLayer01.h"
#include "story/RPGStoryLayer02.h"
#include "story/StoryLayer00.h"

#include <algorithm>

namespace {

constexpr float kHeroineScale = 0.6f;
constexpr float kTapTextScale = 0.6f;
// The buttons' size once popped up, and their captions'.
constexpr float kButtonScale = 0.24f;
constexpr float kSettingsCaptionScale = 1.2f;
constexpr float kRPGCaptionScale = 1.4f;
// The logo's sizes: in the intro, then at rest in the lower left.
constexpr float kLogoIntroScale = 0.5f;
// Used twice in startIntro, for the final size and for the resting height, so the logo still meets
// the bottom edge when this changes.
constexpr float kLogoRestScale = 0.2f;
constexpr float kLogoRestX = 70.0f;

// Negative, so the backdrop is drawn behind the layer itself; the dialog has the highest value and
// covers the menus.
constexpr int kBackdropZ = -5;
constexpr int kHeroineZ = 1;
constexpr int kLogoZ = 2;
constexpr int kTapTextZ = 3;
constexpr int kMenuZ = 5;
constexpr int kDialogZ = 6;

// Text and title of one message box, paired so that a single language test picks both.
struct LoginBonusText {
    const char* text;
    const char* title;
};
const LoginBonusText kLoginBonusJapanese = {"テレビ視聴回数+1回プレゼント！", "ログインボーナス"};
const LoginBonusText kLoginBonusEnglish = {"Get 1 TV ticket", "Login Bonus"};

engine::Size winSize() {
    return engine::Director::getInstance()->getWinSize();
}

// A missing node counts as an empty size, so layout sums can use a button that was not made.
engine::Size sizeOf(const engine::Node* node) {
    return node ? node->getContentSize() : engine::Size();
}

} // namespace

// When the layer cannot be made the scene is still returned, only empty.
engine::Scene* TitleLayer::createScene() {
    engine::Scene* scene = engine::Scene::create();
    if (TitleLayer* layer = TitleLayer::create()) {
        scene->addChild(layer, 1);
    }
    return scene;
}

bool TitleLayer::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    // The frames have to be loaded before addPictures and addButtons look them up by name.
    Util::sharedUtil()->addTitleFrame();
    SoundController::startTitleBGM();
    addPictures();
    addButtons();
    languageDialog = LanguageDialog::create();
    if (languageDialog) {
        addChild(languageDialog, kDialogZ);
    }
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) { return onTap(touch); };
    // Scene graph priority offers a touch to the nodes drawn in front first, so a menu button can
    // take it before this layer treats it as a tap to leave.
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

void TitleLayer::addPictures() {
    const engine::Size win = winSize();
    if (engine::Sprite* heroine = engine::Sprite::createWithSpriteFrameName("quillmoor_vod_ouen")) {
        heroine->setPosition(win.width * 0.5f, win.height * 0.44f);
        heroine->setScale(kHeroineScale);
        addChild(heroine, kHeroineZ);
    }
    if (engine::Sprite* backdrop = engine::Sprite::createWithSpriteFrameName("title_back")) {
        backdrop->setPosition(win.width * 0.5f, win.height * 0.5f);
        addChild(backdrop, kBackdropZ);
    }
    logo = LanguageFrame::sprite("title_str");
    if (logo) {
        logo->setPosition(win.width * 0.5f, win.height * 0.5f);
        // Starts at nothing, since the first step of the intro grows it.
        logo->setScale(0.0f);
        addChild(logo, kLogoZ);
    }
    tapText = LanguageFrame::sprite("title_tap");
    if (tapText) {
        tapText->setPosition(win.width * 0.5f, win.height * 0.24f);
        tapText->setScale(kTapTextScale);
        // Hidden until endFade; the Blink started there switches visibility itself, so no call
        // shows the text.
        tapText->setVisible(false);
        addChild(tapText, kTapTextZ);
    }
}

// Both items start at scale 0 and are popped up by endFade, so positions are worked out from
// kButtonScale rather than from the current scale. With both items 300 high, each counts as 72:
// the settings menu sits 72 below the top edge and the RPG menu 72 + 72 + 10 = 154 below it.
void TitleLayer::addButtons() {
    const engine::Size win = winSize();
    settingsItem = MenuButton::item("btnSet", [this](engine::Ref* sender) { menuTapped(sender); });
    if (settingsItem) {
        const engine::Size size = settingsItem->getContentSize();
        MenuButton::addCaption(settingsItem, LanguageFrame::name("font_set"), kSettingsCaptionScale,
                               engine::Vec2(size.width * 0.5f - 2, size.height * 0.5f + 5));
        settingsItem->setScale(0.0f);
        settingsMenu = MenuButton::menuOf(settingsItem);
        settingsMenu->setPosition(size.width * kButtonScale, win.height - size.height * kButtonScale);
        addChild(settingsMenu, kMenuZ);
    }
    rpgItem = MenuButton::item("btnSet", [this](engine::Ref* sender) { rpgTapped(sender); });
    if (rpgItem) {
        const engine::Size size = rpgItem->getContentSize();
        MenuButton::addCaption(rpgItem, "font_btnRPG", kRPGCaptionScale);
        rpgItem->setScale(0.0f);
        rpgMenu = MenuButton::menuOf(rpgItem);
        rpgMenu->setPosition(size.width * kButtonScale, win.height - size.height * kButtonScale -
                                                            sizeOf(settingsItem).height * kButtonScale - 10);
        addChild(rpgMenu, kMenuZ);
    }
}

void TitleLayer::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    GameSettings* settings = GameSettings::sharedSettings();
    if (settings->isTutorialShopDone()) {
        AdController::sharedInstance()->showInter();
    }
    grantLoginBonus();
    startIntro();
    // The number is kept so that end can stop this voice; -1 stands for none.
    titleVoice = VoiceController::startTitleVoice();
}

// Adds one ticket when checkLoginTime allows it, capped at kMaxTickets: 98 becomes 99, and 99
// stays 99. Language number 0 picks the Japanese text, other numbers the English one.
void TitleLayer::grantLoginBonus() {
    GameSettings* settings = GameSettings::sharedSettings();
    if (!settings->checkLoginTime()) {
        return;
    }
    settings->setNumOfWatches(std::min(settings->getNumOfWatches() + 1, kMaxTickets));
    const LoginBonusText& bonus = settings->getLanguageNumber() == 0 ? kLoginBonusJapanese : kLoginBonusEnglish;
    engine::MessageBox(bonus.text, bonus.title);
}

void TitleLayer::startIntro() {
    auto* done = engine::CallFunc::create([this] { endFade(); });
    if (logo == nullptr) {
        // Without a logo the intro still takes its time before taps count.
        runAction(engine::Sequence::create(engine::DelayTime::create(kIntroLength), done, nullptr));
        return;
    }
    // Half of the shrunken height puts the logo's lower edge on the bottom of the screen: a logo
    // 400 high rests at y = 400 * 0.2 * 0.5 = 40.
    const engine::Vec2 rest(kLogoRestX, logo->getContentSize().height * kLogoRestScale * 0.5f);
    // The steps add up to kIntroLength, which the branch without a logo waits for, so a step added
    // here has to be added there too. The jump has a zero offset and lands where it began.
    logo->runAction(engine::Sequence::create(
        engine::ScaleTo::create(kLogoGrow, kLogoIntroScale), engine::DelayTime::create(kLogoPause),
        engine::JumpBy::create(kLogoJump, engine::Vec2::ZERO, kLogoJumpHeight, 2),
        engine::DelayTime::create(kLogoPause),
        engine::Spawn::create(engine::MoveTo::create(kLogoShrink, rest),
                              engine::ScaleTo::create(kLogoShrink, kLogoRestScale), nullptr),
        done, nullptr));
}

// Runs once, as the last step of the intro. Until then onTap refuses touches and the buttons have
// no size.
void TitleLayer::endFade() {
    tapEnabled = true;
    for (engine::MenuItemSprite* item : {settingsItem, rpgItem}) {
        if (item) {
            item->runAction(engine::ScaleTo::create(kButtonsPop, kButtonScale));
        }
    }
    if (tapText) {
        tapText->runAction(engine::RepeatForever::create(engine::Blink::create(kTapBlinkPeriod, kTapBlinks)));
    }
    if (logo) {
        // The zero offset keeps the logo from drifting however often this repeats.
        logo->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::DelayTime::create(kLogoRest),
            engine::JumpBy::create(kLogoJump, engine::Vec2::ZERO, kLogoJumpHeight, 2), nullptr)));
    }
}

bool TitleLayer::onTap(engine::Touch*) {
    // Taps in the intro, and after the way out began, are left to others.
    if (!tapEnabled || leaving || tapTaken) {
        return false;
    }
    // Set before finish and not cleared again, so a second tap cannot start another exit or repeat
    // the sound.
    tapTaken = true;
    SoundController::selectTapped();
    finish();
    return true;
}

// A hidden menu takes no touches, so this also keeps the buttons from being pressed behind the
// dialog.
void TitleLayer::setMenusVisible(bool visible) {
    for (engine::Menu* menu : {settingsMenu, rpgMenu}) {
        if (menu) {
            menu->setVisible(visible);
        }
    }
}

void TitleLayer::menuTapped(engine::Ref*) {
    if (leaving || languageDialog == nullptr || languageDialog->isVisible()) {
        return;
    }
    languageDialog->showDialog();
    setMenusVisible(false);
}

void TitleLayer::closeTapped() {
    // Once the way out has begun the buttons stay hidden through the fade.
    if (!leaving) {
        setMenusVisible(true);
    }
}

// Leaves for a new title scene, because the LanguageFrame pictures are picked while the scene is
// built and do not change afterwards.
void TitleLayer::okTapped() {
    SceneExit exit;
    exit.hideBanner = false;
    exit.whiteFade = kLeaveFade;
    exit.end = [this] { end(); };
    exit.next = &TitleLayer::createScene;
    exit.leave(this, leaving);
}

void TitleLayer::finish() {
    SceneExit exit;
    exit.hideBanner = false;
    exit.whiteFade = kLeaveFade;
    exit.end = [this] { end(); };
    // The prologue flag is read when the factory is called, not when the tap comes.
    exit.next = [] {
        return GameSettings::sharedSettings()->isPrologueDone() ? GameLayer::createScene()
                                                                : StoryLayer00::createScene();
    };
    exit.leave(this, leaving);
}

void TitleLayer::rpgTapped(engine::Ref*) {
    // Tested here as well as passed to leave, so that a repeated press does not play the sound
    // again.
    if (leaving) {
        return;
    }
    SceneExit exit;
    exit.curtain = SceneExit::Curtain::RPG;
    exit.hideBanner = false;
    exit.whiteFade = kLeaveFade;
    exit.end = [this] {
        // The title's frames and music are released before the RPG data is loaded.
        end();
        // The RPG music is loaded once in a run of the program.
        RPGGameSettings* rpg = RPGGameSettings::sharedSettings();
        if (!rpg->rpgMusicLoaded) {
            Util::sharedUtil()->dataRPGInit();
            rpg->rpgMusicLoaded = true;
        }
    };
    exit.next = [] { return rpgEntry()(); };
    exit.leave(this, leaving);
    SoundController::selectTapped();
}

// Returns a factory, so choosing a scene builds nothing. The flags are tested in story order and
// the first one not set decides: prologue done but main tutorial not gives RPGStoryLayer01,
// whatever the shop flag says.
SceneFactory TitleLayer::rpgEntry() {
    RPGGameSettings* rpg = RPGGameSettings::sharedSettings();
    if (!rpg->isPrologueDone()) {
        return &RPGStoryLayer00::createScene;
    }
    if (!rpg->isTutorialMainDone()) {
        return &RPGStoryLayer01::createScene;
    }
    if (!rpg->isShopMainDone()) {
        return &RPGStoryLayer02::createScene;
    }
    return &RPGMapLayer::createScene;
}

void TitleLayer::end() {
    stopAllActions();
    unscheduleAllCallbacks();
    unscheduleUpdate();
    if (languageDialog) {
        languageDialog->end();
    }
    // The intro and the endless loops run on the sprites, so stopping the layer's own actions does
    // not reach them; the intro would still call endFade on this layer.
    for (engine::Sprite* sprite : {logo, tapText}) {
        if (sprite) {
            sprite->stopAllActions();
            sprite->unscheduleAllCallbacks();
        }
    }
    // From here on no tap reaches onTap.
    getEventDispatcher()->removeEventListenersForTarget(this);
    if (titleVoice != -1) {
        VoiceController::stopVoice(titleVoice);
    }
    Util* util = Util::sharedUtil();
    util->removeTitleFrame();
    util->removeAllSpriteFrame();
    SoundController::stopBackgroundMusic();
}
