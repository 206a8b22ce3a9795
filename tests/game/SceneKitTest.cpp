// The scene kit: modal dialogs, one-item-menu buttons, leaving a scene, caption frames.

#include "SceneFixture.h"

#include "core/GameSettings.h"
#include "core/SceneKit.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TransitionFade.h"

#include <new>

namespace {

// The smallest concrete dialog: a background frame, parked until a test shows it.
class TestDialog : public ModalDialog {
public:
    CREATE_FUNC(TestDialog);
    bool init() override {
        // Without its frame init() fails, which makes create() return null.
        if (!initWithFrameName("back_log")) {
            return false;
        }
        park();
        return true;
    }
};

// A scene layer that counts the touches that reach it.
class KitTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // The sizes matter to the tests: tap points and expected positions are worked out from the
        // 200 x 100 dialog and the 80 x 40 button.
        addFrames({{"back_log", 200, 100}, {"btnOK", 80, 40}, {"font_ok", 40, 20}, {"font_ok_en", 40, 20},
                   {"back_white", 10, 10}});
        layer = engine::Layer::create();
        auto* listener = engine::EventListenerTouchOneByOne::create();
        // Returning true claims the touch. The count rises only for touches that nothing above the
        // layer has swallowed.
        listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            ++layerTouches;
            return true;
        };
        layer->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, layer);
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(layer);
        runScene(scene);
    }
    engine::Layer* layer = nullptr;
    int layerTouches = 0;
};

TEST_F(KitTest, ADialogZoomsInOverTheSceneSwallowingEveryTouchAndZoomsOutToItsPark) {
    TestDialog* dialog = TestDialog::create();
    ASSERT_NE(dialog, nullptr);
    layer->addChild(dialog, 6);
    int okTaps = 0;
    engine::MenuItemSprite* ok = MenuButton::item("btnOK", [&](engine::Ref*) { ++okTaps; });
    engine::Menu* menu = MenuButton::menuOf(ok);
    menu->setPosition(100, 50);
    dialog->addChild(menu, 12);
    EXPECT_EQ(dialog->getPosition(), engine::Vec2(-200, 240)) << "parked off the left edge";

    int shown = 0;
    // The dialog jumps to the centre at once with scale 0, so only the scale is animated.
    ASSERT_TRUE(dialog->showModal(1.0f, [&] { ++shown; }));
    EXPECT_EQ(dialog->getPosition(), engine::Vec2(160, 240));
    EXPECT_EQ(dialog->getScale(), 0.0f);
    EXPECT_TRUE(dialog->isAnimating());
    // A refused call drops its callback too, which is why shown ends at 1 and not 2.
    EXPECT_FALSE(dialog->showModal(1.0f, [&] { ++shown; })) << "refused while it zooms";
    EXPECT_FALSE(dialog->closeModal()) << "refused while it zooms";
    // The extra 0.05 s carries the clock past the end of the zoom, so the final scale and the
    // callback can be checked.
    advance(ModalDialog::kZoomTime + 0.05);
    EXPECT_EQ(dialog->getScale(), 1.0f);
    EXPECT_FALSE(dialog->isAnimating());
    EXPECT_EQ(shown, 1);

    tap(20, 20);   // outside the dialog
    // Centred on (160, 240), the dialog covers x 60 to 260 and y 190 to 290, and its button x 120
    // to 200 and y 220 to 260. This point is inside the first and outside the second.
    tap(80, 280);  // on it, beside its button
    EXPECT_EQ(layerTouches, 0) << "nothing below the dialog is touched";
    tap(160, 240); // the OK button sits on the dialog's centre, (100, 50) of its 200 x 100
    EXPECT_EQ(okTaps, 1) << "its own buttons still are";

    int closed = 0;
    ASSERT_TRUE(dialog->closeModal([&] { ++closed; }));
    // Touch handling ends when closing starts, but the move back to the park and the callback wait
    // for the zoom to finish.
    EXPECT_FALSE(dialog->hasTouch()) << "the listener goes at once";
    EXPECT_TRUE(dialog->isAnimating());
    advance(ModalDialog::kZoomTime + 0.05);
    EXPECT_EQ(dialog->getScale(), 0.0f);
    EXPECT_EQ(dialog->getPosition(), engine::Vec2(-200, 240));
    EXPECT_EQ(closed, 1);
    tap(20, 20);
    EXPECT_EQ(layerTouches, 1) << "the scene takes touches again";
}

