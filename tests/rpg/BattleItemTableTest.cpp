/*
 * Runs the battle's item list inside a stand-alone FakeBattle and checks its rows, its touches and
 * how it gives the counts back. SetUp writes a shop file of three items and a save with counts,
 * and listInBattle then builds the list from them. Tests tap at screen points and read the outcome
 * from the fake battle's recorded calls, from the cells or from the save. Files and language must
 * be set before listInBattle, since the list is built there.
 */
#include "RPGWidgetFixture.h"

#include "core/FileController.h"
#include "core/GameSettings.h"
#include "core/NumberLabel.h"
#include "core/SceneServices.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Label.h"
#include "engine/TableViewCell.h"
#include "rpg/BattleItemTable.h"

namespace rpgwidget {
namespace {

// The shown list's table spans (20, 110)-(300, 370) on screen, rows of 80 from the top.
engine::Vec2 row(int i) {
    // 160 is the middle of 20 to 300. The top row spans 290 to 370, so its centre is 330; row 2 is
    // centred at 170.
    return {160.0f, 330.0f - 80.0f * static_cast<float>(i)};
}
// Lies above the table's upper edge at 370, so a tap here cannot hit a row.
const engine::Vec2 kClose(300, 390);

class BattleItemTableTest : public RPGWidgetFixture {
protected:
    void SetUp() override {
        RPGWidgetFixture::SetUp();
        writeItems(3);
        // As many counts as the save holds, 0 to 100. Item 1 stays at 0 to cover a row of which
        // none is held, and 17 covers a count of two digits.
        std::vector<int> counts(101, 0);
        counts[0] = 4;
        counts[2] = 17;
        FileController::setRPGItemList(counts);
    }

    // `items` items of the shop file, both languages, alternately HP (type 0) and SP (type 1).
    void writeItems(int items) {
        engine::ValueMap file{{"maxCount", items}, {"dialog_use", "Use it,on whom?"}, {"dialog_use_en", "Use,now?"}};
        for (int i = 0; i < items; ++i) {
            const std::string n = std::to_string(i);
            file[key("display", i)] = "Herb" + n;
            file[key("display", i) + "_en"] = "Leaf" + n;
            file[key("exp", i)] = "Heals " + n;
            file[key("exp", i) + "_en"] = "Cures " + n;
            file[key("type", i)] = i % 2;
            // Item 1 thus has type 1 and effect 60, the last two values of the call a tap on its
            // row makes.
            file[key("effect", i)] = 30 * (i + 1);
            file[key("value", i)] = std::to_string(100 * (i + 1));
        }
        writePackageFile("rpg_shop_item.plist", file);
    }

    // Each call runs a new fake battle and points `battle` at it, so calls recorded by an earlier
    // one are no longer seen through it.
    BattleItemTable* listInBattle() {
        battle = runOwner<FakeBattle>(SceneTag::Battle);
        BattleItemTable* list = BattleItemTable::create();
        battle->addChild(list, 12);
        advance(1.0 / 60);
        return list;
    }

    static std::string key(const char* prefix, int i) {
        char text[32];
        std::snprintf(text, sizeof text, "%s%03d", prefix, i);
        return text;
    }

    // What row i shows: its name and its count.
    static std::string rowText(BattleItemTable* list, int i) {
        engine::TableViewCell* cell = list->getTable()->cellAtIndex(i);
        // A missing row becomes a text that matches no expectation, so the test fails with a
        // readable message instead of a crash.
        if (cell == nullptr) {
            return "no cell";
        }
        auto* name = cell->getChildByTag<engine::Label*>(BattleItemTable::kNameTag);
        auto* count = cell->getChildByTag<NumberLabel*>(BattleItemTable::kCountTag);
        std::string digits;
        // The label adds its digits from the right, so 17 is stored as 7, 1 and has to be read
        // backwards. A digit's tag is its value, and each digit is also checked to be green.
        for (auto it = count->getChildren().rbegin(); it != count->getChildren().rend(); ++it) {
            EXPECT_EQ((*it)->getColor(), engine::Color3B::GREEN);
            digits += static_cast<char>('0' + (*it)->getTag());
        }
        return name->getString() + " " + digits;
    }

