// The ends of a battle: the victory and what it pays and saves, the result taps, the escape, the
// game over, and what a trip to the background saves in each state.

#include "BattleFixture.h"

#include "core/FileController.h"
#include "core/NumberLabel.h"
#include "core/RPGGameSettings.h"
#include "engine/Director.h"
#include "engine/SimpleAudioEngine.h"
#include "engine/Sprite.h"
#include "rpg/BattleItemTable.h"
#include "rpg/BattleMenuDialog.h"
#include "rpg/BattleMonsterController.h"
#include "rpg/BattlePlayerController.h"
#include "rpg/BattleResultStatus.h"
#include "rpg/RPGDialog.h"
#include "rpg/RPGStatusDetail.h"
#include "rpg/RPGStatusSprite.h"

#include <algorithm>

namespace battletest {
namespace {

using Stat = FileController::RPGStat;

constexpr double kFrame = 1.0 / 60.0;
constexpr double kSlack = 1.5 * kFrame;
// From the monster's death: the flash's height, then the tap hint's listener.
constexpr double kComputed = 2 * BattleLayer::kFlashTime;
// Counted from the moment isWon() turns true, which is the time winBattle returns. The hint waits,
// then fades in, and taps count only after both.
constexpr double kTouchable = BattleLayer::kHintWait + BattleLayer::kHintFadeIn;

// The maximum HP is fixed at 100 and the other stats keep their defaults, so a test can work out
// the gains from level and experience alone. An HP of 0 makes a dead member.
Member levelled(uint32_t level, uint64_t exp, uint64_t hp = 100) {
    Member m;
    m.level = level;
    m.exp = exp;
    m.hp = hp;
    m.maxHp = 100;
    return m;
}

// The tests write the party and the monster first, then call runBattle, then winBattle where a
// victory is wanted. Most expectations read the saved files, not the battle's own members.
class BattleResultsTest : public BattleFixture {
protected:
    // A monster that falls to the first hit, worth `exp` and `gold`.
    void writeWeakMonster(uint64_t exp, uint64_t gold = 20) {
        Monster weak;
        weak.hp = 1;
        weak.exp = exp;
        weak.gold = gold;
        writeMonsters({weak});
    }
    // Attack, and on to the victory's computation; the time it came.
    double winBattle(SpyBattle* battle) {
        // Works in two waits: first until the battle hears of the monster's death, then until the
        // victory has been computed. The time of death is only checked to be above zero; callers
        // get the later time and base their own waits on it.
        openCommands();
        battle->attackTapped(nullptr);
        const double dead = runUntilHeard(battle, "monsterDead(0)");
        EXPECT_GT(dead, 0.0);
        return runUntil([battle] { return battle->isWon(); });
    }
    // Takes the value from the saved record, so a test can tell a change that was written from one
    // that exists only in the running battle.
    static uint64_t savedStat(int member, Stat stat) { return saved(member)[static_cast<size_t>(stat)]; }
};

TEST_F(BattleResultsTest, AVictoryPaysItsCoinsUpToTheCapAndSavesThemAtOnce) {
    // In the second row 999999990 + 20 would be 1000000010 and is cut to 999999999. In the third
    // the purse is already full and stays as it is.
    const struct {
        uint64_t held, gold, after;
    } cases[] = {{1000, 20, 1020}, {999999990, 20, 999999999}, {999999999, 1, 999999999}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.held);
        RPGGameSettings::sharedSettings()->setTmpCurrentCoins(c.held);
        writeWeakMonster(1, c.gold);
        SpyBattle* battle = runBattle();
        winBattle(battle);
        EXPECT_EQ(RPGGameSettings::sharedSettings()->getTmpCurrentCoins(), c.after);
        // Read straight after the victory, before any tap or call to end(), so the coins must be
        // in the file by then.
        EXPECT_EQ(FileController::getRPGCoins(), c.after);
        // The panel shows what the monster was worth, not what fitted: in the second row it says
        // 20 although only 9 could be added.
        EXPECT_EQ(textOf(battle->getCoinPanel()->getValue()), std::to_string(c.gold));
    }
}

TEST_F(BattleResultsTest, ExperienceRaisesLevelsUpToTheTopAndTheDeadGainNothing) {
    // 70 experience: 25 passes 30 and 90 (level 3); 350 at level 4 passes 400 (the top, 5); 790
    // passes 800 too, still the top; a member at the top gains experience only; the dead nothing.
    struct Case {
        const char* who;
        Member saved;
        uint32_t level;
        // Experience runs on across levels and isn't taken back by a threshold: 25 + 70 stays 95
        // after passing 30 and 90.
        uint64_t exp;
        // A level-up heals to the new maximum, 140 at level 3 and 180 at level 5. Without one the
        // HP stays as it was, except that the dead are saved with 1.
        uint64_t hp;
        bool page;
    };
    const Case cases[] = {
        {"two thresholds", levelled(1, 25), 3, 95, 140, true},
        {"to the top", levelled(4, 350), 5, 420, 180, true},
        {"past the top", levelled(4, 790), 5, 860, 180, true},
        {"at the top", levelled(5, 300), 5, 370, 100, false},
        {"dead", levelled(1, 25, 0), 1, 25, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.who);
        // The member under test is the second. Zud, in the first place with default values, wins
        // the same 70 and levels up in each case.
        saveParty({Member(), c.saved});
        writeWeakMonster(70);
        SpyBattle* battle = runBattle();
        winBattle(battle);
        EXPECT_EQ(savedStat(1, Stat::RPGLevel), c.level);
        EXPECT_EQ(savedStat(1, Stat::RPGExp), c.exp);
        EXPECT_EQ(savedStat(1, Stat::RPGHp), c.hp);
        // After a level-up HP and maximum must be the same number; otherwise the maximum is still
        // the 100 from levelled().
        EXPECT_EQ(savedStat(1, Stat::RPGMaxHp), c.page ? c.hp : 100u);
        const auto& pages = battle->getLevelUpPages();
        ASSERT_EQ(pages.size(), c.page ? 2u : 1u) << "Zud passes 30 as well";
        // The pages follow the party's order. With two of them the last is the tested member's,
        // with one it is Zud's.
        EXPECT_EQ(pages.back()->getUnique(), c.page ? 1 : 0);
        // The panel shows the old level, the new experience and the old threshold; a dead
        // member's stays off the screen.
        BattleResultStatus* panel = battle->getResultPanels()[1];
        // Lets the panels finish sliding in, with a little time to spare for the last frame.
        advance(BattleResultStatus::kSlideTime + 0.05);
        EXPECT_EQ(panel->getPositionX(), c.saved.hp == 0 ? -160.0f : 30.0f);
        if (c.saved.hp > 0) {
            EXPECT_EQ(textOf(panel->getLevelValue()), std::to_string(c.saved.level));
            EXPECT_EQ(textOf(panel->getExpValue()), std::to_string(c.exp));
            // The saved level decides, not the new one: a member rising from 4 to 5 still shows a
            // threshold, while one who began at 5 has none to show.
            EXPECT_EQ(shown(panel->getNextValue()), c.saved.level < kLevels);
        }
    }
}

TEST_F(BattleResultsTest, TheLevelUpPageShowsTheGainsAndTheValuesJustSaved) {
    saveParty({levelled(1, 0), levelled(1, 0)});
    // From 0 this lands exactly on the threshold of 30, so reaching it is enough and both members
    // go to level 2.
    writeWeakMonster(30);
    SpyBattle* battle = runBattle();
    winBattle(battle);
    ASSERT_EQ(battle->getLevelUpPages().size(), 2u);
    RPGStatusDetail* page = battle->getLevelUpPages()[0];
    EXPECT_FALSE(shown(page));
    // The page is built ahead and waits one screen width to the right until its tap comes.
    EXPECT_EQ(page->getPosition(), engine::Vec2(320, 0));
    // Level 2 of the member file: every stat 15 (from the saved 10), HP 120 (from 100).
    RPGStatusSprite* card = page->getCard();
    ASSERT_NE(card, nullptr);
    // The arrows have no tag to find them by, so each sprite on the card except the name is
    // counted. Any other sprite added to the card would change this number.
    int arrows = 0;
    for (const engine::Node* child : card->getChildren()) {
        arrows += dynamic_cast<const engine::Sprite*>(child) != nullptr && child->getTag() != RPGStatusSprite::kNameTag;
    }
    EXPECT_EQ(arrows, 5);

    // Taps are ignored until the hint is fully in, so the first page can't be opened earlier.
    advance(kTouchable);
    tap(160, 240);
    EXPECT_TRUE(shown(page));
    // One page at a time: the first replaces the panels, the coins and the picture, and the second
    // still waits.
    EXPECT_FALSE(shown(battle->getLevelUpPages()[1]));
    EXPECT_FALSE(shown(battle->getResultPanels()[0]));
    EXPECT_FALSE(shown(battle->getCoinPanel()));
    EXPECT_FALSE(shown(battle->getChildByTag(BattleLayer::kPictureTag)));
    EXPECT_EQ(textOf(card->getLevelValue()), "2");
    EXPECT_EQ(textOf(card->getHPValue()), "120/120") << "healed to the new maximum";
    EXPECT_EQ(textOf(card->getAttackValue()), "15");
    EXPECT_FALSE(shown(card->getExpValue()));
    EXPECT_FALSE(shown(card->getNextCaption()));
    EXPECT_EQ(soundCalls("playEffect").back(), "rpg_levelup.mp3");
    // The battle keeps the number of the playing voice so that the next tap can stop it; -1 would
    // mean there is none.
    const int voice = battle->getLevelUpVoice();
    EXPECT_NE(voice, -1);

    tap(160, 240);
    EXPECT_FALSE(shown(page));
    EXPECT_TRUE(shown(battle->getLevelUpPages()[1]));
    EXPECT_EQ(soundCalls("stopEffect").size(), 1u) << "the last page's voice stopped";
    // Two taps have been taken, so the counter is one ahead of the index of the page on show,
    // which is 1.
    EXPECT_EQ(battle->getResultPage(), 2);
}

TEST_F(BattleResultsTest, TheResultScreenTakesTapsFromItsHintOnAndLeavesThroughTheCurtain) {
    writeWeakMonster(1);
    SpyBattle* battle = runBattle();
    const double computed = winBattle(battle);
    EXPECT_TRUE(battle->isFinished());
    EXPECT_FALSE(shown(battle->getMonster()));
    EXPECT_FALSE(shown(battle->getFrame()));
    // The death flash must have given the background its own colour back.
    EXPECT_EQ(battle->getBackground()->getColor(), battle->getBackgroundColor());
    EXPECT_EQ(hostCallCount("showBannerJni"), 1);
    EXPECT_EQ(soundCalls("playBackgroundMusic").back(), "rpg_finish.mp3");
    for (BattlePlayerController* m : battle->getMembers()) {
        EXPECT_FALSE(shown(m));
        EXPECT_EQ(m->getOpacity(), 0);
    }
    const engine::Node* picture = battle->getChildByTag(BattleLayer::kPictureTag);
    ASSERT_NE(picture, nullptr);
    // The offset is 320 x 0.7 = 224 from the left edge.
    EXPECT_EQ(picture->getPosition(), engine::Vec2(320 * 0.7f, 0));
    const engine::Node* hint = battle->getChildByTag(BattleLayer::kHintTag);
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->getOpacity(), 0);

