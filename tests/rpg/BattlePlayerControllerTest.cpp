/*
 * Puts party members into a fake battle and checks how hits, cures, SP, cooldowns and touches
 * change their record, gauges and buttons, and what the battle is told. A test saves a member's
 * record first, then builds the actor from it, acts on it and advances the clock. The start calls
 * play an effect whose end applies the amount, while damage() and cure() apply it at once. Gauges
 * and reports to the battle follow later, so those are read after a wait. The last tests take the
 * gauge on its own.
 */
#include "ActorFixture.h"

#include "core/GameSettings.h"
#include "core/NumberLabel.h"
#include "core/ProgressSprite.h"
#include "core/SceneServices.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/SpriteFrameCache.h"
#include "rpg/BattleItemButton.h"
#include "rpg/BattleParticle.h"
#include "rpg/BattlePlayerBack.h"
#include "rpg/BattlePlayerController.h"
#include "rpg/BattlePlayerFaceSprite.h"
#include "rpg/BattlePlayerSprite.h"
#include "rpg/BattleStatusLabel.h"

#include <cmath>

namespace rpgwidget {
namespace {

// The same grey marks a disabled button, a button under a finger and the body of a dead member.
const engine::Color3B kDimmed(178, 178, 178);
// The member stands at (100, 200): its SP button (80 x 28 on screen) is centred 80 below, the
// item button (120 x 42) starts 80 to the right and 40 up, the body (80 x 100) is centred on it.
const engine::Vec2 kSPButton(100, 120);
// The centre in x is 100 + 80 + 120 / 2 = 240, and in y 200 + 40 = 240.
const engine::Vec2 kItemButton(240, 240);
const engine::Vec2 kBody(100, 200);
// Clear of all three touch areas: the body and the SP button begin at x = 60, the item button at x
// = 180.
const engine::Vec2 kAside(20, 20);

class BattlePlayerControllerTest : public ActorFixture {
protected:
    // Looks at the colour alone. A pressed button is grey while it still takes touches, so tests
    // check hasTouch() as well.
    static bool greyed(const BattleItemButton* button) { return button->getColor() == kDimmed; }
    // Time for the gauges and the number to settle.
    void settle() { advance(1.2); }
};

TEST_F(BattlePlayerControllerTest, AMemberStandsWithItsGaugesButtonsAndHiddenEffects) {
    // Member 1 with HP 80 of 120 and SP 30. The record has to be saved before the actor is built,
    // since the actor takes its values from it.
    saveMember(1, 80, 120, 30);
    BattlePlayerController* darur = memberInBattle(1);
    EXPECT_EQ(darur->getMember(), 1);
    EXPECT_EQ(darur->getParam().getHP(), 80u);
    EXPECT_TRUE(darur->isVoice());

    struct Gauge {
        BattleStatusLabel* gauge;
        engine::Vec2 at;
        double max, value;
    };
    // The HP gauge takes its ceiling from the record, here 120, while the SP gauge has a ceiling
    // of 100.
    for (const Gauge& g : {Gauge{darur->getHPGauge(), {0, -35}, 120, 80}, Gauge{darur->getSPGauge(), {0, -53}, 100, 30}}) {
        EXPECT_EQ(g.gauge->getPosition(), g.at);
        EXPECT_EQ(g.gauge->getScale(), 0.5f);
        EXPECT_EQ(g.gauge->getMax(), g.max);
        EXPECT_EQ(g.gauge->getValue(), g.value);
        EXPECT_EQ(g.gauge->getNumber()->getScale(), 0.6f) << "the actor's text scale";
        EXPECT_EQ(digitsOf(g.gauge->getNumber()), std::to_string(static_cast<int>(g.value)));
    }
    EXPECT_FLOAT_EQ(darur->getHPGauge()->getGauge()->getBar()->getScaleX(), 80.0f / 120.0f);

    BattleItemButton* sp = darur->getSPButton();
    EXPECT_EQ(sp->getTag(), BattleItemButton::kSpecialTag);
    EXPECT_EQ(sp->getUnique(), 1);
    EXPECT_EQ(sp->getPosition(), engine::Vec2(0, -80));
    EXPECT_TRUE(sp->isVisible());
    // The button needs a full gauge, so at 30 it is grey and deaf to touches.
    EXPECT_TRUE(greyed(sp) && !sp->hasTouch()) << "SP 30 of 100";

    BattleItemButton* item = darur->getItemButton();
    EXPECT_EQ(item->getTag(), BattleItemButton::kItemTag);
    EXPECT_EQ(item->getUnique(), 1);
    EXPECT_FALSE(item->isVisible());
    EXPECT_FALSE(darur->getMovieMenu()->isVisible());
    EXPECT_EQ(darur->getMovieMenu()->getPosition(), engine::Vec2(140, -20));
    EXPECT_FALSE(darur->getCooldownLabel()->isVisible());
    EXPECT_FALSE(darur->getNamePlate()->isVisible());
    EXPECT_EQ(darur->getBack()->getLocalZOrder(), -5);
    EXPECT_EQ(darur->getBody()->getScale(), 0.5f);
    EXPECT_EQ(darur->getBody()->getBasePosition(), engine::Vec2(100, 200));

    // The hit kind can be passed when the member is built. It comes out as 5 here, where none is
    // given, and the slash below asks for 3.
    const struct {
        BattleParticle* effect;
        int kind;
    } effects[] = {{darur->getHitEffect(), 5}, {darur->getCureEffect(), 7}, {darur->getCureMPEffect(), 15}};
    for (const auto& e : effects) {
        EXPECT_EQ(e.effect->getUnique(), e.kind);
        EXPECT_FALSE(e.effect->isVisible());
        EXPECT_EQ(e.effect->getPosition(), engine::Vec2(50, 0));
    }
    // The slash stands higher, where its own builder already shifted it.
    EXPECT_EQ(memberInBattle(0, 3)->getHitEffect()->getPosition(), engine::Vec2(50, 50));
}

TEST_F(BattlePlayerControllerTest, AHitLowersHPAndChargesSPOnlyWhileTheMemberLives) {
    // The record before the hit, the hit itself, and what must remain. SP rises by the size of the
    // hit up to 100, so 95 and 10 give 100. A hit that kills sets SP to 0 instead, whatever was
    // there. In the row past 2^24 a float could not hold the odd HP, so the loss of 1 would not
    // come out exactly.
    const struct {
        const char* situation;
        uint64_t hp, maxHp;
        uint32_t sp;
        double hit;
        uint64_t hpAfter;
        bool dead;
        uint32_t spAfter;
        bool spButton;
        const char* number;
    } cases[] = {
        {"HP 5 hit for 7", 5, 100, 40, 7, 0, true, 0, false, "7"},
        {"SP 95 hit for 10", 100, 100, 95, 10, 90, false, 100, true, "10"},
        {"SP 20 hit for 15", 100, 100, 20, 15, 85, false, 35, false, "15"},
        {"a hit of 0", 50, 100, 40, 0, 50, false, 40, false, "0"},
        {"past 2^24", 20000001, 20000001, 0, 1, 20000000, false, 1, false, "1"},
        {"negative amounts hit too", 30, 100, 0, -12, 18, false, 12, false, "12"},
    };
    int member = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.situation);
        saveMember(member, c.hp, c.maxHp, c.sp);
        BattlePlayerController* actor = memberInBattle(member);
        // Called directly, without the hit effect, so the record has changed by the next line.
        actor->damage(c.hit);
        EXPECT_EQ(actor->getParam().getHP(), c.hpAfter);
        EXPECT_EQ(actor->getParam().getMP(), c.spAfter);
        EXPECT_EQ(actor->getHPGauge()->isDead(), c.dead);
        EXPECT_EQ(actor->isHPGaugeDead(), c.dead);
        EXPECT_EQ(actor->getSPButton()->hasTouch(), c.spButton);
        EXPECT_EQ(greyed(actor->getSPButton()), !c.spButton);
        EXPECT_EQ(shownNumber(actor), c.number);
        // The gauges run to their new values over time, so they are read only after this wait,
        // when the number has faded too.
        settle();
        EXPECT_EQ(actor->getHPGauge()->getValue(), static_cast<double>(c.hpAfter));
        EXPECT_EQ(digitsOf(actor->getHPGauge()->getNumber()), std::to_string(c.hpAfter)) << "exact digits";
        EXPECT_EQ(actor->getSPGauge()->getValue(), c.spAfter);
        EXPECT_EQ(shownNumber(actor), "") << "the number has gone";
        // Six rows over three members, so each member is used twice.
        member = (member + 1) % 3;
    }
}

