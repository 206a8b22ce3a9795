/*
 * Plays a short scripted scene that puts a question to the player, then shows a movie or a sad
 * picture and leaves for the GameLayer scene. updateLabel is the hub: it picks the step from the
 * line index, and button handlers and notices lead back to it. The answer held by the base class
 * chooses the branch in showAnswer. The busy flag holds off taps on the answer buttons, while
 * waitingForMovie ties the delayed movie request to the host's callbacks. A step that sets the
 * locks relies on its own timer or callback to lift them.
 */
#include "story/MovieLayer.h"

#include "core/AdController.h"
#include "core/GameSettings.h"
#include "core/LanguageFrame.h"
#include "core/MenuButton.h"
#include "core/SceneExit.h"
#include "core/SoundController.h"
#include "core/Util.h"
#include "core/VoiceController.h"
#include "engine/ActionInterval.h"
#include "engine/Blink.h"
#include "engine/Director.h"
#include "engine/FadeTo.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/ParticleSystemQuad.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "main/FeelSprite.h"
#include "main/GameLayer.h"
#include "story/NovelExpressionRender.h"
#include "story/StagingSprite.h"
#include "story/StoryBackSprite.h"
#include "story/StoryTalkWindow.h"
#include "story/StoryTitleCard.h"

#include <cmath>

namespace {

// Layout, in parts of the screen and design units.
constexpr float kMenuY = 0.54f;
constexpr float kAnswerGap = 20.0f;
constexpr float kCaptionScale = 0.5f;
constexpr float kGaugeX = 0.54f;
constexpr float kGaugeBelowTop = 25.0f;
constexpr float kPictureScale = 2.0f;
constexpr uint8_t kPoorShade = 64;

// z orders on the layer.
constexpr int kBackgroundZ = -5;
// One above the background and below the heroine, so the sad picture covers the scenery but not
// her.
constexpr int kPoorZ = -4;
constexpr int kHeroineZ = 1;
constexpr int kEffectZ = 2;
constexpr int kHeartsZ = 2;
constexpr int kMenuZ = 5;
constexpr int kGaugeZ = 10;
constexpr int kCoinsZ = 10;

engine::Size winSize() {
    return engine::Director::getInstance()->getWinSize();
}

// A one-shot particle effect on `layer`, gone when it has finished; null when its file is missing.
engine::ParticleSystemQuad* addEffect(engine::Node* layer, const char* file, int z) {
    engine::ParticleSystemQuad* effect = engine::ParticleSystemQuad::create(file);
    if (effect) {
        effect->setAutoRemoveOnFinish(true);
        layer->addChild(effect, z);
    }
    return effect;
}

} // namespace

MovieLayer::MovieLayer() : NovelBaseLayer(kScript) {
    // Runs before setScene looks up any sprite frame; end() makes the matching removeMovieFrame
    // call.
    Util::sharedUtil()->addMovieFrame();
}

engine::Scene* MovieLayer::createScene() {
    engine::Scene* scene = engine::Scene::create();
    // If the layer can't be made, the caller still gets a scene, only an empty one.
    if (MovieLayer* layer = create()) {
        scene->addChild(layer, 1, SceneTag::Movie);
    }
    return scene;
}

MovieLayer* MovieLayer::create() {
    auto* layer = new (std::nothrow) MovieLayer();
    if (layer && layer->init()) {
        // The scene is built only after init has succeeded; a layer that fails init is deleted
        // here, before autorelease takes it over.
        layer->setScene();
        return engine::autoreleased(layer);
    }
    delete layer;
    return nullptr;
}