    advance(BattleLayer::kFinishVoiceDelay + kFrame);
    const std::string finish = soundCalls("playEffect").back();
    // Which of the two lines is spoken isn't fixed by this test, so either is accepted.
    EXPECT_TRUE(finish == "rpg_finish000_000.mp3" || finish == "rpg_finish001_000.mp3") << finish;

    // A tap before the hint has faded in does nothing.
    advance(kTouchable - (now() - computed) - 2 * kFrame);
    // The wait above takes off the time already spent since the victory, so this tap falls two
    // frames before the listener exists. The 0.1 s that follows carries the clock past it.
    tap(160, 240);
    EXPECT_FALSE(battle->isLeaving());
    advance(0.1);
    tap(160, 240);
    EXPECT_TRUE(battle->isLeaving()) << "no level-up: the first tap starts the curtain";
    EXPECT_EQ(hint->getOpacity(), 255);
    // A tap while the curtain is closing must not upset it; the map still has to come on time.
    tap(160, 240);
    advance(2.0 + kFrame);
    EXPECT_EQ(runningLayerName(), "TransitionFade");
    EXPECT_FLOAT_EQ(transitionDuration(), BattleLayer::kMapFade);
    finishTransition();
    EXPECT_EQ(runningLayerName(), "RPGMapLayer");
}

