// The battle's rules, its rounds at their times, the specials and the paused settings dialog.

#include "BattleFixture.h"

#include "core/GameSettings.h"
#include "core/RPGGameSettings.h"
#include "engine/Director.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "rpg/BattleItemButton.h"
#include "rpg/BattleMenuDialog.h"
#include "rpg/BattleMonsterController.h"
#include "rpg/BattleMonsterSprite.h"
#include "rpg/BattleParticle.h"
#include "rpg/BattlePlayerController.h"
#include "rpg/BattleStatusLabel.h"
#include "rpg/CutinParticle.h"
#include "rpg/HitNumber.h"
#include "rpg/RPGData.h"

#include <cmath>
#include <set>

namespace battletest {
namespace {

// One frame, and the slack of a step that lands in the next one.
constexpr double kFrame = 1.0 / 60.0;
constexpr double kSlack = 1.5 * kFrame;
// The label slides in, stands and slides out, hence two slides and one hold. openCommands() waits
// for this length and a little more.
constexpr double kTurnLabel = BattleLayer::kLabelSlide * 2 + BattleLayer::kLabelHold;
// From the enemy label's first showing to the monster's strike: the label's full run and the wait
// after it.
constexpr double kEnemyLabel = kTurnLabel + BattleLayer::kEnemyLabelWait;

// An hp of 0 makes a member who has already fallen when the battle opens; all other values stay at
// Member's defaults.
Member withSpeed(uint32_t speed, uint64_t hp = 100) {
    Member m;
    m.speed = speed;
    m.hp = hp;
    return m;
}

class BattleLayerTest : public BattleFixture {
protected:
    // The time the monster's effect of `kind` first shows, from now on.
    double runUntilMonsterEffect(const BattleLayer* battle, int kind) {
        // Specific to one kind: the monster carries an effect for each attacker's kind, so this
        // tells who hit it. One that is still showing from an earlier hit returns at once.
        return runUntil([battle, kind] { return shown(battle->getMonster()->getEffect(kind)); });
    }
    // Effects played from `from` on, with their times from it.
    std::vector<std::pair<double, std::string>> effectsSince(double from) const {
        std::vector<std::pair<double, std::string>> played;
        for (const engine::AudioCall& call : audio()->getCalls()) {
            // The tiny margin keeps a sound played in the very frame of `from`, which rounding
            // could otherwise place just before it.
            if (call.operation == "playEffect" && call.frameTime >= from - 1e-9) {
                played.emplace_back(call.frameTime - from, call.name);
            }
        }
        return played;
    }
};

// Both parts are rounded down before they are subtracted: 11 against 4 is 5 - 1 = 4. The pair 7
// and 3 proves it, as 3 - 0 = 3, while rounding 3.5 - 0.75 at the end would give 2.
TEST_F(BattleLayerTest, DamageIsHalfTheAttackLessAQuarterOfTheDefenceElseOneOrZeroByLuck) {
    const struct {
        int attack, defence;
        int damage;
    } sure[] = {{11, 4, 4}, {30, 8, 13}, {3, 0, 1}, {7, 3, 3}, {200, 0, 100}};
    for (const auto& c : sure) {
        EXPECT_EQ(BattleLayer::computeDamage(c.attack, c.defence, 5), c.damage) << c.attack << " vs " << c.defence;
    }
    // Attack 10 against defence 20: nothing left, so 1, or 0 when the draw of 0..luck hits luck.
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        // Half of 10 is 5 and a quarter of 20 is 5, so luck alone decides. Luck 1 draws 0 or 1,
        // and 200 passes are ample to see both results.
        seen.insert(BattleLayer::computeDamage(10, 20, 1));
        EXPECT_EQ(BattleLayer::computeDamage(10, 20, 0), 0) << "luck 0 always hits";
        // With so large a luck the draw all but never hits it, so the damage stays at 1. Here 0 -
        // 2 is below zero, which is handled like nothing left.
        EXPECT_EQ(BattleLayer::computeDamage(1, 9, 1000000), 1);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1}));

    const struct {
        int damage;
        float sp;
    } charge[] = {{0, 1.0f}, {9, 1.0f}, {10, 1.0f}, {15, 1.5f}, {25, 2.5f}, {123, 12.3f}};
    // The charge is a tenth of the damage but at least one point: 9 would give 0.9 and is raised
    // to 1, while 15 gives 1.5 with its fraction kept.
    for (const auto& c : charge) {
        EXPECT_FLOAT_EQ(BattleLayer::computeSP(c.damage), c.sp) << c.damage;
    }
}