void MovieLayer::setScene() {
    const engine::Size win = winSize();
    const engine::Vec2 centre(win.width / 2, win.height / 2);
    busy = false;
    // 0 is neither kWatch nor kNoWatch, so no answer counts as given yet.
    setAnswer(0);

    heroine = NovelExpressionRender::create(kModel);
    if (heroine) {
        // She starts invisible because her fade-in waits until the scene transition has finished.
        heroine->setPictureOpacity(0);
        addChild(heroine, kHeroineZ);
    }
    background = StoryBackSprite::create(kBackground);
    if (background) {
        background->setPosition(centre);
        addChild(background, kBackgroundZ);
    }
    if (StoryTalkWindow* window = getTalkWindow()) {
        window->setVisible(false);
        window->setBackLock(true);
    }
    // Held until getMessage, so taps can't move the story before the heroine has appeared.
    setLocks(true);

    gauge = FeelSprite::create();
    if (gauge) {
        gauge->setPosition(win.width * kGaugeX, win.height - kGaugeBelowTop);
        addChild(gauge, kGaugeZ);
    }
    effectPicture = Util::sharedUtil()->getEffectSprite();
    if (effectPicture) {
        addChild(effectPicture, kEffectZ);
    }
    poorPicture = engine::Sprite::createWithSpriteFrameName("back_movie_poor");
    if (poorPicture) {
        poorPicture->setScale(kPictureScale);
        poorPicture->setPosition(centre);
        poorPicture->setVisible(false);
        // This blend gives source * (1 - destination) + destination, so it only brightens: 0.5
        // over 0.5 gives 0.75, and white stays white.
        poorPicture->setBlendFunc(engine::BlendFunc{GL_ONE_MINUS_DST_COLOR, GL_ONE});
        // Its shade fades in with it.
        poorPicture->setCascadeOpacityEnabled(true);
        if (engine::Sprite* shade = Util::sharedUtil()->getBlackSprite()) {
            // The shade is a child, so it is placed in the picture's own unscaled size; the
            // parent's scale of 2 then applies to both.
            const engine::Size size = poorPicture->getContentSize();
            shade->setOpacity(kPoorShade);
            shade->setPosition(size.width / 2, size.height / 2);
            poorPicture->addChild(shade, 1);
        }
        addChild(poorPicture, kPoorZ);
    }
    buildAnswerMenu();
    scheduleUpdate();
}

void MovieLayer::buildAnswerMenu() {
    watchButton = MenuButton::item("btnAnswer", [this](engine::Ref* sender) { button1Tapped(sender); });
    noWatchButton = MenuButton::item("btnAnswer", [this](engine::Ref* sender) { button2Tapped(sender); });
    const std::pair<engine::MenuItem*, const char*> buttons[] = {{watchButton, "font_movie_watch"},
                                                                  {noWatchButton, "font_movie_nowatch"}};
    std::vector<engine::MenuItem*> items;
    // A button whose frame is missing is skipped, so the menu may hold one button. With none,
    // answerMenu stays null, and showQuestion handles that case.
    for (const auto& [item, caption] : buttons) {
        if (item) {
            MenuButton::addCaption(item, LanguageFrame::name(caption), kCaptionScale);
            items.push_back(item);
        }
    }
    if (items.empty()) {
        return;
    }
    answerMenu = engine::Menu::createWithArray(items);
    answerMenu->alignItemsVerticallyWithPadding(kAnswerGap);
    // Without the cascade, fading the menu would not reach the buttons and their captions.
    answerMenu->setCascadeOpacityEnabled(true);
    answerMenu->setOpacity(0);
    parkAnswerMenu();
    addChild(answerMenu, kMenuZ);
}

engine::MenuItem* MovieLayer::getAnswerButton(int answer) const {
    return answer == kWatch ? watchButton : answer == kNoWatch ? noWatchButton : nullptr;
}

// Hides the menu half a screen width left of the edge, for example at x = -320 on a screen 640
// wide. It doesn't check answerMenu, so callers must know it exists.
void MovieLayer::parkAnswerMenu() {
    const engine::Size win = winSize();
    answerMenu->setPosition(-win.width * 0.5f, win.height * kMenuY);
    answerMenu->setVisible(false);
}

