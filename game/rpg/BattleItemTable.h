#pragma once
// The battle's item list (rpg/RPGItemTable.h): a touched row hands the item to the owner
// (ItemListOwner: the battle), which asks before using it.

#include "rpg/RPGItemTable.h"

#include <new>
#include <string>
#include <vector>

class BattleItemTable : public RPGItemTable {
public:
    CREATE_FUNC(BattleItemTable);

    void initDialog() { closeDialog(); }

    void setItemNum(int index, int count) { setCount(index, count); }

    int getType(int i) const { return types[i]; }
    int getEffect(int i) const { return effects[i]; }
    // The "dialog_use" line of the current language, one line per comma-separated piece: the
    // item-use dialog's second text.
    const std::string& getUseText() const { return getExplanation(); }

protected:
    BattleItemTable();

    void readItem(const engine::ValueMap& data, int i) override;
    void itemTouched(int i) override;
    void buildCell(engine::TableViewCell*) override {}
    void fillCell(engine::TableViewCell*, int) override {}

private:
    std::vector<int> types;
    std::vector<int> effects;
};