// In the second case member 1 is the fastest but has no HP, so he is left out of the order instead
// of standing first.
TEST_F(BattleLayerTest, TheLivingAttackFastestFirstAndEqualSpeedsKeepPartyOrder) {
    const struct {
        std::vector<Member> party;
        std::vector<int> order;
    } cases[] = {
        {{withSpeed(9), withSpeed(12), withSpeed(9)}, {1, 0, 2}},
        {{withSpeed(9), withSpeed(12, 0), withSpeed(9)}, {0, 2}},
        {{withSpeed(3), withSpeed(3)}, {0, 1}},
        {{withSpeed(3), withSpeed(4)}, {1, 0}},
    };
    for (const auto& c : cases) {
        saveParty(c.party);
        BattleLayer* battle = runBattle();
        EXPECT_EQ(battle->getOrder(), c.order);
        // The sequence can be worked out again at any time; it returns how many members can
        // attack.
        EXPECT_EQ(battle->computePlayerSequence(), static_cast<int>(c.order.size()));
    }
}

TEST_F(BattleLayerTest, TheMonsterIsDrawnByWeightAmongTheEntriesOfTheStage) {
    writeMonsters({});
    // These entries are passed straight to monstersOfStage and never reach a file, so the choice
    // can be checked without a battle or a random draw.
    engine::ValueMap data = {{"maxCount", 4}};
    const struct {
        int stage, id, weight;
        const char* back;
    } entries[] = {{1, 7, 10, "b0"}, {0, 8, 50, "other"}, {1, 9, 0, "b2"}, {1, 6, 30, "b3"}};
    for (int n = 0; n < 4; ++n) {
        data[RPGData::key("stage", n)] = entries[n].stage;
        data[RPGData::key("monster", n)] = entries[n].id;
        data[RPGData::key("appear", n)] = entries[n].weight;
        data[RPGData::key("back", n)] = entries[n].back;
        data[RPGData::key("part_num", n)] = n;
    }
    const std::vector<BattleLayer::MonsterEntry> stage = BattleLayer::monstersOfStage(data, 1);
    ASSERT_EQ(stage.size(), 3u);
    // Each entry keeps the sum of the weights up to and including its own. Stage 1 has the weights
    // 10, 0 and 30, hence the sums 10, 10 and 40; the entry of stage 0 adds nothing.
    EXPECT_EQ(stage[2].weightSum, 40);
    // The first entry wins for r = 0 too: one chance more than its weight.
    const struct {
        int64_t r;
        int id;
    } picks[] = {{0, 7}, {10, 7}, {11, 6}, {40, 6}};
    // The first entry whose sum reaches r is taken, so 0 to 10 give id 7 and 11 to 40 give id 6.
    // Id 9 has weight 0 and shares the sum 10 with the entry before it, so it is never reached.
    for (const auto& p : picks) {
        const BattleLayer::MonsterEntry* chosen = BattleLayer::pickMonster(stage, p.r);
        ASSERT_NE(chosen, nullptr) << p.r;
        EXPECT_EQ(chosen->id, p.id) << p.r;
    }
    // A draw above the total finds no entry, and neither does an empty stage; callers have to be
    // ready for a null result.
    EXPECT_EQ(BattleLayer::pickMonster(stage, 41), nullptr);
    EXPECT_EQ(BattleLayer::pickMonster(BattleLayer::monstersOfStage(data, 5), 0), nullptr);

    // A stage without monsters fights monster 0 with kind 5 on "back520", tinted to 30 %.
    RPGGameSettings::sharedSettings()->setCurrentStageLevel(3);
    Monster other;
    other.stage = 0;
    other.id = 2;
    other.kind = 10;
    // The only entry belongs to stage 0, so level 3 finds none. Its id 2 and kind 10 differ from
    // the fallback's 0 and 5, so a wrongly chosen entry would show up below.
    writeMonsters({other});
    BattleLayer* battle = runBattle();
    ASSERT_NE(battle->getBackground(), nullptr);
    EXPECT_TRUE(showsFrame(battle->getBackground(), "back520"));
    // 30 % of 255 is 76.5, cut to 76. Only the picture's own colour is dimmed;
    // getBackgroundColor() still gives white.
    EXPECT_EQ(battle->getBackground()->getColor(), engine::Color3B(76, 76, 76));
    EXPECT_EQ(battle->getBackgroundColor(), engine::Color3B::WHITE);
    EXPECT_TRUE(showsFrame(battle->getMonster()->getPicture(), "enemy000"));
    // The monster's kind shows on the members, as the kind of the effect played when they are hit.
    EXPECT_EQ(member(battle, 0)->getHitEffect()->getUnique(), 5);
}

