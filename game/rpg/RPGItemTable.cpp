/*
 * Loads the items and the held counts, then shows them in a table whose rows are recycled while
 * scrolling. The base class fills in name and count, and the derived list adds its own pieces
 * through the hooks, which run in step with the base: readItem() once per item on loading,
 * buildCell() once per new cell, fillCell() each time a cell is given an item. Changed counts live
 * in memory until updateItemList() or end() writes them.
 */
#include "rpg/RPGItemTable.h"

#include "core/FileController.h"
#include "core/GameSettings.h"
#include "core/NumberLabel.h"
#include "core/ScrollBarView.h"
#include "core/SoundController.h"
#include "core/Util.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "rpg/RPGButtons.h"
#include "rpg/RPGData.h"

#include <algorithm>

namespace {

constexpr float kParkedX = -320.0f;
const engine::Vec2 kPanelAt(0.0f, 15.0f);
const engine::Vec2 kTableAt(10.0f, 30.0f);
// With rows 80 high, a view of 260 shows three rows and a quarter of the next.
const engine::Size kTableSize(280.0f, 260.0f);
const engine::Size kCellSize(280.0f, 80.0f);
const engine::Vec2 kCloseAt(290.0f, 310.0f);
constexpr float kCloseScale = 0.5f;
constexpr uint8_t kBarOpacity = 192;
constexpr float kBarScaleX = 0.6f;

// Within a row.
constexpr float kNameScale = 0.3f;
const engine::Vec2 kCountFrameAt(150.0f, 20.0f);
const engine::Vec2 kCountAt(240.0f, 20.0f);
constexpr float kLineScaleX = 21.0f;
constexpr float kLineScaleY = 0.01f;

} // namespace

bool RPGItemTable::init() {
    if (!ModalDialog::init()) {
        return false;
    }
    // Set before closeDialog() below, which parks the list there.
    setParkedPosition(engine::Vec2(kParkedX, layout.shownAt.y));
    // Has to come before setInit(): loading the table asks for the item count, the names and the
    // icon's frame name.
    readItems();
    setInit();
    // The list starts hidden and without a touch listener until showDialog().
    closeDialog();
    return true;
}

void RPGItemTable::readItems() {
    counts = FileController::getRPGItemList();
    // Pads a short list with zeros and cuts a long one, so every index below getItemCount() has a
    // count and a save writes all the entries.
    counts.resize(kMaxItems, 0);

    GameSettings* settings = GameSettings::sharedSettings();
    const engine::ValueMap data = RPGData::read(kItemFile);
    explanation =
        Util::sharedUtil()->replaceString(data[settings->getFileNameForLanguage(layout.explanationKey)].asString(), ',');
    countFrame = settings->getFileNameForLanguage("font_rpg_shop_num");
    // A file that claims 150 items gives 101; one without a count gives an empty list.
    const int items = std::min(RPGData::count(data), kMaxItems);
    for (int i = 0; i < items; ++i) {
        names.push_back(data[settings->getFileNameForLanguage(RPGData::key("display", i))].asString());
        texts.push_back(data[settings->getFileNameForLanguage(RPGData::key("exp", i))].asString());
        // Called after name and text i are stored, so the hook can already read them. Items come
        // in rising order, which lets a derived list append to its own vectors.
        readItem(data, i);
    }
}

void RPGItemTable::setInit() {
    if (engine::Sprite* panel = engine::Sprite::createWithSpriteFrameName("rpg_set_back")) {
        panel->setAnchorPoint(engine::Vec2::ANCHOR_BOTTOM_LEFT);
        panel->setPosition(kPanelAt);
        addChild(panel, 1);
    }

    if ((table = engine::TableView::create(this, kTableSize))) {
        table->setDirection(engine::ScrollView::Direction::VERTICAL);
        table->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
        table->setPosition(kTableAt);
        table->setDelegate(this);
        table->setBounceable(layout.bounceable);
        addChild(table, 1);
        // The bar hangs on the table, so it is made only when the table was.
        if ((scrollBar = ScrollBarView::create(table, ScrollBarView::VerticalInside))) {
            scrollBar->getBar()->setOpacity(kBarOpacity);
            scrollBar->setBarScaleX(kBarScaleX);
        }
        table->reloadData();
    }

    if (engine::Menu* close = RPGButtons::close([this](engine::Ref* sender) { closeTapped(sender); }, kCloseScale)) {
        close->setPosition(kCloseAt);
        addChild(close, 2);
    }
}

