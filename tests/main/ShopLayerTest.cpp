// The shop: its lists and rows (key items by release and exchange), the tabs, the dialog a row
// opens, the tutorial's restrictions and highlights up to the first chapter, the ways out, and
// the time spent there, counted once.

#include "ShopSceneFixture.h"

#include "core/FileController.h"
#include "core/GameSettings.h"
#include "core/MenuButton.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/UserDefault.h"
#include "main/GameLayer.h"
#include "main/ShopBackSprite.h"
#include "main/ShopLayer.h"
#include "main/TimerSprite.h"
#include "main/TutorialRectSprite.h"
#include "main/WorkNumberLabel.h"

#include <string>
#include <vector>

namespace {

// SetUp() does not enter the shop, because the tests first store the coins, flags and levels that
// it shows on entry. Each test then enters with the tutorial either finished or still to come.
class ShopTest : public ShopSceneFixture {
protected:
    void SetUp() override {
        ShopSceneFixture::SetUp();
        settings = GameSettings::sharedSettings();
    }
    // The shop with its tutorial done.
    ShopLayer* enterAfterTutorial() {
        // The tutorial is finished before entering, since the shop decides on entry whether to
        // create the tutorial dialog.
        finishShopTutorial();
        return enterShop();
    }
    // The exchange button of the shop's dialog.
    static engine::Node* exchangeButton(ShopLayer* shop) {
        return shop->getDialog()->getBuyMenu()->getChildren().front();
    }
    GameSettings* settings = nullptr;
};

// Only the current tab's list is on the screen. The other two are hidden and parked one screen
// width to the left, at x = -320, where they cannot take touches meant for the visible rows.
TEST_F(ShopTest, ItOpensOnTheKeyItemsWithTheCoinsOverTheDriftingBackdrop) {
    settings->setTmpNumOfCoins(1234567);
    ShopLayer* shop = enterAfterTutorial();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getTab(), ShopLayer::kKeyItemTab);
    EXPECT_EQ(shop->getKeyItemList()->getPosition(), engine::Vec2(160, 240));
    EXPECT_TRUE(shop->getKeyItemList()->isVisible());
    // The two lists are cast to their common base so that one loop can check both.
    for (engine::Node* other : {static_cast<engine::Node*>(shop->getItemList()),
                                static_cast<engine::Node*>(shop->getLevelList())}) {
        EXPECT_EQ(other->getPosition(), engine::Vec2(-320, 240));
        EXPECT_FALSE(other->isVisible());
    }
    EXPECT_EQ(textOf(shop->getCoinLabel()), "1,234,567");
    EXPECT_TRUE(shop->getBackdrop()->isScrolling());
    EXPECT_EQ(shop->getDialog()->getScale(), 0.0f);
    EXPECT_EQ(shop->getTutorialDialog(), nullptr);
    EXPECT_EQ(shop->getKeyItemList()->getRowCount(), kKeyItems);
    EXPECT_EQ(shop->getItemList()->getRowCount(), kItems);
    EXPECT_EQ(hostCallCount("showBannerJni"), 1);
}

