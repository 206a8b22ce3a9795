/*
 * Fills the shared shop list with rows from a property list and passes touches on to the parent
 * node. setInit fixes the kind first, because the look, the file and the flags all follow from it;
 * then it builds the table, reads the rows and reloads. The texts sit in parallel vectors under
 * the row's index, and the same index picks the save flags, frame names and tints. The table then
 * asks for cells as it needs them, and a touch goes through cellTouched to the ShopTableOwner.
 */
#include "main/ShopTableView.h"

#include "core/FileController.h"
#include "core/GameSettings.h"
#include "core/LanguageFrame.h"
#include "core/ScrollBarView.h"
#include "core/Util.h"
#include "engine/FileUtils.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/TableViewCell.h"
#include "main/WorkNumberLabel.h"

#include <cstdio>

namespace {

const engine::Size kTableSize(320.0f, 230.0f);
constexpr uint8_t kBarOpacity = 192;
constexpr float kBarScaleX = 0.8f;
// Within a row.
const engine::Vec2 kNameAt(5.0f, 13.0f);
const engine::Vec2 kPriceAt(310.0f, 13.0f);
constexpr float kRowScale = 0.36f;

// The key items' list, then the items'.
struct ListLook {
    // Base name only; readRows turns it into the file for the current language.
    const char* data;
    const char* header;
    const char* title;
    bool yellowTitle;
    engine::Color3B panel;
    engine::Color3B bar;
};
const ListLook kKeyItemLook{"shop_keyitem", "shop_info00",   "font_shoptitlekey",
                            true,           {119, 208, 115}, {0, 255, 0}};
const ListLook kItemLook{"shop_item", "shop_info02",   "font_shoptitleitem",
                         false,       {115, 190, 208}, {115, 190, 208}};
const engine::Color3B kYellow(255, 255, 0);

// Fills one number into the format: "value%03d" with 7 gives "value007". The format must take
// exactly one int, and a result over 31 characters is cut.
std::string key(const char* format, int i) {
    char text[32];
    std::snprintf(text, sizeof(text), format, i);
    return text;
}

} // namespace

// The list is returned autoreleased, so the caller has to add it to a parent or retain it. A list
// that fails halfway is deleted here.
ShopTableView* ShopTableView::create(int kind) {
    auto* list = new (std::nothrow) ShopTableView();
    if (list && list->init() && list->setInit(kind)) {
        return engine::autoreleased(list);
    }
    delete list;
    return nullptr;
}

bool ShopTableView::setInit(int newKind) {
    // Anything but kItems becomes kKeyItems, so an unknown number still gives a usable list.
    kind = newKind == kItems ? kItems : kKeyItems;
    const ListLook& look = isKeyItems() ? kKeyItemLook : kItemLook;
    if (!buildList(look.panel, kTableSize, look.header, look.title, look.yellowTitle ? &kYellow : nullptr)) {
        return false;
    }
    // Needs the finished table. The list works without a bar, so a null one is not a failure.
    if ((scrollBar = ScrollBarView::create(table, ScrollBarView::VerticalInside))) {
        scrollBar->getBar()->setOpacity(kBarOpacity);
        scrollBar->getBar()->setColor(look.bar);
        scrollBar->setBarScaleX(kBarScaleX);
    }
    // Only key items have these flags; for items both vectors stay empty.
    if (isKeyItems()) {
        exchanged = FileController::getCompShopList();
        released = FileController::getCompWantList();
    }
    readRows();
    // The table was made while the list still had no rows, so it has to count them again now.
    table->reloadData();
    return true;
}

// Appends to the vectors without clearing them, so a second call would repeat the rows.
void ShopTableView::readRows() {
    const std::string file = GameSettings::sharedSettings()->getFileNameForLanguage(
        isKeyItems() ? kKeyItemLook.data : kItemLook.data, "plist");
    engine::ValueMap data = engine::FileUtils::getInstance()->getValueMapFromFile(file);
    // The highest index and not a count: 20 reads up to 21 rows, value000 to value020.
    const int last = data["maxCount"].asInt();
    for (int i = 0; i <= last; ++i) {
        // A row past the keys the file holds cannot be in it: a wild count adds none.
        if (data.find(key("value%03d", i)) == data.end()) {
            // Rows must be numbered without gaps: if value005 is missing, the list ends after five
            // rows even when value006 exists.
            break;
        }
        // Both vectors grow together, which lets one index serve for value and description.
        values.push_back(data[key("value%03d", i)].asString());
        displays.push_back(data[key("display%03d", i)].asString());
    }
}

