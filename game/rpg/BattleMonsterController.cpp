/*
 * Carries one hit on the monster from the battle's order to the report back.
 * startDamageAnimation() stores the damage and starts an effect; the effect's end calls
 * particleAnimationDone() or particleOugiAnimationDone(), the picture's hit follows, and
 * computeDamage() lowers the HP and shows the number, whose callbacks report to the battle or
 * start the death. A `normal` flag travels along the chain and picks the matching report at its
 * end. Without a picture, timed actions on this node stand in for the picture's hit and death, so
 * the battle still gets its calls.
 */
#include "rpg/BattleMonsterController.h"

#include "core/NumberLabel.h"
#include "core/SoundController.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Sequence.h"
#include "rpg/BattleActorOwner.h"
#include "rpg/BattleAttackBase.h"
#include "rpg/BattleCircleParticle.h"
#include "rpg/BattleMonsterSprite.h"
#include "rpg/BattleParticle.h"
#include "rpg/BattleStatusLabel.h"
#include "rpg/HitNumber.h"

#include <new>

namespace {

constexpr int kPictureZ = 5;
constexpr int kGaugeZ = 5;
constexpr float kGaugeAbove = 5.0f;
constexpr float kGaugeScaleY = 0.5f;

// Kinds of the members' normal attacks, and the effect the battle's Vod special plays.
constexpr int kZudAttack = 0;
constexpr int kDarurAttack = 1;
constexpr int kVodAttack = 2;
// This is a BattleParticle kind, not an attack kind: the attack arrives as 15, but 15 in the
// BattleParticle table is the yellow cure, so startDamageAnimation() has to map it to 14.
constexpr int kVodSpecialEffect = 14;

// Under the monster: the magic circle of Zud's special and the hammer circle of Vod's.
const engine::Vec2 kCircleAt(0.0f, -100.0f);
// Both circles lie below the picture's z of 5, and the hammer circle below the magic circle.
constexpr int kMagicCircleZ = 3;
constexpr int kHammerCircleZ = 2;

// Handed to HitNumber::show() as a function that places the number from a width: 80 gives (20,
// -30).
engine::Vec2 numberAt(float width) {
    return engine::Vec2(width * 0.25f, -30.0f);
}

BattleAttackBase* makeHammerCircle() {
    BattleAttackBase* circle = BattleAttackBase::create("particle_ball", engine::Color3B::YELLOW, true, false,
                                                        "particle_ball", true, engine::Color3B::WHITE, true, true,
                                                        255.0f, 1.0f, 1);
    if (circle) {
        circle->setParticleParameter(kCircleAt, 2.0f, 0.5f, 0.0f, kCircleAt, 6.0f, 1.5f, 255.0f, 0.15f, 0.1f, 0.1f,
                                     0);
    }
    return circle;
}

} // namespace

BattleMonsterController* BattleMonsterController::create(int monsterId) {
    BattleMonsterController* actor = new (std::nothrow) BattleMonsterController();
    // setInit() adds children, so it runs after the node's own init(). If either fails, the
    // half-built actor is deleted here, before autorelease takes it over.
    if (actor && actor->init() && actor->setInit(monsterId)) {
        actor->setScale(kScale);
        return engine::autoreleased(actor);
    }
    delete actor;
    return nullptr;
}

bool BattleMonsterController::setInit(int monsterId) {
    setCascadeOpacityEnabled(true);
    // Must come first: the picture and the bar below are created from the record's HP and maximum
    // HP.
    record.initEnemyParams(monsterId);

    float pictureHeight = 0.0f;
    // A null picture is accepted. Its height then counts as 0, which puts the bar 5 above the
    // node's origin.
    if ((picture = BattleMonsterSprite::create(monsterId, record.getHP()))) {
        addChild(picture, kPictureZ);
        picture->startWaitAnimation();
        pictureHeight = picture->getContentSize().height;
    }
    hpGauge = BattleStatusLabel::create("hp_gauge_monster_in", "hp_gauge_out",
                                        static_cast<double>(record.getMaxHP()), "");
    if (!hpGauge) {
        return false;
    }
    // Cut to a whole number: a picture 201 high gives 5 + 100.5 = 105.5, so the bar sits at 105.
    hpGauge->setPosition(0.0f, static_cast<float>(static_cast<int>(kGaugeAbove + pictureHeight * 0.5f)));
    hpGauge->setScale(1.0f, kGaugeScaleY);
    hpGauge->setValue(static_cast<double>(record.getHP()));
    if (hpGauge->getNumber()) {
        hpGauge->getNumber()->setVisible(false);
    }
    addChild(hpGauge, kGaugeZ);

    // Built in this order: each effect draws its random values when it is made.
    auto addEffect = [this](int kind, int z) {
        BattleParticle* effect = BattleParticle::create(kind);
        if (effect) {
            // Hidden until a hit needs it; the null result of a failed create is passed on and
            // caught by the return at the end.
            effect->setVisible(false);
            addChild(effect, z);
        }
        return effect;
    };
    effect0 = addEffect(kZudAttack, 6);
    effect1 = addEffect(kDarurAttack, 7);
    effect2 = addEffect(kVodAttack, 8);
    if ((magicCircle = BattleCircleParticle::create())) {
        magicCircle->setMagicCircle("particle_magic_out", "particle_magic_in");
        magicCircle->setPosition(kCircleAt);
        // At scale 0 the circle draws nothing, although it stays visible as a node.
        magicCircle->setScale(0.0f);
        addChild(magicCircle, kMagicCircleZ);
    }
    effect13 = addEffect(kZudSpecial, 5);
    if ((hammerCircle = makeHammerCircle())) {
        addChild(hammerCircle, kHammerCircleZ);
    }
    effect14 = addEffect(kVodSpecialEffect, 6);
    effect16 = addEffect(kDarurSpecial, 7);
    // The effects and the magic circle are used later without a null test, so a missing one fails
    // the whole actor. The picture and the hammer circle are left out of this check because their
    // uses test for null.
    return effect0 && effect1 && effect2 && magicCircle && effect13 && effect14 && effect16;
}

