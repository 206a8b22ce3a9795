// The shop's dialog: buying items and levels for coins (the exact price, the caps and floors,
// the refusals that shake red), exchanging a key item, the top level, and its zoom.

#include "ShopSceneFixture.h"

#include "core/FileController.h"
#include "core/GameSettings.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/MessageBox.h"
#include "main/ShopLayer.h"
#include "main/TimerSprite.h"
#include "main/WorkNumberLabel.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// Drives the dialog through a real shop scene, so a purchase goes through the shop, the settings
// and the coin label together. The shop, its lists and its dialog belong to the running scene. A
// test that enters the shop again must fetch the dialog from the new one.
class ShopDialogTest : public ShopSceneFixture {
protected:
    void SetUp() override {
        ShopSceneFixture::SetUp();
        // The tutorial is finished before the shop is entered, because an unfinished one locks the
        // item and level lists.
        finishShopTutorial();
        settings = GameSettings::sharedSettings();
        shop = enterShop();
        ASSERT_NE(shop, nullptr);
        dialog = shop->getDialog();
    }
    // Item i's dialog, open.
    void openItem(int i) {
        // Calls the list's touch handler directly, so the item need not be scrolled into view. The
        // quarter second completes the zoom, before which the dialog takes no touch.
        shop->getItemList()->cellTouched(i);
        advance(0.25);
    }
    // Levels count from 0 here, while the dialog shows them from 1: level 8 reads "9-10". Kind 0
    // raises the nyan level and kind 1 the ques level.
    void openLevel(int kind, int level) {
        shop->levelItemTapped(kind, level);
        advance(0.25);
    }
    // The exchange button is the first child of the buy menu.
    void tapExchange() { tapOn(dialog->getBuyMenu()->getChildren().front()); }
    // The colour of a glyph label's first glyph.
    static engine::Color3B colourOf(const WorkNumberLabel* label) {
        // The colour is read from a glyph because a shake tints the glyphs. An empty label has
        // none and reads as white, so a test that expects red fails instead of crashing.
        return label->getChildren().empty() ? engine::Color3B::WHITE
                                            : label->getChildren().front()->getColor();
    }

    GameSettings* settings = nullptr;
    ShopLayer* shop = nullptr;
    ShopDialog* dialog = nullptr;
};

// Having exactly the price must be enough: 100 - 100 and 1000 - 1000 both leave 0. The 20 touches
// are far enough below the cap of 99 for the full ten to arrive, giving 30.
TEST_F(ShopDialogTest, WithExactlyThePriceAnItemOrALevelIsBoughtAndTheCoinsAreGone) {
    struct Case {
        const char* why;
        bool level;
        unsigned long long price;
    };
    for (const Case& c : {Case{"item 9", false, 100}, Case{"touch power level 1", true, 1000}}) {
        SCOPED_TRACE(c.why);
        settings->setTmpNumOfCoins(c.price);
        settings->setLeftTouches(20);
        if (c.level) {
            openLevel(0, 0);
        } else {
            openItem(9);
        }
        // Opening the dialog may already have made sounds, so the record is emptied just before
        // the purchase.
        audio()->clearCalls();
        tapExchange();
        EXPECT_EQ(settings->getTmpNumOfCoins(), 0u);
        EXPECT_EQ(textOf(shop->getCoinLabel()), "0");
        EXPECT_EQ(soundCalls("playEffect"), std::vector<std::string>{"se_select.mp3"});
        ASSERT_EQ(messageBoxes().size(), 1u);
        EXPECT_EQ(messageBoxes().back().title, c.level ? "レベルアップ!!" : "アイテム交換");
        if (c.level) {
            EXPECT_EQ(settings->getNyanLevel(), 1);
        } else {
            EXPECT_EQ(settings->getLeftTouches(), 30) << "ten touches more";
        }
        advance(0.25);
        EXPECT_EQ(dialog->getScale(), 0.0f) << "closed";
        // Recorded message boxes pile up across rounds, so without this the second case would find
        // two instead of one.
        engine::clearRecordedMessageBoxes();
    }
}