TEST_F(BattleResultsTest, TheTapHintBlinksOnAndOn) {
    writeWeakMonster(1);
    SpyBattle* battle = runBattle();
    winBattle(battle);
    // Starts a little after the fade-in, so that neither end of the count falls on the very frame
    // of a change.
    advance(kTouchable + 0.1);
    const engine::Node* hint = battle->getChildByTag(BattleLayer::kHintTag);
    int changes = 0;
    bool visible = hint->isVisible();
    // Nine seconds hold six blinks of 1.5 s, and each hides the hint once and shows it once, which
    // makes the 12 changes.
    for (int frame = 0; frame < 60 * 9; ++frame) {
        advance(kFrame);
        changes += hint->isVisible() != visible;
        visible = hint->isVisible();
    }
    EXPECT_EQ(changes, 12) << "a blink each 1.5 s";
}

TEST_F(BattleResultsTest, EndAfterAVictoryClearsTheStagesUpToItAndRaisesTheGameLevel) {
    // The game level is raised to the stage level won, 3, but never lowered: a player already at 5
    // stays there.
    const struct {
        int gameLevel, after;
    } cases[] = {{1, 3}, {5, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gameLevel);
        RPGGameSettings* rpg = RPGGameSettings::sharedSettings();
        rpg->setGameLevel(c.gameLevel);
        rpg->setCurrentStageLevel(3);
        // Cleared one stage further than the victory should reach, so that stage 4 can show it was
        // left alone.
        for (int s = 0; s <= 4; ++s) {
            FileController::setRPGStage(s, 0);
        }
        Monster weak;
        weak.stage = 2;
        weak.hp = 1;
        writeMonsters({weak});
        SpyBattle* battle = runBattle();
        winBattle(battle);
        // Called directly, which skips the result screen and its taps.
        battle->end();
        EXPECT_EQ(rpg->getGameLevel(), c.after);
        for (int s = 0; s <= 4; ++s) {
            EXPECT_EQ(FileController::getRPGStage(s), s <= 3 ? 1 : 0) << s;
        }
    }
}

