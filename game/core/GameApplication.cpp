/*
 * Sets up the view, the services and the first scene at launch, then carries the game across stays
 * in the background. Going to the background freezes the director and the music, then saves the
 * in-memory tick values and the current time. Coming back restarts what was running and catches
 * the waits up from that saved time. The flags written on the way out decide what restarts, so the
 * two callbacks work as a pair.
 */
#include "core/GameApplication.h"

#include "core/AdController.h"
#include "core/GameSettings.h"
#include "core/SceneServices.h"
#include "core/SocialController.h"
#include "core/SplashLayer.h"
#include "core/Util.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/SimpleAudioEngine.h"
#include "system/System.h"

namespace {

engine::SimpleAudioEngine* audio() {
    return engine::SimpleAudioEngine::getInstance();
}

} // namespace

// The new object is not kept here: a later call finds it through getInstance() and makes no second
// one.
extern "C" void engine_app_init() {
    sys::logWrite(sys::LogDebug, "main", "engine_app_init");
    // The engine keeps the one application for the life of the process.
    if (dynamic_cast<GameApplication*>(engine::Application::getInstance()) == nullptr) {
        new GameApplication();
    }
}

void GameApplication::initGLContextAttrs() {
    engine::GLContextAttrs attrs;
    attrs.redBits = 8;
    attrs.greenBits = 8;
    attrs.blueBits = 8;
    attrs.alphaBits = 8;
    attrs.depthBits = 24;
    attrs.stencilBits = 8;
    setGLContextAttrs(attrs);
}

bool GameApplication::applicationDidFinishLaunching() {
    engine::Director* director = engine::Director::getInstance();
    engine::GLView* view = director->getOpenGLView();
    if (view == nullptr) {
        view = engine::GLView::create("My Game");
        director->setOpenGLView(view);
    }
    view->setDesignResolutionSize(320, 480, engine::ResolutionPolicy::EXACT_FIT);

    AdController::sharedInstance()->initAd();
    Util::sharedUtil()->dataInit();
    SocialController::cancelLocalPush();
    // Counts the time since the last run before the first scene is created, so that scene starts
    // from caught-up waits.
    GameSettings::sharedSettings()->setAfterTime();

    director->setAnimationInterval(1.0 / 60.0);
    director->runWithScene(SplashLayer::createScene());
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    engine::Director* director = engine::Director::getInstance();
    // Has to be read before pause() below, or a director the game was running would be recorded as
    // paused.
    pausedBeforeBackground = director->isPaused();
    musicWasPlaying = audio()->isBackgroundMusicPlaying();

    director->pause();
    director->stopAnimation();
    if (musicWasPlaying) {
        audio()->pauseBackgroundMusic();
    }

    GameSettings* settings = GameSettings::sharedSettings();
    // Waits and time are saved together: if the process is killed in the background, the next
    // launch loads these waits and counts on from this time.
    settings->updateAllTickData();
    settings->setPreviousLoginTime();

    if (auto* work = runningLayer<WorkLayerServices>(SceneTag::Work)) {
        work->updateCompList();
    }
    if (auto* shop = runningLayer<RPGShopLayerServices>(SceneTag::RPGShop)) {
        shop->updateItemList();
    }
    if (auto* battle = runningLayer<BattleLayerServices>(SceneTag::Battle)) {
        battle->updateItemList();
    }
}

void GameApplication::applicationWillEnterForeground() {
    engine::Director* director = engine::Director::getInstance();
    // The loop stopped at background always runs again; a director paused before then (a battle
    // menu) stays paused until its own resume.
    director->startAnimation();
    if (!pausedBeforeBackground) {
        director->resume();
    }
    if (musicWasPlaying) {
        audio()->resumeBackgroundMusic();
    }

    GameSettings* settings = GameSettings::sharedSettings();
    auto* work = runningLayer<WorkLayerServices>(SceneTag::Work);
    // While a work layer's fever is still running, no ad is shown.
    if (work == nullptr || work->isFeverFinished()) {
        if (settings->getLanguageNumber() == 0) {
            AdController::sharedInstance()->showInter();
        } else if (Util::sharedUtil()->getRandInt(0, 2) == 0) {
            AdController::sharedInstance()->showBackInter();
        }
    }

    if (auto* home = runningLayer<GameLayerServices>(SceneTag::Home)) {
        // With the home timer stopped, the catch-up at the end is left out as well, and this
        // callback does not move the stored last-seen time.
        if (home->isTimerStopped()) {
            return;
        }
        home->checkNumOfTouches();
    }
    settings->setAfterTime();
}