    FakeBattle* battle = nullptr;
};

TEST_F(BattleItemTableTest, RowsListEveryItemInTheLanguageWithItsCount) {
    const struct {
        int language;
        const char* rows[3];
        const char* useText;
    } cases[] = {
        {0, {"Herb0 4", "Herb1 0", "Herb2 17"}, "Use it\non whom?"},
        {1, {"Leaf0 4", "Leaf1 0", "Leaf2 17"}, "Use\nnow?"},
    };
    for (const auto& c : cases) {
        // Language 0 reads the plain keys and 1 those ending in "_en". It is set before the list
        // is built, once for each case.
        GameSettings::sharedSettings()->setLanguageNumber(c.language);
        BattleItemTable* list = listInBattle();
        ASSERT_EQ(list->getItemCount(), 3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(rowText(list, i), c.rows[i]);
        }
        EXPECT_EQ(list->getUseText(), c.useText);
        EXPECT_FALSE(list->isVisible()) << "built closed";
        // Closed, the list stands a screen's width to the left; showDialog brings it to x = 10.
        EXPECT_EQ(list->getPosition(), engine::Vec2(-320, 80));
    }
}

TEST_F(BattleItemTableTest, ATouchedRowHandsItsItemToTheBattleEvenWhenNoneIsHeld) {
    GameSettings::sharedSettings()->setLanguageNumber(1);
    BattleItemTable* list = listInBattle();
    tap(row(1).x, row(1).y);
    EXPECT_TRUE(battle->calls.empty()) << "the closed list takes no touch";

    list->showDialog();
    EXPECT_EQ(list->getPosition(), engine::Vec2(10, 80));
    tap(row(1).x, row(1).y);
    tap(row(2).x, row(2).y);
    // The values are index, name, explanation, count held, type and effect. Row 1 is handed over
    // with a count of 0, so whoever receives the call has to look at the count.
    EXPECT_EQ(battle->calls, (Calls{"itemSelected(1, Leaf1, Cures 1, 0, 1, 60)", "itemSelected(2, Leaf2, Cures 2, 17, 0, 90)"}));

    // Drops the sounds played so far, so that effects() holds only what the close button plays.
    audio()->clearCalls();
    tap(kClose.x, kClose.y);
    EXPECT_EQ(effects(), (std::vector<std::string>{"se_select.mp3"}));
    EXPECT_FALSE(list->isVisible());
    EXPECT_FALSE(list->hasTouch());
    EXPECT_EQ(list->getPosition(), engine::Vec2(-320, 80));
}

TEST_F(BattleItemTableTest, TheShownListHoldsTheTouchesBelowIt) {
    BattleItemTable* list = listInBattle();
    int below = 0;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // Counts the touch and claims it, as ++below is above 0 from the first one on.
    listener->onTouchBegan = [&below](engine::Touch*, engine::Event*) { return ++below > 0; };
    battle->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, battle);
    list->showDialog();
    // Both points lie outside the table, so the open list must hold touches beyond its own rows.
    tap(5, 5);
    tap(160, 450);
    EXPECT_EQ(below, 0);
    list->closeDialog();
    tap(5, 5);
    // The same tap arrives once the list is closed, which shows that the zero above came from the
    // list and not from a listener that never worked.
    EXPECT_EQ(below, 1);
}

TEST_F(BattleItemTableTest, CountsGoBackToTheSaveAtTheEnd) {
    BattleItemTable* list = listInBattle();
    // Changes the list's own count and its row; the save still has 17 until end() writes all
    // counts back.
    list->setItemNum(2, 16);
    EXPECT_EQ(rowText(list, 2), "Herb2 16") << "the table reloads";
    list->setItemNum(200, 1); // past the save's counts: ignored
    EXPECT_EQ(FileController::getRPGItemList()[2], 17) << "nothing is saved before the end";
    list->end();
    const std::vector<int> saved = FileController::getRPGItemList();
    EXPECT_EQ(saved[0], 4);
    EXPECT_EQ(saved[2], 16);
    // After end() the table no longer points to the list, so it cannot call back into it.
    EXPECT_EQ(list->getTable()->getDelegate(), nullptr);
}

TEST_F(BattleItemTableTest, TheListStopsAtTheHundredAndOneCountsOfTheSave) {
    // 150 items against 101 counts: rows past index 100 would have no count in the save to read or
    // write.
    writeItems(150);
    BattleItemTable* list = listInBattle();
    EXPECT_EQ(list->getItemCount(), BattleItemTable::kMaxItems);
    EXPECT_EQ(list->numberOfCellsInTableView(list->getTable()), 101);
}

} // namespace
} // namespace rpgwidget