TEST_F(KitTest, ADialogPopsUpAndAwayWithoutAnimationAndItsEndStopsAnAnimation) {
    TestDialog* dialog = TestDialog::create();
    layer->addChild(dialog, 6);
    // Hidden first, so that the next check proves placeAtCentre() shows the dialog itself.
    dialog->setVisible(false);
    dialog->placeAtCentre();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->hasTouch());
    tap(20, 20);
    EXPECT_EQ(layerTouches, 0);
    // With one listener left after this, the single removeTouch() below is enough to let the layer
    // be touched again.
    dialog->addTouch(); // a fresh listener replaces the old one
    EXPECT_EQ(dialog->getEventDispatcher()->getListenersForTarget(dialog).size(), 1u);
    dialog->removeTouch();
    dialog->park();
    EXPECT_EQ(dialog->getPosition(), engine::Vec2(-200, 240));
    tap(20, 20);
    EXPECT_EQ(layerTouches, 1);

    dialog->showModal(0.6f);
    // Called in mid-zoom: it has to stop the running action as well as clear the animating state
    // and the listener.
    dialog->endModal();
    EXPECT_FALSE(dialog->isAnimating());
    EXPECT_FALSE(dialog->hasTouch());
    EXPECT_EQ(dialog->getNumberOfRunningActions(), 0u);
}

TEST_F(KitTest, ADialogOfAMissingFrameIsNotMade) {
    engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName("back_log");
    EXPECT_EQ(TestDialog::create(), nullptr);
}

TEST_F(KitTest, AButtonIsPressedDimmedAndALockedOneIsDimmedAndDoesNothing) {
    int taps = 0;
    engine::MenuItemSprite* live = MenuButton::item("btnOK", [&](engine::Ref*) { ++taps; });
    engine::MenuItemSprite* locked = MenuButton::lockedItem("btnOK");
    ASSERT_NE(live, nullptr);
    ASSERT_NE(locked, nullptr);
    const auto colour = [](engine::Node* n) { return n->getColor(); };
    EXPECT_EQ(colour(live->getNormalImage()), engine::Color3B(255, 255, 255));
    EXPECT_EQ(colour(live->getSelectedImage()), engine::Color3B(178, 178, 178));
    // A locked item looks the same pressed or not, so a press gives no sign of life.
    EXPECT_EQ(colour(locked->getNormalImage()), engine::Color3B(178, 178, 178));
    EXPECT_EQ(colour(locked->getSelectedImage()), engine::Color3B(178, 178, 178));
    EXPECT_FALSE(MenuButton::isLocked(live));
    EXPECT_TRUE(MenuButton::isLocked(locked));

    engine::Sprite* liveCaption = MenuButton::addCaption(live, LanguageFrame::name("font_ok"), 2.0f);
    engine::Sprite* lockedCaption =
        MenuButton::addCaption(locked, "font_ok", 1.0f, engine::Vec2(5, 6));
    ASSERT_NE(liveCaption, nullptr);
    ASSERT_NE(lockedCaption, nullptr);
    // Half of the 80 x 40 item, in the item's own coordinates.
    EXPECT_EQ(liveCaption->getPosition(), engine::Vec2(40, 20)) << "on the item's centre";
    EXPECT_EQ(liveCaption->getScale(), 2.0f);
    EXPECT_EQ(colour(liveCaption), engine::Color3B(255, 255, 255));
    EXPECT_EQ(lockedCaption->getPosition(), engine::Vec2(5, 6));
    // The caption takes on the dimming of a locked item, though it was added after the item was
    // made.
    EXPECT_EQ(colour(lockedCaption), engine::Color3B(178, 178, 178));

    engine::Menu* a = MenuButton::menuOf(live);
    engine::Menu* b = MenuButton::menuOf(locked);
    // At 80 wide the buttons cover x 60 to 140 and 180 to 260, so each tap below can hit only one
    // of them.
    a->setPosition(100, 100);
    b->setPosition(220, 100);
    layer->addChild(a, 5);
    layer->addChild(b, 5);
    tap(100, 100);
    tap(220, 100);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(layerTouches, 0) << "a locked button still takes its touch";

    EXPECT_EQ(MenuButton::item("no_such_frame", nullptr), nullptr);
    EXPECT_EQ(MenuButton::lockedItem("no_such_frame"), nullptr);
    // Null passes through menuOf(), so the result of item() can be handed on without a check and
    // tested once at the end.
    EXPECT_EQ(MenuButton::menuOf(nullptr), nullptr);
    EXPECT_EQ(MenuButton::addCaption(live, "no_such_frame", 1.0f), nullptr);
}

TEST_F(KitTest, ARowHoldsTheButtonsThatAreThereSideBySide) {
    engine::MenuItemSprite* a = MenuButton::item("btnOK", nullptr);
    engine::MenuItemSprite* b = MenuButton::item("btnOK", nullptr);
    // Scaled before the row is built, because the layout uses the scaled width: 80 x 0.5 = 40.
    b->setScale(0.5f);
    // The missing button in the middle takes neither a place nor a gap of its own.
    engine::Menu* row = MenuButton::rowOf({a, MenuButton::item("no_such_frame", nullptr), b}, 10.0f);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getChildrenCount(), 2u);
    // 80 + 10 + 40 wide, centred on the menu's origin.
    EXPECT_EQ(a->getPosition(), engine::Vec2(-25, 0));
    // The row runs from -65 to 65. The first button fills -65 to 15, the gap ends at 25, and the
    // second fills 25 to 65, with its centre at 45.
    EXPECT_EQ(b->getPosition(), engine::Vec2(45, 0));
    // With no button left there is no menu at all, rather than an empty one.
    EXPECT_EQ(MenuButton::rowOf({nullptr, nullptr}, 10.0f), nullptr);
}