// Besides 7 and numbers out of range, 13 to 16 also turn into 5. Of these, 13, 14 and 16 are the
// effects the members' specials show on the monster.
TEST_F(BattleLayerTest, AMonsterKindNoAttackEffectHasIsFoughtAsKindFive) {
    const struct {
        int kind, fought;
    } cases[] = {{0, 0}, {3, 3}, {6, 6}, {7, 5}, {8, 8}, {12, 12}, {13, 5}, {14, 5}, {15, 5}, {16, 5}, {-1, 5}, {99, 5}};
    for (const auto& c : cases) {
        EXPECT_EQ(BattleLayer::fightingKind(c.kind), c.fought) << c.kind;
    }
    Monster cure;
    cure.kind = 7;
    writeMonsters({cure});
    BattleLayer* battle = runBattle();
    // Checks that the replaced kind, not the 7 from the file, reaches the members' hit effects.
    EXPECT_EQ(member(battle, 1)->getHitEffect()->getUnique(), 5);
}

TEST_F(BattleLayerTest, ARoundRunsAtItsTimesFromTheLabelToTheNextLabel) {
    // Member 1 is the faster, so the effects on the monster come in the order 1, 0, against the
    // party order.
    saveParty({withSpeed(5), withSpeed(9)});
    SpyBattle* battle = runBattle();
    const double opened = now();
    EXPECT_TRUE(battle->isBusy());
    EXPECT_FALSE(shown(battle->getAttackMenu()));
    // Stops two frames early, so that rounding of the frame times cannot carry the check past the
    // label's end.
    advance(kTurnLabel - 2 * kFrame);
    EXPECT_FALSE(shown(battle->getAttackMenu())) << "no command before the label has gone";
    const double commands = runUntil([battle] { return !battle->isBusy(); });
    EXPECT_NEAR(commands - opened, kTurnLabel, kSlack);
    EXPECT_TRUE(shown(battle->getAttackMenu()));
    EXPECT_TRUE(shown(battle->getEscapeMenu()));
    EXPECT_FALSE(shown(battle->getPlayerTurnLabel()));

    // Darur, the faster, steps forward and hits 0.5 s later; Zud 0.5 s after the monster's
    // number has faded.
    tap(kAttackX, kCommandY);
    // The tap is counted as one frame, so the attack began a frame before the present time.
    const double attacked = now() - kFrame;
    EXPECT_TRUE(battle->isBusy());
    EXPECT_FALSE(shown(battle->getAttackMenu()));
    EXPECT_FALSE(shown(member(battle, 0)->getSPButton()));
    EXPECT_NEAR(runUntilMonsterEffect(battle, 1) - attacked, BattleLayer::kHitDelay, kSlack);
    // The monster reports with 0 as its number once its damage number has faded. Member 0 reports
    // with the same text, so the two can only be told apart by their count.
    const double first = runUntilHeard(battle, "attackDone(true, 0)");
    // Two delays add up here: the pause before the next attacker steps forward and the time from
    // the step to the hit.
    EXPECT_NEAR(runUntilMonsterEffect(battle, 0) - first, BattleLayer::kNextAttackDelay + BattleLayer::kHitDelay,
                kSlack);
    EXPECT_FALSE(battle->isEnemyPhase());

    // After the last attacker, the enemy's label; 2.2 s later the monster strikes.
    const double second = runUntilHeard(battle, "attackDone(true, 0)", 1);
    const double label = runUntil([battle] { return shown(battle->getEnemyTurnLabel()); });
    EXPECT_NEAR(label - second, BattleLayer::kNextAttackDelay, kSlack);
    EXPECT_TRUE(battle->isEnemyPhase());
    // The monster may strike either member, so the test waits for whichever hit effect shows
    // first.
    const double struck = runUntil([battle] {
        return shown(member(battle, 0)->getHitEffect()) || shown(member(battle, 1)->getHitEffect());
    });
    EXPECT_NEAR(struck - label, kEnemyLabel, kSlack);
    EXPECT_FALSE(shown(battle->getEnemyTurnLabel()));

    // 0.5 s after the member's hit, the next round's label; its end gives the commands again.
    // Member 0's report reads as the monster's two before it.
    const int target = shown(member(battle, 0)->getHitEffect()) ? 0 : 1;
    // For member 0 the two reports of the monster come first, so his own is the third, index 2.
    // Member 1's text has not been heard before, so his is index 0.
    const double hit = runUntilHeard(battle, "attackDone(true, " + std::to_string(target) + ")", target == 0 ? 2 : 0);
    const double next = runUntil([battle] { return shown(battle->getPlayerTurnLabel()); });
    EXPECT_NEAR(next - hit, BattleLayer::kNextAttackDelay, kSlack);
    // The phase changes when the player's label ends, not when it appears, so code that reads
    // isEnemyPhase() during the label still sees the enemy's turn.
    EXPECT_TRUE(battle->isEnemyPhase()) << "until the label has gone";
    EXPECT_NEAR(runUntil([battle] { return !battle->isBusy(); }) - next, kTurnLabel, kSlack);
    EXPECT_FALSE(battle->isEnemyPhase());
    EXPECT_EQ(battle->getAttackIndex(), 0);
    EXPECT_FALSE(battle->isGameOver());
}

