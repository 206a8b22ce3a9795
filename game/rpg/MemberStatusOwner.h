#pragma once
// What a party member's body (`BattlePlayerSprite`) asks of the RPG map (`RPGMapLayer`), which
// it finds as the running scene's child tagged 999.

class MemberStatusOwner {
public:
    virtual ~MemberStatusOwner() = default;
    // The body of `member` was tapped on the map: open the member's status scene.
    virtual void statusTapped(int member) = 0;
};
