// The title: its intro, the taps in and after it, the login bonus, the ways out and the
// language dialog.

#include "MainSceneFixture.h"

#include "core/GameSettings.h"
#include "core/RPGGameSettings.h"
#include "core/SceneExit.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/UserDefault.h"
#include "main/LanguageDialog.h"
#include "main/TitleLayer.h"

namespace {

// Design points of the title's buttons and of the open dialog's, from the frames' sizes.
const engine::Vec2 kSettingsButton(48, 432);
const engine::Vec2 kRPGButton(48, 374);
// The dialog's points are screen positions, valid only while it stands open at (160, 240): the
// bars lie 24 above and 32 below its centre.
const engine::Vec2 kJapaneseBar(160, 264);
const engine::Vec2 kEnglishBar(160, 208);
const engine::Vec2 kCloseButton(280, 360);
const engine::Vec2 kOkButton(160, 145);

// Writes the home package beside the title's own because a tap on the title can lead to GameLayer,
// which the tests then really enter.
class TitleTest : public MainSceneFixture {
protected:
    void SetUp() override {
        MainSceneFixture::SetUp();
        writeTitlePackage();
        writeHomePackage();
    }
    // Replaces whatever scene is running, so a test may call it again to enter the title afresh.
    // The intro has only begun when it returns.
    TitleLayer* enterTitle() {
        runScene(TitleLayer::createScene());
        return runningLayer<TitleLayer>();
    }
    // Past the intro and the buttons' pop.
    TitleLayer* readyTitle() {
        TitleLayer* title = enterTitle();
        // The extra 0.1 s puts the clock clearly past the end of the pop, so that the buttons have
        // their full size when a test taps them.
        advance(TitleLayer::kIntroLength + TitleLayer::kButtonsPop + 0.1);
        return title;
    }
    void tapAt(const engine::Vec2& p) { tap(p.x, p.y); }
    // The curtain, the fade through white, and the scene after it.
    std::string leaveAndLand() {
        // Stops just 0.05 s after the curtain, when the fade has started but not ended; that is
        // the moment at which the transition can be seen as the running scene and its duration
        // read.
        advance(SceneExit::kCurtainFadeIn + SceneExit::kCurtainHold + 0.05);
        EXPECT_EQ(runningLayerName(), "TransitionFade");
        EXPECT_EQ(transitionDuration(), TitleLayer::kLeaveFade);
        finishTransition();
        return runningLayerName();
    }
    // Counts every select sound recorded so far, not just the latest ones, so a test has to
    // compare it with a count taken earlier.
    int selectSounds() const {
        int n = 0;
        for (const std::string& name : soundCalls("playEffect")) {
            n += name == "se_select.mp3";
        }
        return n;
    }
    // The day is one decimal number, year first (8 March 2024 is 20240308), so a later day is a
    // larger number. It is written straight to the store, past GameSettings.
    static void storeLoginDay(int yyyymmdd) {
        engine::UserDefault::getInstance()->setIntegerForKey("LoginTimeKey", yyyymmdd);
        engine::UserDefault::getInstance()->flush();
    }
};

TEST_F(TitleTest, BuiltWithItsMusicItsPicturesAndTheButtonsStillClosed) {
    TitleLayer* title = enterTitle();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(audio()->getBackgroundMusic(), "bgm_title.mp3");
    EXPECT_TRUE(audio()->isEffectPreloaded("vod_title.mp3"));
    EXPECT_EQ(soundCalls("playEffect"), std::vector<std::string>{"vod_title.mp3"}) << "the title voice";
    EXPECT_NE(title->getTitleVoice(), -1);
    ASSERT_NE(title->getLogo(), nullptr);
    EXPECT_LT(title->getLogo()->getScale(), 0.01f) << "it grows from nothing";
    EXPECT_FALSE(title->getTapText()->isVisible());
    EXPECT_EQ(title->getSettingsItem()->getScale(), 0.0f);
    EXPECT_EQ(title->getSettingsMenu()->getPosition(), kSettingsButton);
    EXPECT_EQ(title->getRPGMenu()->getPosition(), kRPGButton);
    EXPECT_FALSE(title->getLanguageDialog()->isVisible());

    // The same objects are now checked in their final state, after the logo has shrunk and the
    // buttons have popped.
    advance(TitleLayer::kIntroLength + TitleLayer::kButtonsPop + 0.05);
    EXPECT_FLOAT_EQ(title->getLogo()->getScale(), 0.2f);
    // 280 at scale 0.2 is 56, and half of that puts the logo at y = 28.
    EXPECT_EQ(title->getLogo()->getPosition(), engine::Vec2(70, 280 * 0.2f * 0.5f)) << "small, at the lower left";
    EXPECT_FLOAT_EQ(title->getSettingsItem()->getScale(), 0.24f);
    EXPECT_FLOAT_EQ(title->getRPGItem()->getScale(), 0.24f);
}

TEST_F(TitleTest, TapsInTheIntroAreNotTakenTheFirstAfterItLeavesAndLaterOnesDoNothing) {
    TitleLayer* title = enterTitle();
    // A tap every half second (a tap takes two frames): the last at 3.75 s.
    for (int i = 0; i < 7; ++i) {
        advance(0.5);
        tap(160, 240);
        EXPECT_FALSE(title->isTapEnabled()) << i;
        EXPECT_FALSE(title->isLeaving()) << i;
    }
    // The seven taps end shortly before the intro does; 0.3 s more carries the clock over its end.
    advance(0.3);
    ASSERT_TRUE(title->isTapEnabled());
    // Taken just before the tap that counts, so the check below sees the sounds of these three
    // taps only.
    const int sounds = selectSounds();
    tap(160, 240);
    EXPECT_TRUE(title->isLeaving());
    tap(160, 240);
    tap(100, 100);
    EXPECT_EQ(selectSounds(), sounds + 1) << "one tap leaves";
    EXPECT_EQ(leaveAndLand(), "StoryLayer00") << "the prologue first";
}

TEST_F(TitleTest, OnceThePrologueIsSeenATapGoesHomeAndTheTitleEnds) {
    // With the tutorials marked done the prologue is skipped; without this call the same tap lands
    // on StoryLayer00, as in the test before.
    finishTutorials();
    readyTitle();
    tap(160, 240);
    EXPECT_EQ(leaveAndLand(), "GameLayer");
    EXPECT_EQ(audio()->getBackgroundMusic(), "bgm_main.mp3") << "the title's music stopped, the home's began";
    EXPECT_FALSE(audio()->isEffectPreloaded("vod_title.mp3")) << "the title voice released";
    // A null frame shows that the title's pictures have left the cache too, not only its sounds.
    EXPECT_EQ(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("title_back"), nullptr);
}

TEST_F(TitleTest, TheFirstWayOutTakenHolds) {
    // With the prologue done the RPG button leads to RPGStoryLayer01, so the scene that is reached
    // tells which of the two ways out won.
    RPGGameSettings::sharedSettings()->setPrologue(true);
    {
        SCOPED_TRACE("a tap, then the RPG button in its curtain");
        TitleLayer* title = readyTitle();
        tap(160, 240);
        // Calls the handler directly and then taps the button as well, so the second way out is
        // refused even when the menu's own touch handling is bypassed.
        title->rpgTapped(nullptr);
        tapAt(kRPGButton);
        EXPECT_EQ(leaveAndLand(), "StoryLayer00");
        // This holds only because the tap case runs first: the second block takes the RPG way out,
        // and the flag lives in the shared settings.
        EXPECT_FALSE(RPGGameSettings::sharedSettings()->rpgMusicLoaded);
    }
    {
        SCOPED_TRACE("the RPG button, then a tap in its curtain");
        readyTitle();
        tapAt(kRPGButton);
        tap(160, 240);
        EXPECT_EQ(leaveAndLand(), "RPGStoryLayer01");
    }
}

TEST_F(TitleTest, TheRPGButtonOpensTheFirstRPGSceneNotFinishedAndLoadsItsMusicOnce) {
    struct Row {
        bool prologue, tutorial, shop;
        const char* next;
    };
    // The first flag that is false decides. The first row leaves the two later flags true, which
    // shows that the prologue is asked about before them.
    const Row rows[] = {
        {false, true, true, "RPGStoryLayer00"},
        {true, false, true, "RPGStoryLayer01"},
        {true, true, false, "RPGStoryLayer02"},
        {true, true, true, "RPGMapLayer"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.next);
        RPGGameSettings* rpg = RPGGameSettings::sharedSettings();
        rpg->setPrologue(row.prologue);
        rpg->setTutorialMain(row.tutorial);
        rpg->setShopMain(row.shop);
        // The shared settings outlive the title, so rpgMusicLoaded, set on the first pass, still
        // holds when the next three titles are built.
        readyTitle();
        tapAt(kRPGButton);
        EXPECT_EQ(leaveAndLand(), row.next);
        EXPECT_TRUE(RPGGameSettings::sharedSettings()->rpgMusicLoaded);
    }
    int loads = 0;
    for (const std::string& name : soundCalls("preloadBackgroundMusic")) {
        loads += name == "rpg_map.mp3";
    }
    EXPECT_EQ(loads, 1) << "four ways into the RPG mode, one load";
}

TEST_F(TitleTest, TheLoginBonusComesOnTheFirstEntryOfANewDay) {
    struct Case {
        const char* name;
        int storedDay;
        int tickets;
        int language;
        int ticketsAfter;
        const char* text;
        const char* title;
    };
    // The fixture's clock stands on 2024-03-09.
    const Case cases[] = {
        {"new day", 20240308, 10, 0, 11, "テレビ視聴回数+1回プレゼント！", "ログインボーナス"},
        {"same day", 20240309, 10, 0, 10, nullptr, nullptr},
        {"a later stored day", 20240310, 10, 0, 10, nullptr, nullptr},
        {"99 tickets", 20240101, 99, 0, 99, "テレビ視聴回数+1回プレゼント！", "ログインボーナス"},
        {"English", 20240308, 0, 1, 1, "Get 1 TV ticket", "Login Bonus"},
        {"language 2 is English", 20240308, 5, 2, 6, "Get 1 TV ticket", "Login Bonus"},
    };
    // The order of the days matters, not just a difference: 20240310 is later than the clock's
    // 20240309 and gives nothing. At 99 tickets the message still comes and the day is stored, but
    // the count stays at 99.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Boxes recorded for the case before would otherwise spoil the count of one below.
        engine::clearRecordedMessageBoxes();
        GameSettings* settings = GameSettings::sharedSettings();
        settings->setNumOfWatches(c.tickets);
        settings->setLanguageNumber(c.language);
        storeLoginDay(c.storedDay);
        enterTitle();
        EXPECT_EQ(settings->getNumOfWatches(), c.ticketsAfter);
        if (c.text) {
            ASSERT_EQ(messageBoxes().size(), 1u);
            EXPECT_EQ(messageBoxes()[0].message, c.text);
            EXPECT_EQ(messageBoxes()[0].title, c.title);
            EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("LoginTimeKey"), 20240309);
        } else {
            EXPECT_TRUE(messageBoxes().empty());
        }
        // A second entry on the same clock: the stored day is now 20240309 or was later already,
        // so the tickets must not move.
        enterTitle();
        EXPECT_EQ(settings->getNumOfWatches(), c.ticketsAfter) << "once a day";
    }
}