TEST_F(BattleLayerTest, AnOwnHitsSPLandsTruncatedWhenItsNumberShows) {
    // Zud hits for 15 (SP 20 + 1.5); the monster then hits someone for 15 (SP + 15).
    Member zud = withSpeed(9);
    zud.attack = 30;
    zud.sp = 20;
    zud.defence = 0;
    Member darur = withSpeed(1);
    darur.attack = 0;
    darur.sp = 20;
    darur.defence = 0;
    saveParty({zud, darur});
    Monster monster;
    monster.defence = 0;
    monster.attack = 30;
    writeMonsters({monster});
    SpyBattle* battle = runBattle();
    openCommands();
    battle->attackTapped(nullptr);
    // 30 against 0 does 15 damage and charges 1.5. The sum with the fraction waits apart from the
    // member's SP and is cut to 21 only when it lands.
    EXPECT_FLOAT_EQ(battle->getPendingSP(), 21.5f);
    runUntil([battle] { return battle->getMonster()->getChildByTag(HitNumber::kTag) != nullptr; });
    EXPECT_EQ(member(battle, 0)->getParam().getMP(), 20u) << "not before the number has grown";
    // The gain is put on the member by the time the monster's number has finished, together with
    // the loss of 15 HP.
    runUntilHeard(battle, "monsterDamgeAnimationDone(true)");
    EXPECT_EQ(member(battle, 0)->getParam().getMP(), 21u);
    EXPECT_EQ(battle->getMonster()->getParam().getHP(), 1000u - 15u);
    // Darur's attack of 0 still charges a whole point.
    runUntilHeard(battle, "monsterDamgeAnimationDone(true)", 1);
    // No damage beyond 1 or 0 is left, and a charge is never below 1, so 20 becomes 21.
    EXPECT_EQ(member(battle, 1)->getParam().getMP(), 21u);

    runUntil([battle] { return battle->isEnemyPhase(); });
    // Taken once both own hits have landed, so that any further gain can only come from the
    // monster's strike.
    const std::vector<uint32_t> before = {member(battle, 0)->getParam().getMP(), member(battle, 1)->getParam().getMP()};
    runUntil([battle] { return shown(battle->getPlayerTurnLabel()); });
    // Nobody has lost HP before this strike, so the member below 100 is the one who was hit.
    const int target = member(battle, 0)->getParam().getHP() < 100 ? 0 : 1;
    EXPECT_EQ(member(battle, target)->getParam().getHP(), 85u);
    // Being hit charges the full damage, 15 points, and not the tenth that an own hit of the same
    // size brings.
    EXPECT_EQ(member(battle, target)->getParam().getMP(), before[static_cast<size_t>(target)] + 15u);
}

