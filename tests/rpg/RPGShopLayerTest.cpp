/*
 * Drives the RPG shop through taps and simulated time and checks its inn, its item list, its
 * purchases and its way back to the map. A test first saves members, coins, item counts and the
 * item file, then calls runShop, because the shop takes the party and the inn price when it is
 * built. Coins, HP and counts change in memory during a visit and reach the save on leaving or on
 * going to the background, so live and saved values are checked separately. Fades, zooms and
 * shakes need advance() between a tap and its result, and the shop refuses taps while resting or
 * leaving.
 */
#include "RPGSceneFixture.h"

#include "core/FileController.h"
#include "core/GameApplication.h"
#include "core/GameSettings.h"
#include "core/NumberLabel.h"
#include "core/RPGGameSettings.h"
#include "engine/EventDispatcher.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TableViewCell.h"
#include "rpg/BattleItemButton.h"
#include "rpg/BattlePlayerBack.h"
#include "rpg/BattlePlayerController.h"
#include "rpg/BattlePlayerSprite.h"
#include "rpg/BattleStatusLabel.h"
#include "rpg/RPGDialog.h"
#include "rpg/RPGMapLayer.h"
#include "rpg/RPGShopDialog.h"
#include "rpg/RPGShopLayer.h"
#include "rpg/RPGShopTableView.h"

#include <string>
#include <vector>

namespace rpgscene {
namespace {

// The service menu's two buttons (200 x 70, 30 apart) around (160, 200).
const engine::Vec2 kInnButton(160, 250);
// Two buttons 70 high with 30 between them have centres 100 apart, so they sit 50 above and 50
// below y = 200.
const engine::Vec2 kItemsButton(160, 150);
const engine::Vec2 kBackButton(45, 380);
// The inn's yes/no dialog and the confirm dialog, shown at the centre.
const engine::Vec2 kInnYes(97, 180);
const engine::Vec2 kInnNo(223, 180);
const engine::Vec2 kInnClose(295, 345);
const engine::Vec2 kBuyOK(100, 150);
// The shown list's table spans (20, 60)-(300, 320), rows of 80 from the top.
engine::Vec2 row(int i) {
    // The centre of row i: half a row below the top edge at 320 gives 280, then 80 less for each
    // further row, so rows 0, 1 and 2 are at 280, 200 and 120. A fourth row would be centred at
    // 40, below the table's lower edge at 60, and could not be tapped without scrolling.
    return {160.0f, 280.0f - 80.0f * static_cast<float>(i)};
}
const engine::Vec2 kListClose(300, 340);
// The curtain's fade and hold.
constexpr double kCurtain = 2.05;

// Gives each test 1000 coins and members saved at levels 3, 2 and 9. The party holds only the
// first two unless a test enlarges it, so the inn costs 3 x 30 = 90 until the levels, the party or
// the price change.
class RPGShopLayerTest : public RPGSceneFixture {
protected:
    void SetUp() override {
        RPGSceneFixture::SetUp();
        saveMember(0, 3, 100, 120);
        saveMember(1, 2, 95, 95);
        saveMember(2, 9, 80, 80);
        coins(1000);
    }

    // Builds a new scene from what is saved at this moment, so levels, party and prices must be
    // set before the call. A test may call it again: shop then points to the new layer, and
    // anything fetched from the previous one has to be fetched anew.
    RPGShopLayer* runShop() {
        runScene(RPGShopLayer::createScene());
        shop = runningLayer<RPGShopLayer>();
        EXPECT_NE(shop, nullptr);
        return shop;
    }

    // Opens the list and asks for item i; the confirm dialog is up.
    void chooseItem(int i) {
        tap(kItemsButton.x, kItemsButton.y);
        tap(row(i).x, row(i).y);
        // 0.3 s lets the confirm dialog zoom to full size before a test taps its buttons.
        advance(0.3);
    }
    // Returns right after the Yes tap, with the fade only starting: coins and HP are still
    // unchanged, and the caller advances the clock as far into the rest as it needs.
    void restAtTheInn() {
        tap(kInnButton.x, kInnButton.y);
        advance(0.3);
        tap(kInnYes.x, kInnYes.y);
    }

