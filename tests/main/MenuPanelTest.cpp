// The home screen's menu panel (its two states, the TV badge, the slide) and the settings dialog
// of the home screen and the work scene (its zoom and flags, the switches, the buttons).

#include "MainSceneFixture.h"
#include "WorkSceneFixture.h"

#include "core/GameSettings.h"
#include "core/MenuButton.h"
#include "core/NumberLabel.h"
#include "core/Util.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Layer.h"
#include "engine/MenuItemSprite.h"
#include "engine/MenuItemToggle.h"
#include "engine/Scene.h"
#include "engine/UserDefault.h"
#include "main/GameLayer.h"
#include "main/GameMenuDialog.h"
#include "main/SlideMenuButton.h"
#include "main/WorkLayer.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

// A scene holding the panel and the dialog: it records what they call.
class FakeOwner : public engine::Layer, public SlideMenuButtonOwner, public GameMenuDialogOwner {
public:
    CREATE_FUNC(FakeOwner);
    // Each callback leaves one word, so comparing the list checks which callbacks came, how often
    // and in what order.
    void button1Tapped() override { calls.push_back("work"); }
    void button2Tapped() override { calls.push_back("shop"); }
    void button3Tapped() override { calls.push_back("album"); }
    void button4Tapped() override { calls.push_back("collection"); }
    void titleTapped() override { calls.push_back("title"); }
    void tvTapped() override { calls.push_back("tv"); }
    void snsTapped() override { calls.push_back("settings"); }
    void menuDialogShown() override { calls.push_back("shown"); }
    void menuDialogClosed() override { calls.push_back("closed"); }
    void menuCloseTapped() override { calls.push_back("close"); }
    void twitterTapped() override { calls.push_back("twitter"); }
    void facebookTapped() override { calls.push_back("facebook"); }
    void lineTapped() override { calls.push_back("line"); }
    void menuSoundTurnedOn() override { calls.push_back("sound on"); }
    // Takes the list and leaves an empty one, so the next check sees just what was called after
    // this one.
    Calls takeCalls() { return std::exchange(calls, {}); }
    Calls calls;

private:
    FakeOwner() = default;
};

// Runs a scene that holds nothing but the recording owner. Tests change the stored settings first
// and build the panel afterwards, since the panel takes its state and its badge from them when it
// is created.
class MenuPanelTest : public MainSceneFixture {
protected:
    // The home sheet's sizes (MainSceneFixture::writeHomePackage).
    static constexpr float kPanelWidth = 280;
    static constexpr float kButtonSize = 200;
    static constexpr float kBadgeWidth = 40;

    void SetUp() override {
        MainSceneFixture::SetUp();
        writeHomePackage();
        // Has to follow writeHomePackage, which puts the sheet on disk.
        Util::sharedUtil()->addHomeFrame();
        settings = GameSettings::sharedSettings();
        owner = FakeOwner::create();
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(owner);
        runScene(scene);
    }
    // The panel built for the stored state, on screen with its buttons.
    SlideMenuButton* panelOnScreen() {
        SlideMenuButton* panel = SlideMenuButton::create();
        panel->setPosition(160, 240);
        // The owner is already in the running scene, so the panel takes touches from here on. Its
        // order of 10 is below the settings dialog's 11.
        owner->addChild(panel, 10);
        return panel;
    }
    void tapOn(const engine::Node* node) {
        const engine::Size size = node->getContentSize();
        // The centre is taken in the node's own space and then converted, so the scales and
        // positions of the node and its parents are counted in. A 200-point button is hit at its
        // own (100, 100), wherever the panel has slid to.
        const engine::Vec2 at = node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        tap(at.x, at.y);
    }
    // Every button of the panel tapped in turn: what the home screen heard.
    Calls tapEveryButton(SlideMenuButton* panel) {
        // Goes through the buttons in enum order, so the recorded words come out in that order as
        // well; a button the panel does not have is passed over.
        for (int b = 0; b < SlideMenuButton::kButtons; ++b) {
            if (engine::MenuItemSprite* button = panel->getButton(static_cast<SlideMenuButton::Button>(b))) {
                tapOn(button);
            }
        }
        return owner->takeCalls();
    }