TEST_F(BattleLayerTest, WhenTheLastMemberFallsTheGameOverComesHalfASecondLater) {
    // With 1 HP left and no defence, the monster's 40 / 2 = 20 is sure to bring him down in its
    // first strike.
    Member alive = withSpeed(5, 1);
    alive.defence = 0;
    saveParty({alive, withSpeed(5, 0)});
    Monster monster;
    monster.attack = 40;
    writeMonsters({monster});
    SpyBattle* battle = runBattle();
    EXPECT_EQ(battle->getOrder(), std::vector<int>{0});
    openCommands();
    battle->attackTapped(nullptr);
    // Index 1, because the monster's report of his attack has the same text and comes first; with
    // one living attacker there is just one such report.
    const double fell = runUntilHeard(battle, "attackDone(true, 0)", 1, 30.0);
    ASSERT_GT(fell, 0.0);
    EXPECT_TRUE(member(battle, 0)->isHPGaugeDead());
    const double over = runUntil([battle] { return battle->isGameOver(); });
    EXPECT_NEAR(over - fell, BattleLayer::kNextAttackDelay, kSlack);
    // Lets enough time pass for another round's label to have appeared if one had been started.
    advance(3.0);
    EXPECT_FALSE(shown(battle->getPlayerTurnLabel()));
    EXPECT_TRUE(battle->getOrder().empty());
}

TEST_F(BattleLayerTest, WithNobodyAliveTheOpeningEndsInTheGameOver) {
    saveParty({withSpeed(5, 0), withSpeed(5, 0)});
    SpyBattle* battle = runBattle();
    // Holds right after the battle is entered, before the test lets any more time pass.
    EXPECT_TRUE(battle->isGameOver());
    advance(2.0);
    EXPECT_FALSE(shown(battle->getPlayerTurnLabel()));
    EXPECT_FALSE(shown(battle->getAttackMenu()));
}

