/*
 * Keeps two extra values for each row of the item table and passes them, with the row's details,
 * to a parent that is an ItemListOwner.
 */
#include "rpg/BattleItemTable.h"

#include "rpg/ItemListOwner.h"
#include "rpg/RPGData.h"

namespace {

const RPGItemTable::Layout kLayout{
    engine::Vec2(10.0f, 80.0f), "dialog_use", false, engine::Vec2(10.0f, 45.0f), 0.3f,
};

} // namespace

BattleItemTable::BattleItemTable() : RPGItemTable(kLayout) {}

// Appends, so rows must arrive in order from 0 for itemTouched's index to match.
void BattleItemTable::readItem(const engine::ValueMap& data, int i) {
    types.push_back(RPGData::integer(data, RPGData::key("type", i)));
    effects.push_back(RPGData::integer(data, RPGData::key("effect", i)));
}

void BattleItemTable::itemTouched(int i) {
    if (auto* owner = dynamic_cast<ItemListOwner*>(getParent())) {
        owner->itemSelected(i, getName(i), getText(i), getCount(i), types[i], effects[i]);
    }
}
