#pragma once
// What the RPG shop's dialogs ask of the shop (`RPGShopLayer`): the item confirm dialog
// (`RPGShopDialog`) and the inn's yes/no dialog (`RPGDialog`).

class ShopDialogOwner {
public:
    virtual ~ShopDialogOwner() = default;
    // Buy the item the confirm dialog shows (also yes in an `RPGDialog` of Type 0).
    virtual void okTapped() = 0;
    // Yes in the inn dialog: rest.
    virtual void homeOKTapped() = 0;
    // No or close in the inn dialog: the service menu comes back.
    virtual void closeTapped() = 0;
};
