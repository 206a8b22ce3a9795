/*
 * Drives GameApplication through its life: launch, splash and title, going to the background and
 * coming back. Each test sets up a scene, settings, clock or music state, calls one or more of the
 * application's callbacks, and then reads the effects from the director, the audio engine, the
 * settings, the save file and the recorded host calls. Those are shared between passes of a loop,
 * so the loops reset what the previous pass changed before they build the next case. Background
 * and foreground belong together, as the first records the paused and music flags that the second
 * acts on.
 */
#include "LifecycleFixture.h"
#include "NextDraw.h"

#include "core/AdController.h"
#include "core/FileController.h"
#include "core/GameSettings.h"
#include "core/SplashLayer.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/LayerColor.h"
#include "engine/Scene.h"
#include "engine/SimpleAudioEngine.h"
#include "engine/Sprite.h"
#include "engine/TransitionFade.h"
#include "engine/UserDefault.h"
#include "main/TitleLayer.h"

#include <filesystem>

namespace lifecycle {
namespace {

using engine::test::advance;
using engine::test::step;

engine::Director* director() {
    return engine::Director::getInstance();
}
// Fetched on each call, so that no test keeps a pointer across SimpleAudioEngine::end().
engine::SimpleAudioEngine* audio() {
    return engine::SimpleAudioEngine::getInstance();
}

// Gives null when no scene runs, when the scene does not have exactly one child, or when that
// child is of another class. A non-null result thus proves all three at once.
template <class T> T* runningLayer() {
    engine::Scene* scene = director()->getRunningScene();
    if (scene == nullptr || scene->getChildrenCount() != 1) {
        return nullptr;
    }
    return dynamic_cast<T*>(scene->getChildren().front());
}

TEST(AppInitHook, LogsItsNameAndMakesOneApplication) {
    sys::test::Scope scope;
    sys::setLogEcho(false);
    sys::clearLog();
    engine_app_init();
    auto* app = dynamic_cast<GameApplication*>(engine::Application::getInstance());
    ASSERT_NE(app, nullptr);
    // A second call must log again but keep the first application, so two log lines go with one
    // unchanged pointer.
    engine_app_init();
    EXPECT_EQ(engine::Application::getInstance(), app) << "one application per process";
    const auto lines = sys::logLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].priority, sys::LogDebug);
    EXPECT_EQ(lines[0].tag, "main");
    EXPECT_EQ(lines[0].text, "engine_app_init");
    // Deleting the application must also clear the instance pointer, or a later test in this
    // process would find a dangling one.
    delete app;
    EXPECT_EQ(engine::Application::getInstance(), nullptr);
}

TEST(GameApplicationContext, AsksForRgba8888Depth24Stencil8) {
    GameApplication app;
    app.initGLContextAttrs();
    // Read through the Application class and not through app, since the attributes are stored
    // statically there.
    const engine::GLContextAttrs a = engine::Application::getGLContextAttrs();
    EXPECT_EQ((std::vector<int>{a.redBits, a.greenBits, a.blueBits, a.alphaBits, a.depthBits, a.stencilBits}),
              (std::vector<int>{8, 8, 8, 8, 24, 8}));
}

