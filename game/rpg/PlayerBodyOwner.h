#pragma once
// What a party member's body (`BattlePlayerSprite`) asks of the actor that holds it
// (`BattlePlayerController`).

class PlayerBodyOwner {
public:
    virtual ~PlayerBodyOwner() = default;
    // The battle is busy (a turn runs): the body takes no touch.
    virtual bool isAttacking() const = 0;
    // The member's HP gauge stands at 0: in a battle the member is dead.
    virtual bool isHPGaugeDead() const = 0;
    // The body was tapped: open the member's menu.
    virtual void moveLeftAnimation() = 0;
    // The body's hit (hurt face, voice, shake) is over.
    virtual void damageAnimationDone() = 0;
};