TEST_F(BattlePlayerControllerTest, TheRecordKeepsTheDeadFlagFromBeforeTheHit) {
    saveMember(0, 10, 100, 0);
    BattlePlayerController* zud = memberInBattle(0);
    // The flag is noted before the HP is lowered. This hit takes 10 from 10 and leaves HP 0 with
    // the flag still false, and the next hit turns it true. Code that needs to know at once
    // whether the member lives can ask isHPGaugeDead().
    zud->damage(10);
    EXPECT_FALSE(zud->getParam().getDead()) << "alive when hit";
    EXPECT_TRUE(zud->isHPGaugeDead());
    // 5 off an HP of 0 must stay at 0, since the value is unsigned and must not wrap round.
    zud->damage(5);
    EXPECT_TRUE(zud->getParam().getDead());
    EXPECT_EQ(zud->getParam().getHP(), 0u);
}

TEST_F(BattlePlayerControllerTest, TheHitEffectThenTheBodysShakeThenTheBattleGoesOn) {
    saveMember(2, 60, 100, 0);
    // Hit kind 5 has an effect of 1 s. The checks below fall at 0.9 s, at 1.1 s and at 1.7 s after
    // the start.
    BattlePlayerController* vod = memberInBattle(2, 5);
    const double start = now();
    vod->startDamageAnimation(25);
    EXPECT_TRUE(vod->getHitEffect()->isVisible());
    advance(0.9);
    EXPECT_EQ(vod->getParam().getHP(), 60u) << "applied when the effect ends (1 s)";
    advance(0.2);
    EXPECT_EQ(vod->getParam().getHP(), 35u);
    EXPECT_FALSE(vod->getHitEffect()->isVisible());
    EXPECT_EQ(vod->getBody()->getFaceSprite()->getFace(), 1) << "hurt";
    advance(0.6);
    // One report only, with the member's number as its second value.
    ASSERT_EQ(battle->calls(), (Calls{"attackDone(true, 2)"}));
    EXPECT_NEAR(battle->heard[0].time - start, 1.5, 0.02) << "the effect's 1 s and the shake's 0.5 s";
}

