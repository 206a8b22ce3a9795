#pragma once
// What the battle's item-use dialog (`RPGShopDialog`) asks of the battle (`BattleLayer`).

class ItemUseDialogOwner {
public:
    virtual ~ItemUseDialogOwner() = default;
    // OK: use the item chosen in the item list.
    virtual void itemOKTapped() = 0;
};
