#pragma once
// What a special attack's cut-in tells the battle (`BattleLayer`) when it ends: the battle then
// applies the special damage and starts the special's effect on the monster.

class CutinOwner {
public:
    virtual ~CutinOwner() = default;
    // Called with false by the cut-in of `member` (0 Zud, 1 Darur, 2 Vod).
    virtual void cutinDone(bool flag, int member) = 0;
};