TEST_F(KitTest, CaptionFramesFollowTheStoredLanguage) {
    EXPECT_EQ(LanguageFrame::name("font_ok"), "font_ok");
    // Language 2 adds the suffix _en. The name is worked out at each call, so the change shows at
    // once.
    GameSettings::sharedSettings()->setLanguageNumber(2);
    EXPECT_EQ(LanguageFrame::name("font_ok"), "font_ok_en");
    ASSERT_NE(LanguageFrame::sprite("font_ok"), nullptr);
    // A frame without a variant for the language gives null; there is no fall back to the plain
    // frame.
    EXPECT_EQ(LanguageFrame::sprite("btnOK"), nullptr) << "no btnOK_en";
}

// Records the order in which the exit's callbacks run, so that a test can compare whole sequences.
class SceneExitTest : public KitTest {
protected:
    SceneExit exitTo(const char* next) {
        SceneExit exit;
        exit.whiteFade = 2.0f;
        exit.end = [this] { steps.push_back("end"); };
        // The pointer is captured, not the text, so the argument has to outlive the exit; the
        // tests pass string literals.
        exit.next = [this, next] {
            steps.push_back(std::string("next ") + next);
            return engine::Scene::create();
        };
        exit.afterwards = [this] { steps.push_back("afterwards"); };
        return exit;
    }
    std::vector<std::string> steps;
    // Owned by the caller and handed to leave(), which sets it and refuses to start again while it
    // is set.
    bool leaving = false;
};

TEST_F(SceneExitTest, LeavingHidesTheBannerRaisesTheCurtainThenEndsAndFadesThroughWhite) {
    // The exit is a temporary that is gone after this line, yet its callbacks run when the curtain
    // is done, so leave() has to keep what it needs.
    ASSERT_TRUE(exitTo("home").leave(layer, leaving));
    EXPECT_TRUE(leaving);
    EXPECT_FALSE(exitTo("shop").leave(layer, leaving)) << "one way out";
    // Still one call after two attempts: the refused exit does not touch the banner.
    ASSERT_EQ(hostCallCount("showBannerJni"), 1);
    EXPECT_EQ(activity.callsTo("showBannerJni")[0].args[0], host::HostValue(0)) << "banner hidden";

    engine::Node* curtain = nullptr;
    for (engine::Node* child : layer->getChildren()) {
        // The curtain is not handed back by leave(), so it is found by its z-order.
        if (child->getLocalZOrder() == SceneExit::kCurtainZ) {
            curtain = child;
        }
    }
    ASSERT_NE(curtain, nullptr);
    EXPECT_EQ(curtain->getOpacity(), 0);
    advance(SceneExit::kCurtainFadeIn);
    EXPECT_EQ(curtain->getOpacity(), 255);
    // Full opacity alone hands nothing over; the callbacks wait for the hold to pass as well.
    EXPECT_TRUE(steps.empty()) << "the curtain holds a second";
    advance(SceneExit::kCurtainHold);
    EXPECT_EQ(steps, (std::vector<std::string>{"end", "next home", "afterwards"}));
    // The new scene takes over one frame after the callbacks, so the transition is looked for only
    // now.
    advance(1.0 / 60.0);
    EXPECT_EQ(runningLayerName(), "TransitionFade");
    EXPECT_EQ(transitionDuration(), 2.0f);
}

TEST_F(SceneExitTest, WithoutACurtainItHandsOverAtOnceAndCanKeepTheBanner) {
    SceneExit exit = exitTo("title");
    exit.curtain = SceneExit::Curtain::None;
    exit.hideBanner = false;
    ASSERT_TRUE(exit.leave(layer, leaving));
    // No time is advanced here: without a curtain all three callbacks have run by the time leave()
    // returns.
    EXPECT_EQ(steps, (std::vector<std::string>{"end", "next title", "afterwards"}));
    EXPECT_EQ(hostCallCount("showBannerJni"), 0);
}

TEST_F(SceneExitTest, TheRPGCurtainIsTheOneLaidOver) {
    // Written before leaving, since the RPG curtain shows this image as its child.
    writeImage("title_str_rpg.png", 40, 20);
    SceneExit exit = exitTo("map");
    exit.curtain = SceneExit::Curtain::RPG;
    ASSERT_TRUE(exit.leave(layer, leaving));
    engine::Node* curtain = layer->getChildren().back();
    ASSERT_EQ(curtain->getLocalZOrder(), SceneExit::kCurtainZ);
    ASSERT_EQ(curtain->getChildrenCount(), 1u);
    EXPECT_EQ(curtain->getChildren()[0]->getScale(), 0.5f) << "the RPG title at half size";
}

} // namespace
