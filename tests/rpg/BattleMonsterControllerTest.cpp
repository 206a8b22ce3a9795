/*
 * Runs a BattleMonsterController against a battle that records the reports it gets and their
 * times. A hit goes through fixed steps: the attack's effect, the picture's hit, then the damage
 * number, which grows and fades. One report comes when the number has grown, and a second one ends
 * the attack or, after the death animation, tells of the kill. The tests check the order, the
 * times and the HP, also when steps are entered midway, the picture is absent or the monster is
 * ended.
 */
#include "ActorFixture.h"

#include "core/NumberLabel.h"
#include "engine/SpriteFrameCache.h"
#include "rpg/BattleAttackBase.h"
#include "rpg/BattleCircleParticle.h"
#include "rpg/BattleMonsterController.h"
#include "rpg/BattleMonsterSprite.h"
#include "rpg/BattleParticle.h"
#include "rpg/BattleStatusLabel.h"

namespace rpgwidget {
namespace {

// The tests advance in steps of 1/60 s, so a report can be seen a frame late. 0.03 s is a little
// under two frames.
constexpr double kSlack = 0.03;
// After the effect: the picture's 0.5-s hit, the number's 0.1-s growth, then its 0.7 + 0.2 s.
constexpr double kHit = BattleMonsterSprite::kHitTime;
constexpr double kGrown = kHit + 0.1;
// Counted from the end of the effect: 0.5 + 0.1 + 0.7 + 0.2 = 1.5 s, where kGrown is 0.6 s.
constexpr double kFaded = kHit + 1.0;
constexpr const char* kDeathSound = "se_mon_dead.mp3";

class BattleMonsterControllerTest : public ActorFixture {
protected:
    void SetUp() override {
        ActorFixture::SetUp();
        // The pairs are the monster's number and its HP. The tests take 0 for usual hits and
        // kills, 1 for very large HP and 2 for the layout and the breathing.
        listMonsters({{0, 60}, {1, 20000000}, {2, 90}});
    }

    // Runs until the battle has heard `calls` calls (at most `limit` seconds); the times since
    // `start`.
    std::vector<double> timesOf(size_t calls, double start, double limit = 8.0) {
        // Counts the calls since `heard` was last cleared, not since this method began. At the
        // limit it returns fewer times than asked for, so callers assert the list of calls before
        // they read times[0] and times[1].
        for (double t = 0; t < limit && battle->heard.size() < calls; t += 1.0 / 60.0) {
            advance(1.0 / 60.0);
        }
        std::vector<double> times;
        for (const Heard& h : battle->heard) {
            times.push_back(h.time - start);
        }
        return times;
    }
    int deathSounds() const {
        int n = 0;
        for (const std::string& name : soundCalls("playEffect")) {
            // The comparison gives 1 or 0, so the sum is the number of death sounds.
            n += name == kDeathSound;
        }
        return n;
    }
};

TEST_F(BattleMonsterControllerTest, AMonsterStandsWithItsHPBarAndHiddenEffects) {
    BattleMonsterController* monster = monsterInBattle(2);
    EXPECT_EQ(monster->getScale(), 0.7f);
    EXPECT_EQ(monster->getParam().getHP(), 90u);
    BattleMonsterSprite* picture = monster->getPicture();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getUnique(), 2);
    EXPECT_EQ(picture->getLocalZOrder(), 5);

    BattleStatusLabel* bar = monster->getHPGauge();
    EXPECT_EQ(bar->getPosition(), engine::Vec2(0, 105)) << "5 above the 200-high picture's top";
    EXPECT_EQ(bar->getScaleX(), 1.0f);
    EXPECT_EQ(bar->getScaleY(), 0.5f);
    EXPECT_EQ(bar->getMax(), 90.0);
    EXPECT_EQ(bar->getValue(), 90.0);
    EXPECT_FALSE(bar->getNumber()->isVisible());

