/*
 * Shows the two power levels as a two-row table and reports a tapped row to the shop. The row
 * number doubles as the power's kind, from the level lookup through the caption and tint to the
 * dialog. Levels are read from the settings whenever a cell is filled, so after a purchase a
 * reload is enough to show the new one.
 */
#include "main/ShopLevelScroll.h"

#include "core/GameSettings.h"
#include "core/LanguageFrame.h"
#include "engine/Sprite.h"
#include "engine/TableViewCell.h"
#include "main/WorkNumberLabel.h"

#include <cstdio>

namespace {

const engine::Size kTableSize(320.0f, 220.0f);
const engine::Color3B kPanel(203, 208, 115);
// Within a row: the name by row, tinted by row, and the level.
const engine::Color3B kNameTints[ShopLevelScroll::kRows] = {{253, 166, 168}, {216, 219, 146}};
const engine::Vec2 kNameAt(5.0f, 5.0f);
// The same 5-point margin as the name, taken from the right: 320 - 5 = 315.
const engine::Vec2 kLevelAt(315.0f, 13.0f);
constexpr float kRowScale = 0.32f;

} // namespace

// Until autoreleased() takes the list, this function owns it, so a failure in either setup step
// deletes it here.
ShopLevelScroll* ShopLevelScroll::create() {
    auto* list = new (std::nothrow) ShopLevelScroll();
    if (list && list->init() && list->setInit()) {
        return engine::autoreleased(list);
    }
    delete list;
    return nullptr;
}

// The table is used only after buildList() succeeds; a false return makes create() give null.
bool ShopLevelScroll::setInit() {
    if (!buildList(kPanel, kTableSize, "shop_info01", "font_shoptitlelevel", nullptr)) {
        return false;
    }
    table->reloadData();
    return true;
}

// Any row other than 0 reads the question level, so callers keep the row to 0 or 1.
int ShopLevelScroll::levelOf(int row) {
    GameSettings* settings = GameSettings::sharedSettings();
    return row == 0 ? settings->getNyanLevel() : settings->getQuesLevel();
}

void ShopLevelScroll::reloatTableData() {
    if (table) {
        table->reloadData();
    }
}

engine::Size ShopLevelScroll::cellSizeForTable(engine::TableView*) {
    return engine::Size(kTableSize.width, kCellHeight);
}

ssize_t ShopLevelScroll::numberOfCellsInTableView(engine::TableView*) {
    return kRows;
}

engine::TableViewCell* ShopLevelScroll::tableCellAtIndex(engine::TableView* view, ssize_t idx) {
    const int row = idx == 0 ? 0 : 1;
    engine::TableViewCell* cell = view->dequeueCell();
    // Only a new cell gets a divider and a level label; a reused one still has both, and adding
    // them again would stack copies.
    if (cell == nullptr) {
        cell = engine::TableViewCell::create();
        addDivider(cell);
        if (WorkNumberLabel* level = WorkNumberLabel::create()) {
            level->setPosition(kLevelAt);
            level->setScale(kRowScale);
            cell->addChild(level, 1, kLevelTag);
        }
    }
    // A reloaded table may hand a row the other row's cell: the name goes with the row.
    cell->removeChildByTag(kNameTag);
    char name[32];
    // Row 1 gives "font_shoplevelitem01", 20 characters, well within the buffer.
    std::snprintf(name, sizeof(name), "font_shoplevelitem%02d", row);
    if (engine::Sprite* caption = LanguageFrame::sprite(name)) {
        caption->setAnchorPoint(engine::Vec2::ZERO);
        caption->setPosition(kNameAt);
        caption->setScale(kRowScale);
        caption->setColor(kNameTints[row]);
        cell->addChild(caption, 1, kNameTag);
    }
    if (auto* level = dynamic_cast<WorkNumberLabel*>(cell->getChildByTag(kLevelTag))) {
        // Stored levels start at 0 and are shown from 1, so a stored 0 reads "L1". The tap handler
        // passes on the stored value, not the shown one.
        level->setString("L" + std::to_string(levelOf(row) + 1));
    }
    return cell;
}

void ShopLevelScroll::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    const int row = static_cast<int>(cell->getIdx());
    // The shop must be the direct parent, as addLists() makes it; with another node in between,
    // the cast gives null and taps do nothing.
    auto* shop = dynamic_cast<ShopLevelOwner*>(getParent());
    if (shop && row >= 0 && row < kRows) {
        shop->levelItemTapped(row, levelOf(row));
    }
}

void ShopLevelScroll::end() {
    endList();
}
