#pragma once
// What the battle's escape dialog (`RPGDialog`) asks of the battle (`BattleLayer`).

class EscapeDialogOwner {
public:
    virtual ~EscapeDialogOwner() = default;
    // Yes: run away to the map.
    virtual void escapeOKTapped() = 0;
};
