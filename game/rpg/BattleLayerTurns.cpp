// The battle's rounds: the turn labels, the party's attacks, the monster's attack and the
// members' specials.

#include "rpg/BattleLayer.h"

#include "core/SoundController.h"
#include "core/Util.h"
#include "core/VoiceController.h"
#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/MoveBy.h"
#include "engine/ScaleTo.h"
#include "engine/Menu.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "rpg/BattleMonsterController.h"
#include "rpg/BattlePlayerController.h"
#include "rpg/CutinParticle.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace {

const engine::Vec2 kCentre(160.0f, 240.0f);
// This and kLeft lie 320 to either side of the centre. The party's label enters from the right and
// leaves to the left, the monster's the other way round.
const engine::Vec2 kRight(480.0f, 240.0f);
const engine::Vec2 kLeft(-160.0f, 240.0f);

// The specials: attack multiplier, the monster's effect kind and the voices' times.
struct Special {
    int attackFactor;
    int kind;
    std::vector<float> voiceTimes; // variant v at voiceTimes[v]
};
// Indexed by member number, so the order of the rows matters.
const Special kSpecials[] = {
    {3, BattleMonsterController::kZudSpecial, {0.8f, 3.1f}},
    {2, BattleMonsterController::kDarurSpecial, {0.7f, 3.3f, 4.0f}},
    {2, BattleMonsterController::kVodSpecial, {1.0f, 3.3f, 4.6f}},
};
// A member past the table hits as Zud's special does, with no voices.
const Special kOtherSpecial{2, BattleMonsterController::kZudSpecial, {}};

// A negative number or one past the table gets kOtherSpecial. The reference is to constant data
// that outlives the battle, so callers may hold on to it.
const Special& specialOf(int member) {
    return member >= 0 && member < static_cast<int>(std::size(kSpecials)) ? kSpecials[member] : kOtherSpecial;
}

constexpr float kBannerNameScale = 0.6f;

// Coming in, the label overshoots its place a little and settles; going out, it draws back before
// it leaves. The casts give both branches of the choice one type, which the operator needs.
engine::FiniteTimeAction* slide(const engine::Vec2& to, bool in) {
    engine::ActionInterval* move = engine::MoveTo::create(BattleLayer::kLabelSlide, to);
    return in ? static_cast<engine::FiniteTimeAction*>(engine::EaseBackOut::create(move))
              : static_cast<engine::FiniteTimeAction*>(engine::EaseBackIn::create(move));
}

} // namespace

// ---- Turn labels ----

void BattleLayer::runTurnBar(engine::Sprite* bar) {
    if (!bar) {
        return;
    }
    // Starts with no height, opens to full height, holds and closes again. Place then moves the
    // flat bar out to the right until its next turn.
    bar->setScale(1.0f, 0.0f);
    bar->setPosition(kCentre);
    bar->runAction(engine::Sequence::create(engine::ScaleTo::create(kBarTime, 1.0f, 1.0f),
                                            engine::DelayTime::create(kBarHold),
                                            engine::ScaleTo::create(kBarTime, 1.0f, 0.0f), engine::Place::create(kRight),
                                            nullptr));
}

// The bar runs on its own; it is the end of the label's slide that opens the turn through
// playerTurnLabelDone.
void BattleLayer::startPlayerTurnLabel() {
    runTurnBar(playerTurnBar);
    if (playerTurnLabel) {
        playerTurnLabel->setPosition(kRight);
        playerTurnLabel->setVisible(true);
    }
    play(playerTurnLabel,
         engine::Sequence::create(slide(kCentre, true), engine::DelayTime::create(kLabelHold), slide(kLeft, false),
                                  nullptr),
         [this] { playerTurnLabelDone(); });
}

void BattleLayer::playerTurnLabelDone() {
    if (playerTurnLabel) {
        playerTurnLabel->setVisible(false);
    }
    // A new round starts from the first member in order.
    attackIndex = 0;
    enemyPhase = false;
    setEnableUI(true);
    // Until this point attackTapped and cutinTapped turn every tap away.
    busy = false;
}

void BattleLayer::startEnemyTurnLabel() {
    // Holds until the next playerTurnLabelDone. Meanwhile attackDone hands over to enemyAttackDone
    // instead of the next party member.
    enemyPhase = true;
    runTurnBar(enemyTurnBar);
    if (enemyTurnLabel) {
        enemyTurnLabel->setPosition(kLeft);
        enemyTurnLabel->setVisible(true);
    }
    // The wait at the end runs with the label already off to the side, a pause before the monster
    // strikes.
    play(enemyTurnLabel,
         engine::Sequence::create(slide(kCentre, true), engine::DelayTime::create(kLabelHold), slide(kRight, false),
                                  engine::DelayTime::create(kEnemyLabelWait), nullptr),
         [this] {
             if (enemyTurnLabel) {
                 enemyTurnLabel->setVisible(false);
             }
             startEnemyAttack();
         });
}