// The row's name depends on the release alone, but the description also needs the story to have
// come far enough. So item 3 at story level 1 shows its name above a hidden description. The
// button needs a released item that is not yet exchanged, not above the story level and with a
// chapter to open, which rules out item 12.
TEST_F(ShopTest, AKeyItemShowsAQuestionMarkUntilReleasedThenItsNameAndOnceExchangedTheBoughtMark) {
    struct Case {
        const char* why;
        int index;
        int storyLevel;
        bool released;
        bool exchanged;
        const char* name;
        const char* price;
        const char* line;
        const char* description;
        bool exchangeable;
    };
    const Case cases[] = {
        {"not released", 0, 0, false, false, "font_shopkeyitem_ques", "*100", "*100", "？？？", false},
        {"released", 0, 0, true, false, "font_shopkeyitem00", "*100", "*100", "key item\n0", true},
        {"exchanged", 0, 1, true, true, "font_shopkeyitem00", "*;", "*;", "key item\n0", false},
        {"above the story level", 3, 1, true, false, "font_shopkeyitem03", "*400", "*400", "？？？", false},
        {"past the chapters", 12, 12, true, false, "font_shopkeyitem12", "*1,300", "*1,300", "key item\n12",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The level and flags are stored before each entry, and every case gets a fresh shop, so
        // the rows are built from that case's state.
        settings->setStoryLevel(c.storyLevel);
        if (c.released) {
            release(c.index, c.exchanged);
        }
        ShopLayer* shop = enterAfterTutorial();
        ShopTableView* list = shop->getKeyItemList();
        EXPECT_EQ(list->nameFrameOf(c.index), c.name);
        EXPECT_EQ(list->priceTextOf(c.index), c.price);
        list->cellTouched(c.index);
        ShopDialog* dialog = shop->getDialog();
        EXPECT_EQ(dialog->getType(), ShopDialog::kKeyItem);
        EXPECT_EQ(textOf(dialog->getPriceLabel()), c.line);
        EXPECT_EQ(dialog->getDescription()->getString(), c.description);
        EXPECT_EQ(dialog->getBuyMenu()->isVisible(), c.exchangeable);
        advance(0.25);
        EXPECT_EQ(dialog->getPosition(), engine::Vec2(160, 240));
        // The flags live in the save data and outlast the shop, so they are cleared to keep one
        // case from leaking into the next.
        FileController::setWant(c.index, 0);
        FileController::setShop(c.index, 0);
    }
}

// The item list can be longer than the flags kept in the save file. A row beyond them must fall
// back to the question mark and the plain price.
TEST_F(ShopTest, ARowFarPastTheSaveFilesFlagsReadsAsNeitherReleasedNorExchanged) {
    engine::ValueMap keyItems = {{"maxCount", 24}};
    // maxCount is the highest index, so 24 gives 25 rows. The key numbers are padded to three
    // digits: 7 becomes value007 and 12 becomes value012.
    for (int k = 0; k <= 24; ++k) {
        keyItems["value" + std::string(k < 10 ? "00" : "0") + std::to_string(k)] = "5";
        keyItems["exp" + std::string(k < 10 ? "00" : "0") + std::to_string(k)] = "1";
        keyItems["display" + std::string(k < 10 ? "00" : "0") + std::to_string(k)] = "far";
    }
    writePackageFile("shop_keyitem.plist", keyItems);
    ShopLayer* shop = enterAfterTutorial();
    EXPECT_EQ(shop->getKeyItemList()->getRowCount(), 25);
    EXPECT_EQ(shop->getKeyItemList()->nameFrameOf(24), "font_shopkeyitem_ques");
    EXPECT_EQ(shop->getKeyItemList()->priceTextOf(24), "*5");
}

// Tapping the current tab must do nothing, not even play the sound. Another tab plays it once,
// shows its own list and hides the one before.
TEST_F(ShopTest, ATabShowsItsListAndTheCurrentTabIsSilent) {
    ShopLayer* shop = enterAfterTutorial();
    audio()->clearCalls();
    shop->button1Tapped(nullptr);
    EXPECT_TRUE(soundCalls("playEffect").empty());
    shop->button2Tapped(nullptr);
    EXPECT_EQ(soundCalls("playEffect"), std::vector<std::string>{"se_select.mp3"});
    EXPECT_EQ(shop->getTab(), ShopLayer::kItemTab);
    EXPECT_TRUE(shop->getItemList()->isVisible());
    EXPECT_FALSE(shop->getKeyItemList()->isVisible());
    shop->button3Tapped(nullptr);
    EXPECT_TRUE(shop->getLevelList()->isVisible());
    EXPECT_EQ(shop->getLevelList()->getPosition(), engine::Vec2(160, 240));
}

// A row works only while the dialog is at rest. No time passes between the first touch and the
// next ones, so the dialog is still zooming and entry 4 must survive both the item row and the
// level row.
TEST_F(ShopTest, AnItemRowOpensItsDialogWithItsTintedNameAndItsPrice) {
    ShopLayer* shop = enterAfterTutorial();
    shop->getItemList()->cellTouched(4);
    ShopDialog* dialog = shop->getDialog();
    EXPECT_EQ(dialog->getType(), ShopDialog::kItem);
    EXPECT_EQ(dialog->getEntry(), 4);
    EXPECT_EQ(dialog->getPrice(), 50u);
    EXPECT_EQ(textOf(dialog->getPriceLabel()), "@50");
    EXPECT_EQ(dialog->getChildByTag(ShopDialog::kNameTag)->getColor(), engine::Color3B(146, 219, 150));
    EXPECT_TRUE(dialog->getBuyMenu()->isVisible());
    EXPECT_TRUE(dialog->getWaitDisplay()->isVisible()) << "the fever wait it shortens";
    dialog->showDialog();
    shop->getItemList()->cellTouched(5);
    EXPECT_EQ(dialog->getEntry(), 4) << "not while the dialog zooms";
    // The level list's rows.
    shop->levelItemTapped(1, 0);
    EXPECT_EQ(dialog->getEntry(), 4);
    advance(0.25);
    dialog->closeDialog();
    advance(0.25);
    // The list is reloaded after the level is changed, so that its rows match the setting before
    // one of them is tapped. Level 2 then reads "3-4" at 3,000 coins.
    settings->setQuesLevel(2);
    shop->getLevelList()->reloatTableData();
    shop->levelItemTapped(1, 2);
    EXPECT_EQ(dialog->getType(), ShopDialog::kLevel);
    EXPECT_EQ(textOf(dialog->getLevelLabel()), "3-4");
    EXPECT_EQ(textOf(dialog->getPriceLabel()), "@3,000");
}

// The other tutorials are finished but the shop's is not, so entering the shop starts it. Key item
// 0 is released because the last step of this tutorial exchanges it.
class ShopTutorialTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        finishTutorials();
        release(0);
    }
    // Gives -1 when there is no highlight, which lets the page table state that a page has none.
    int highlightKind(ShopLayer* shop) const {
        auto* rect = dynamic_cast<TutorialRectSprite*>(shop->getChildByTag(ShopLayer::kTutorialRectTag));
        return rect ? rect->getKind() : -1;
    }
};

