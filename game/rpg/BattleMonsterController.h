#pragma once
// The battle's monster as an actor: its picture (`BattleMonsterSprite`) breathing, an HP bar
// above it, the effects of the party's attacks and specials, and its own record (`ParamInfo`).
// The battle, its parent (a BattleActorOwner), tells it to take a hit of a kind and an amount:
//
//   kinds 0-2 (Zud, Darur, Vod)  that member's effect, then the picture's hit
//   13, 15, 16 (specials)        Zud's with the magic circle, Vod's (effect 14) with the hammer
//                                circle, Darur's; then the picture's hit
//   then                         HP falls (whole numbers, not below 0), the bar moves, the red
//                                number grows (monsterDamgeAnimationDone(normal)), holds and fades:
//                                the monster lives   attackDone(true, 0) / ougiAttackDone(true, 0)
//                                it is dead           its death plays, then monsterDead(index)
//
// Every step reports on time even without the monster's picture.

#include "rpg/MonsterEffectOwner.h"
#include "rpg/ParamInfo.h"

#include "engine/Node.h"

class BattleActorOwner;
class BattleAttackBase;
class BattleCircleParticle;
class BattleMonsterSprite;
class BattleParticle;
class BattleStatusLabel;

class BattleMonsterController : public engine::Node, public MonsterEffectOwner {
public:
    static constexpr float kScale = 0.7f;
    static constexpr float kGaugeTime = 0.5f;
    static constexpr float kNumberScale = 0.7f;
    // The attack kinds the battle passes for the specials (effect 14 plays Vod's, kind 15).
    static constexpr int kZudSpecial = 13;
    static constexpr int kVodSpecial = 15;
    static constexpr int kDarurSpecial = 16;

    // The monster of `monsterId`, its record drawn from "monster_param.plist". Null only when
    // memory runs out; a missing picture leaves it out.
    static BattleMonsterController* create(int monsterId);

    virtual int getIndex() const { return index; }
    virtual void setIndex(int v) { index = v; }

    // The picture's breathing.
    void startWaitAnimation();
    // The hit of `kind` (table above) for `damage`; other kinds do nothing.
    void startDamageAnimation(int kind, double damage);

    // ---- MonsterEffectOwner ----
    void particleAnimationDone() override;
    void particleOugiAnimationDone() override;

    // The picture's hit is over (normal attack, special).
    void damageAnimationDone();
    void damageOugiAnimationDone();
    // HP falls by the pending damage; the number; the report; the death or the end of the hit.
    void computeDamage(bool normal);
    // The picture's death is over.
    void deadAnimationDone();
    // Stops the actor and its picture; nothing reports after it.
    void end();

    ParamInfo& getParam() { return record; }
    const ParamInfo& getParam() const { return record; }
    BattleMonsterSprite* getPicture() const { return picture; }
    BattleStatusLabel* getHPGauge() const { return hpGauge; }
    // The effect of a member's normal attack (kinds 0-2) or of a special (13, 14, 16), else null.
    BattleParticle* getEffect(int kind) const;
    BattleCircleParticle* getMagicCircle() const { return magicCircle; }
    BattleAttackBase* getHammerCircle() const { return hammerCircle; }

protected:
    BattleMonsterController() = default;

private:
    bool setInit(int monsterId);
    BattleActorOwner* battle() const;
    // The picture's hit, or its time without a picture.
    void hitPicture(bool normal);
    void die();

    BattleMonsterSprite* picture = nullptr;
    ParamInfo record;
    BattleStatusLabel* hpGauge = nullptr;
    BattleParticle* effect0 = nullptr;
    BattleParticle* effect1 = nullptr;
    BattleParticle* effect2 = nullptr;
    BattleCircleParticle* magicCircle = nullptr;
    BattleAttackBase* hammerCircle = nullptr;
    BattleParticle* effect13 = nullptr;
    BattleParticle* effect14 = nullptr;
    BattleParticle* effect16 = nullptr;
    double pendingDamage = 0.0;
    int index = 0;
    bool dying = false;
};
