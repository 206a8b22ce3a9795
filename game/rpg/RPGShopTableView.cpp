/*
 * Adds prices to the item table and passes the player's choices to the parent node. Prices are
 * collected by readItem, shown by fillCell and handed on by itemTouched; the parent is found by a
 * cast to ShopListOwner, and without one a touch does nothing.
 */
#include "rpg/RPGShopTableView.h"

#include "core/NumberLabel.h"
#include "core/Util.h"
#include "engine/TableViewCell.h"
#include "rpg/RPGData.h"
#include "rpg/ShopListOwner.h"

#include <algorithm>

namespace {

const RPGItemTable::Layout kLayout{
    engine::Vec2(10.0f, 30.0f), "dialog_exp", true, engine::Vec2(10.0f, 55.0f), 0.26f,
};
const engine::Vec2 kPriceAt(270.0f, 45.0f);
constexpr float kPriceScale = 0.3f;

} // namespace

RPGShopTableView::RPGShopTableView() : RPGItemTable(kLayout) {}

// Prices are appended, so prices[i] belongs to item i only as long as items are read in order from
// 0.
void RPGShopTableView::readItem(const engine::ValueMap& data, int i) {
    prices.push_back(RPGData::number(data, RPGData::key("value", i)));
}

void RPGShopTableView::closeTapped(engine::Ref* sender) {
    RPGItemTable::closeTapped(sender);
    if (auto* shop = dynamic_cast<ShopListOwner*>(getParent())) {
        shop->closeTapped();
    }
}

// An index outside the list is ignored. A count of 98 becomes 99, and 99 stays.
void RPGShopTableView::setBoughtItem(int i) {
    if (i >= 0 && i < getItemCount()) {
        setCount(i, std::min(getCount(i) + 1, kMaxCount));
    }
}

void RPGShopTableView::itemTouched(int i) {
    if (auto* shop = dynamic_cast<ShopListOwner*>(getParent())) {
        shop->showDialog(i, getName(i), prices[i], getText(i));
    }
}

void RPGShopTableView::buildCell(engine::TableViewCell* cell) {
    if (NumberLabel* price = NumberLabel::create()) {
        price->setScale(kPriceScale);
        price->setPosition(kPriceAt);
        cell->addChild(price, 1, kPriceTag);
    }
}

void RPGShopTableView::fillCell(engine::TableViewCell* cell, int i) {
    if (auto* price = cell->getChildByTag<NumberLabel*>(kPriceTag)) {
        price->setString(Util::sharedUtil()->formatNumber(prices[i]));
    }
}