// During the tutorial the tab buttons still change the tab number but leave the lists as they are.
// A caller cannot tell from getTab() alone which list is showing.
TEST_F(ShopTutorialTest, OnlyTheKeyItemsWorkAndTheWayHomeIsShut) {
    ShopLayer* shop = enterShop();
    ASSERT_NE(shop->getTutorialDialog(), nullptr);
    EXPECT_TRUE(shop->getTutorialDialog()->isVisible());
    EXPECT_TRUE(MenuButton::isLocked(shop->getBottomButton(0)));
    shop->button2Tapped(nullptr);
    shop->button3Tapped(nullptr);
    EXPECT_EQ(shop->getTab(), ShopLayer::kLevelTab) << "the tab number changes";
    EXPECT_TRUE(shop->getKeyItemList()->isVisible()) << "the lists do not";
    EXPECT_FALSE(shop->getLevelList()->isVisible());
    // The back button, below the tutorial's window, does nothing once the window is away.
    shop->getTutorialDialog()->pauseDialog();
    tapOn(shop->getBottomButton(0));
    // Longer than the 2.1 seconds that a real way out needs, so a leave that had started would
    // have changed the scene by now.
    advance(3.0);
    EXPECT_EQ(runningLayerName(), "ShopLayer");
}

// The pages are set directly and in rising order. The order matters for pages 16 and 19, which
// follow a highlighted page and so prove that the old highlight is taken away.
TEST_F(ShopTutorialTest, EachPageHighlightsWhatItExplains) {
    ShopLayer* shop = enterShop();
    struct Page {
        int page;
        int kind;
        engine::Vec2 at;
        int z;
        float dialogY;
    };
    // The dialog normally sits low, at 144. On pages 14 and 15 the highlight is itself near the
    // bottom, at 72, so the dialog moves up to the middle to leave it in view.
    const float kLow = 480 * 0.3f;
    const Page pages[] = {
        {1, -1, {}, 0, kLow},
        {2, 5, {110, 465}, 20, kLow},
        {4, 4, {320 * 0.18f, 480 * 0.85f}, 20, kLow},
        {8, 4, {160, 480 * 0.85f}, 20, kLow},
        {13, 4, {320 * 0.82f, 480 * 0.85f}, 20, kLow},
        {14, 6, {160, 480 * 0.15f}, 20, 240},
        {15, 6, {160, 480 * 0.15f}, 20, 240},
        {16, -1, {}, 0, kLow},
        {17, 9, {160, 480 * 0.68f}, 19, kLow},
        {19, -1, {}, 0, kLow},
    };
    for (const Page& p : pages) {
        SCOPED_TRACE(p.page);
        shop->setTutorialSprite(p.page);
        EXPECT_EQ(highlightKind(shop), p.kind);
        EXPECT_FLOAT_EQ(shop->getTutorialDialog()->getPositionY(), p.dialogY);
        // Pages without a highlight have no node to look at, and their position and z order in the
        // table are only fillers.
        if (p.kind >= 0) {
            engine::Node* rect = shop->getChildByTag(ShopLayer::kTutorialRectTag);
            EXPECT_EQ(rect->getPosition(), p.at);
            EXPECT_EQ(rect->getLocalZOrder(), p.z);
        }
    }
}