// The count adds up over both entries, so 0 and then 1 means that only the entry after the shop
// tutorial showed one.
TEST_F(TitleTest, TheInterstitialOnEnteringWaitsForTheShopTutorial) {
    enterTitle();
    EXPECT_EQ(interstitialCount(), 0);
    GameSettings::sharedSettings()->setTutorialShop(true);
    enterTitle();
    EXPECT_EQ(interstitialCount(), 1);
}

class LanguageDialogTest : public TitleTest {
protected:
    TitleLayer* openDialog() {
        TitleLayer* title = readyTitle();
        tapAt(kSettingsButton);
        return title;
    }
    // Looked up anew at each call, so after a language switch it gives the new title's dialog. It
    // needs a title as the running layer.
    LanguageDialog* dialog() { return runningLayer<TitleLayer>()->getLanguageDialog(); }
    bool japaneseMarked() { return dialog()->getJapaneseMark()->isVisible(); }
    bool englishMarked() { return dialog()->getEnglishMark()->isVisible(); }
};

TEST_F(LanguageDialogTest, TheSettingsButtonOpensItOverTheTitleWhichItHides) {
    TitleLayer* title = openDialog();
    EXPECT_TRUE(dialog()->isVisible());
    EXPECT_EQ(dialog()->getPosition(), engine::Vec2(160, 240));
    EXPECT_FALSE(title->getSettingsMenu()->isVisible());
    EXPECT_FALSE(title->getRPGMenu()->isVisible());
    EXPECT_TRUE(japaneseMarked());
    EXPECT_FALSE(englishMarked());
    // One tap near the corner of the screen and one near the dialog's middle; on a title without
    // the dialog a tap would leave.
    tap(10, 10);
    tap(160, 300);
    EXPECT_FALSE(title->isLeaving()) << "the dialog takes every touch";
    // The settings menu is hidden by now and can't be tapped, so the handler is called directly.
    title->menuTapped(nullptr);
    EXPECT_TRUE(dialog()->isVisible()) << "a second open changes nothing";
}