// A purchase that only partly fits is still sold and its effect is cut at the limit: 4 + 3 bubbles
// give 5, 95 + 10 touches give 99, and 120 - 300 seconds give 0. It is refused only when the count
// is already full.
TEST_F(ShopDialogTest, AnItemsEffectStopsAtItsCapOrFloorAndAFullCountRefusesIt) {
    struct Case {
        const char* why;
        int item;
        std::function<void()> before;
        std::function<int()> after;
        int expected;
    };
    const Case cases[] = {
        {"three bubbles onto four", 8, [this] { settings->setTmpNumOfBubbles(4); },
         [this] { return settings->getTmpNumOfBubbles(); }, 5},
        {"five minutes off a wait of two", 1, [this] { settings->setTmpTouchTime(120); },
         [this] { return settings->getTmpTouchTime(); }, 0},
        {"ten touches onto ninety-five", 9, [this] { settings->setLeftTouches(95); },
         [this] { return settings->getLeftTouches(); }, 99},
        {"a ticket onto ninety-eight", 7, [this] { settings->setNumOfWatches(98); },
         [this] { return settings->getNumOfWatches(); }, 99},
        {"the fever at once", 6, [this] { settings->setTmpFeverTime(600); },
         [this] { return settings->getTmpFeverTime(); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        settings->setTmpNumOfCoins(1000);
        c.before();
        openItem(c.item);
        tapExchange();
        EXPECT_EQ(c.after(), c.expected);
        // The coins must drop even when part of the effect is lost at the limit.
        EXPECT_LT(settings->getTmpNumOfCoins(), 1000u);
        // The dialog has to finish closing before the next case can open it for another item.
        advance(0.25);
    }

    // Five bubbles wait: the count shakes red, the error sound plays and nothing is bought.
    settings->setTmpNumOfCoins(1000);
    settings->setTmpNumOfBubbles(5);
    openItem(8);
    EXPECT_EQ(textOf(dialog->getCountLabel()), "5");
    audio()->clearCalls();
    tapExchange();
    EXPECT_TRUE(dialog->isShaking());
    EXPECT_EQ(colourOf(dialog->getCountLabel()), engine::Color3B::RED);
    EXPECT_EQ(soundCalls("playEffect"), std::vector<std::string>{"se_error.mp3"});
    tapExchange();
    EXPECT_EQ(soundCalls("playEffect").size(), 1u) << "a tap during the shake is ignored";
    // Longer than the shake, after which the colour must be back to white and the button must work
    // again.
    advance(0.6);
    EXPECT_FALSE(dialog->isShaking());
    EXPECT_EQ(colourOf(dialog->getCountLabel()), engine::Color3B::WHITE);
    EXPECT_EQ(settings->getTmpNumOfCoins(), 1000u);
    EXPECT_EQ(dialog->getScale(), 1.0f) << "it stays open";
}

// One coin short is tried for both sorts of goods: 99 against 100 for the item and 999 against
// 1,000 for the level.
TEST_F(ShopDialogTest, TooFewCoinsShakeThePriceRed) {
    settings->setTmpNumOfCoins(99);
    openItem(9);
    tapExchange();
    EXPECT_TRUE(dialog->isShaking());
    EXPECT_EQ(colourOf(dialog->getPriceLabel()), engine::Color3B::RED);
    EXPECT_EQ(settings->getTmpNumOfCoins(), 99u);
    advance(0.6);
    // A refusal leaves the dialog open, so it is closed by hand before the level's dialog can be
    // shown.
    dialog->closeTapped(nullptr);
    advance(0.25);
    settings->setTmpNumOfCoins(999);
    openLevel(1, 0);
    tapExchange();
    EXPECT_EQ(colourOf(dialog->getPriceLabel()), engine::Color3B::RED) << "a level too";
    EXPECT_EQ(settings->getQuesLevel(), 0);
}

TEST_F(ShopDialogTest, AnItemsDialogShowsTheWaitItShortensCountingDown) {
    settings->setTmpTouchTime(125);
    // The shop is entered anew after the wait is set, so the dialog works from 125 and not from
    // the wait of the shop that SetUp() opened.
    ShopLayer* fresh = enterShop();
    dialog = fresh->getDialog();
    fresh->getItemList()->cellTouched(2);
    advance(0.25);
    EXPECT_TRUE(dialog->getWaitDisplay()->isVisible());
    EXPECT_FALSE(dialog->getCountLabel()->isVisible());
    // The copy is read here instead of being taken as 125, since entering and zooming have already
    // used some time.
    const int before = dialog->getTouchCopy();
    advance(2.0);
    EXPECT_EQ(dialog->getTouchCopy(), before - 2);
    EXPECT_EQ(settings->getTmpTouchTime(), 125) << "only the copy ticks";
    tap(160, 300);
    EXPECT_EQ(dialog->getEntry(), 2) << "the rows under the open dialog take no tap";
}

// Level 9 is the tenth and last, so it shows a single number in green and offers nothing to buy.
// Level 8 is the highest that can still be raised, and it shows both its own number and the next.
TEST_F(ShopDialogTest, TheTopLevelShowsItsPowerWithoutAPriceOrAButton) {
    openLevel(0, 9);
    EXPECT_FALSE(dialog->getBuyMenu()->isVisible());
    EXPECT_FALSE(dialog->getPriceLabel()->isVisible());
    EXPECT_EQ(textOf(dialog->getLevelLabel()), "10");
    EXPECT_EQ(colourOf(dialog->getLevelLabel()), engine::Color3B(0, 255, 0));
    dialog->closeTapped(nullptr);
    advance(0.25);
    openLevel(0, 8);
    EXPECT_TRUE(dialog->getBuyMenu()->isVisible());
    EXPECT_TRUE(dialog->getPriceLabel()->isVisible());
    EXPECT_EQ(textOf(dialog->getLevelLabel()), "9-10");
    EXPECT_EQ(textOf(dialog->getPriceLabel()), "@9,000");
}

// Exchanging key item k leads to chapter k + 1 and raises the story level to that number only if
// it is higher. Item 2 stands for 3, so the level stays at 5, but the gauge still drops from 42 to
// 0 and chapter 3 still plays.
TEST_F(ShopDialogTest, AnExchangeBelowTheStoryLevelKeepsItButEmptiesTheGauge) {
    settings->setStoryLevel(5);
    settings->setTmpCurrExp(42.0);
    // The item is released before the shop is entered again, so the new list finds the flag set.
    release(2);
    shop = enterShop();
    dialog = shop->getDialog();
    shop->getKeyItemList()->cellTouched(2);
    advance(0.25);
    tapExchange();
    EXPECT_EQ(FileController::getShop(2), 1);
    EXPECT_EQ(settings->getStoryLevel(), 5);
    EXPECT_EQ(settings->getTmpCurrExp(), 0.0);
    EXPECT_TRUE(shop->isLeaving());
    advance(2.1);
    finishTransition();
    EXPECT_EQ(runningLayerName(), "StoryLayer03");
}

// The second call comes 0.1 seconds into the zoom. The scale must not jump back to 0, and the
// first zoom must still end after its own 0.25 seconds, which is 0.1 + 0.15.
TEST_F(ShopDialogTest, ASecondShowWhileItZoomsIsIgnored) {
    dialog->showDialog();
    advance(0.1);
    const float scale = dialog->getScale();
    dialog->showDialog();
    EXPECT_EQ(dialog->getScale(), scale) << "no fresh zoom from 0";
    EXPECT_TRUE(dialog->isAnimating());
    advance(0.15);
    EXPECT_EQ(dialog->getScale(), 1.0f);
    EXPECT_TRUE(dialog->hasTouch());
}

} // namespace