// Follows the tutorial to its end: after twenty page turns a last highlight remains that takes
// touches. It holds every tap except one on itself, which opens key item 0. The exchange then
// raises the story level to 1, stores the tutorial as done and leads into the first chapter.
TEST_F(ShopTutorialTest, ItsLastHighlightOpensTheFirstKeyItemWhoseExchangeEndsItWithChapterOne) {
    ShopLayer* shop = enterShop();
    advance(0.25);
    for (int page = 1; page <= 20; ++page) {
        shop->getTutorialDialog()->updateLabel();
    }
    ASSERT_TRUE(shop->getTutorialDialog()->isEnded());
    auto* rect = dynamic_cast<TutorialRectSprite*>(shop->getChildByTag(ShopLayer::kTutorialRectTag));
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->getKind(), 9);
    EXPECT_EQ(rect->getLocalZOrder(), 9);
    EXPECT_TRUE(rect->hasTouch());
    // Time for the highlight to settle before the taps. The first tap is off target and must open
    // nothing.
    advance(0.5);
    tap(20, 20);
    EXPECT_EQ(shop->getDialog()->getScale(), 0.0f) << "a tap beside it is held";
    tap(160, 480 * 0.68f);
    EXPECT_FALSE(rect->hasTouch());
    EXPECT_EQ(shop->getDialog()->getType(), ShopDialog::kKeyItem);
    EXPECT_EQ(shop->getDialog()->getEntry(), 0);
    advance(0.25);
    tapOn(exchangeButton(shop));
    EXPECT_EQ(FileController::getShop(0), 1);
    EXPECT_EQ(settings->getStoryLevel(), 1);
    EXPECT_TRUE(shop->isLeaving());
    // The scene changes about two seconds after the exchange, so the fade is already running when
    // it is checked here.
    advance(2.1);
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("TutorialShowKey"));
    EXPECT_EQ(runningLayerName(), "TransitionFade");
    EXPECT_EQ(transitionDuration(), ShopLayer::kChapterFade);
    EXPECT_FALSE(soundCalls("stopBackgroundMusic").empty());
    finishTransition();
    EXPECT_EQ(runningLayerName(), "StoryLayer01");
}

// Item k opens chapter k + 1, so 11 opens the twelfth and last, and 12 is refused without starting
// to leave. The call with 3 comes while the shop is already leaving, and must not replace the
// chapter chosen first.
TEST_F(ShopTest, KeyItemElevenOpensTheLastChapterAndNoneOpensPastIt) {
    ShopLayer* shop = enterAfterTutorial();
    shop->startStoryLayer(12);
    EXPECT_FALSE(shop->isLeaving());
    shop->startStoryLayer(11);
    shop->startStoryLayer(3);
    advance(2.1);
    finishTransition();
    EXPECT_EQ(runningLayerName(), "StoryLayer12");
}