TEST_F(LifecycleTest, LaunchOnFirstStart) {
    for (bool hostMadeView : {true, false}) {
        SCOPED_TRACE(hostMadeView ? "view from the host" : "no view yet");
        restartProcess();
        director()->reset();
        // Both the save file and the stored defaults have to go, or the second pass would not
        // count as a first start.
        std::filesystem::remove(savePath());
        std::filesystem::remove(writable + engine::UserDefault::kFileName);
        // Clears what the setup may have recorded, so that the host calls compared below come from
        // the launch alone.
        activity.clearRecords();
        if (hostMadeView) {
            director()->setOpenGLView(engine::GLView::createWithFrameSize("host", engine::Size(480, 800)));
        }
        // A value far from 1/60, so the check further down proves that the launch itself sets the
        // interval.
        director()->setAnimationInterval(0.5);

        EXPECT_TRUE(app->applicationDidFinishLaunching());

        engine::GLView* view = director()->getOpenGLView();
        ASSERT_NE(view, nullptr);
        // A view that the host has already made is kept, name included; a new one is created just
        // when there is none. The design size and policy are applied in both cases.
        EXPECT_EQ(view->getViewName(), hostMadeView ? "host" : "My Game");
        EXPECT_EQ(view->getDesignResolutionSize().width, 320.0f);
        EXPECT_EQ(view->getDesignResolutionSize().height, 480.0f);
        EXPECT_EQ(view->getResolutionPolicy(), engine::ResolutionPolicy::EXACT_FIT);
        EXPECT_EQ(hostMethods(), std::vector<std::string>{"cancelLocalPushJni"});
        for (const char* music : {"bgm_title.mp3", "bgm_main.mp3", "bgm_work.mp3"}) {
            EXPECT_TRUE(audio()->isMusicPreloaded(music)) << music;
        }
        EXPECT_TRUE(audio()->isEffectPreloaded("se_select.mp3"));
        // Defaults and the save file; the catch-up found nothing to do.
        EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("FirstKey", false));
        EXPECT_EQ(GameSettings::sharedSettings()->getLeftTouches(), 30);
        EXPECT_TRUE(std::filesystem::exists(savePath()));
        EXPECT_EQ(GameSettings::sharedSettings()->getPreviousLoginTime(), static_cast<uint64_t>(kNow));
        EXPECT_DOUBLE_EQ(director()->getAnimationInterval(), 1.0 / 60.0);

        engine::Scene* scene = director()->getRunningScene();
        ASSERT_NE(scene, nullptr);
        ASSERT_EQ(scene->getChildrenCount(), 1u);
        engine::Node* layer = scene->getChildren().front();
        EXPECT_NE(dynamic_cast<SplashLayer*>(layer), nullptr);
        EXPECT_EQ(layer->getLocalZOrder(), 1);
        EXPECT_EQ(layer->getTag(), int{engine::Node::INVALID_TAG});
    }
}

TEST_F(LifecycleTest, LaunchCatchesUpTheTimeTheGameWasClosed) {
    GameSettings::sharedSettings()->setTutorialMain(true);
    restartProcess();
    // Moves the clock after the restart and before the launch, so the launch sees 3,600 s since
    // the stored login time. At 1,200 s a touch that gives three, on top of the starting 30.
    sys::test::advanceClock(3600);
    app->applicationDidFinishLaunching();
    // Three touch periods of 1,200 s have passed.
    EXPECT_EQ(GameSettings::sharedSettings()->getLeftTouches(), 33);
    EXPECT_EQ(GameSettings::sharedSettings()->getPreviousLoginTime(), static_cast<uint64_t>(kNow + 3600));
}