    // What row i of the list shows: name, price and count.
    std::string rowText(int i) const {
        engine::TableViewCell* cell = shop->getItemList()->getTable()->cellAtIndex(i);
        if (cell == nullptr) {
            return "no cell";
        }
        auto* count = cell->getChildByTag<NumberLabel*>(RPGShopTableView::kCountTag);
        // Reading a row also checks that every character of its count is green, so a test that
        // compares row text covers the colour too.
        for (const engine::Node* glyph : count->getChildren()) {
            EXPECT_EQ(glyph->getColor(), engine::Color3B::GREEN);
        }
        return cell->getChildByTag<engine::Label*>(RPGShopTableView::kNameTag)->getString() + " " +
               shownText(cell->getChildByTag<NumberLabel*>(RPGShopTableView::kPriceTag)) + " " + shownText(count);
    }

    static uint64_t savedHP(int member) { return FileController::getRPGParams(member)[FileController::RPGHp]; }
    static std::vector<int> savedCounts() { return FileController::getRPGItemList(); }

    RPGShopLayer* shop = nullptr;
};

TEST_F(RPGShopLayerTest, TheShopShowsThePartyAndTheCoinsAndAsksForItsAdsAndMusic) {
    coins(1234567);
    runShop();
    EXPECT_EQ(shop->getTag(), 32);
    EXPECT_EQ(interstitialCount(), 1);
    EXPECT_EQ(bannerRequests(true), 1) << "once it has entered";
    EXPECT_EQ(musicPlaying(), "rpg_map.mp3");
    EXPECT_EQ(shownText(shop->getCoinLabel()), "1,234,567");
    EXPECT_EQ(shop->getCoinLabel()->getPosition(), engine::Vec2(240, 465));
    EXPECT_EQ(shop->getBackMenu()->getPosition(), engine::Vec2(45, 380));
    EXPECT_TRUE(shop->getServiceMenu()->isVisible());
    EXPECT_EQ(shop->getBlackOverlay()->getOpacity(), 0);

    ASSERT_EQ(shop->getMembers().size(), 2u) << "the party of two";
    const float xs[] = {130, 191};
    for (int m = 0; m < 2; ++m) {
        SCOPED_TRACE(m);
        BattlePlayerController* member = shop->getMembers()[m];
        EXPECT_EQ(member->getPosition(), engine::Vec2(xs[m], 400));
        EXPECT_EQ(member->getBasePosition(), member->getPosition());
        EXPECT_EQ(member->getScale(), 0.7f);
        EXPECT_FALSE(member->getSPButton()->isVisible());
        EXPECT_EQ(member->getHPGauge()->getNumber()->getScale(), 0.7f);
        EXPECT_EQ(member->getBack()->getNumberOfRunningActions(), 0u) << "no pulse";
        EXPECT_EQ(member->getBack()->getColor(), BattlePlayerBack::brightColour(m));
        EXPECT_TRUE(member->getBody()->getEventDispatcher()->getListenersForTarget(member->getBody()).empty())
            << "the row takes no touch";
    }
    // A tap on a member does nothing.
    tap(xs[1], 400);
    // A full curtain's time passes first, so a tap that had begun to leave the shop would show as
    // a different running layer.
    advance(kCurtain);
    EXPECT_EQ(runningLayer<RPGShopLayer>(), shop);

    // The list and the dialogs wait out of sight.
    EXPECT_FALSE(shop->getItemList()->isVisible());
    EXPECT_EQ(shop->getItemList()->getPosition(), engine::Vec2(-320, 30));
    EXPECT_EQ(shop->getConfirmDialog()->getScale(), 0.0f);
    EXPECT_EQ(shop->getInnDialog()->getScale(), 0.0f);
    // The comma in the file's text becomes a line break in the dialog.
    EXPECT_EQ(shop->getConfirmDialog()->getSecLabel()->getString(), "交換します\nいいですか?");

    // A larger party than the row holds shows three.
    RPGGameSettings::sharedSettings()->setNumOfCharactors(5);
    runShop();
    ASSERT_EQ(shop->getMembers().size(), 3u);
    EXPECT_EQ(shop->getMembers()[2]->getPositionX(), 252.0f);
}

TEST_F(RPGShopLayerTest, TheInnAsksForThePricePerLevelOfTheHighestMember) {
    struct Case {
        const char* situation;
        uint64_t levels[3];
        int party;
        int homePrice;
        uint64_t price;
    };
    // The price is the highest level in the party times the price per level. Level 0 counts as 1,
    // so a party never saved still pays 30. A party of 2 ignores the third member's level 9 and
    // pays 4 x 30 = 120, while a party of 5 is cut to 3 and pays 9 x 10 = 90.
    const Case cases[] = {
        {"the highest level is 7", {7, 3, 1}, 2, 30, 210},
        {"a party at level 1", {1, 1, 1}, 2, 30, 30},
        {"levels never saved (0)", {0, 0, 0}, 2, 30, 30},
        {"a third member counts once in the party", {2, 4, 9}, 3, 30, 270},
        {"but not before", {2, 4, 9}, 2, 30, 120},
        {"a party past three counts three", {2, 4, 9}, 5, 10, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        for (int m = 0; m < 3; ++m) {
            saveMember(m, c.levels[m], 50, 50);
        }
        RPGGameSettings::sharedSettings()->setNumOfCharactors(c.party);
        writeItems({{"50", "やくそう", "Herb"}}, c.homePrice);
        runShop();
        EXPECT_EQ(shop->getInnPrice(), c.price);
        EXPECT_EQ(shop->getInnDialog()->getTextLabel()->getString(), "Coin:" + std::to_string(c.price));
        EXPECT_EQ(shop->getInnDialog()->getTextLabel()->getColor(), engine::Color3B::GREEN);
        EXPECT_EQ(shop->getInnDialog()->getType(), 1);
    }
}

TEST_F(RPGShopLayerTest, TheInnPriceStaysAsBuiltWhenALevelChangesDuringTheVisit) {
    GameSettings::sharedSettings()->setLanguageNumber(1);
    saveMember(0, 7, 10, 120);
    runShop();
    EXPECT_EQ(shop->getInnDialog()->getTitleLabel()->getString(), "Rest at the inn?");
    // Level 20 would cost 600, but the price was fixed at level 7, so 7 x 30 = 210 is taken.
    saveMember(0, 20, 10, 120);
    restAtTheInn();
    // The coins go once the screen is black, about half a second after Yes.
    advance(0.6);
    EXPECT_EQ(coins(), 1000u - 210u);
}

TEST_F(RPGShopLayerTest, TooFewCoinsShakeTheInnTextAndLeaveTheDialogOpen) {
    saveMember(0, 7, 10, 120);
    // One coin short of 7 x 30 = 210, the closest possible refusal.
    coins(209);
    runShop();
    tap(kInnButton.x, kInnButton.y);
    EXPECT_FALSE(shop->getServiceMenu()->isVisible());
    advance(0.3);
    const size_t played = effects().size();
    tap(kInnYes.x, kInnYes.y);
    EXPECT_EQ(effectsSince(played),
              std::vector<std::string>{"se_error.mp3"});
    EXPECT_TRUE(shop->getInnDialog()->isShaking());
    EXPECT_EQ(shop->getInnDialog()->getTextLabel()->getColor(), engine::Color3B::RED);
    EXPECT_FALSE(shop->isBusy());
    // By now the shake is over; the text has its colour again and the dialog can take another
    // answer.
    advance(0.6);
    EXPECT_EQ(shop->getInnDialog()->getTextLabel()->getColor(), engine::Color3B::GREEN) << "its own colour back";
    EXPECT_EQ(shop->getInnDialog()->getScale(), 1.0f);
    EXPECT_TRUE(shop->getInnDialog()->hasTouch());
    EXPECT_EQ(coins(), 209u);
    EXPECT_EQ(shop->getMembers()[0]->getParam().getHP(), 10u);
    EXPECT_EQ(shop->getBlackOverlay()->getOpacity(), 0);

    // No brings the service menu back.
    tap(kInnNo.x, kInnNo.y);
    EXPECT_TRUE(shop->getServiceMenu()->isVisible());
    advance(0.3);
    EXPECT_EQ(shop->getInnDialog()->getScale(), 0.0f);
    // So does close.
    tap(kInnButton.x, kInnButton.y);
    advance(0.3);
    tap(kInnClose.x, kInnClose.y);
    EXPECT_TRUE(shop->getServiceMenu()->isVisible());
}

TEST_F(RPGShopLayerTest, TheInnButtonWaitsWhileItsDialogZoomsAway) {
    runShop();
    tap(kInnButton.x, kInnButton.y);
    advance(0.3);
    tap(kInnNo.x, kInnNo.y);
    // The dialog cannot open while it zooms away. If this tap hid the menu all the same, there
    // would be no open dialog whose No or close brings it back.
    tap(kInnButton.x, kInnButton.y); // while the dialog is closing
    EXPECT_TRUE(shop->getServiceMenu()->isVisible()) << "the menu is not lost behind a dialog that does not open";
    advance(0.3);
    tap(kInnButton.x, kInnButton.y);
    advance(0.3);
    EXPECT_EQ(shop->getInnDialog()->getScale(), 1.0f);
}

// Follows one rest along its clock. Level 7 makes it cost 210, so 500 coins become 290; member 0
// starts at 5 of 120 HP and member 1 at 0 of 95. Payment and healing happen together behind the
// black, so the checks on either side of that moment expect opposite states.
TEST_F(RPGShopLayerTest, TheRestHealsEveryoneBehindTheBlackThenTheMapMusicComesBack) {
    saveMember(0, 7, 5, 120);
    saveMember(1, 2, 0, 95); // dead
    coins(500);
    const uint64_t savedCoins = FileController::getRPGCoins();
    runShop();
    BattlePlayerController* zud = shop->getMembers()[0];
    BattlePlayerController* darur = shop->getMembers()[1];
    EXPECT_EQ(shownText(zud->getHPGauge()->getNumber()), "5");
    EXPECT_EQ(zud->getHPGauge()->getNumber()->getChildren().front()->getColor(), engine::Color3B::RED);
    EXPECT_TRUE(darur->getHPGauge()->isDead());
    tap(kInnButton.x, kInnButton.y);
    advance(0.3);
    // Only the host's records are cleared, so banner requests count from Yes; sounds stay recorded
    // and are counted from `played` instead.
    activity.clearRecords();
    const size_t played = effects().size();

    tap(kInnYes.x, kInnYes.y);
    EXPECT_TRUE(shop->isBusy());
    EXPECT_EQ(bannerRequests(false), 1);
    EXPECT_EQ(effectsSince(played), std::vector<std::string>{"se_select.mp3"});

    // Half way through the fade the old coins, HP and music must still stand, because the scene
    // can be seen until it is black.
    advance(0.25);
    EXPECT_NEAR(shop->getBlackOverlay()->getOpacity(), 128, 12) << "half way into the black";
    EXPECT_EQ(coins(), 500u);
    EXPECT_EQ(zud->getParam().getHP(), 5u);
    EXPECT_EQ(musicPlaying(), "rpg_map.mp3");

    // 0.55 s after Yes the screen is covered. The map music has stopped, the inn's sound has
    // played, and payment, healing and closing the dialog are all done.
    advance(0.3);
    EXPECT_EQ(shop->getBlackOverlay()->getOpacity(), 255);
    EXPECT_EQ(musicPlaying(), "");
    EXPECT_EQ(effectsSince(played), (std::vector<std::string>{"se_select.mp3", "se_yadoya.mp3"}));
    EXPECT_EQ(shop->getInnDialog()->getScale(), 0.0f) << "parked at once";
    EXPECT_FALSE(shop->getInnDialog()->hasTouch());
    EXPECT_EQ(coins(), 500u - 210u);
    EXPECT_EQ(shownText(shop->getCoinLabel()), "290");
    for (BattlePlayerController* member : shop->getMembers()) {
        SCOPED_TRACE(member->getMember());
        const uint64_t full = member->getParam().getMaxHP();
        EXPECT_EQ(member->getParam().getHP(), full);
        EXPECT_EQ(member->getHPGauge()->getValue(), static_cast<double>(full));
        EXPECT_FALSE(member->getHPGauge()->isDead());
        EXPECT_EQ(shownText(member->getHPGauge()->getNumber()), std::to_string(full));
        EXPECT_EQ(member->getHPGauge()->getNumber()->getChildren().front()->getColor(), engine::Color3B::WHITE);
    }
    EXPECT_TRUE(shop->getServiceMenu()->isVisible());
    EXPECT_EQ(savedHP(0), 5u) << "nothing is written by the rest itself";
    EXPECT_EQ(FileController::getRPGCoins(), savedCoins);

    advance(5.4);
    EXPECT_EQ(shop->getBlackOverlay()->getOpacity(), 255) << "5.5 s of rest";
    EXPECT_TRUE(shop->isBusy());
    // The service menu is visible again behind the black, so it is the busy state, not a hidden
    // button, that refuses this tap.
    tap(kItemsButton.x, kItemsButton.y);
    tap(kBackButton.x, kBackButton.y);
    EXPECT_FALSE(shop->getItemList()->isVisible()) << "busy while resting";
    advance(0.23);
    EXPECT_NEAR(shop->getBlackOverlay()->getOpacity(), 128, 20) << "half way out";
    // The banner stays away until the fade has ended, then is asked for once.
    EXPECT_EQ(bannerRequests(true), 0);
    advance(0.3);
    EXPECT_EQ(shop->getBlackOverlay()->getOpacity(), 0);
    EXPECT_FALSE(shop->isBusy());
    EXPECT_EQ(bannerRequests(true), 1);
    EXPECT_EQ(musicPlaying(), "rpg_map.mp3");
    EXPECT_EQ(runningLayer<RPGShopLayer>(), shop) << "still in the shop";
}

TEST_F(RPGShopLayerTest, GoingToTheBackgroundDuringTheRestSavesTheHealedPartyAndTheLowerCoins) {
    saveMember(0, 7, 5, 120);
    saveMember(1, 2, 0, 95);
    coins(500);
    // Three of item 1 are in the save before the visit, to show that the background save keeps
    // counts the visit did not change.
    std::vector<int> counts(101, 0);
    counts[1] = 3;
    FileController::setRPGItemList(counts);
    runShop();
    restAtTheInn();
    // Two seconds in, payment and healing are done but the rest has not ended, so the save catches
    // the middle of it.
    advance(2.0);

    GameApplication app;
    app.applicationDidEnterBackground();
    EXPECT_EQ(savedHP(0), 120u);
    EXPECT_EQ(savedHP(1), 95u);
    EXPECT_EQ(FileController::getRPGCoins(), 290u);
    EXPECT_EQ(savedCounts()[1], 3);
    app.applicationWillEnterForeground();

    // 2.0 + 4.6 = 6.6 s after Yes, past the end of the rest.
    advance(4.6);
    EXPECT_FALSE(shop->isBusy()) << "the rest goes on to its end";
    EXPECT_EQ(shop->getBlackOverlay()->getOpacity(), 0);
}

TEST_F(RPGShopLayerTest, TheListShowsEveryItemWithItsPriceAndCount) {
    std::vector<int> counts(101, 0);
    counts[0] = 4;
    counts[2] = 99;
    FileController::setRPGItemList(counts);
    const struct {
        int language;
        const char* rows[3];
    } cases[] = {
        {0, {"やくそう 50 4", "上やくそう 1,200 0", "まほうの水 300 99"}},
        {1, {"Herb 50 4", "Great herb 1,200 0", "Magic water 300 99"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        GameSettings::sharedSettings()->setLanguageNumber(c.language);
        runShop();
        tap(kItemsButton.x, kItemsButton.y);
        EXPECT_TRUE(shop->getItemList()->isVisible());
        EXPECT_EQ(shop->getItemList()->getPosition(), engine::Vec2(10, 30));
        EXPECT_FALSE(shop->getServiceMenu()->isVisible());
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(rowText(i), c.rows[i]);
        }
        // Its close button brings the service menu back.
        const size_t played = effects().size();
        tap(kListClose.x, kListClose.y);
        EXPECT_EQ(effectsSince(played),
                  std::vector<std::string>{"se_select.mp3"});
        EXPECT_FALSE(shop->getItemList()->isVisible());
        EXPECT_EQ(shop->getItemList()->getPosition(), engine::Vec2(-320, 30));
        EXPECT_TRUE(shop->getServiceMenu()->isVisible());
    }
}

TEST_F(RPGShopLayerTest, ABuyTakesThePriceAndAddsOneOrShakesThePrice) {
    struct Case {
        const char* situation;
        uint64_t coins;
        int held;
        bool bought;
    };
    // 98 held may still become 99, the most a purchase can reach. 99 and 150 are both refused
    // although 5000 coins would pay, and 150 stays as it is instead of being cut to 99.
    const Case cases[] = {
        {"exactly the price", 1200, 5, true},
        {"plenty", 5000, 98, true},
        {"one coin short", 1199, 5, false},
        {"99 held already", 5000, 99, false},
        {"a save holding more than 99", 5000, 150, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        std::vector<int> counts(101, 0);
        counts[1] = c.held;
        FileController::setRPGItemList(counts);
        coins(c.coins);
        runShop();
        chooseItem(1);
        RPGShopDialog* dialog = shop->getConfirmDialog();
        EXPECT_EQ(dialog->getScale(), 1.0f);
        EXPECT_EQ(shop->getChosenItem(), 1);
        EXPECT_EQ(shop->getChosenPrice(), 1200u);
        EXPECT_EQ(dialog->getNameLabel()->getString(), "上やくそう");
        EXPECT_EQ(shownText(dialog->getPriceLabel()), "1,200");
        EXPECT_EQ(dialog->getExpLabel()->getString(), "説明1");
        // Message boxes and sounds add up over the cases, so each case clears the first and marks
        // its starting point in the second.
        engine::clearRecordedMessageBoxes();
        const size_t played = effects().size();

        tap(kBuyOK.x, kBuyOK.y);
        advance(0.3);
        const std::vector<std::string> sounds = effectsSince(played);
        EXPECT_FALSE(shop->isBusy());
        if (c.bought) {
            EXPECT_EQ(coins(), c.coins - 1200);
            // Fits the two bought cases above: 1200 - 1200 = 0 and 5000 - 1200 = 3800. A bought
            // case with another amount needs its own expected text here.
            EXPECT_EQ(shownText(shop->getCoinLabel()), c.coins == 1200 ? "0" : "3,800");
            EXPECT_EQ(shop->getItemList()->getCount(1), c.held + 1);
            EXPECT_EQ(rowText(1), "上やくそう 1,200 " + std::to_string(c.held + 1)) << "the list shows it";
            EXPECT_EQ(dialog->getScale(), 0.0f) << "closed";
            EXPECT_EQ(messageBoxes().size(), 1u);
            EXPECT_EQ(sounds, std::vector<std::string>{"se_select.mp3"}) << "the dialog's close";
        } else {
            EXPECT_EQ(coins(), c.coins);
            EXPECT_EQ(shop->getItemList()->getCount(1), c.held);
            EXPECT_EQ(dialog->getScale(), 1.0f) << "still asking";
            EXPECT_TRUE(messageBoxes().empty());
            EXPECT_EQ(sounds, std::vector<std::string>{"se_error.mp3"});
            EXPECT_TRUE(dialog->isShaking());
        }
        EXPECT_EQ(savedCounts()[1], c.held) << "nothing is written by the purchase itself";
    }
}

TEST_F(RPGShopLayerTest, APurchaseSaysSoInTheLanguage) {
    const struct {
        int language;
        const char* message;
        const char* title;
    } cases[] = {{0, "交換しました", "アイテム交換"}, {1, "Exchanged", "Exchanged an item"}, {2, "Exchanged", "Exchanged an item"}};
    // Language 0 gives the Japanese text and both other numbers the English one, so 2 falls back
    // to English as well.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        GameSettings::sharedSettings()->setLanguageNumber(c.language);
        engine::clearRecordedMessageBoxes();
        runShop();
        chooseItem(0);
        tap(kBuyOK.x, kBuyOK.y);
        ASSERT_EQ(messageBoxes().size(), 1u);
        EXPECT_EQ(messageBoxes()[0].message, c.message);
        EXPECT_EQ(messageBoxes()[0].title, c.title);
    }
}

TEST_F(RPGShopLayerTest, AnItemOutsideTheListBuysNothing) {
    runShop();
    // Item 150 is not among the three in the file, and its price of 10 is well within 1000 coins,
    // so lack of money cannot explain the refusal.
    shop->showDialog(150, "Nothing", 10, "");
    advance(0.3);
    shop->okTapped();
    EXPECT_EQ(coins(), 1000u);
    EXPECT_TRUE(messageBoxes().empty());
}

TEST_F(RPGShopLayerTest, LeavingSavesCountsCoinsAndMembersAndFadesToTheMap) {
    GameSettings::sharedSettings()->setTutorialMain(true);
    const double played = GameSettings::sharedSettings()->getPlayTime();
    saveMember(0, 7, 5, 120);
    saveMember(1, 2, 0, 95);
    coins(2000);
    runShop();
    // One purchase of 300 and one rest at 7 x 30 = 210 come before the exit, so counts, coins and
    // HP all have something new to save: 2000 - 300 - 210 = 1490 coins.
    chooseItem(2);
    tap(kBuyOK.x, kBuyOK.y);
    advance(0.3);
    tap(kListClose.x, kListClose.y);
    restAtTheInn();
    advance(6.6);
    activity.clearRecords();

    tap(kBackButton.x, kBackButton.y);
    EXPECT_TRUE(shop->isBusy());
    EXPECT_FALSE(shop->getBackMenu()->isVisible());
    EXPECT_EQ(bannerRequests(false), 1);
    tap(kItemsButton.x, kItemsButton.y);
    tap(kInnButton.x, kInnButton.y);
    EXPECT_FALSE(shop->getItemList()->isVisible()) << "refused while leaving";
    EXPECT_EQ(shop->getInnDialog()->getScale(), 0.0f);
    EXPECT_EQ(savedCounts()[2], 0) << "not before the end";
    // After the curtain, the counts, coins and members are in the save and the fade to the map is
    // running. Everything read from shop comes before finishTransition, which puts the map in its
    // place.
    advance(kCurtain);
    EXPECT_EQ(runningLayerName(), "TransitionFade");
    EXPECT_EQ(transitionDuration(), 1.0f);
    EXPECT_EQ(savedCounts()[2], 1);
    EXPECT_EQ(FileController::getRPGCoins(), 2000u - 300u - 210u);
    EXPECT_EQ(savedHP(0), 120u);
    EXPECT_EQ(savedHP(1), 95u);
    // The visit lasts 0.3 + 0.3 + 0.3 + 6.6 + 2.05 = 9.55 s, so 8.0 leaves some room.
    EXPECT_GE(GameSettings::sharedSettings()->getPlayTime(), played + 8.0);
    EXPECT_TRUE(shop->getMembers().empty());
    finishTransition();
    EXPECT_EQ(runningLayerName(), "RPGMapLayer");
    EXPECT_EQ(musicPlaying(), "rpg_map.mp3");
}

TEST_F(RPGShopLayerTest, AShopWithoutItsPicturesStillLeads) {
    // Written after SetUp so that these empty sheets replace the full ones, and before runShop so
    // that the scene loads them.
    writeSheet("Chara_Minigame.plist", {});
    writeSheet("RPGPlayer_RPGPlayer.plist", {});
    runShop();
    EXPECT_EQ(shop->getBackMenu(), nullptr);
    EXPECT_EQ(shop->getServiceMenu(), nullptr);
    // With no buttons to tap, the handlers are called directly. The missing menus and pictures
    // must not keep the rest from ending or the exit from reaching the map.
    shop->homeOKTapped();
    advance(6.6);
    EXPECT_EQ(coins(), 1000u - 90u) << "the rest still happens, and ends";
    EXPECT_FALSE(shop->isBusy());
    shop->backTapped(nullptr);
    advance(kCurtain);
    finishTransition();
    EXPECT_EQ(runningLayerName(), "RPGMapLayer");
}

} // namespace
} // namespace rpgscene