TEST_F(BattlePlayerControllerTest, WithoutABodyAHitStillEndsWhenItsShakeWould) {
    saveMember(0, 60, 100, 0);
    // Taken out before the member is built, so that the body cannot be made and getBody() is null.
    engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName("rpg_player_back000");
    BattlePlayerController* zud = memberInBattle(0);
    ASSERT_EQ(zud->getBody(), nullptr);
    const double start = now();
    zud->damage(10);
    advance(1.0);
    ASSERT_EQ(battle->calls(), (Calls{"attackDone(true, 0)"}));
    // Counted from damage() itself, as no hit effect came first. The battle waits for this report,
    // so it must come even when there is no body to shake.
    EXPECT_NEAR(battle->heard[0].time - start, BattlePlayerSprite::kShakeTime, 0.02);
    EXPECT_EQ(zud->getParam().getHP(), 50u);
}

TEST_F(BattlePlayerControllerTest, CuresFillUpToTheirCeilingsReviveAndReportWhenTheirNumberFades) {
    // sp chooses between the two cures. HP stops at maxHp and SP at 100: 90 + 50 gives 100 HP, and
    // 90 + 20 gives 100 SP, which also opens the button.
    const struct {
        const char* situation;
        bool sp;
        uint64_t hp, maxHp;
        uint32_t spBefore;
        double amount;
        uint64_t hpAfter;
        uint32_t spAfter;
        bool spButton;
    } cases[] = {
        {"50 on 90 of 100", false, 90, 100, 0, 50, 100, 0, false},
        {"a dead member lives again", false, 0, 100, 0, 30, 30, 0, false},
        {"0 leaves the dead dead", false, 0, 100, 0, 0, 0, 0, false},
        {"SP 90 and 20", true, 50, 100, 90, 20, 50, 100, true},
        {"SP 10 and 20", true, 50, 100, 10, 20, 50, 30, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.situation);
        saveMember(1, c.hp, c.maxHp, c.spBefore);
        BattlePlayerController* darur = memberInBattle(1);
        // The battle's list is shared by the rows and would still hold the report of the one
        // before.
        battle->heard.clear();
        const double start = now();
        if (c.sp) {
            darur->startCureMPAnimation(c.amount);
            EXPECT_TRUE(darur->getCureMPEffect()->isVisible());
        } else {
            darur->startCureAnimation(c.amount);
            EXPECT_TRUE(darur->getCureEffect()->isVisible());
        }
        // Just past the effect's 1 s, while the number is still on screen.
        advance(1.05);
        EXPECT_EQ(darur->getParam().getHP(), c.hpAfter) << "applied when the effect ends (1 s)";
        EXPECT_EQ(darur->getParam().getMP(), c.spAfter);
        EXPECT_EQ(darur->getSPButton()->hasTouch(), c.spButton);
        // The number shows the amount asked for, not the amount gained: curing 50 on 90 of 100
        // shows 50 although HP rises by 10.
        EXPECT_EQ(shownNumber(darur), std::to_string(static_cast<int>(c.amount)));
        EXPECT_EQ(darur->isHPGaugeDead(), c.hpAfter == 0);
        advance(1.0);
        ASSERT_EQ(battle->calls(), (Calls{"cureAnimationDone(1)"}));
        EXPECT_NEAR(battle->heard[0].time - start, 2.0, 0.03) << "the effect, then 0.1 + 0.7 + 0.2 s of number";
        const BattleStatusLabel* gauge = c.sp ? darur->getSPGauge() : darur->getHPGauge();
        EXPECT_EQ(gauge->getValue(), c.sp ? c.spAfter : static_cast<double>(c.hpAfter));
        // With a ceiling of 100 the SP value is its own percentage. HP has to be divided by maxHp.
        EXPECT_EQ(gauge->getPercent(), c.sp ? c.spAfter : 100.0f * c.hpAfter / c.maxHp);
        darur->removeFromParent();
    }
}