BattleActorOwner* BattleMonsterController::battle() const {
    return dynamic_cast<BattleActorOwner*>(getParent());
}

// Takes effect kinds, so 14 finds the effect of Vod's special while the attack kind 15 gives null.
BattleParticle* BattleMonsterController::getEffect(int kind) const {
    switch (kind) {
    case kZudAttack:
        return effect0;
    case kDarurAttack:
        return effect1;
    case kVodAttack:
        return effect2;
    case kZudSpecial:
        return effect13;
    case kVodSpecialEffect:
        return effect14;
    case kDarurSpecial:
        return effect16;
    default:
        return nullptr;
    }
}

void BattleMonsterController::startWaitAnimation() {
    if (picture) {
        picture->startWaitAnimation();
    }
}

void BattleMonsterController::startDamageAnimation(int kind, double damage) {
    // Kept in a single field until computeDamage() reads it at the end of the animations; another
    // call before then replaces the amount.
    pendingDamage = damage;
    BattleParticle* effect = nullptr;
    switch (kind) {
    case kZudAttack:
    case kDarurAttack:
    case kVodAttack:
    case kDarurSpecial:
        effect = getEffect(kind);
        break;
    case kZudSpecial:
        effect = effect13;
        magicCircle->startMagicCircleAnimation(false);
        break;
    case kVodSpecial:
        effect = effect14;
        if (hammerCircle) {
            hammerCircle->startGigantHummerCircle(false);
        }
        break;
    default:
        // Leaves before `effect` is used, since it is still null for an unknown kind.
        return;
    }
    effect->setVisible(true);
    effect->startPartcile();
}

void BattleMonsterController::particleAnimationDone() {
    hitPicture(true);
}

void BattleMonsterController::particleOugiAnimationDone() {
    hitPicture(false);
}

// With a picture the chain goes on when its hit ends and it calls damageAnimationDone() or
// damageOugiAnimationDone(). Without one, a delay of the same length leads straight to
// computeDamage(), so the timing does not change.
void BattleMonsterController::hitPicture(bool normal) {
    if (picture) {
        if (normal) {
            picture->startDamageAnimation();
        } else {
            picture->startDamageOugiAnimation();
        }
        return;
    }
    runAction(engine::Sequence::create(engine::DelayTime::create(BattleMonsterSprite::kHitTime),
                                       engine::CallFunc::create([this, normal] { computeDamage(normal); }),
                                       nullptr));
}

void BattleMonsterController::damageAnimationDone() {
    computeDamage(true);
}

void BattleMonsterController::damageOugiAnimationDone() {
    computeDamage(false);
}

void BattleMonsterController::computeDamage(bool normal) {
    const uint64_t hit = HitNumber::amountOf(pendingDamage);
    const uint64_t hp = record.getHP();
    // The values are unsigned, so a plain subtraction would wrap round when the hit exceeds the
    // HP. With 30 HP, a hit of 50 gives 0 and a hit of 12 gives 18.
    record.setHP(hp > hit ? hp - hit : 0);
    hpGauge->setValueWithAction(static_cast<double>(record.getHP()), kGaugeTime);
    // The number shows the full hit, even when fewer HP were left. Both callbacks look up the
    // battle when they run, and the second reads the HP at that time to choose between death and
    // the end of the attack.
    HitNumber::show(
        this, hit, engine::Color3B::RED, kNumberScale, numberAt,
        [this, normal] {
            if (BattleActorOwner* owner = battle()) {
                owner->monsterDamgeAnimationDone(normal);
            }
        },
        [this, normal] {
            if (record.getHP() == 0) {
                die();
            } else if (BattleActorOwner* owner = battle()) {
                if (normal) {
                    owner->attackDone(true, 0);
                } else {
                    owner->ougiAttackDone(true, 0);
                }
            }
        });
}

// The picture guards against a second death with its own flag and plays the sound itself; the
// branch without a picture needs `dying` and its own sound call for the same result.
void BattleMonsterController::die() {
    if (picture) {
        picture->startDeathAnimation();
        return;
    }
    // Without a picture the death keeps its time and its sound, once.
    if (dying) {
        return;
    }
    dying = true;
    SoundController::startSeMonDead();
    runAction(engine::Sequence::create(engine::DelayTime::create(BattleMonsterSprite::kDeathTime),
                                       engine::CallFunc::create([this] { deadAnimationDone(); }), nullptr));
}

void BattleMonsterController::deadAnimationDone() {
    if (BattleActorOwner* owner = battle()) {
        // The index, set through setIndex(), is how the battle learns which monster died.
        owner->monsterDead(index);
    }
}

// Actions run on several nodes, so stopping this one is not enough: the picture, the effects and
// the hit numbers are stopped too. The effects need no null test, as create() returns no actor
// without them.
void BattleMonsterController::end() {
    stopAllActions();
    unscheduleAllCallbacks();
    if (picture) {
        picture->end();
    }
    // An effect or a number still playing would report into a scene that is leaving.
    for (BattleParticle* effect : {effect0, effect1, effect2, effect13, effect14, effect16}) {
        effect->stopAllActions();
    }
    HitNumber::stopAll(this);
}
