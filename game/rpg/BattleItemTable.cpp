#include "rpg/BattleItemTable.h"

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
#include "rpg/ItemListOwner.h"
#include "rpg/RPGButtons.h"
#include "rpg/RPGData.h"

#include <algorithm>

namespace {

const engine::Vec2 kShownAt(10.0f, 80.0f);
const engine::Vec2 kClosedAt(-320.0f, 80.0f);
const engine::Vec2 kPanelAt(0.0f, 15.0f);
const engine::Vec2 kTableAt(10.0f, 30.0f);
const engine::Size kTableSize(280.0f, 260.0f);
const engine::Size kCellSize(280.0f, 80.0f);
const engine::Vec2 kCloseAt(290.0f, 310.0f);
constexpr float kCloseScale = 0.5f;
constexpr uint8_t kBarOpacity = 192;
constexpr float kBarScaleX = 0.6f;

// Within a cell.
const engine::Vec2 kNameAt(10.0f, 45.0f);
const engine::Vec2 kCountFrameAt(150.0f, 20.0f);
const engine::Vec2 kCountAt(240.0f, 20.0f);
constexpr float kCellTextScale = 0.3f;
constexpr float kLineScaleX = 21.0f;
constexpr float kLineScaleY = 0.01f;

} // namespace

bool BattleItemTable::init() {
    if (!ModalDialog::init()) {
        return false;
    }
    setParkedPosition(kClosedAt);
    setInit();
    closeDialog();
    return true;
}

void BattleItemTable::readItems() {
    counts = FileController::getRPGItemList();
    counts.resize(kMaxItems, 0);

    GameSettings* settings = GameSettings::sharedSettings();
    const engine::ValueMap data = RPGData::read(kItemFile);
    useText = Util::sharedUtil()->replaceString(data[settings->getFileNameForLanguage("dialog_use")].asString(), ',');
    countFrame = settings->getFileNameForLanguage("font_rpg_shop_num");
    const int items = std::min(RPGData::count(data), kMaxItems);
    for (int i = 0; i < items; ++i) {
        names.push_back(data[settings->getFileNameForLanguage(RPGData::key("display", i))].asString());
        texts.push_back(data[settings->getFileNameForLanguage(RPGData::key("exp", i))].asString());
        types.push_back(RPGData::integer(data, RPGData::key("type", i)));
        effects.push_back(RPGData::integer(data, RPGData::key("effect", i)));
    }
}

void BattleItemTable::setInit() {
    readItems();
    if (engine::Sprite* panel = engine::Sprite::createWithSpriteFrameName("rpg_set_back")) {
        panel->setAnchorPoint(engine::Vec2::ANCHOR_BOTTOM_LEFT);
        panel->setPosition(kPanelAt);
        addChild(panel, 1);
    }

    table = engine::TableView::create(this, kTableSize);
    if (table == nullptr) {
        return;
    }
    table->setDirection(engine::ScrollView::Direction::VERTICAL);
    table->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
    table->setPosition(kTableAt);
    table->setDelegate(this);
    table->setBounceable(false);
    addChild(table, 1);
    scrollBar = ScrollBarView::create(table, ScrollBarView::VerticalInside);
    if (scrollBar) {
        scrollBar->getBar()->setOpacity(kBarOpacity);
        scrollBar->setBarScaleX(kBarScaleX);
    }
    table->reloadData();

    if (engine::Menu* close = RPGButtons::close([this](engine::Ref* sender) { closeTapped(sender); }, kCloseScale)) {
        close->setPosition(kCloseAt);
        addChild(close, 2);
    }
}

void BattleItemTable::showDialog() {
    addTouch();
    setPosition(kShownAt);
    setVisible(true);
}

void BattleItemTable::closeDialog() {
    removeTouch();
    setVisible(false);
    park();
}

void BattleItemTable::closeTapped(engine::Ref*) {
    SoundController::rpgSelectTapped();
    closeDialog();
}

void BattleItemTable::setItemNum(int index, int count) {
    if (index < 0 || index >= static_cast<int>(counts.size())) {
        return;
    }
    counts[index] = count;
    if (table) {
        table->reloadData();
    }
}

void BattleItemTable::updateItemList() {
    FileController::setRPGItemList(counts);
}

void BattleItemTable::end() {
    endModal();
    updateItemList();
    if (table) {
        table->setDelegate(nullptr);
    }
}

engine::Size BattleItemTable::cellSizeForTable(engine::TableView*) {
    return kCellSize;
}

ssize_t BattleItemTable::numberOfCellsInTableView(engine::TableView*) {
    return getItemCount();
}

engine::TableViewCell* BattleItemTable::tableCellAtIndex(engine::TableView* view, ssize_t idx) {
    engine::TableViewCell* cell = view->dequeueCell();
    const bool fresh = cell == nullptr;
    if (fresh) {
        cell = engine::TableViewCell::create();
    }
    fillCell(cell, static_cast<int>(idx), fresh);
    return cell;
}

void BattleItemTable::fillCell(engine::TableViewCell* cell, int index, bool fresh) {
    if (fresh) {
        if (engine::Label* name = engine::Label::createWithBMFont(kFont, "")) {
            name->setScale(kCellTextScale);
            name->setAnchorPoint(engine::Vec2::ANCHOR_BOTTOM_LEFT);
            name->setPosition(kNameAt);
            cell->addChild(name, 1, kNameTag);
        }
        if (engine::Sprite* frame = engine::Sprite::createWithSpriteFrameName(countFrame)) {
            frame->setColor(engine::Color3B::GREEN);
            frame->setScale(kCellTextScale);
            frame->setPosition(kCountFrameAt);
            cell->addChild(frame, 1);
        }
        if (NumberLabel* count = NumberLabel::create()) {
            count->setScale(kCellTextScale);
            count->setPosition(kCountAt);
            cell->addChild(count, 1, kCountTag);
        }
        if (engine::Sprite* line = engine::Sprite::createWithSpriteFrameName("rpg_player_back_white")) {
            line->setScale(kLineScaleX, kLineScaleY);
            line->setAnchorPoint(engine::Vec2::ANCHOR_BOTTOM_LEFT);
            cell->addChild(line, 0, kLineTag);
        }
    }
    if (auto* name = cell->getChildByTag<engine::Label*>(kNameTag)) {
        name->setString(names[index]);
    }
    if (auto* count = cell->getChildByTag<NumberLabel*>(kCountTag)) {
        count->setString(std::to_string(counts[index]));
        count->setStringColor(engine::Color3B::GREEN);
    }
}

void BattleItemTable::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    const ssize_t i = cell->getIdx();
    if (i < 0 || i >= getItemCount()) {
        return;
    }
    if (auto* owner = dynamic_cast<ItemListOwner*>(getParent())) {
        owner->itemSelected(static_cast<int>(i), names[i], texts[i], counts[i], types[i], effects[i]);
    }
}

void BattleItemTable::scrollViewDidScroll(engine::ScrollView*) {
    if (scrollBar) {
        scrollBar->refresh();
    }
}

void BattleItemTable::scrollViewDidZoom(engine::ScrollView*) {}