TEST_F(BattlePlayerControllerTest, ACureRestoresADeadMembersColoursAndSaysItsVoiceUnlessTold) {
    saveMember(0, 5, 100, 0);
    BattlePlayerController* zud = memberInBattle(0);
    zud->damage(5);
    // The body shows its hurt face first and turns grey after that, so the colour is read once
    // that time has passed.
    advance(1.2);
    EXPECT_EQ(zud->getBody()->getColor(), kDimmed) << "dead after its hurt face";
    // Drops the sounds of the hit, so that the lists below hold only what the cures play.
    audio()->clearCalls();
    zud->setVoice(false);
    zud->cure(40);
    EXPECT_EQ(zud->getBody()->getColor(), engine::Color3B::WHITE);
    EXPECT_EQ(soundCalls("playEffect"), std::vector<std::string>{}) << "the item user keeps quiet";
    zud->setVoice(true);
    zud->cure(1);
    // cure() is called without its effect, so the voice is the one sound here. A cure of 1 on a
    // living member is enough to bring it.
    EXPECT_EQ(soundCalls("playEffect"), std::vector<std::string>{"rpg_cure000_000.mp3"});
}

TEST_F(BattlePlayerControllerTest, AttackMPSetsTheSPTheBattleWorkedOut) {
    saveMember(0, 50, 100, 20);
    BattlePlayerController* zud = memberInBattle(0);
    // The argument is the new total, not a cost or a gain: SP goes from 20 to 21. The record holds
    // whole numbers, while the gauge keeps the 21.5.
    zud->attackMP(21.5);
    EXPECT_EQ(zud->getParam().getMP(), 21u) << "truncated";
    advance(0.6);
    EXPECT_EQ(zud->getSPGauge()->getValue(), 21.5);
    // Sets record and gauge together with no animation, which is why both are read without a wait.
    zud->updateHP(77);
    EXPECT_EQ(zud->getParam().getHP(), 77u);
    EXPECT_EQ(zud->getHPGauge()->getValue(), 77.0);
}