// ---- The party's attack ----

void BattleLayer::attackTapped(engine::Ref*) {
    if (busy || finished) {
        return;
    }
    SoundController::rpgSelectTapped();
    // One tap sets off the whole round: busy stays up through every member's attack and the
    // monster's, and playerTurnLabelDone clears it.
    busy = true;
    setEnableUI(false);
    startPlayerAttack();
}

// Plays the attack of the member at attackIndex. The chain goes on through the hit on the monster
// to attackDone, which raises the index and calls this again.
void BattleLayer::startPlayerAttack() {
    BattlePlayerController* attacker =
        attackIndex < static_cast<int>(order.size()) ? memberAt(order[static_cast<size_t>(attackIndex)]) : nullptr;
    if (!attacker || !monster) {
        return;
    }
    const int a = attacker->getMember();
    VoiceController::startBattleAttackVoice(a, Util::sharedUtil()->getRandInt(0, 1));
    attacker->moveFrontAnimation();
    // An item's cooldown counts the user's own attacks, one off for each, and stops at 0.
    attacker->setItemCooldown(std::max(attacker->getItemCooldown() - 1, 0));
    const ParamInfo& record = attacker->getParam();
    const ParamInfo& target = monster->getParam();
    const int damage = computeDamage(static_cast<int>(record.getAttack()), static_cast<int>(target.getDefence()),
                                     static_cast<int>(target.getLuck()));
    // Worked out with the damage but only granted when the hit has landed, in
    // monsterDamgeAnimationDone. A member at 95 of 100 who earns 12.5 is held at 100.
    pendingSP = std::min(static_cast<float>(record.getMP()) + computeSP(damage), static_cast<float>(record.getMaxMP()));
    after(kHitDelay, [this, a, damage] { monster->startDamageAnimation(a, damage); });
}

void BattleLayer::monsterDamgeAnimationDone(bool normal) {
    if (skillBanner) {
        skillBanner->setVisible(false);
    }
    // Only normal hits earn SP; a special has already emptied the gauge in cutinDone. The second
    // test keeps the index inside order.
    if (!normal || attackIndex >= static_cast<int>(order.size())) {
        return;
    }
    if (BattlePlayerController* attacker = memberAt(order[static_cast<size_t>(attackIndex)])) {
        // pendingSP was capped at the maximum, so this is true exactly when the gauge is full. At
        // 37.8 of 100 the button stays off and the gauge is set to 37.
        attacker->setSPButtonEnabled(pendingSP >= static_cast<float>(attacker->getParam().getMaxMP()));
        // The fraction of the pending SP is lost at every hit.
        attacker->attackMP(static_cast<double>(static_cast<uint32_t>(pendingSP)));
    }
}

// Ends the attacks of both sides, and enemyPhase tells them apart. Only a party member has to step
// back into line.
void BattleLayer::attackDone(bool, int) {
    if (!enemyPhase && attackIndex < static_cast<int>(order.size())) {
        if (BattlePlayerController* attacker = memberAt(order[static_cast<size_t>(attackIndex)])) {
            attacker->moveBackAnimation();
        }
    }
    after(kNextAttackDelay, [this] {
        if (enemyPhase) {
            enemyAttackDone();
            return;
        }
        // With order {0, 2} the first attack raises the index to 1 and member 2 follows; the
        // second raises it to 2, the size, and the monster's turn begins.
        ++attackIndex;
        if (attackIndex >= static_cast<int>(order.size())) {
            startEnemyTurnLabel();
        } else {
            startPlayerAttack();
        }
    });
}

// ---- The monster's attack ----

void BattleLayer::startEnemyAttack() {
    // An empty order would make the range of the random pick run from 0 to -1.
    if (order.empty() || !monster) {
        return;
    }
    // The pick is from order and not from members, so only those with a place in this round can be
    // hit.
    const int pick = Util::sharedUtil()->getRandInt(0, static_cast<int>(order.size()) - 1);
    BattlePlayerController* target = memberAt(order[static_cast<size_t>(pick)]);
    if (!target) {
        return;
    }
    const ParamInfo& attacker = monster->getParam();
    // The same formula as the party's attack with the sides exchanged: the monster's attack
    // against the target's defence and luck.
    const int damage = computeDamage(static_cast<int>(attacker.getAttack()), static_cast<int>(target->getParam().getDefence()),
                                     static_cast<int>(target->getParam().getLuck()));
    target->startDamageAnimation(damage);
}