// The first tap on the back button marks the shop as leaving, and from then on the other bottom
// buttons do nothing, though they stay on the screen until the scene changes.
TEST_F(ShopTest, BackLeadsHomeThroughTheCurtainWithAnInterstitialAndOnlyOnce) {
    ShopLayer* shop = enterAfterTutorial();
    audio()->clearCalls();
    tapOn(shop->getBottomButton(0));
    EXPECT_EQ(soundCalls("playEffect"), std::vector<std::string>{"se_select.mp3"});
    EXPECT_TRUE(shop->isLeaving());
    tapOn(shop->getBottomButton(1));
    tapOn(shop->getBottomButton(2));
    EXPECT_EQ(hostCallCount("showReviewJni"), 0) << "nothing once leaving";
    EXPECT_EQ(hostCallCount("showMangaJni"), 0);
    advance(2.1);
    EXPECT_EQ(transitionDuration(), GameLayer::kExitFade);
    EXPECT_EQ(interstitialCount(), 1);
    finishTransition();
    EXPECT_EQ(runningLayerName(), "GameLayer");
}

TEST_F(ShopTest, TheReviewAndComicButtonsAskTheHost) {
    ShopLayer* shop = enterAfterTutorial();
    tapOn(shop->getBottomButton(1));
    tapOn(shop->getBottomButton(2));
    EXPECT_EQ(hostCallCount("showReviewJni"), 1);
    EXPECT_EQ(hostCallCount("showMangaJni"), 1);
}

// The stay is settled in pieces: at the purchase, before the background, on return and at the end.
// The pieces are 40, 20, 30 and 10 seconds, so each wait must fall by 100 in all. A piece counted
// twice or missed would show in the waits and in the play time.
TEST_F(ShopTest, AStayCountsOnceWithItsPurchaseAndItsTimeInTheBackground) {
    // The waits at entry; the play time as it was.
    settings->setTmpTouchTime(500);
    settings->setTmpFeverTime(1000);
    settings->setTmpBubbleTime(2000);
    settings->setLeftTouches(10);
    settings->setTmpNumOfCoins(1000);
    ShopLayer* shop = enterAfterTutorial();
    const double playTime = settings->getPlayTime();
    const uint64_t entered = shop->getStartSecond();

    // 40 s in, item 1 (the touch wait less 300 s).
    sys::test::advanceClock(40 - static_cast<int64_t>(settings->getSecound() - entered));
    shop->getItemList()->cellTouched(1);
    shop->getDialog()->buyTapped(nullptr);
    // The time spent so far is taken off before the item's effect: 500 - 40 - 300 leaves 160.
    EXPECT_EQ(settings->getTmpTouchTime(), 500 - 40 - 300);
    EXPECT_EQ(shop->getDialog()->getTouchCopy(), 160) << "the dialog shows the wait afresh";
    // 20 s on, 30 s in the background, caught up when it comes back, then 10 s more.
    sys::test::advanceClock(20);
    // The order matters: the 20 seconds are settled and the time of leaving is noted before the
    // clock moves on. setAfterTime() then adds only the 30 seconds spent away.
    settings->updateAllTickData();
    settings->setPreviousLoginTime();
    sys::test::advanceClock(30);
    settings->setAfterTime();
    sys::test::advanceClock(10);
    // Settles the last 10 seconds and writes the waits to storage, which the final check reads
    // back.
    shop->end();

    EXPECT_EQ(settings->getTmpTouchTime(), 500 - 100 - 300);
    EXPECT_EQ(settings->getTmpFeverTime(), 1000 - 100);
    EXPECT_EQ(settings->getTmpBubbleTime(), 2000 - 100);
    // The touch wait never reached zero, so no touches were gained.
    EXPECT_EQ(settings->getLeftTouches(), 10);
    EXPECT_EQ(settings->getTmpNumOfCoins(), 1000u - 20u);
    EXPECT_EQ(settings->getPlayTime(), playTime + 100);
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("TouchTimeKey"), 100) << "stored";
}

} // namespace