TEST_F(BattlePlayerControllerTest, TheItemCooldownGreysTheButtonWithTheTurnsLeftInEitherLanguage) {
    // Language 0 gives the Japanese text, 1 and 2 the English one. A null text stands for no
    // cooldown, when the button must be usable and the label hidden.
    const struct {
        int language;
        int cooldown;
        const char* text;
    } cases[] = {
        {0, 3, "残り:3ターン"},
        {1, 3, "Left:3Turn"},
        {2, 1, "Left:1Turn"},
        {1, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cooldown);
        // Set before the member is built, so the text comes out in this language whichever step
        // makes it.
        GameSettings::sharedSettings()->setLanguageNumber(c.language);
        saveMember(0, 50, 100, 0);
        BattlePlayerController* zud = memberInBattle(0);
        zud->setItemCooldown(c.cooldown);
        // Showing the button does not open it. Only checkItemButtonEnable() weighs the cooldown,
        // so it has to follow both the cooldown and the showing.
        zud->setItemButtonVisible(true);
        EXPECT_TRUE(zud->getItemButton()->isVisible());
        EXPECT_TRUE(zud->getMovieMenu()->isVisible());
        EXPECT_FALSE(zud->getItemButton()->hasTouch()) << "until checked";
        zud->checkItemButtonEnable();
        EXPECT_EQ(zud->getItemButton()->hasTouch(), c.text == nullptr);
        EXPECT_EQ(greyed(zud->getItemButton()), c.text != nullptr);
        EXPECT_EQ(zud->getCooldownLabel()->isVisible(), c.text != nullptr);
        if (c.text) {
            EXPECT_EQ(zud->getCooldownLabel()->getString(), c.text);
        }
        zud->removeFromParent();
    }
}

TEST_F(BattlePlayerControllerTest, TheSPButtonPressedSlidOffAndReleased) {
    saveMember(0, 50, 100, 100);
    BattlePlayerController* zud = memberInBattle(0);
    BattleItemButton* sp = zud->getSPButton();
    ASSERT_TRUE(sp->hasTouch()) << "a full gauge";

    // Goes down on the button, slides off and lifts outside. Sliding off gives back the colour,
    // and the lift then counts for nothing.
    touchDown(kSPButton.x, kSPButton.y);
    EXPECT_TRUE(sp->isPressed());
    EXPECT_TRUE(greyed(sp));
    touchMove(kAside.x, kAside.y);
    EXPECT_FALSE(sp->isPressed());
    EXPECT_FALSE(greyed(sp));
    touchUp(kAside.x, kAside.y);
    EXPECT_EQ(battle->calls(), Calls{}) << "slid off";

    tap(kSPButton.x, kSPButton.y);
    EXPECT_EQ(battle->calls(), (Calls{"cutinTapped(0)"}));
    // A successful tap closes the button itself, so the second tap just below cannot ask for the
    // cut-in again.
    EXPECT_FALSE(sp->hasTouch());
    EXPECT_TRUE(greyed(sp)) << "spent";
    tap(kSPButton.x, kSPButton.y);
    EXPECT_EQ(battle->calls().size(), 1u);

    // Opened again first, so that being hidden is the only reason left for the next tap to fail.
    zud->setSPButtonEnabled(true);
    zud->setButtonUIVisible(false);
    tap(kSPButton.x, kSPButton.y);
    EXPECT_EQ(battle->calls().size(), 1u) << "hidden";
}