TEST_F(LifecycleTest, SplashShowsTheLogoThenFadesThroughWhiteToTheTitle) {
    for (bool images : {false, true}) {
        SCOPED_TRACE(images ? "with images" : "images missing");
        // Rebuilds the engine for each pass. The pass without images comes first because the files
        // written for the other pass would otherwise be found.
        engine.emplace();
        if (images) {
            writeSplashImages();
        }
        director()->runWithScene(SplashLayer::createScene());
        auto* splash = runningLayer<SplashLayer>();
        ASSERT_NE(splash, nullptr);
        engine::Sprite* logo = splash->getLogo();
        if (images) {
            ASSERT_NE(logo, nullptr);
            EXPECT_EQ(logo->getLocalZOrder(), 5);
            EXPECT_EQ(logo->getPosition(), engine::Vec2(160, 240));
            ASSERT_EQ(splash->getChildrenCount(), 2u);
            engine::Node* start = splash->getChildren().front();
            EXPECT_EQ(start->getScale(), 0.5f);
            EXPECT_EQ(start->getLocalZOrder(), 1);
            EXPECT_EQ(start->getPosition(), engine::Vec2(160, 240));
            // The logo stays invisible for 2 s and then fades in over half a second. A quarter
            // second into the fade its opacity should be near 127, so the bounds of 100 and 160
            // leave room for frame steps.
            advance(2.0);
            EXPECT_EQ(logo->getOpacity(), 0);
            advance(0.25);
            EXPECT_GT(logo->getOpacity(), 100);
            EXPECT_LT(logo->getOpacity(), 160);
            advance(0.25);
            EXPECT_EQ(logo->getOpacity(), 255) << "opaque at 2.5 s";
            // 2.0 + 0.25 + 0.25 + 3.0 is 5.5 s, less one frame. Both branches therefore stop one
            // frame before the scene change, and missing images must not alter its time.
            advance(3.0 - 1.0 / 60);
        } else {
            EXPECT_EQ(logo, nullptr);
            EXPECT_EQ(splash->getChildrenCount(), 0u);
            advance(5.5 - 1.0 / 60);
        }
        EXPECT_EQ(director()->getNextScene(), nullptr) << "nothing asked before 5.5 s";
        // This frame reaches 5.5 s and only queues the fade as the next scene; the step further
        // down makes it the running one.
        step();
        auto* fade = dynamic_cast<engine::TransitionFade*>(director()->getNextScene());
        ASSERT_NE(fade, nullptr) << "the replace is asked at 5.5 s";
        EXPECT_FLOAT_EQ(fade->getDuration(), 2.0f);
        ASSERT_EQ(fade->getInScene()->getChildrenCount(), 1u);
        EXPECT_NE(dynamic_cast<TitleLayer*>(fade->getInScene()->getChildren().front()), nullptr);
        step();
        ASSERT_EQ(director()->getRunningScene(), fade);
        ASSERT_NE(fade->getColorLayer(), nullptr);
        EXPECT_EQ(fade->getColorLayer()->getColor(), engine::Color3B::WHITE);
        advance(2.0);
        EXPECT_NE(runningLayer<TitleLayer>(), nullptr) << "the title runs once the fade is over";
    }
}

TEST_F(LifecycleTest, BackgroundStopsTheLoopSavesAndCallsTheSaveHooksOfTheirClassesOnly) {
    struct Case {
        const char* name;
        // A function rather than a ready node, so each layer is made inside its own pass, after
        // the director has been reset.
        std::function<engine::Node*()> make;
        int tag;
        std::vector<std::string> calls;
    };
    // The save hook needs both the right tag and the right class. A WorkLayer under the shop's tag
    // gets no call, and neither does a BattleLayer under the work's tag.
    const Case cases[] = {
        {"work", [] { return WorkLayer::create(); }, SceneTag::Work, {"work:save"}},
        {"shop", [] { return ShopLayer::create(); }, SceneTag::RPGShop, {"shop:save"}},
        {"battle", [] { return BattleLayer::create(); }, SceneTag::Battle, {"battle:save"}},
        {"work under the shop's tag", [] { return WorkLayer::create(); }, SceneTag::RPGShop, {}},
        {"battle under the work's tag", [] { return BattleLayer::create(); }, SceneTag::Work, {}},
        {"plain layer", [] { return engine::Layer::create(); }, SceneTag::Battle, {}},
        {"home", [] { return HomeLayer::create(); }, SceneTag::Home, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous pass left the director paused and its loop stopped, so both are put back
        // before the next background call can be judged.
        director()->reset();
        director()->startAnimation();
        calls().clear();
        runLayer(c.make(), c.tag);
        step();
        GameSettings* settings = GameSettings::sharedSettings();
        // These values are held in the settings as temporary ones; going to the background must
        // carry the coins to the save file and the bubble time to the user defaults.
        settings->setTmpNumOfCoins(4321);
        settings->setTmpBubbleTime(77);
        // Moves time on, so that a login time equal to now must have been written by the
        // background call and not by an earlier step.
        sys::test::advanceClock(5);
        const int64_t now = sys::nowSeconds();

        app->applicationDidEnterBackground();

        EXPECT_EQ(calls(), c.calls);
        EXPECT_TRUE(director()->isPaused());
        EXPECT_FALSE(director()->isAnimating());
        EXPECT_EQ(FileController::getNumOfCoins(), 4321u);
        EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("BubbleTimeKey", 0), 77);
        EXPECT_EQ(settings->getPreviousLoginTime(), static_cast<uint64_t>(now));
    }
}