TEST_F(LanguageDialogTest, TheStoredLanguageChosenAgainLeavesItOpen) {
    TitleLayer* title = openDialog();
    tapAt(kJapaneseBar);
    tapAt(kOkButton);
    EXPECT_TRUE(dialog()->isVisible());
    // Not busy means that the dialog still takes input: OK on the language already stored starts
    // nothing that would have to end.
    EXPECT_FALSE(dialog()->isBusy());
    EXPECT_FALSE(title->isLeaving());
    EXPECT_EQ(GameSettings::sharedSettings()->getLanguageNumber(), 0);
}

TEST_F(LanguageDialogTest, ASwitchIsStoredAndTheTitleStartsOverInIt) {
    TitleLayer* title = openDialog();
    tapAt(kEnglishBar);
    EXPECT_FALSE(japaneseMarked());
    EXPECT_TRUE(englishMarked());
    tapAt(kOkButton);
    // The number is stored at the OK tap itself, before the curtain and the fade, so the title
    // built after them already reads the new language.
    EXPECT_EQ(GameSettings::sharedSettings()->getLanguageNumber(), 1);
    EXPECT_TRUE(title->isLeaving());
    EXPECT_TRUE(dialog()->isBusy());
    // A second OK while the dialog is busy must not disturb the exit under way, which still lands
    // on one new title.
    tapAt(kOkButton);
    EXPECT_EQ(leaveAndLand(), "TitleLayer");
    TitleLayer* again = runningLayer<TitleLayer>();
    ASSERT_NE(again, title);
    // Fetched after landing, so that the frame compared is the one in the cache that the new title
    // draws from.
    engine::SpriteFrame* english = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("title_str_en");
    ASSERT_NE(again->getLogo(), nullptr);
    EXPECT_TRUE(again->getLogo()->isFrameDisplayed(english)) << "every caption in the new language";
    EXPECT_TRUE(again->getLanguageDialog()->getEnglishMark()->isVisible());
}