TEST_F(BattleResultsTest, AnEscapeSavesThePartyAsItStandsAndGoesToTheMap) {
    holdItems({4});
    saveParty({levelled(2, 40, 77), levelled(1, 5, 0)});
    SpyBattle* battle = runBattle();
    openCommands();
    battle->escapeTapped(nullptr);
    // The dialog must have grown to full size before its OK is tried.
    advance(0.25);
    ASSERT_EQ(battle->getEscapeDialog()->getScale(), 1.0f);
    // Differs from the 4 held at the start, so the file can only say 3 if the escape saved the
    // battle's own list.
    battle->getItemList()->setItemNum(0, 3);
    battle->escapeOKTapped();
    EXPECT_TRUE(battle->isFinished());
    EXPECT_EQ(soundCalls("playEffect").back(), "se_escape.mp3");
    // The escape is already under way, so a second OK and an attack must both be refused.
    battle->escapeOKTapped();
    battle->attackTapped(nullptr);
    EXPECT_FALSE(battle->isBusy()) << "no command once running away";
    advance(0.5);
    // Half of a one-second fade to white: 255 / 2 is about 128, with some room for frame timing.
    EXPECT_NEAR(battle->getWhiteOverlay()->getOpacity(), 128, 10);
    // Nothing is written while the fade runs: the dead member still has the 0 saved before the
    // battle.
    EXPECT_EQ(savedStat(1, Stat::RPGHp), 0u);
    advance(0.5 + kFrame);
    EXPECT_EQ(savedStat(0, Stat::RPGHp), 77u);
    EXPECT_EQ(savedStat(0, Stat::RPGLevel), 2u);
    EXPECT_EQ(savedStat(1, Stat::RPGHp), 1u) << "the dead come back with 1 HP";
    EXPECT_EQ(FileController::getRPGItemList()[0], 3);
    EXPECT_EQ(FileController::getRPGStage(1), 0) << "no clear";
    finishTransition();
    EXPECT_EQ(runningLayerName(), "RPGMapLayer");
}

TEST_F(BattleResultsTest, NoEscapeWhileTheSettingsDialogIsUpOrAfterTheGameOver) {
    SpyBattle* battle = runBattle();
    openCommands();
    battle->menuTapped(nullptr);
    // With the settings dialog open the OK has to be ignored even though the commands are up.
    battle->escapeOKTapped();
    EXPECT_FALSE(battle->isFinished());
    battle->menuCloseTapped();

    // With nobody alive the next battle is a game over as soon as it runs, so its escape must be
    // refused too.
    saveParty({levelled(1, 0, 0), levelled(1, 0, 0)});
    SpyBattle* over = runBattle();
    over->escapeOKTapped();
    EXPECT_FALSE(over->isFinished());
}