    GameSettings* settings = nullptr;
    FakeOwner* owner = nullptr;
};

// Runs the panel through three stored states and checks two things in each: which buttons look
// locked, and which taps reach the owner. The two can differ. Before the main tutorial the shop
// button is not locked, yet its tap reports nothing.
TEST_F(MenuPanelTest, UntilBothTutorialsAreDoneOnlyTheShopAndSettingsButtonsAct) {
    struct Case {
        const char* why;
        bool mainDone;
        bool shopDone;
        Calls calls;
    };
    const Case cases[] = {
        {"before the main tutorial", false, false, {"settings"}},
        {"before the shop tutorial", true, false, {"shop", "settings"}},
        {"both done", true, true, {"work", "shop", "album", "collection", "title", "tv", "settings"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        settings->setTutorialMain(c.mainDone);
        settings->setTutorialShop(c.shopDone);
        SlideMenuButton* panel = panelOnScreen();
        // One finished tutorial is not enough; the full panel needs both flags.
        EXPECT_EQ(panel->isFull(), c.mainDone && c.shopDone);
        for (int b = 0; b < SlideMenuButton::kButtons; ++b) {
            const auto button = static_cast<SlideMenuButton::Button>(b);
            const bool live =
                panel->isFull() || button == SlideMenuButton::kShop || button == SlideMenuButton::kSettings;
            EXPECT_EQ(MenuButton::isLocked(panel->getButton(button)), !live) << "button " << b;
        }
        EXPECT_EQ(tapEveryButton(panel), c.calls);
        // Takes the old panel off the screen so that the next case's taps meet just the panel
        // built for it.
        panel->removeFromParent();
    }
    // The shop asks at the tap: the main tutorial done meanwhile opens it.
    settings->setTutorialMain(false);
    SlideMenuButton* panel = panelOnScreen();
    settings->setTutorialMain(true);
    tapOn(panel->getButton(SlideMenuButton::kShop));
    EXPECT_EQ(owner->takeCalls(), Calls{"shop"});
}

// The expected places come from the sheet's sizes. A button of 200 at scale 0.32 is 64 high, so
// the first row sits at half of that, 32, and the second at 64 + 32 = 96. The casts cut to whole
// points and have to match the panel's own rounding, because the comparison is exact.
TEST_F(MenuPanelTest, ItsButtonsSitInTwoRowsAtTheirScales) {
    SlideMenuButton* panel = panelOnScreen();
    EXPECT_EQ(panel->getButton(SlideMenuButton::kWork)->getScale(), 0.32f);
    EXPECT_EQ(panel->getButton(SlideMenuButton::kSettings)->getScale(), 0.3f);
    const engine::Node* rowOne = panel->getButton(SlideMenuButton::kWork)->getParent();
    const engine::Node* rowTwo = panel->getButton(SlideMenuButton::kTitle)->getParent();
    EXPECT_EQ(rowOne->getPosition(),
              engine::Vec2(kPanelWidth * 0.46f, static_cast<int>(kButtonSize * 0.32f * 0.5f)));
    EXPECT_EQ(rowTwo->getPosition(),
              engine::Vec2(kPanelWidth * 0.44f, static_cast<int>(static_cast<int>(kButtonSize * 0.32f) +
                                                                 kButtonSize * 0.32f * 0.5f)));
    EXPECT_EQ(rowOne->getLocalZOrder(), 2);
}

// The badge depends on the count at the time the panel is built, but the tap depends on the count
// at the time of the tap. That is why the last panel, built with no tickets, has no badge and
// still reports "tv" once a ticket is stored.
TEST_F(MenuPanelTest, TheTVButtonCarriesTheTicketCountAndWithoutATicketDoesNothing) {
    settings->setTutorialMain(true);
    settings->setTutorialShop(true);
    struct Case {
        int tickets;
        float labelX; // share of the badge's width
    };
    // 9 and 10 are the two sides of the step from one digit to two. On a badge 40 wide the label
    // moves from x = 24 to x = 28.
    for (const Case& c : {Case{9, 0.6f}, Case{10, 0.7f}}) {
        SCOPED_TRACE(c.tickets);
        settings->setNumOfWatches(c.tickets);
        SlideMenuButton* panel = panelOnScreen();
        ASSERT_NE(panel->getBadge(), nullptr);
        // With this anchor the badge is placed by its lower right corner, which lands on the
        // button's right edge at a height of 200 * 0.64 = 128.
        EXPECT_EQ(panel->getBadge()->getAnchorPoint(), engine::Vec2(1, 0));
        EXPECT_EQ(panel->getBadge()->getPosition(), engine::Vec2(kButtonSize, kButtonSize * 0.64f));
        EXPECT_EQ(panel->getBadge()->getScale(), 1.6f);
        EXPECT_FLOAT_EQ(panel->getBadgeLabel()->getPositionX(), kBadgeWidth * c.labelX);
        // The label has one child for each digit.
        EXPECT_EQ(panel->getBadgeLabel()->getChildrenCount(), c.tickets < 10 ? 1u : 2u);
        panel->removeFromParent();
    }
    settings->setNumOfWatches(0);
    SlideMenuButton* panel = panelOnScreen();
    EXPECT_EQ(panel->getBadge(), nullptr);
    EXPECT_TRUE(MenuButton::isLocked(panel->getButton(SlideMenuButton::kTV))) << "dimmed";
    tapOn(panel->getButton(SlideMenuButton::kTV));
    EXPECT_EQ(owner->takeCalls(), Calls{});
    // The panel is not rebuilt here, so the tap below shows that the same button reads the new
    // count.
    settings->setNumOfWatches(1);
    tapOn(panel->getButton(SlideMenuButton::kTV));
    EXPECT_EQ(owner->takeCalls(), Calls{"tv"}) << "it keeps its action";
}

// The open flag turns over as soon as the slide starts, while the moving flag stays set until it
// ends. Between the two the panel ignores further toggles, closes and button taps.
TEST_F(MenuPanelTest, ItSlidesInAndOutByItsWidthInHalfASecondTakingNothingMeanwhile) {
    SlideMenuButton* panel = panelOnScreen();
    panel->buttonTapped();
    EXPECT_TRUE(panel->isMoving());
    EXPECT_TRUE(panel->isOpen());
    advance(0.2);
    panel->buttonTapped();
    panel->closeMenu();
    // The settings button acts in each of the panel's states, so silence here can come just from
    // the slide and not from a locked button.
    tapOn(panel->getButton(SlideMenuButton::kSettings));
    EXPECT_EQ(owner->takeCalls(), Calls{}) << "a button while it slides";
    // 0.2 + 0.4 = 0.6 seconds in total, past the end of the half-second slide.
    advance(0.4);
    EXPECT_FALSE(panel->isMoving());
    EXPECT_TRUE(panel->isOpen());
    // 160 - 280 = -120. Had one of the calls made during the slide been taken, the panel would be
    // elsewhere or closed.
    EXPECT_NEAR(panel->getPositionX(), 160 - kPanelWidth, 0.01) << "moved once";
    panel->closeMenu();
    // The second close arrives while the first is sliding and must not shift the panel a further
    // 280 points.
    panel->closeMenu();
    advance(0.6);
    EXPECT_FALSE(panel->isOpen());
    EXPECT_NEAR(panel->getPositionX(), 160, 0.01);
    panel->closeMenu();
    EXPECT_FALSE(panel->isMoving()) << "closed already";
}

// Uses the panel fixture for its scene, owner and taps, but builds no panel. Tests start either
// from a parked dialog, to watch it open, or from an open one whose opening has left no trace in
// the recorded calls.
class SettingsDialogTest : public MenuPanelTest {
protected:
    GameMenuDialog* parkedDialog() {
        GameMenuDialog* dialog = GameMenuDialog::create();
        // Parked to the left of the screen by its own width: with a dialog 300 wide, at x = -300.
        dialog->setPosition(-dialog->getContentSize().width, 240);
        owner->addChild(dialog, 11);
        return dialog;
    }
    GameMenuDialog* openDialog() {
        GameMenuDialog* dialog = parkedDialog();
        dialog->showDialog();
        // Long enough for the opening zoom to end; until then the dialog is busy.
        advance(0.25);
        // Drops the "shown" call, and the next line the sounds so far, so a test counts just what
        // its own taps cause.
        owner->takeCalls();
        audio()->clearCalls();
        return dialog;
    }
};

// Follows one opening and one closing. Busy covers both zooms, whereas showing begins at the end
// of the opening and lasts until the end of the closing, so the two flags overlap while it closes.
TEST_F(SettingsDialogTest, ItIsBusyWhileItZoomsAndShowingOnlyOnceItIsOpen) {
    GameMenuDialog* dialog = parkedDialog();
    EXPECT_EQ(dialog->getScale(), 0.6f);
    dialog->showDialog();
    EXPECT_TRUE(dialog->isBusy());
    EXPECT_FALSE(dialog->isShowing());
    EXPECT_EQ(dialog->getPosition(), engine::Vec2(160, 240));
    advance(0.1);
    // Both calls come in the middle of the zoom and are ignored: no "closed" is recorded, and
    // "shown" arrives once, after 0.1 + 0.15 seconds.
    dialog->showDialog();
    dialog->closeDialog();
    EXPECT_EQ(owner->takeCalls(), Calls{});
    advance(0.15);
    EXPECT_FALSE(dialog->isBusy());
    EXPECT_TRUE(dialog->isShowing());
    EXPECT_FLOAT_EQ(dialog->getScale(), 0.6f);
    EXPECT_EQ(owner->takeCalls(), Calls{"shown"});

    int below = 0;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // Counts the touch and claims it, since the count is above zero after the increment.
    listener->onTouchBegan = [&below](engine::Touch*, engine::Event*) { return ++below > 0; };
    // Scene graph priority offers a touch to the nodes in front first, so the owner hears of it
    // only if the dialog above lets it through.
    owner->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, owner);
    // The point is in a corner, far from the dialog's place at (160, 240), so it tests the holding
    // of touches outside the buttons.
    tap(20, 20);
    EXPECT_EQ(below, 0) << "it holds every touch";

    dialog->closeDialog();
    EXPECT_TRUE(dialog->isBusy());
    EXPECT_TRUE(dialog->isShowing());
    advance(0.25);
    EXPECT_FALSE(dialog->isBusy());
    EXPECT_FALSE(dialog->isShowing());
    EXPECT_EQ(owner->takeCalls(), Calls{"closed"});
    EXPECT_EQ(dialog->getPosition(), engine::Vec2(-300, 240));
    EXPECT_FALSE(dialog->hasTouch());
    // The same point as before: with the dialog parked, the touch now gets through to the owner.
    tap(20, 20);
    EXPECT_EQ(below, 1);
}

// Follows the stored flag, the music, the effects and the owner through one turn off and one turn
// on. The order matters, because the sound list is not cleared between the taps: a single click at
// the end shows that turning off added none.
TEST_F(SettingsDialogTest, TheSoundSwitchStopsEverythingSilentlyAndTurnedOnClicksAndTellsTheOwner) {
    // Music has to be playing first, or finding it stopped would prove nothing.
    audio()->playBackgroundMusic("bgm_main.mp3", true);
    GameMenuDialog* dialog = openDialog();
    // Index 1 is the switch's on state and 0 its off state.
    ASSERT_EQ(dialog->getSoundSwitch()->getSelectedIndex(), 1u);
    tapOn(dialog->getSoundSwitch());
    // The default passed is true, so a false result can come just from a stored value.
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey("SoundKey", true));
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    EXPECT_EQ(soundCalls("stopAllEffects").size(), 1u) << "the voices";
    EXPECT_TRUE(soundCalls("playEffect").empty()) << "no click";
    EXPECT_EQ(owner->takeCalls(), Calls{});
    tapOn(dialog->getSoundSwitch());
    EXPECT_TRUE(settings->getSound());
    EXPECT_EQ(soundCalls("playEffect"), std::vector<std::string>{"se_select.mp3"});
    EXPECT_EQ(owner->takeCalls(), Calls{"sound on"});
}