// Tied to the order of the entries in the items' file: moving an entry there changes its tint.
// Index 7 and those from 10 on are white.
engine::Color3B ShopTableView::checkColor(int index) {
    switch (index) {
    case 0:
    case 8:
        return {216, 219, 146};
    case 1:
    case 2:
    case 3:
    case 9:
        return {253, 166, 168};
    case 4:
    case 5:
    case 6:
        return {146, 219, 150};
    default:
        return engine::Color3B::WHITE;
    }
}

// The file may hold more rows than there are flags; with 21 flags, index 21 reads as 0 and not
// past the end.
int ShopTableView::exchangedOf(int index) const {
    return index >= 0 && index < static_cast<int>(exchanged.size()) ? exchanged[index] : 0;
}

int ShopTableView::releasedOf(int index) const {
    return index >= 0 && index < static_cast<int>(released.size()) ? released[index] : 0;
}

std::string ShopTableView::nameFrameOf(int index) const {
    if (!isKeyItems()) {
        return LanguageFrame::name(key("font_shopitem%02d", index));
    }
    return LanguageFrame::name(releasedOf(index) != 0 ? key("font_shopkeyitem%02d", index)
                                                      : "font_shopkeyitem_ques");
}

// The index must be a row's, as values is read unchecked. An unbought key item worth 12000 gives
// "*12,000". The bought mark needs both flags: an exchanged item that is not released still shows
// its price.
std::string ShopTableView::priceTextOf(int index) const {
    if (!isKeyItems()) {
        return "@" + Util::sharedUtil()->formatString(values[index]);
    }
    if (releasedOf(index) != 0 && exchangedOf(index) != 0) {
        return "*;";
    }
    return "*" + Util::sharedUtil()->formatString(values[index]);
}

engine::Size ShopTableView::cellSizeForTable(engine::TableView*) {
    return engine::Size(kTableSize.width, kCellHeight);
}

ssize_t ShopTableView::numberOfCellsInTableView(engine::TableView*) {
    return getRowCount();
}

engine::TableViewCell* ShopTableView::tableCellAtIndex(engine::TableView* view, ssize_t idx) {
    const int i = static_cast<int>(idx);
    // A reused cell still carries another row's content. The divider and the price label are added
    // once, when the cell is new; the name and the price text are set anew for each row.
    engine::TableViewCell* cell = view->dequeueCell();
    if (cell == nullptr) {
        cell = engine::TableViewCell::create();
        addDivider(cell);
        if (WorkNumberLabel* price = WorkNumberLabel::create()) {
            price->setPosition(kPriceAt);
            price->setScale(kRowScale);
            cell->addChild(price, 1, kPriceTag);
        }
    }
    // The old name goes first, or two names would lie on top of each other in a reused cell.
    cell->removeChildByTag(kNameTag);
    if (engine::Sprite* name = engine::Sprite::createWithSpriteFrameName(nameFrameOf(i))) {
        name->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        name->setPosition(kNameAt);
        name->setScale(kRowScale);
        if (!isKeyItems()) {
            name->setColor(checkColor(i));
        }
        cell->addChild(name, 1, kNameTag);
    }
    if (auto* price = dynamic_cast<WorkNumberLabel*>(cell->getChildByTag(kPriceTag))) {
        price->setString(priceTextOf(i));
    }
    return cell;
}

void ShopTableView::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    cellTouched(static_cast<int>(cell->getIdx()));
}

void ShopTableView::cellTouched(int index) {
    // The list has to be a direct child of the shop; under another parent the touch is dropped.
    auto* shop = dynamic_cast<ShopTableOwner*>(getParent());
    if (shop == nullptr || index < 0 || index >= getRowCount()) {
        return;
    }
    // Not taken from priceTextOf, since that gives "*;" for a bought key item while the shop is
    // promised the value.
    const std::string price = (isKeyItems() ? "*" : "@") + Util::sharedUtil()->formatString(values[index]);
    const int isExchanged = isKeyItems() ? exchangedOf(index) : 1;
    const int isReleased = isKeyItems() ? releasedOf(index) : 1;
    shop->itemTapped(kind, index, nameFrameOf(index), price, displays[index], isExchanged, values[index],
                     isReleased, checkColor(index));
}

void ShopTableView::scrollViewDidScroll(engine::ScrollView*) {
    if (scrollBar) {
        scrollBar->refresh();
    }
}

void ShopTableView::end() {
    // The delegate is cleared before the rows, so no touch arrives for a row that is gone.
    endList();
    values.clear();
    displays.clear();
    exchanged.clear();
    released.clear();
}