TEST_F(BattleLayerTest, ASpecialHitsWithItsKindAndVoicesAndUsesNoTurn) {
    // The factor multiplies the member's attack, and each voice is given with its time in seconds
    // from the tap that starts the special.
    struct Case {
        int member;
        int factor;
        int kind;  // the monster's effect
        std::vector<std::pair<double, std::string>> voices;
    };
    const Case cases[] = {
        {0, 3, 13, {{0.8, "rpg_battle000_000.mp3"}, {3.1, "rpg_battle000_001.mp3"}}},
        {1, 2, 16, {{0.7, "rpg_battle001_000.mp3"}, {3.3, "rpg_battle001_001.mp3"}, {4.0, "rpg_battle001_002.mp3"}}},
        {2, 2, 14, {{1.0, "rpg_battle002_000.mp3"}, {3.3, "rpg_battle002_001.mp3"}, {4.6, "rpg_battle002_002.mp3"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member);
        std::vector<Member> party(3);
        // Only the member under test has a full gauge; the others start with no SP.
        party[static_cast<size_t>(c.member)].sp = 100;
        saveParty(party);
        SpyBattle* battle = runBattle();
        openCommands();
        BattlePlayerController* attacker = member(battle, c.member);
        ASSERT_TRUE(attacker->getSPButton()->hasTouch()) << "a full gauge";
        const engine::Vec2 base = attacker->getBasePosition();
        // The SP button lies 80 points below the member's standing place. Tapping it, rather than
        // calling cutinTapped, also proves that the button takes the touch.
        tap(base.x, base.y - 80);
        const double started = now() - kFrame;
        EXPECT_TRUE(battle->isBusy());
        EXPECT_EQ(battle->getSpecialAttacker(), c.member);
        EXPECT_FALSE(shown(battle->getConfigMenu()));
        EXPECT_TRUE(shown(battle->getDarkOverlay()));
        EXPECT_TRUE(shown(battle->getCutins()[static_cast<size_t>(c.member)]));
        advance(0.2);
        EXPECT_FLOAT_EQ(attacker->getPositionY(), base.y + 10.0f) << "stepped forward";

        // The battle is a new one for each case, so the first match is the right one.
        const double done = runUntilHeard(battle, "cutinDone(false, " + std::to_string(c.member) + ")");
        EXPECT_NEAR(done - started, CutinParticle::kLength, kSlack);
        EXPECT_FALSE(shown(battle->getDarkOverlay()));
        ASSERT_TRUE(shown(battle->getSkillBanner()));
        // getChildByTag gives a plain node; the cast makes sure the title is a sprite before its
        // frame is read.
        const auto* title = dynamic_cast<engine::Sprite*>(battle->getSkillBanner()->getChildByTag(BattleLayer::kBannerNameTag));
        ASSERT_NE(title, nullptr);
        EXPECT_TRUE(showsFrame(title, "font_sp00" + std::to_string(c.member)));
        EXPECT_EQ(title->getPosition(), engine::Vec2(200, 40));
        EXPECT_FLOAT_EQ(title->getScale(), 0.6f);
        EXPECT_TRUE(shown(battle->getMonster()->getEffect(c.kind)));
        // The gauge is emptied when the cut-in ends, before the damage lands, so the button cannot
        // start a second special meanwhile.
        EXPECT_EQ(attacker->getParam().getMP(), 0u);
        EXPECT_FALSE(attacker->getSPButton()->hasTouch());

        // Attack 10 times the factor against defence 8.
        runUntilHeard(battle, "monsterDamgeAnimationDone(false)");
        EXPECT_FALSE(shown(battle->getSkillBanner()));
        // The defence of 8 takes off 2. Member 0 hits with 30, so 15 - 2 = 13 leaves 987 HP; the
        // others hit with 20, so 10 - 2 = 8 leaves 992.
        EXPECT_EQ(battle->getMonster()->getParam().getHP(), 1000u - static_cast<uint64_t>(c.factor * 10 / 2 - 2));
        // The monster is still alive, so the commands come back after the usual delay and the
        // special ends without an enemy turn.
        const double survived = runUntilHeard(battle, "ougiAttackDone(true, 0)");
        const double back = runUntil([battle] { return !battle->isBusy(); });
        EXPECT_NEAR(back - survived, BattleLayer::kNextAttackDelay, kSlack);
        EXPECT_TRUE(shown(battle->getConfigMenu()));
        EXPECT_TRUE(shown(battle->getAttackMenu()));
        EXPECT_EQ(attacker->getPosition(), base);
        EXPECT_FALSE(battle->isEnemyPhase()) << "no turn used";
        EXPECT_EQ(battle->getAttackIndex(), 0);

        std::vector<std::pair<double, std::string>> voices;
        for (const auto& played : effectsSince(started)) {
            // Position 0 makes rfind a test for the beginning of the name. It keeps the voices and
            // leaves out hit and button sounds; the music is no playEffect call and is not in the
            // list at all.
            if (played.second.rfind("rpg_battle", 0) == 0) {
                voices.push_back(played);
            }
        }
        // Must stop the test on a mismatch, since the loop below uses one index for both lists.
        ASSERT_EQ(voices.size(), c.voices.size());
        for (size_t v = 0; v < voices.size(); ++v) {
            EXPECT_EQ(voices[v].second, c.voices[v].second);
            EXPECT_NEAR(voices[v].first, c.voices[v].first, kSlack);
        }
    }
}

TEST_F(BattleLayerTest, ASpecialDrawsWithTheAttackersLuckWhenItsAttackIsSpent) {
    // Zud's 3 x 1 against defence 8 leaves nothing: with his luck 0 it does no damage, whatever
    // the monster's luck.
    Member zud;
    zud.attack = 1;
    zud.luck = 0;
    zud.sp = 100;
    saveParty({zud, Member()});
    Monster lucky;
    // If the monster's luck were drawn instead, the spent attack of 3 / 2 - 8 / 4 = -1 would
    // almost surely do 1 damage and leave 999 HP.
    lucky.luck = 1000000;
    writeMonsters({lucky});
    SpyBattle* battle = runBattle();
    openCommands();
    // Called directly, as only the damage matters here and not the button.
    battle->cutinTapped(0);
    runUntilHeard(battle, "monsterDamgeAnimationDone(false)");
    EXPECT_EQ(battle->getMonster()->getParam().getHP(), 1000u);
}

TEST_F(BattleLayerTest, TheSettingsDialogStopsTheEnemyLabelWhereItStandsUntilItCloses) {
    saveParty({withSpeed(5), withSpeed(9)});
    SpyBattle* battle = runBattle();
    openCommands();
    battle->attackTapped(nullptr);
    const double label = runUntil([battle] { return shown(battle->getEnemyTurnLabel()); }, 30.0);
    // Half a second in, the label is in the middle of its run, so a pause that failed to stop it
    // would be seen.
    advance(0.5);
    engine::Vec2 standing;
    float barScale = 0.0f;

    // The settings button's place as shares of the 320 x 480 screen, about (269, 461).
    tap(320 * 0.84f, 480 * 0.96f);
    const double pausedAt = now();
    standing = battle->getEnemyTurnLabel()->getPosition();
    barScale = battle->getEnemyTurnBar()->getScaleY();
    EXPECT_TRUE(engine::Director::getInstance()->isPaused());
    EXPECT_TRUE(shown(battle->getSettingsDialog()));
    EXPECT_FALSE(shown(battle->getConfigMenu()));
    advance(3.0);
    // Compared exactly, without slack: while the director is paused the label and its bar must not
    // move at all.
    EXPECT_EQ(battle->getEnemyTurnLabel()->getPosition(), standing);
    EXPECT_EQ(battle->getEnemyTurnBar()->getScaleY(), barScale);
    battle->menuTapped(nullptr);
    EXPECT_TRUE(shown(battle->getSettingsDialog())) << "once open, a second tap does nothing";

    // Touches still come while paused: the dialog's close button is tapped.
    const engine::Size size = battle->getSettingsDialog()->getContentSize();
    // The close button sits at the dialog's top edge, 15 points from its right side; the tap needs
    // that point in screen coordinates.
    const engine::Vec2 close =
        battle->getSettingsDialog()->convertToWorldSpace(engine::Vec2(size.width - 15, size.height));
    tap(close.x, close.y);
    const double resumedAt = now();
    EXPECT_FALSE(engine::Director::getInstance()->isPaused());
    EXPECT_FALSE(shown(battle->getSettingsDialog()));
    EXPECT_TRUE(shown(battle->getConfigMenu()));
    const double struck = runUntil([battle] {
        return shown(member(battle, 0)->getHitEffect()) || shown(member(battle, 1)->getHitEffect());
    });
    // The strike is put off by just the time spent paused, so the label goes on from where it
    // stood instead of starting again. The slack is wider here, as the two taps around the pause
    // cost frames of their own.
    EXPECT_NEAR(struck - label, kEnemyLabel + (resumedAt - pausedAt), 3 * kFrame);
}

TEST_F(BattleLayerTest, TheSettingsDialogDoesNotOpenAfterTheGameOver) {
    saveParty({withSpeed(5, 0), withSpeed(5, 0)});
    SpyBattle* battle = runBattle();
    // The battle is over from the start, so the tap must neither show the dialog nor pause the
    // director.
    battle->menuTapped(nullptr);
    EXPECT_FALSE(shown(battle->getSettingsDialog()));
    EXPECT_FALSE(engine::Director::getInstance()->isPaused());
}

TEST_F(BattleLayerTest, TheSoundSwitchStopsAndRestartsTheMusicAndTheVoices) {
    SpyBattle* battle = runBattle();
    // 0 switches the sound off and 1 switches it on; each also goes into the settings.
    battle->volumeTapped(0);
    EXPECT_FALSE(GameSettings::sharedSettings()->getSound());
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    EXPECT_EQ(soundCalls("stopAllEffects").size(), 1u);
    battle->volumeTapped(1);
    EXPECT_TRUE(GameSettings::sharedSettings()->getSound());
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
    // The last entry is the one that counts, as the opening may already have started the music
    // once.
    EXPECT_EQ(soundCalls("playBackgroundMusic").back(), "rpg_battle.mp3");
}

} // namespace
} // namespace battletest
