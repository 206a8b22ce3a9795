#pragma once
// What an effect played on the monster tells the monster (`BattleMonsterController`) when it
// ends, so the monster goes on with its hit reaction.

class MonsterEffectOwner {
public:
    virtual ~MonsterEffectOwner() = default;
    // A member's normal attack (effect kinds 0-2) ended.
    virtual void particleAnimationDone() = 0;
    // A special attack (effect kinds 13, 14, 16) ended.
    virtual void particleOugiAnimationDone() = 0;
};
