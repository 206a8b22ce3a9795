#pragma once
// What the battle's item list (`BattleItemTable`) tells the battle (`BattleLayer`).

#include <string>

class ItemListOwner {
public:
    virtual ~ItemListOwner() = default;
    // Row `index` was touched: its name and text in the current language, the count held, the
    // type (0 HP, 1 SP) and the amount. A count of 0 is handed on too: the battle refuses it.
    virtual void itemSelected(int index, const std::string& name, const std::string& text, int count, int type,
                              int effect) = 0;
};