// No title card: the heroine fades in, and her notice brings the talk window and line 0.
void MovieLayer::onEnterTransitionDidFinish() {
    // Calls engine::Layer directly, so an entry step defined in a class between the two is not
    // run.
    engine::Layer::onEnterTransitionDidFinish();
    setInit();
    AdController::sharedInstance()->showNovelAd();
    const engine::Size win = winSize();
    if (StoryTitleCard* card = getTitleCard()) {
        card->setOpacity(0);
        card->setPosition(-win.width, win.height / 2);
    }
    setLocks(true);
    if (heroine) {
        heroine->makeFadeIn();
    } else {
        // With no heroine there is no notice to lift the locks, so a delay as long as her fade
        // calls the same handler.
        staging::runThen(this, engine::DelayTime::create(NovelExpressionRender::kFade), [this] { getMessage(""); });
    }
}

void MovieLayer::update(float dt) {
    if (heroine) {
        heroine->progress(dt);
    }
}

// The text is ignored: whatever the notice says, the window is shown, the locks are lifted and the
// current step is played.
void MovieLayer::getMessage(const std::string&) {
    if (StoryTalkWindow* window = getTalkWindow()) {
        window->setOpacity(255);
    }
    showTalk(true);
    setLocks(false);
    updateLabel();
}

// This class itself sets the index only to 3 and 4; the moves to 1 and 2 are left to the base
// class. Index 3 has no case because showAnswer plays that line itself and goes on to 4, where the
// next call finishes the scene.
void MovieLayer::updateLabel() {
    switch (getLineIndex()) {
    case 0:
        StoryPlayer::updateLabel();
        break;
    case 1:
        showQuestion();
        break;
    case 2:
        showAnswer();
        break;
    case 4:
        setLocks(true);
        finishGame();
        break;
    default:
        break;
    }
}

// Line 1 asks; its text goes to the hidden labels and the backlog once the buttons are up.
void MovieLayer::showQuestion() {
    setLocks(true);
    showTalk(false);
    // Touch is given back in answered(), so each path out of the question has to pass through
    // there.
    removeTouch();
    if (answerMenu == nullptr) {
        // Nothing to answer with: the scene goes on as if declined.
        StoryPlayer::updateLabel();
        setAnswer(kNoWatch);
        answered();
        return;
    }
    const engine::Size win = winSize();
    answerMenu->setPosition(win.width * 0.5f, win.height * kMenuY);
    answerMenu->setVisible(true);
    busy = true;
    staging::runThen(answerMenu, engine::FadeIn::create(kAnswerFadeIn), [this] {
        busy = false;
        StoryPlayer::updateLabel();
    });
}

void MovieLayer::button1Tapped(engine::Ref* sender) {
    buttonCommon(sender, kWatch);
}

void MovieLayer::button2Tapped(engine::Ref* sender) {
    buttonCommon(sender, kNoWatch);
}

void MovieLayer::buttonCommon(engine::Ref* sender, int answer) {
    auto* button = dynamic_cast<engine::MenuItem*>(sender);
    // The first accepted tap sets busy until the blink ends, so a double tap or a tap on the other
    // button can't answer twice.
    if (busy || button == nullptr) {
        return;
    }
    SoundController::selectTapped();
    setAnswer(answer);
    busy = true;
    // Coins burst from the pressed button's place.
    if (engine::ParticleSystemQuad* coins = addEffect(this, "particle_coin.plist", kCoinsZ)) {
        const float middle = std::trunc(getContentSize().height * kMenuY);
        // With a height of 1000 and a button 100 high at scale 1, middle is 540 and offset is 20 +
        // 50 = 70, so the coins start at 610 for watch and 470 for no watch.
        const float offset = kAnswerGap + button->getContentSize().height * button->getScale() * 0.5f;
        coins->setPosition(getContentSize().width * 0.5f, std::trunc(answer == kWatch ? middle + offset : middle - offset));
    }
    staging::runThen(button, engine::Blink::create(kAnswerBlink, kAnswerBlinks), [this] {
        busy = false;
        answered();
    });
}

// The answer is in: the buttons go, the talk window comes back and shows the answer's line.
void MovieLayer::answered() {
    if (answerMenu) {
        parkAnswerMenu();
    }
    showTalk(true);
    // The locks are lifted before updateLabel because showAnswer sets them again for its effect;
    // in the reverse order the player could tap through that effect.
    setLocks(false);
    addTouch();
    updateLabel();
}