void BattleLayer::enemyAttackDone() {
    // The sequence is worked out again after the monster's hit, which may have changed who can
    // fight. A positive result starts the next round, otherwise the battle is lost.
    if (computePlayerSequence() > 0) {
        startPlayerTurnLabel();
    } else {
        gameOver();
    }
}

// ---- Specials ----

void BattleLayer::cutinTapped(int member) {
    BattlePlayerController* attacker = memberAt(member);
    if (busy || finished || !attacker) {
        return;
    }
    // Holds off attacks and other specials until ougiAttackDone.
    busy = true;
    specialAttacker = member;
    setEnableUI(false);
    if (configMenu) {
        configMenu->setVisible(false);
    }
    // ougiAttackDone makes the same test, so only a member that stepped forward is sent back.
    if (!enemyPhase) {
        attacker->moveFrontAnimation();
    }
    // Each member's sound is added at its first special and not again in this battle.
    if (!specialSoundLoaded[static_cast<size_t>(member)]) {
        specialSoundLoaded[static_cast<size_t>(member)] = true;
        Util::sharedUtil()->addRPGOugiSE(member);
    }
    SoundController::startSeOugi();
    // Looked up by the member's number, because the place in cutins need not match it.
    const auto cutin = std::find_if(cutins.begin(), cutins.end(),
                                    [member](const CutinParticle* c) { return c->getUnique() == member; });
    if (cutin != cutins.end()) {
        (*cutin)->startParticles();
    } else {
        // Without its cut-in the special still lands when the cut-in would have ended.
        after(CutinParticle::kLength, [this, member] { cutinDone(false, member); });
    }
    if (darkOverlay) {
        darkOverlay->setVisible(true);
    }
    // All the times count from the tap, not from one voice to the next: member 0 speaks variant 0
    // after 0.8 seconds and variant 1 after 3.1.
    const std::vector<float>& times = specialOf(member).voiceTimes;
    for (size_t variant = 0; variant < times.size(); ++variant) {
        after(times[variant], [member, variant] { VoiceController::startBattleVoice(member, static_cast<int>(variant)); });
    }
}

// Lands the special once the cut-in is over, or once cutinTapped's timer has run in its place.
void BattleLayer::cutinDone(bool, int member) {
    BattlePlayerController* attacker = memberAt(member);
    if (!attacker || !monster) {
        return;
    }
    if (skillBanner) {
        // The title of the last special is removed first, or the names would pile up on the
        // banner.
        skillBanner->removeChildByTag(kBannerNameTag);
        char name[32];
        // The number is padded to three digits, so member 2 asks for font_sp002.
        std::snprintf(name, sizeof name, "font_sp%03d", member);
        if (engine::Sprite* title = engine::Sprite::createWithSpriteFrameName(name)) {
            const engine::Size size = skillBanner->getContentSize();
            // The inner casts and the whole-number division put the title on whole coordinates: a
            // width of 125 gives 62.
            title->setPosition(static_cast<float>(static_cast<int>(size.width) / 2),
                               static_cast<float>(static_cast<int>(size.height) / 2));
            title->setScale(kBannerNameScale);
            skillBanner->addChild(title, 1, kBannerNameTag);
        }
        skillBanner->setVisible(true);
    }
    if (darkOverlay) {
        darkOverlay->setVisible(false);
    }
    // A special costs the whole gauge, however hard it hits.
    attacker->setSPButtonEnabled(false);
    attacker->attackMP(0.0);
    const Special& special = specialOf(member);
    const ParamInfo& record = attacker->getParam();
    const ParamInfo& target = monster->getParam();
    // The factor multiplies the attack before the defence is considered: with an attack of 40,
    // member 0 strikes with 120.
    const int damage = computeDamage(special.attackFactor * static_cast<int>(record.getAttack()),
                                     static_cast<int>(target.getDefence()), static_cast<int>(record.getLuck()));
    monster->startDamageAnimation(special.kind, damage);
}

// attackIndex and enemyPhase are left alone, so a special does not use up the party's turn and the
// normal attack can still follow.
void BattleLayer::ougiAttackDone(bool, int) {
    if (!enemyPhase) {
        if (BattlePlayerController* attacker = memberAt(specialAttacker)) {
            attacker->moveBackAnimation();
        }
    }
    after(kNextAttackDelay, [this] {
        setEnableUI(true);
        if (configMenu) {
            configMenu->setVisible(true);
        }
        // Cleared only after the pause, together with the commands' return, so no new attack can
        // start while the member steps back.
        busy = false;
    });
}
