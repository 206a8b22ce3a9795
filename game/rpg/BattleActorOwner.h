#pragma once
// What the battle's actors ask of the battle (`BattleLayer`): the party members
// (`BattlePlayerController`) and the monster (`BattleMonsterController`). An actor reaches the
// battle as its parent, except the item button, which finds it as the running scene's child
// tagged 33. Under the map or the shop the parent is no battle and the actors ask nothing.

class BattleActorOwner {
public:
    virtual ~BattleActorOwner() = default;

    // ---- Asked by a party member ----
    // A turn, a turn label or a special runs: the members take no touch.
    virtual bool isBusy() const = 0;
    // A member's menu is open.
    virtual bool isMemberMenuShown() const = 0;
    // The living member's body was tapped: open its menu.
    virtual void menuShownAnimation(int member) = 0;
    // The member's full SP gauge was spent: its special attack.
    virtual void cutinTapped(int member) = 0;
    // The member's reward-video button.
    virtual void movieTapped(int member) = 0;
    // The member's item button: the item list.
    virtual void itemTapped(int member) = 0;
    // A cure's number has faded.
    virtual void cureAnimationDone(int member) = 0;

    // ---- Asked by both ----
    // A member's hit is over (true, the member), or the monster survived a normal attack
    // (true, 0) once its number faded.
    virtual void attackDone(bool flag, int member) = 0;

    // ---- Asked by the monster ----
    // Its hit number has grown: false after a special.
    virtual void monsterDamgeAnimationDone(bool normal) = 0;
    // It survived a special, once its number faded; called with (true, 0).
    virtual void ougiAttackDone(bool flag, int member) = 0;
    // Its death has played.
    virtual void monsterDead(int index) = 0;
};