TEST_F(LifecycleTest, MusicIsPausedOnlyWhenPlayingAndResumedOnlyWhenItWas) {
    enum class Music { Playing, Stopped, Paused, None };
    for (Music m : {Music::Playing, Music::Stopped, Music::Paused, Music::None}) {
        SCOPED_TRACE(static_cast<int>(m));
        // Ends the audio engine so each pass starts without music. The application stays the same,
        // so its flag from the Playing pass must be overwritten by the passes that follow.
        engine::SimpleAudioEngine::end();
        if (m != Music::None) {
            audio()->playBackgroundMusic("bgm_main.mp3", true);
        }
        if (m == Music::Stopped) {
            audio()->stopBackgroundMusic();
        }
        if (m == Music::Paused) {
            audio()->pauseBackgroundMusic();
        }
        // Drops the calls made while setting up the music; what remains below is the application's
        // doing.
        audio()->clearCalls();
        app->applicationDidEnterBackground();
        EXPECT_EQ(app->wasMusicPlaying(), m == Music::Playing);
        EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
        app->applicationWillEnterForeground();
        EXPECT_EQ(audio()->isBackgroundMusicPlaying(), m == Music::Playing);
        std::vector<std::string> ops;
        for (const engine::AudioCall& call : audio()->getCalls()) {
            ops.push_back(call.operation);
        }
        if (m == Music::Playing) {
            EXPECT_EQ(ops, (std::vector<std::string>{"pauseBackgroundMusic", "resumeBackgroundMusic"}))
                << "resumed, not restarted";
        } else {
            // Music that was stopped, paused or never started gets no call at all, neither a pause
            // nor a resume.
            EXPECT_EQ(ops, std::vector<std::string>{});
        }
    }
}

TEST_F(LifecycleTest, ForegroundAlwaysRestartsTheLoopAndResumesOnlyADirectorThatRan) {
    for (bool pausedBefore : {false, true}) {
        SCOPED_TRACE(pausedBefore ? "paused by a battle menu" : "running");
        director()->reset();
        director()->startAnimation();
        runLayer(engine::Layer::create(), 1);
        if (pausedBefore) {
            director()->pause();
        } else {
            director()->resume();
        }
        app->applicationDidEnterBackground();
        // The background call pauses the director itself, so the flag has to hold the state from
        // before that pause. Read afterwards, it would be true in both passes.
        EXPECT_EQ(app->wasPausedBeforeBackground(), pausedBefore);
        app->applicationWillEnterForeground();
        EXPECT_TRUE(director()->isAnimating());
        EXPECT_EQ(director()->isPaused(), pausedBefore);
        const uint64_t frames = director()->getTotalFrames();
        // One step must add exactly one frame even with the director paused, because pausing stops
        // the scene's time and not the loop.
        step();
        EXPECT_EQ(director()->getTotalFrames(), frames + 1) << "the loop runs again";
    }
}

TEST_F(LifecycleTest, FlagsReadBeforeAnyBackgroundStartFalse) {
    EXPECT_FALSE(app->wasPausedBeforeBackground());
    EXPECT_FALSE(app->wasMusicPlaying());
    audio()->playBackgroundMusic("bgm_main.mp3", true);
    audio()->pauseBackgroundMusic();
    director()->pause();
    director()->stopAnimation();
    // A foreground call with no background before it works from the two false flags. They act in
    // opposite ways: not paused before means the director is resumed, while not playing before
    // means the music is left alone.
    app->applicationWillEnterForeground();
    EXPECT_TRUE(director()->isAnimating());
    EXPECT_FALSE(director()->isPaused());
    EXPECT_TRUE(audio()->isBackgroundMusicPaused()) << "music nobody played stays paused";
}

