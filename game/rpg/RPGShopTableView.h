#pragma once
// The RPG shop's item list (rpg/RPGItemTable.h): each row also shows the item's price, and a
// touched row asks the shop (ShopListOwner) to confirm the purchase. Its close button brings
// the shop's service menu back.

#include "rpg/RPGItemTable.h"

#include <cstdint>
#include <new>
#include <vector>

class RPGShopTableView : public RPGItemTable {
public:
    // No more of one item can be held.
    static constexpr int kMaxCount = 99;
    static constexpr int kPriceTag = 220;

    CREATE_FUNC(RPGShopTableView);

    void closeTapped(engine::Ref* sender) override;
    // One more of item i, up to 99; the rows show it.
    void setBoughtItem(int i);

    uint64_t getPrice(int i) const { return prices[i]; }
    // The "dialog_exp" line: the confirm dialog's explanation.
    const std::string& getShopExplanation() const { return getExplanation(); }

protected:
    RPGShopTableView();

    void readItem(const engine::ValueMap& data, int i) override;
    void itemTouched(int i) override;
    void buildCell(engine::TableViewCell* cell) override;
    void fillCell(engine::TableViewCell* cell, int i) override;

private:
    std::vector<uint64_t> prices;
};