TEST_F(BattlePlayerControllerTest, TheItemButtonAsksTheBattleUnderTag33OnlyWhileShown) {
    saveMember(1, 50, 100, 0);
    BattlePlayerController* darur = memberInBattle(1);
    // Both steps are needed before the button reacts: it is hidden when built, and closed until
    // its cooldown has been checked.
    darur->setItemButtonVisible(true);
    darur->checkItemButtonEnable();

    touchDown(kItemButton.x, kItemButton.y);
    EXPECT_TRUE(greyed(darur->getItemButton()));
    touchMove(kAside.x, kAside.y);
    touchUp(kAside.x, kAside.y);
    EXPECT_EQ(battle->calls(), Calls{});

    tap(kItemButton.x, kItemButton.y);
    EXPECT_EQ(battle->calls(), (Calls{"itemTapped(1)"}));
    // Unlike the SP button, it is not spent by a tap and goes back to its normal colour.
    EXPECT_FALSE(greyed(darur->getItemButton()));

    // Pressed, then the member is hidden before the finger lifts.
    touchDown(kItemButton.x, kItemButton.y);
    // Only the member is hidden here, not the button. The lift after it and a whole new tap must
    // both be ignored, so the count stays at 1.
    darur->setVisible(false);
    touchUp(kItemButton.x, kItemButton.y);
    tap(kItemButton.x, kItemButton.y);
    EXPECT_EQ(battle->calls().size(), 1u) << "a hidden ancestor hides the button";
}

TEST_F(BattlePlayerControllerTest, TheBodyOpensTheMenuOfALivingMemberWhileTheBattleAllows) {
    // What the battle says of itself, whether the member is dead, and whether a tap may open the
    // menu. One obstacle at a time is set, so each row shows that it is enough alone.
    const struct {
        const char* situation;
        bool busy, menuShown, dead;
        bool opens;
    } cases[] = {
        {"free", false, false, false, true},
        {"busy", true, false, false, false},
        {"a menu open", false, true, false, false},
        {"dead", false, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.situation);
        saveMember(2, c.dead ? 0 : 50, 100, 0);
        BattlePlayerController* vod = memberInBattle(2);
        // The body listens for touches after this call, which the tests of the buttons do without.
        vod->addTouch();
        // Set after the member is built: the state counts at the moment of the tap, not at
        // creation.
        battle->busy = c.busy;
        battle->menuShown = c.menuShown;
        battle->heard.clear();
        EXPECT_EQ(vod->isAttacking(), c.busy);
        tap(kBody.x, kBody.y);
        EXPECT_EQ(battle->calls(), c.opens ? Calls{"menuShownAnimation(2)"} : Calls{});
        // The next member stands on the same spot, so the old one must be gone before the next
        // tap.
        vod->removeFromParent();
    }
}

TEST_F(BattlePlayerControllerTest, StepsForwardAndBackFromItsBase) {
    saveMember(0, 50, 100, 0);
    BattlePlayerController* zud = memberInBattle(0);
    // The step forward is 10 up from the base, and 0.15 s is enough to finish it.
    zud->moveFrontAnimation();
    advance(0.15);
    EXPECT_EQ(zud->getPosition(), engine::Vec2(100, 210));
    zud->moveBackAnimation();
    advance(0.15);
    EXPECT_EQ(zud->getPosition(), engine::Vec2(100, 200));
    zud->setPosition(55, 100);
    // Returns to the remembered base of (100, 200), wherever the member has been moved in the
    // meantime.
    zud->resetBasePosition();
    EXPECT_EQ(zud->getPosition(), engine::Vec2(100, 200));
}

TEST_F(BattlePlayerControllerTest, OutsideABattleAMemberAsksNothingAndEndSilencesIt) {
    FakeShop* shop = runOwner<FakeShop>(SceneTag::RPGShop);
    saveMember(0, 50, 100, 100);
    BattlePlayerController* zud = BattlePlayerController::create(0, 0, 200, BattlePlayerController::kNoBattleHitKind);
    shop->addChild(zud);
    EXPECT_FALSE(zud->isAttacking());
    // From here on come calls that would go to the battle or report to it. Under a shop they must
    // pass without one, and the 2 s wait lets late reports surface.
    zud->moveLeftAnimation();
    zud->specialTapped();
    zud->damage(10);
    zud->cure(5);
    advance(2.0);
    // The record still changes without a battle: 50 - 10 + 5 = 45.
    EXPECT_EQ(zud->getParam().getHP(), 45u);

    // In battle, an end() during a cure stops its report.
    saveMember(1, 50, 100, 0);
    BattlePlayerController* darur = memberInBattle(1);
    darur->startCureAnimation(10);
    advance(1.05);
    // At 1.05 s the cure has been applied but its number is still fading, with the report due at 2
    // s. end() has to cancel that pending report.
    darur->end();
    advance(2.0);
    EXPECT_EQ(battle->calls(), Calls{});
    EXPECT_FALSE(darur->getSPButton()->hasTouch());
}