TEST_F(LifecycleTest, ForegroundInterstitialByLanguageAndWorkRound) {
    enum class Work { None, InPlay, FeverFinished, WrongClass };
    struct Case {
        const char* name;
        int language;
        // The value -1 means that no draw is seeded, as in the Japanese cases.
        int draw; // the foreground's own draw, for English
        Work work;
        // The single entry "any" stands for exactly one interstitial of either kind; other lists
        // are compared as they are.
        std::vector<std::string> calls;
    };
    const std::vector<std::string> inter{"showInterJni"};
    // A round in play blocks the interstitial in both languages. Otherwise Japanese gets one each
    // time and English gets one on draw 0 of 0 to 2. A battle layer under the work tag does not
    // count as a round in play.
    const Case cases[] = {
        {"Japanese, no work scene", 0, -1, Work::None, {"any"}},
        {"Japanese, round in play", 0, -1, Work::InPlay, {}},
        {"Japanese, fever finished", 0, -1, Work::FeverFinished, {"any"}},
        {"Japanese, another class at 28", 0, -1, Work::WrongClass, {"any"}},
        {"English, draw 0", 1, 0, Work::None, inter},
        {"English, draw 1", 1, 1, Work::None, {}},
        {"English, draw 2", 1, 2, Work::FeverFinished, {}},
        {"English, draw 0, fever finished", 1, 0, Work::FeverFinished, inter},
        {"English, draw 0, round in play", 1, 0, Work::InPlay, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        director()->reset();
        GameSettings::sharedSettings()->setLanguageNumber(c.language);
        if (c.work == Work::WrongClass) {
            runLayer(BattleLayer::create(), SceneTag::Work);
        } else if (c.work != Work::None) {
            WorkLayer* work = WorkLayer::create();
            work->feverFinished = c.work == Work::FeverFinished;
            runLayer(work, SceneTag::Work);
        }
        app->applicationDidEnterBackground();
        // Cleared after the background call, so that host calls made there are not counted as the
        // foreground's.
        activity.clearRecords();
        if (c.draw >= 0) {
            // Seeded right before the foreground call, since any other random draw in between
            // would use up the chosen value.
            seedNextDraw(0, 2, c.draw);
        }
        app->applicationWillEnterForeground();
        std::vector<std::string> methods = hostMethods();
        if (c.calls == std::vector<std::string>{"any"}) {
            ASSERT_EQ(methods.size(), 1u);
            EXPECT_TRUE(methods[0] == "showInterJni" || methods[0] == "showAdMobInterJni") << methods[0];
        } else {
            EXPECT_EQ(methods, c.calls);
        }
    }
}

TEST_F(LifecycleTest, ForegroundRefreshesTheHomeScreenAndCatchesUpUnlessItsTimersAreStopped) {
    enum class Home { None, Running, TimersStopped };
    for (Home h : {Home::None, Home::Running, Home::TimersStopped}) {
        SCOPED_TRACE(static_cast<int>(h));
        // Restarted before the settings pointer is fetched, so each pass sets its own touches and
        // touch time on the instance it will later read.
        restartProcess();
        director()->reset();
        calls().clear();
        GameSettings* settings = GameSettings::sharedSettings();
        settings->setTutorialMain(true);
        settings->setLeftTouches(10);
        settings->setTmpTouchTime(1200);
        if (h != Home::None) {
            HomeLayer* home = HomeLayer::create();
            home->timerStopped = h == Home::TimersStopped;
            runLayer(home, SceneTag::Home);
        }
        app->applicationDidEnterBackground();
        // Taken after the background call, which stores the login time that the catch-up counts
        // from.
        const uint64_t away = settings->getPreviousLoginTime();
        // Two touch periods of 1,200 s, so a catch-up turns 10 touches into 12.
        sys::test::advanceClock(2400);

        app->applicationWillEnterForeground();

        const bool stopped = h == Home::TimersStopped;
        EXPECT_EQ(calls(),
                  h == Home::Running ? std::vector<std::string>{"home:touches"} : std::vector<std::string>{});
        EXPECT_EQ(settings->getLeftTouches(), stopped ? 10 : 12);
        // With the timers stopped, the old login time is kept along with the touch count, so the
        // 2,400 s away are not marked as used. With no home scene the catch-up still runs, just
        // without a screen to refresh.
        EXPECT_EQ(settings->getPreviousLoginTime(), stopped ? away : away + 2400);
    }
}

} // namespace
} // namespace lifecycle