TEST_F(SettingsDialogTest, TheVibrationSwitchVibratesOnceWhenTurnedOn) {
    // Stored before the dialog is built, so that its switch starts at index 0.
    settings->setVibration(false);
    GameMenuDialog* dialog = openDialog();
    ASSERT_EQ(dialog->getVibrationSwitch()->getSelectedIndex(), 0u);
    tapOn(dialog->getVibrationSwitch());
    EXPECT_TRUE(settings->getVibration());
    EXPECT_EQ(hostCallCount("makeVibrationJni"), 1);
    tapOn(dialog->getVibrationSwitch());
    EXPECT_FALSE(settings->getVibration());
    // Still 1 from the tap before: turning off adds no vibration.
    EXPECT_EQ(hostCallCount("makeVibrationJni"), 1);
    EXPECT_EQ(soundCalls("playEffect").size(), 2u) << "a click each time";
}

TEST_F(SettingsDialogTest, TheShareAndCloseButtonsGoToTheOwner) {
    GameMenuDialog* dialog = openDialog();
    for (int i = 0; i < 3; ++i) {
        tapOn(dialog->getShareButton(i));
    }
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(owner->takeCalls(), (Calls{"twitter", "facebook", "line"}));
    tapOn(dialog->getCloseButton());
    EXPECT_EQ(owner->takeCalls(), Calls{"close"});
    // Four taps, three on share buttons and one on the close button, give one click between them.
    EXPECT_EQ(soundCalls("playEffect"), std::vector<std::string>{"se_select.mp3"});
}