TEST_F(LanguageDialogTest, ClosingPutsTheMarksBackToTheStoredLanguage) {
    TitleLayer* title = openDialog();
    // A tap on a bar moves only the marks. The choice reaches the settings on OK, so closing can
    // drop it by reading the stored language again.
    tapAt(kEnglishBar);
    tapAt(kCloseButton);
    EXPECT_FALSE(dialog()->isVisible());
    EXPECT_FALSE(dialog()->hasTouch());
    // The closed dialog is kept and moved off the left side of the screen at the same height,
    // ready to be opened again.
    EXPECT_EQ(dialog()->getPosition(), engine::Vec2(-280, 240)) << "parked";
    EXPECT_TRUE(japaneseMarked());
    EXPECT_FALSE(englishMarked());
    EXPECT_TRUE(title->getSettingsMenu()->isVisible());
    EXPECT_TRUE(title->getRPGMenu()->isVisible());
    EXPECT_EQ(GameSettings::sharedSettings()->getLanguageNumber(), 0);
    tap(160, 240);
    EXPECT_TRUE(title->isLeaving()) << "the title takes taps again";
}

TEST_F(LanguageDialogTest, AStoredTwoIsEnglish) {
    GameSettings::sharedSettings()->setLanguageNumber(2);
    TitleLayer* title = openDialog();
    EXPECT_TRUE(englishMarked());
    // English is marked and English is stored, though as 2. The languages are compared and not the
    // numbers, so nothing restarts and the 2 is not rewritten as 1.
    tapAt(kOkButton);
    EXPECT_FALSE(title->isLeaving()) << "English chosen again";
    EXPECT_EQ(GameSettings::sharedSettings()->getLanguageNumber(), 2);
    // The dialog stayed open after the first OK, so the test can go on to a real change without
    // opening it again.
    tapAt(kJapaneseBar);
    tapAt(kOkButton);
    EXPECT_TRUE(title->isLeaving());
    EXPECT_EQ(GameSettings::sharedSettings()->getLanguageNumber(), 0);
}

} // namespace