// Line 2 when agreed, line 3 when declined; either way the next tap finishes.
void MovieLayer::showAnswer() {
    if (getAnswer() == kWatch) {
        StoryPlayer::updateLabel();
        if (heroine) {
            heroine->setMovieKi();
        }
        makeKirakira();
    } else {
        // Redirects the base class to the declined line, so the index goes 2, 3, 4 here and skips
        // 3 when the player agreed.
        setLineIndex(3);
        StoryPlayer::updateLabel();
        if (heroine) {
            heroine->setMoviePoor();
        }
        makePoor();
    }
    // Set after StoryPlayer::updateLabel, so that any change it makes to the index is overridden.
    setLineIndex(4);
}

void MovieLayer::makeKirakira() {
    setLocks(true);
    addEffect(this, "particle_heart.plist", kHeartsZ);
    if (background) {
        background->setBackground(kGladBackground);
        background->setScale(kPictureScale);
    }
    if (effectPicture) {
        effectPicture->setVisible(true);
    }
    // The locks stay until the host reports on the movie.
    staging::runThen(this, engine::DelayTime::create(kHeartsBeforeMovie), [this] {
        // Raised before the request, so a report that arrives during showMovie itself is still
        // accepted.
        waitingForMovie = true;
        AdController::sharedInstance()->showMovie();
        if (effectPicture) {
            effectPicture->setVisible(false);
        }
        if (background) {
            // The normal background comes back once the movie has been requested, not when it
            // ends.
            background->setBackground(kBackground);
            background->setScale(1.0f);
        }
    });
}

void MovieLayer::callbackReward() {
    if (!waitingForMovie) {
        return;
    }
    // Cleared first, so a second report of either kind returns early and the gauge gets kReward
    // once per request.
    waitingForMovie = false;
    if (gauge) {
        gauge->updateLabel(kReward);
    }
    setLocks(true);
    // After a reward the locks stay for one more second; callbackNothing lifts them at once.
    staging::runThen(this, engine::DelayTime::create(kRewardUnlock), [this] { setLocks(false); });
}

void MovieLayer::callbackNothing() {
    if (!waitingForMovie) {
        return;
    }
    waitingForMovie = false;
    setLocks(false);
}

void MovieLayer::makePoor() {
    setLocks(true);
    // Without the picture, a delay of the same length lifts the locks, so the story keeps its pace
    // and doesn't get stuck.
    if (poorPicture == nullptr) {
        staging::runThen(this, engine::DelayTime::create(kPoorFadeIn), [this] { setLocks(false); });
        return;
    }
    poorPicture->setOpacity(0);
    poorPicture->setVisible(true);
    staging::runThen(poorPicture, engine::FadeIn::create(kPoorFadeIn), [this] { setLocks(false); });
}

// Index 0 turns sound off and stops both music and voices; any other index turns it on, with the
// setting changed before the tap sound and music are started.
void MovieLayer::volumeTapped(int index) {
    GameSettings* settings = GameSettings::sharedSettings();
    if (index != 0) {
        settings->setSound(true);
        SoundController::selectTapped();
        SoundController::startStory11BGM();
        return;
    }
    settings->setSound(false);
    SoundController::stopBackgroundMusic();
    VoiceController::stopAllVoice();
}

void MovieLayer::finishGame() {
    SceneExit exit;
    exit.whiteFade = kHomeFade;
    // The exit gets end() as a callback, so the cleanup is run by the leaving sequence and not
    // here.
    exit.end = [this] { end(); };
    exit.next = &GameLayer::createScene;
    leave(exit);
}

void MovieLayer::end() {
    // Keeps a repeated call from removing the movie frames twice.
    if (isEnded()) {
        return;
    }
    unscheduleUpdate();
    if (heroine) {
        // The heroine and the gauge are ended while the movie frames are still loaded; the base
        // class comes last.
        heroine->end();
    }
    if (gauge) {
        gauge->end();
    }
    Util::sharedUtil()->removeMovieFrame();
    NovelBaseLayer::end();
}