// The two scenes that hold the dialog: the home screen's music comes back with the sound, the
// work scene's does not; both pause while it is open.
class SettingsOwnersTest : public WorkSceneFixture {
protected:
    void SetUp() override {
        WorkSceneFixture::SetUp();
        finishWorkTutorial();
        GameSettings::sharedSettings()->setTutorialShop(true);
    }
    // Its sound switch tapped off, then on again.
    void switchTheSoundOffAndOn(GameMenuDialog* dialog) {
        // Leaves the dialog open at the end, which the check of the stopped timer in the test
        // below relies on.
        dialog->showDialog();
        advance(0.25);
        for (int tap = 0; tap < 2; ++tap) {
            // Activates the switch directly instead of touching it, so its place on the screen
            // does not matter. The first turn is off, the second on.
            dialog->getSoundSwitch()->activate();
        }
    }
};

// Does the same off and on in both scenes and compares the music afterwards.
TEST_F(SettingsOwnersTest, OnlyTheHomeScreensMusicComesBackWithTheSound) {
    runScene(GameLayer::createScene());
    finishTransition();
    GameLayer* home = runningLayer<GameLayer>();
    ASSERT_NE(home, nullptr);
    switchTheSoundOffAndOn(home->getMenuDialog());
    EXPECT_TRUE(home->isTimerStopped()) << "paused while it is open";
    EXPECT_EQ(audio()->getBackgroundMusic(), "bgm_main.mp3");
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());

    WorkLayer* work = enterWork();
    ASSERT_NE(work, nullptr);
    // Makes sure music is playing before the switch is used, so that the silence below comes from
    // the switch and not from entering the scene.
    ASSERT_TRUE(audio()->isBackgroundMusicPlaying());
    switchTheSoundOffAndOn(work->getMenuDialog());
    // The sound setting is on again, so the missing music is not explained by sound still being
    // off.
    EXPECT_TRUE(GameSettings::sharedSettings()->getSound());
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
}

} // namespace
