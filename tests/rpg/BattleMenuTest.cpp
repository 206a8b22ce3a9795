// The commands that go through one member: its menu and pages, the items and the reward video.

#include "BattleFixture.h"

#include "core/AdController.h"
#include "core/GameSettings.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "rpg/BattleItemButton.h"
#include "rpg/BattleItemTable.h"
#include "rpg/BattleParticle.h"
#include "rpg/BattlePlayerBack.h"
#include "rpg/BattlePlayerController.h"
#include "rpg/BattlePlayerSprite.h"
#include "rpg/BattleStatusLabel.h"
#include "rpg/RPGShopDialog.h"

namespace battletest {
namespace {

// Where the member whose menu is open stands. With the menu closed it stands at its own
// getBasePosition().
const engine::Vec2 kMenuPosition(55, 100);
// The item list's first row while the list is shown.
const engine::Vec2 kFirstRow(160, 330);
// Seconds until the item dialog has grown to scale 1.0 after a row is tapped.
constexpr double kDialogZoom = 0.25;

// A member with 0 HP and the defaults for the rest. Such a member is left out of the attack order
// and of the menu pages.
Member dead() {
    Member m;
    m.hp = 0;
    return m;
}

class BattleMenuTest : public BattleFixture {
protected:
    // A battle of these members at its player's turn.
    SpyBattle* battleAtCommands(const std::vector<Member>& party) {
        // The party is saved before the battle starts, so that the battle is built from it. Items
        // follow the same order: the tests call holdItems() before this helper.
        saveParty(party);
        SpyBattle* battle = runBattle();
        openCommands();
        return battle;
    }
    // Taps `index`'s body and waits for its menu to have come.
    void openMenu(BattleLayer* battle, int index) {
        // The tap goes to the base position, so this works just from the commands, while the
        // members stand in their places and no menu is open.
        const engine::Vec2 at = member(battle, index)->getBasePosition();
        tap(at.x, at.y);
        advance(0.25);
    }
    // From the open menu of `user`: the list, its first row, the dialog.
    void chooseFirstItem(BattleLayer* battle, int user) {
        // itemTapped() is called directly instead of tapping the button. The row is a real tap, so
        // it depends on the list being in its shown place.
        battle->itemTapped(user);
        tap(kFirstRow.x, kFirstRow.y);
        advance(kDialogZoom);
    }
    // Both page buttons must match, so a test that expects (false, false) fails if either one is
    // left on the screen.
    static bool pagers(const BattleLayer* battle, bool next, bool back) {
        return shown(battle->getNextPageMenu()) == next && shown(battle->getBackPageMenu()) == back;
    }
};

TEST_F(BattleMenuTest, AMemberTapOpensItsMenuWithOnlyThatMemberAndItsButtons) {
    SpyBattle* battle = battleAtCommands({Member(), Member(), Member()});
    openMenu(battle, 1);
    EXPECT_EQ(battle->calls(), (Calls{"menuShownAnimation(1)"}));
    EXPECT_TRUE(battle->isMemberMenuShown());
    EXPECT_FALSE(shown(battle->getAttackMenu()));
    EXPECT_FALSE(shown(battle->getEscapeMenu()));
    EXPECT_TRUE(shown(battle->getBackMenu()));
    // The list holds party indices and the pager index is a position in that list. With three
    // living members the two happen to be equal.
    EXPECT_EQ(battle->getPagerList(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(battle->getPagerIndex(), 1);
    for (int m = 0; m < 3; ++m) {
        SCOPED_TRACE(m);
        BattlePlayerController* actor = member(battle, m);
        EXPECT_EQ(shown(actor), m == 1);
        EXPECT_FALSE(shown(actor->getSPButton()));
        // The bodies are locked for the hidden members as well as for the shown one, so a tap on a
        // member's place can't start a second menu.
        EXPECT_TRUE(actor->getBody()->isTouchLock());
        EXPECT_EQ(actor->getBack()->getNumberOfRunningActions(), 0u) << "the pulse stopped";
    }
    BattlePlayerController* darur = member(battle, 1);
    EXPECT_EQ(darur->getPosition(), kMenuPosition);
    EXPECT_TRUE(shown(darur->getNamePlate()));
    EXPECT_TRUE(shown(darur->getItemButton()));
    EXPECT_TRUE(shown(darur->getMovieMenu()));
    EXPECT_TRUE(darur->getItemButton()->hasTouch());
    // A second tap opens nothing more.
    battle->menuShownAnimation(0);
    // The call asked for member 0 while member 1's menu is open, so a menu that opened twice would
    // show up here as index 0.
    EXPECT_EQ(battle->getPagerIndex(), 1);

    // No time passes between this call and the checks below, so positions, buttons, touch locks
    // and the pulse have to be restored by the time backTapped() returns.
    battle->backTapped(nullptr);
    EXPECT_FALSE(battle->isMemberMenuShown());
    EXPECT_TRUE(shown(battle->getAttackMenu()));
    EXPECT_FALSE(shown(battle->getBackMenu()));
    EXPECT_TRUE(pagers(battle, false, false));
    for (int m = 0; m < 3; ++m) {
        BattlePlayerController* actor = member(battle, m);
        EXPECT_TRUE(shown(actor));
        EXPECT_EQ(actor->getPosition(), actor->getBasePosition());
        EXPECT_TRUE(shown(actor->getSPButton()));
        EXPECT_FALSE(shown(actor->getItemButton()));
        EXPECT_FALSE(shown(actor->getNamePlate()));
        EXPECT_FALSE(actor->getBody()->isTouchLock());
        EXPECT_GT(actor->getBack()->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(BattleMenuTest, ThePageButtonsShowWhereThereIsAPageToTurnTo) {
    struct Step {
        int turn; // +1 next, -1 back, 0 none
        // A position in the case's `pages`, not a party index.
        int index;
        bool next, back;
    };
    struct Case {
        const char* party;
        std::vector<Member> members;
        int tapped;
        std::vector<int> pages;
        std::vector<Step> steps;
    };
    // The first step of a case turns nothing and checks the menu as it opened. The last step turns
    // past an end and must stay there, as the pages don't wrap round. In the second case the dead
    // member 0 has no page, so tapping member 2 gives index 1 in {1, 2}, and one turn back gives
    // index 0, which is member 1.
    const Case cases[] = {
        {"one living member", {Member(), dead(), dead()}, 0, {0}, {{0, 0, false, false}, {1, 0, false, false}}},
        {"two, the second tapped", {dead(), Member(), Member()}, 2, {1, 2},
         {{0, 1, false, true}, {-1, 0, true, false}, {-1, 0, true, false}}},
        {"three from the first",
         {Member(), Member(), Member()},
         0,
         {0, 1, 2},
         {{0, 0, true, false}, {1, 1, true, true}, {1, 2, false, true}, {1, 2, false, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.party);
        SpyBattle* battle = battleAtCommands(c.members);
        openMenu(battle, c.tapped);
        EXPECT_EQ(battle->getPagerList(), c.pages);
        for (const Step& step : c.steps) {
            if (step.turn > 0) {
                battle->nextPageTapped(nullptr);
            } else if (step.turn < 0) {
                battle->backPageTapped(nullptr);
            }
            EXPECT_EQ(battle->getPagerIndex(), step.index);
            EXPECT_TRUE(pagers(battle, step.next, step.back)) << "page " << step.index;
            // Turns the pager index into a party index: in the second case index 0 stands for
            // member 1.
            const int page = c.pages[static_cast<size_t>(step.index)];
            for (int m = 0; m < 3; ++m) {
                EXPECT_EQ(shown(member(battle, m)), m == page);
            }
            // Checked with no wait after the turn, so the new page's member has to be in the menu
            // place at once.
            EXPECT_EQ(member(battle, page)->getPosition(), kMenuPosition);
        }
    }
}

TEST_F(BattleMenuTest, AnItemHeldZeroTimesShakesItsCountAndIsNotSpent) {
    holdItems({0});
    SpyBattle* battle = battleAtCommands({Member(), Member()});
    openMenu(battle, 0);
    chooseFirstItem(battle, 0);
    // Shows that the tap hit the row and that the dialog opens even for a count of 0, so the
    // refusal tested next comes from the OK button.
    ASSERT_EQ(battle->getItemUseDialog()->getScale(), 1.0f);
    battle->itemOKTapped();
    EXPECT_TRUE(battle->getItemUseDialog()->isShaking());
    EXPECT_EQ(battle->getItemList()->getCount(0), 0);
    EXPECT_TRUE(battle->isMemberMenuShown());
    EXPECT_EQ(member(battle, 0)->getItemCooldown(), 0);
}

TEST_F(BattleMenuTest, AnHPItemHealsEveryMemberAndBringsTheDeadIntoTheNextOrder) {
    holdItems({2});
    SpyBattle* battle = battleAtCommands({Member(), dead(), Member()});
    // Member 1 is dead and so missing from the order. The last lines of the test compare with
    // this.
    ASSERT_EQ(battle->getOrder(), (std::vector<int>{0, 2}));
    openMenu(battle, 2);
    chooseFirstItem(battle, 2);
    battle->itemOKTapped();
    EXPECT_EQ(battle->getItemList()->getCount(0), 1);
    EXPECT_FALSE(battle->isBusy()) << "no turn is used";
    EXPECT_FALSE(battle->isMemberMenuShown());
    EXPECT_FALSE(shown(battle->getAttackMenu()));
    EXPECT_FALSE(shown(battle->getItemList()));
    EXPECT_EQ(battle->getItemUseDialog()->getScale(), 0.0f);
    BattlePlayerController* vod = member(battle, 2);
    // The cooldown is set for the user as soon as OK is tapped, before the cure is seen.
    EXPECT_EQ(vod->getItemCooldown(), BattleLayer::kItemCooldown);
    for (int m = 0; m < 3; ++m) {
        EXPECT_TRUE(shown(member(battle, m)));
        EXPECT_FALSE(shown(member(battle, m)->getSPButton()));
    }

    // The cure effects start kItemDelay after OK. The test looks 0.05 s before that moment and
    // again 0.05 s after it.
    advance(BattleLayer::kItemDelay - 0.05);
    EXPECT_FALSE(shown(member(battle, 1)->getCureEffect()));
    advance(0.1);
    for (int m = 0; m < 3; ++m) {
        EXPECT_TRUE(shown(member(battle, m)->getCureEffect())) << m;
        EXPECT_EQ(member(battle, m)->isVoice(), m != 2) << "the user says its own line";
    }
    const double last = runUntilHeard(battle, "cureAnimationDone(2)");
    EXPECT_EQ(battle->calls(), (Calls{"menuShownAnimation(2)", "cureAnimationDone(0)", "cureAnimationDone(1)",
                                      "cureAnimationDone(2)"}))
        << "the last member in party order gives the commands back";
    EXPECT_GT(last, 0.0);
    EXPECT_TRUE(shown(battle->getAttackMenu()));
    // The dead member goes from 0 to 30 HP, and with HP above 0 its gauge and its SP button come
    // back too.
    EXPECT_EQ(member(battle, 1)->getParam().getHP(), 30u);
    EXPECT_FALSE(member(battle, 1)->isHPGaugeDead());
    EXPECT_TRUE(shown(member(battle, 1)->getSPButton()));
    // The voices turned off for the cure are on again, the user's included.
    for (int m = 0; m < 3; ++m) {
        EXPECT_TRUE(member(battle, m)->isVoice());
    }

    // The revived member attacks from the next round on.
    EXPECT_EQ(battle->getOrder(), (std::vector<int>{0, 2}));
    battle->attackTapped(nullptr);
    // isBusy() is false at the commands as well, so the test first waits for the enemy phase and
    // then for the end of the round. The order is read when a whole round has passed.
    runUntil([battle] { return battle->isEnemyPhase(); }, 30.0);
    runUntil([battle] { return !battle->isBusy(); }, 30.0);
    EXPECT_EQ(battle->getOrder(), (std::vector<int>{0, 1, 2}));
}

// Member 1 is dead: its SP rises to 20 like the other's, but its HP stays at 0, so its gauge still
// counts as dead and it gets no SP button.
TEST_F(BattleMenuTest, AnSPItemChargesTheDeadTooButGivesThemNoButton) {
    holdItems({0, 1});
    SpyBattle* battle = battleAtCommands({Member(), dead()});
    openMenu(battle, 0);
    battle->itemTapped(0);
    // The rows are 80 apart, so the second item is at y 250. chooseFirstItem() can't be used here,
    // as it taps the first row.
    tap(kFirstRow.x, kFirstRow.y - 80);
    advance(kDialogZoom);
    battle->itemOKTapped();
    runUntilHeard(battle, "cureAnimationDone(1)");
    // getMP() reads the value that a saved Member calls `sp`.
    EXPECT_EQ(member(battle, 0)->getParam().getMP(), 20u);
    EXPECT_EQ(member(battle, 1)->getParam().getMP(), 20u);
    EXPECT_TRUE(member(battle, 1)->isHPGaugeDead());
    EXPECT_TRUE(shown(member(battle, 0)->getSPButton()));
    EXPECT_FALSE(shown(member(battle, 1)->getSPButton()));
    EXPECT_EQ(battle->getItemList()->getCount(1), 0);
}

TEST_F(BattleMenuTest, AnItemOfAnotherTypeIsSpentAndGivesTheCommandsBackAtOnce) {
    holdItems({0, 0, 3});
    SpyBattle* battle = battleAtCommands({Member(), Member()});
    openMenu(battle, 1);
    battle->itemTapped(1);
    tap(kFirstRow.x, kFirstRow.y - 160);
    advance(kDialogZoom);
    battle->itemOKTapped();
    EXPECT_EQ(battle->getItemList()->getCount(2), 2);
    // Nothing is advanced after OK: with no cure to wait for, the commands must be back when
    // itemOKTapped() returns. The 3 seconds that follow make sure that no cure effect comes late.
    EXPECT_TRUE(shown(battle->getAttackMenu()));
    EXPECT_TRUE(shown(member(battle, 0)->getSPButton()));
    advance(3.0);
    EXPECT_FALSE(shown(member(battle, 0)->getCureEffect()));
    EXPECT_FALSE(shown(member(battle, 0)->getCureMPEffect()));
    EXPECT_EQ(member(battle, 1)->getPosition(), member(battle, 1)->getBasePosition());
}

TEST_F(BattleMenuTest, TheItemCooldownFallsByOneAtEachOfTheUsersOwnAttacks) {
    // Set before the battle starts, because the text of the cooldown label checked below depends
    // on the language.
    GameSettings::sharedSettings()->setLanguageNumber(1);
    holdItems({5});
    SpyBattle* battle = battleAtCommands({Member(), Member()});
    openMenu(battle, 0);
    chooseFirstItem(battle, 0);
    battle->itemOKTapped();
    runUntilHeard(battle, "cureAnimationDone(1)");
    // The cure itself costs no cooldown: the full 5 is still there when it ends. One round with
    // one attack by the user then makes it 4, while member 1's count stays at 0 through its own
    // attack.
    EXPECT_EQ(member(battle, 0)->getItemCooldown(), 5);
    EXPECT_EQ(member(battle, 1)->getItemCooldown(), 0);

    battle->attackTapped(nullptr);
    runUntil([battle] { return battle->isEnemyPhase(); }, 30.0);
    runUntil([battle] { return !battle->isBusy(); }, 30.0);
    EXPECT_EQ(member(battle, 0)->getItemCooldown(), 4);
    EXPECT_EQ(member(battle, 1)->getItemCooldown(), 0);
    openMenu(battle, 0);
    BattleItemButton* button = member(battle, 0)->getItemButton();
    EXPECT_FALSE(button->hasTouch()) << "greyed while the cooldown runs";
    // Stops the test here if there is no label, since the next two lines use the pointer.
    ASSERT_NE(member(battle, 0)->getCooldownLabel(), nullptr);
    EXPECT_TRUE(shown(member(battle, 0)->getCooldownLabel()));
    EXPECT_EQ(member(battle, 0)->getCooldownLabel()->getString(), "Left:4Turn");
    battle->nextPageTapped(nullptr);
    // The cooldown belongs to the member that used the item, so the next page's item button still
    // takes touches.
    EXPECT_TRUE(member(battle, 1)->getItemButton()->hasTouch());
}

TEST_F(BattleMenuTest, ARewardVideoAddsTenSPUpToTheFullGaugeOnlyWhilePending) {
    const struct {
        uint32_t sp;
        // A reward adds 10 with a limit of 100: 50 becomes 60, 90 becomes 100, and 95 becomes 100
        // rather than 105. The SP button takes touches at 100, not at 60.
        uint32_t after;
        bool enabled;
    } cases[] = {{50, 60, false}, {90, 100, true}, {95, 100, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sp);
        Member zud;
        zud.sp = c.sp;
        SpyBattle* battle = battleAtCommands({zud, Member()});
        // The host calls are counted per case, so the record left by the case before has to go.
        activity.clearRecords();
        openMenu(battle, 0);
        battle->movieTapped(0);
        battle->movieTapped(1);
        EXPECT_TRUE(battle->isMoviePending());
        // The second request, for member 1, must not replace the member that waits for the reward.
        EXPECT_EQ(battle->getMovieMember(), 0);
        EXPECT_EQ(hostCallCount("showMovieJni"), 1) << "a second request while one is pending";
        AdController::sharedInstance()->callbackReward();
        EXPECT_FALSE(battle->isMoviePending());
        EXPECT_EQ(member(battle, 0)->getParam().getMP(), c.after);
        EXPECT_EQ(member(battle, 0)->getSPButton()->hasTouch(), c.enabled);
        // A report the battle did not ask for does nothing.
        AdController::sharedInstance()->callbackReward();
        // The first case is the one that proves this: a second reward would make 60 into 70, while
        // the other two are already at the limit.
        EXPECT_EQ(member(battle, 0)->getParam().getMP(), c.after);
    }

    SpyBattle* battle = battleAtCommands({Member(), Member()});
    // A request works without an open menu. The report of no reward ends the wait and leaves the
    // SP at 0.
    battle->movieTapped(1);
    AdController::sharedInstance()->callbackNothing();
    EXPECT_FALSE(battle->isMoviePending());
    EXPECT_EQ(member(battle, 1)->getParam().getMP(), 0u);
}

TEST_F(BattleMenuTest, DuringARoundNoMemberMenuOrItemListOpens) {
    holdItems({2});
    SpyBattle* battle = battleAtCommands({Member(), Member()});
    battle->attackTapped(nullptr);
    const engine::Vec2 at = member(battle, 0)->getBasePosition();
    tap(at.x, at.y);
    // The two methods are also called directly, so they have to refuse by themselves during a
    // round and not rely on locked touches.
    battle->menuShownAnimation(0);
    battle->itemTapped(0);
    EXPECT_FALSE(battle->isMemberMenuShown());
    EXPECT_FALSE(shown(battle->getItemList()));
}

} // namespace
} // namespace battletest