TEST_F(BattleResultsTest, TheBackgroundSaveWritesWhatTheBattleStandsAt) {
    // Playing: the party as it is (the dead with 1 HP) and the items. After the victory: the
    // items and the clear, not the records, which predate the saved level-ups. After the game
    // over: the items only.
    holdItems({4});
    RPGGameSettings::sharedSettings()->setCurrentStageLevel(1);
    {
        saveParty({levelled(1, 0, 50), levelled(1, 0, 0)});
        SpyBattle* battle = runBattle();
        // Changes the running battle only. The file still says 50 until the save below writes 33.
        member(battle, 0)->updateHP(33);
        battle->getItemList()->setItemNum(0, 2);
        battle->updateItemList();
        EXPECT_EQ(savedStat(0, Stat::RPGHp), 33u);
        EXPECT_EQ(savedStat(1, Stat::RPGHp), 1u);
        EXPECT_EQ(FileController::getRPGItemList()[0], 2);
        EXPECT_EQ(FileController::getRPGStage(0), 0);
    }
    {
        saveParty({levelled(1, 0), levelled(1, 0)});
        writeWeakMonster(30);
        SpyBattle* battle = runBattle();
        winBattle(battle);
        battle->getItemList()->setItemNum(0, 1);
        // The battle's members still carry level 1 here. Writing them as in the block above would
        // undo the level 2 that the victory has just saved.
        battle->updateItemList();
        EXPECT_EQ(savedStat(0, Stat::RPGLevel), 2u) << "the level-up stays";
        EXPECT_EQ(savedStat(0, Stat::RPGExp), 30u);
        EXPECT_EQ(FileController::getRPGItemList()[0], 1);
        EXPECT_EQ(FileController::getRPGStage(0), 1);
        EXPECT_EQ(FileController::getRPGStage(1), 1);
        EXPECT_GE(RPGGameSettings::sharedSettings()->getGameLevel(), 1);
    }
    {
        saveParty({levelled(1, 0, 0), levelled(1, 0, 0)});
        SpyBattle* battle = runBattle();
        ASSERT_TRUE(battle->isGameOver());
        battle->getItemList()->setItemNum(0, 0);
        battle->updateItemList();
        // Writing the party would have turned this 0 into 1, as happened to the dead member in the
        // first block.
        EXPECT_EQ(savedStat(0, Stat::RPGHp), 0u) << "not written";
        EXPECT_EQ(FileController::getRPGItemList()[0], 0);
    }
}

TEST_F(BattleResultsTest, TheGameOverShowsItsPictureThenFadesToBlackAndTheMap) {
    holdItems({4});
    saveParty({levelled(1, 0, 0), levelled(3, 7, 0)});
    SpyBattle* battle = runBattle();
    const double over = now();
    ASSERT_TRUE(battle->isGameOver());
    const std::vector<engine::AudioCall>& calls = audio()->getCalls();
    // Searches from the end, because earlier music may be in the list and only the last piece
    // started matters.
    const auto music = std::find_if(calls.rbegin(), calls.rend(),
                                    [](const engine::AudioCall& call) { return call.operation == "playBackgroundMusic"; });
    ASSERT_NE(music, calls.rend());
    EXPECT_EQ(music->name, "rpg_gameover.mp3");
    EXPECT_FALSE(music->loop) << "played once";
    engine::Sprite* picture = nullptr;
    for (engine::Node* child : battle->getChildren()) {
        if (showsFrame(child, "rpg_gameover")) {
            picture = dynamic_cast<engine::Sprite*>(child);
        }
    }
    ASSERT_NE(picture, nullptr);
    // One frame into its fade.
    EXPECT_LT(picture->getOpacity(), 10);
    // The picture rises while it fades in, from 200 at the start to 250 when it is fully visible.
    EXPECT_NEAR(picture->getPositionY(), 200.0f, 1.0f);
    EXPECT_EQ(picture->getPositionX(), 160.0f);
    advance(BattleLayer::kGameOverFadeIn + kFrame);
    EXPECT_EQ(picture->getOpacity(), 255);
    EXPECT_FLOAT_EQ(picture->getPositionY(), 250.0f);
    // Set after the battle was lost, so the 1 found in the file later proves that the items are
    // saved on the way out.
    battle->getItemList()->setItemNum(0, 1);

    const double leaves = BattleLayer::kGameOverFadeIn + BattleLayer::kGameOverHold + BattleLayer::kBlackFadeIn +
                          BattleLayer::kBlackHold;
    // The four stages are timed as one sum, from the start of the battle to the fade that brings
    // the map.
    const double fade = runUntil([this] { return runningLayerName() == "TransitionFade"; });
    EXPECT_NEAR(fade - over, leaves, 2 * kFrame);
    EXPECT_FLOAT_EQ(transitionDuration(), BattleLayer::kMapFade);
    EXPECT_EQ(savedStat(1, Stat::RPGLevel), 3u);
    // Unlike an escape, a game over leaves the records alone, so the dead keep 0 HP and don't come
    // back with 1.
    EXPECT_EQ(savedStat(1, Stat::RPGHp), 0u) << "the members are not written";
    EXPECT_EQ(FileController::getRPGItemList()[0], 1);
    finishTransition();
    EXPECT_EQ(runningLayerName(), "RPGMapLayer");
}

} // namespace
} // namespace battletest