void RPGItemTable::showDialog() {
    addTouch();
    setPosition(layout.shownAt);
    setVisible(true);
}

void RPGItemTable::closeDialog() {
    removeTouch();
    setVisible(false);
    // Besides being hidden, the list is moved away from its shown place; showDialog() puts it
    // back.
    park();
}

void RPGItemTable::closeTapped(engine::Ref*) {
    SoundController::rpgSelectTapped();
    closeDialog();
}

bool RPGItemTable::setCount(int i, int count) {
    if (i < 0 || i >= static_cast<int>(counts.size())) {
        return false;
    }
    // Changes the shown count only; the save file keeps the old one until the counts are written.
    // The whole table is loaded again, even for one row.
    counts[i] = count;
    if (table) {
        table->reloadData();
    }
    return true;
}

void RPGItemTable::updateItemList() {
    FileController::setRPGItemList(counts);
}

void RPGItemTable::end() {
    endModal();
    // The counts are written here whether or not any changed.
    updateItemList();
    if (table) {
        // The table may outlive this call, and without a delegate its touches and scrolls no
        // longer reach the list.
        table->setDelegate(nullptr);
    }
}

engine::Size RPGItemTable::cellSizeForTable(engine::TableView*) {
    return kCellSize;
}

ssize_t RPGItemTable::numberOfCellsInTableView(engine::TableView*) {
    return getItemCount();
}

engine::TableViewCell* RPGItemTable::tableCellAtIndex(engine::TableView* view, ssize_t idx) {
    engine::TableViewCell* cell = view->dequeueCell();
    // Only a new cell gets its pieces; a recycled one still carries those of its former item.
    // Whatever differs between items must therefore be set in fillRow() or fillCell() on each
    // pass, or an old value would stay on the row.
    if (cell == nullptr) {
        cell = engine::TableViewCell::create();
        buildRow(cell);
        buildCell(cell);
    }
    fillRow(cell, static_cast<int>(idx));
    fillCell(cell, static_cast<int>(idx));
    return cell;
}

void RPGItemTable::buildRow(engine::TableViewCell* cell) {
    if (engine::Label* name = engine::Label::createWithBMFont(kFont, "")) {
        name->setScale(kNameScale);
        name->setAnchorPoint(engine::Vec2::ANCHOR_BOTTOM_LEFT);
        name->setPosition(layout.nameAt);
        cell->addChild(name, 1, kNameTag);
    }
    // The icon needs no tag, since it is the same on every row and is never looked up again.
    if (engine::Sprite* frame = engine::Sprite::createWithSpriteFrameName(countFrame)) {
        frame->setColor(engine::Color3B::GREEN);
        frame->setScale(layout.countScale);
        frame->setPosition(kCountFrameAt);
        cell->addChild(frame, 1);
    }
    if (NumberLabel* count = NumberLabel::create()) {
        count->setScale(layout.countScale);
        count->setPosition(kCountAt);
        cell->addChild(count, 1, kCountTag);
    }
    if (engine::Sprite* line = engine::Sprite::createWithSpriteFrameName("rpg_player_back_white")) {
        // Stretched wide and almost flat, the white image becomes a thin line along the row's
        // bottom edge.
        line->setScale(kLineScaleX, kLineScaleY);
        line->setAnchorPoint(engine::Vec2::ANCHOR_BOTTOM_LEFT);
        cell->addChild(line, 0, kLineTag);
    }
}

void RPGItemTable::fillRow(engine::TableViewCell* cell, int i) {
    // A piece that couldn't be created is not found by its tag and is skipped.
    if (auto* name = cell->getChildByTag<engine::Label*>(kNameTag)) {
        name->setString(names[i]);
    }
    if (auto* count = cell->getChildByTag<NumberLabel*>(kCountTag)) {
        count->setString(std::to_string(counts[i]));
        count->setStringColor(engine::Color3B::GREEN);
    }
}

void RPGItemTable::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    const ssize_t i = cell->getIdx();
    // Keeps an index outside the list from the hook, which can then read the item's name and count
    // directly. Items with a count of 0 are passed on too, so the hook has to deal with them.
    if (i >= 0 && i < getItemCount()) {
        itemTouched(static_cast<int>(i));
    }
}

void RPGItemTable::scrollViewDidScroll(engine::ScrollView*) {
    // The delegate is set before the bar is created, so a scroll may be reported while there is
    // none.
    if (scrollBar) {
        scrollBar->refresh();
    }
}

void RPGItemTable::scrollViewDidZoom(engine::ScrollView*) {}
