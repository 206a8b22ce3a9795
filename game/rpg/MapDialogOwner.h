#pragma once
// What the RPG map's yes/no dialogs (`RPGDialog`) ask of the map (`RPGMapLayer`).

class MapDialogOwner {
public:
    virtual ~MapDialogOwner() = default;
    // Yes in the icon dialog (Type 0): leave through the icon whose destination code and index
    // the dialog holds (its Unique and StageLevel).
    virtual void changeScene(int code, int index) = 0;
    // The shop dialog (Type 1): yes leads to the shop-introduction chapter, no to the shop.
    virtual void confirmScene(bool yes) = 0;
    // Yes in the return dialog (any other Type): back to the title.
    virtual void returnYesTapped() = 0;
};