// ---- The gauge ----

TEST_F(BattlePlayerControllerTest, AGaugeClampsItsValueAndTurnsRedAtThirtyPercent) {
    // The limit of 30 percent counts as red, and 31 does not. The ceilings 10 and 1000 show that
    // the share decides and not the value. Values outside the range are cut to it: -5 becomes 0
    // and 150 becomes 100.
    const struct {
        double max, value;
        double shown;
        float percent;
        bool dead, red;
    } cases[] = {
        {100, 30, 30, 30.0f, false, true},   {100, 31, 31, 31.0f, false, false},
        {10, 3, 3, 30.0f, false, true},      {1000, 300, 300, 30.0f, false, true},
        {100, 0, 0, 0.0f, true, true},       {100, -5, 0, 0.0f, true, true},
        {100, 150, 100, 100.0f, false, false}, {100, 100, 100, 100.0f, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        BattleStatusLabel* gauge = BattleStatusLabel::create("hp_gauge_in", "hp_gauge_out", c.max, "HP:");
        EXPECT_EQ(gauge->getPercent(), 100.0f) << "full when made";
        gauge->setValue(c.value);
        // The colour follows the value only when this is called, so it comes after setValue().
        gauge->checkLabelColor();
        EXPECT_EQ(gauge->getValue(), c.shown);
        EXPECT_FLOAT_EQ(gauge->getPercent(), c.percent);
        EXPECT_EQ(gauge->isDead(), c.dead);
        EXPECT_EQ(gauge->getGauge()->getBar()->getScaleX(), c.percent / 100.0f);
        const engine::Color3B colour = c.red ? engine::Color3B::RED : engine::Color3B::WHITE;
        // The first glyph stands for the whole number.
        EXPECT_EQ(gauge->getNumber()->getChildren().front()->getColor(), colour);
        EXPECT_EQ(gauge->getCaption()->getChildren().front()->getColor(), colour);
    }
}

TEST_F(BattlePlayerControllerTest, AGaugeSetsItsNumbersAboveTheBar) {
    FakeShop* shop = runOwner<FakeShop>();
    BattleStatusLabel* gauge = BattleStatusLabel::create("hp_gauge_in", "hp_gauge_out", 100, "HP:");
    shop->addChild(gauge);
    // The bar is 100 wide; "HP:" is three glyphs of 20.
    EXPECT_EQ(gauge->getNumber()->getPosition(), engine::Vec2(40, 15));
    // The bar's left edge is at -50, half of the caption's 60 is 30 and the gap is 10, which puts
    // the centre at -10.
    EXPECT_EQ(gauge->getCaption()->getPosition(), engine::Vec2(-50 + 30 + 10, 15));
    EXPECT_EQ(gauge->getNumber()->getScale(), 0.5f);
    // The return value is where the gauge will end, already clamped: 0 - 20 gives 0. The number
    // begins at 0 even though the bar is full when made.
    EXPECT_EQ(gauge->changeValueWithAction(-20, 0.5f), 0.0) << "from the 0 it shows when made";
    gauge->setValue(60);
    // 60 - 20 = 40 is returned at once, while the bar takes 0.5 s to shrink to 0.4.
    EXPECT_EQ(gauge->changeValueWithAction(-20, 0.5f), 40.0);
    advance(0.6);
    EXPECT_FLOAT_EQ(gauge->getGauge()->getBar()->getScaleX(), 0.4f);
    EXPECT_NE(BattleStatusLabel::create("missing_in", "missing_out", 10, ""), nullptr) << "numbers without a bar";
}

} // namespace
} // namespace rpgwidget