    const struct {
        // The drawing order is kept per kind, and some kinds share one: 0 and 14 are both at 6, 1
        // and 16 both at 7.
        int kind, z;
    } effects[] = {{0, 6}, {1, 7}, {2, 8}, {13, 5}, {14, 6}, {16, 7}};
    for (const auto& e : effects) {
        SCOPED_TRACE(e.kind);
        BattleParticle* effect = monster->getEffect(e.kind);
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->getUnique(), e.kind);
        EXPECT_FALSE(effect->isVisible());
        EXPECT_EQ(effect->getLocalZOrder(), e.z);
    }
    // At y -100 the circle lies on the bottom edge of the 200-high picture. Its scale of 0 keeps
    // it out of sight until a special spreads it.
    EXPECT_EQ(monster->getMagicCircle()->getPosition(), engine::Vec2(0, -100));
    EXPECT_EQ(monster->getMagicCircle()->getScale(), 0.0f);
    EXPECT_EQ(monster->getHammerCircle()->getLocalZOrder(), 2);
    EXPECT_EQ(monster->getHammerCircle()->getOpacity(), 0) << "at its start state";
}

TEST_F(BattleMonsterControllerTest, EachAttackKindPlaysItsEffectThenTheHitThenReportsInTurn) {
    const struct {
        int kind;
        // The effect's number is mostly the attack's own, but attack 15 plays effect 14.
        int effect;
        double effectEnds;
        // Chooses the pair of reports: a normal attack ends with attackDone, a special with
        // ougiAttackDone.
        bool normal;
        const char* done;
    } cases[] = {
        {0, 0, 1.6, true, "attackDone(true, 0)"},       {1, 1, 1.0, true, "attackDone(true, 0)"},
        {2, 2, 1.0, true, "attackDone(true, 0)"},       {13, 13, 5.5, false, "ougiAttackDone(true, 0)"},
        {15, 14, 5.3, false, "ougiAttackDone(true, 0)"}, {16, 16, 2.5, false, "ougiAttackDone(true, 0)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        BattleMonsterController* monster = monsterInBattle(0);
        battle->heard.clear();
        const double start = now();
        monster->startDamageAnimation(c.kind, 25);
        EXPECT_TRUE(monster->getEffect(c.effect)->isVisible());
        const std::vector<double> times = timesOf(2, start);
        ASSERT_EQ(battle->calls(),
                  (Calls{std::string("monsterDamgeAnimationDone(") + (c.normal ? "true" : "false") + ")", c.done}));
        // For kind 0 the effect ends at 1.6 s, so the reports are due at 1.6 + 0.6 = 2.2 s and 1.6
        // + 1.5 = 3.1 s.
        EXPECT_NEAR(times[0], c.effectEnds + kGrown, kSlack) << "when the number has grown";
        EXPECT_NEAR(times[1], c.effectEnds + kFaded, kSlack) << "when it has faded";
        EXPECT_EQ(monster->getParam().getHP(), 35u);
        EXPECT_FALSE(monster->getEffect(c.effect)->isVisible());
        // The battle is shared by the cases, so the monster goes before the next one is made.
        monster->removeFromParent();
    }
}

TEST_F(BattleMonsterControllerTest, ZudsAndVodsSpecialsBringTheirCircles) {
    BattleMonsterController* monster = monsterInBattle(0);
    monster->startDamageAnimation(BattleMonsterController::kZudSpecial, 1);
    advance(1.0);
    EXPECT_GT(monster->getMagicCircle()->getScaleX(), 1.9f) << "spread into its ellipse";
    EXPECT_EQ(monster->getHammerCircle()->getOpacity(), 0);

    // A second monster is used, so the circle left by the first special can't be mistaken for one
    // brought by this one.
    BattleMonsterController* other = monsterInBattle(0);
    other->startDamageAnimation(BattleMonsterController::kVodSpecial, 1);
    advance(1.0);
    EXPECT_EQ(other->getHammerCircle()->getOpacity(), 255) << "faded in after 0.75 s";
    EXPECT_EQ(other->getMagicCircle()->getScale(), 0.0f);
    EXPECT_FALSE(other->getEffect(13)->isVisible());
}

TEST_F(BattleMonsterControllerTest, AHitOfNothingShowsZeroAndTheTurnGoesOn) {
    BattleMonsterController* monster = monsterInBattle(0);
    // Enters after the effect and the picture's hit, with no damage set by startDamageAnimation().
    // The number has grown after 0.1 s and faded after 1.0 s, so the two waits, 1.15 s together,
    // cover both reports.
    monster->damageAnimationDone();
    advance(0.15);
    EXPECT_EQ(shownNumber(monster), "0");
    advance(1.0);
    EXPECT_EQ(battle->calls(), (Calls{"monsterDamgeAnimationDone(true)", "attackDone(true, 0)"}));
    EXPECT_EQ(monster->getParam().getHP(), 60u);
    EXPECT_EQ(deathSounds(), 0);
}

TEST_F(BattleMonsterControllerTest, AKillPlaysTheDeathOnceInsteadOfEndingTheAttack) {
    const struct {
        const char* situation;
        int kind;
        bool normal;
    } cases[] = {{"an overkill by a normal attack", 1, true}, {"a special", 16, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.situation);
        audio()->clearCalls();
        BattleMonsterController* monster = monsterInBattle(0);
        // An index other than 0 shows that monsterDead reports this monster's own index.
        monster->setIndex(4);
        battle->heard.clear();
        const double start = now();
        monster->startDamageAnimation(c.kind, 1000);
        const std::vector<double> times = timesOf(2, start);
        ASSERT_EQ(battle->calls(),
                  (Calls{std::string("monsterDamgeAnimationDone(") + (c.normal ? "true" : "false") + ")",
                         "monsterDead(4)"}));
        // 60 HP less 1000 stops at 0. The HP is unsigned, so a plain subtraction would wrap round
        // to a huge number.
        EXPECT_EQ(monster->getParam().getHP(), 0u);
        EXPECT_TRUE(monster->getHPGauge()->isDead());
        // Worked back from the first report, so the table needs no effect lengths. For kind 1 the
        // reports come at about 1.6 s and 3.5 s: the effect ends at 1.0 s, and 1.5 s of number and
        // 1 s of death follow.
        const double effectEnds = times[0] - kGrown;
        EXPECT_NEAR(times[1] - effectEnds, kFaded + BattleMonsterSprite::kDeathTime, kSlack)
            << "the death starts when the number has faded and lasts 1 s";
        EXPECT_FALSE(monster->getPicture()->isVisible());
        EXPECT_TRUE(monster->getPicture()->isDead());
        EXPECT_EQ(monster->getPicture()->getNumberOfRunningActions(), 0u) << "no more breathing";
        EXPECT_EQ(deathSounds(), 1);

        // A second death is asked for and given 1.5 s, longer than a death lasts, so a repeated
        // report or sound would be caught.
        monster->getPicture()->startDeathAnimation();
        advance(1.5);
        EXPECT_EQ(battle->calls().size(), 2u) << "once";
        EXPECT_EQ(deathSounds(), 1);
        monster->removeFromParent();
    }
}

// A float holds whole numbers exactly up to 16,777,216. Above that it steps by 2, so 20,000,000 -
// 1 would round back to 20,000,000 and hits of 1 would do nothing. Both the HP and the gauge's
// value have to keep the exact count.
TEST_F(BattleMonsterControllerTest, HPPast2To24TakesEveryHit) {
    BattleMonsterController* monster = monsterInBattle(1);
    ASSERT_EQ(monster->getParam().getHP(), 20000000u);
    for (size_t hits = 1; hits <= 3; ++hits) {
        monster->startDamageAnimation(1, 1);
        // The calls of earlier hits stay in the record, so the wait is for 2, 4 and then 6 calls.
        // The next hit starts when the last one has made both its reports.
        timesOf(2 * hits, now());
    }
    EXPECT_EQ(monster->getParam().getHP(), 19999997u);
    EXPECT_EQ(monster->getHPGauge()->getValue(), 19999997.0);
}

TEST_F(BattleMonsterControllerTest, TheBreathingRestsOnTheBaseAndTheDeathGoesBackToIt) {
    BattleMonsterController* monster = monsterInBattle(2);
    BattleMonsterSprite* picture = monster->getPicture();
    advance(3.5);
    EXPECT_FLOAT_EQ(picture->getScaleX(), 1.1f) << "squashed 3.5 s in";
    EXPECT_FLOAT_EQ(picture->getScaleY(), 0.9f);
    monster->startWaitAnimation();
    EXPECT_EQ(picture->getNumberOfRunningActions(), 1u) << "one breathing at a time";
    // The breathing starts again from a known size. The death 0.2 s later must put back exactly
    // this scale and the zero position before it begins its own change.
    picture->setScale(1.0f);
    monster->startWaitAnimation();
    advance(0.2);
    picture->startDeathAnimation();
    EXPECT_EQ(picture->getScaleX(), 1.0f);
    EXPECT_EQ(picture->getPosition(), engine::Vec2::ZERO);
    advance(0.5);
    // Half-way through the 1-s death the picture is half as wide and a quarter taller. The
    // tolerance allows for the frame steps.
    EXPECT_NEAR(picture->getScaleX(), 0.5f, 0.02f);
    EXPECT_NEAR(picture->getScaleY(), 1.25f, 0.02f);
}

TEST_F(BattleMonsterControllerTest, WithoutAPictureEveryStepStillComesOnTime) {
    // Taken away before the monster is made, which then has no picture. The bar's height falls
    // back to 0 + 5.
    engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName("enemy000");
    BattleMonsterController* monster = monsterInBattle(0);
    ASSERT_EQ(monster->getPicture(), nullptr);
    EXPECT_EQ(monster->getHPGauge()->getPosition(), engine::Vec2(0, 5));
    const double start = now();
    // Enters where the effect ends, so the times are kGrown and kFaded with nothing added. The 0.5
    // s of the hit is still waited for without a picture to show it.
    monster->particleAnimationDone();
    std::vector<double> times = timesOf(2, start);
    ASSERT_EQ(battle->calls(), (Calls{"monsterDamgeAnimationDone(true)", "attackDone(true, 0)"}));
    EXPECT_NEAR(times[0], kGrown, kSlack);
    EXPECT_NEAR(times[1], kFaded, kSlack);

    battle->heard.clear();
    const double second = now();
    monster->startDamageAnimation(2, 500);
    times = timesOf(2, second);
    ASSERT_EQ(battle->calls(), (Calls{"monsterDamgeAnimationDone(true)", "monsterDead(0)"}));
    // Between the two reports lie the number's 0.7 + 0.2 s and the full length of the death,
    // though there is no picture to play it.
    EXPECT_NEAR(times[1] - times[0], 0.9 + BattleMonsterSprite::kDeathTime, kSlack);
    EXPECT_EQ(deathSounds(), 1);
}

TEST_F(BattleMonsterControllerTest, EndStopsEveryReport) {
    BattleMonsterController* monster = monsterInBattle(0);
    monster->startDamageAnimation(0, 10);
    // For kind 0 the first report is due at 1.6 + 0.6 = 2.2 s and the second at 3.1 s. end() comes
    // between them, and the 3 s that follow go well past the second.
    advance(2.2);
    EXPECT_EQ(battle->calls().size(), 1u) << "the number has grown";
    monster->end();
    EXPECT_TRUE(monster->getPicture()->isDead());
    advance(3.0);
    EXPECT_EQ(battle->calls().size(), 1u);
    monster->startDamageAnimation(7, 10);
    advance(3.0);
    EXPECT_EQ(battle->calls().size(), 1u) << "a kind it has no effect for does nothing";
}

} // namespace
} // namespace rpgwidget
