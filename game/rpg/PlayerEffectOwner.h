#pragma once
// What an effect played on a party member tells the member (`BattlePlayerController`) when it
// ends, so the member applies the damage or the cure it holds.

class PlayerEffectOwner {
public:
    virtual ~PlayerEffectOwner() = default;
    // The monster's attack effect ended.
    virtual void damageParticleAnimationDone() = 0;
    // The HP cure (kind 7) ended.
    virtual void cureParticleAnimationDone() = 0;
    // The SP cure (kind 15) ended.
    virtual void cureMPParticleAnimationDone() = 0;
};
