/*
 * Fills one scrolling list from a plist and the save file's flags, and reports row taps to the
 * parent node. setInit picks the style and reads the entries before it builds header and table,
 * since both need the row count. The table view then asks back for sizes and cells; cells are
 * built once and refilled by fillCell as they are reused. A touch runs through tableCellTouched to
 * rowTapped, and scrolling refreshes the scroll bar.
 */
#include "main/CompTableSprite.h"

#include "core/FileController.h"
#include "core/GameSettings.h"
#include "core/LanguageFrame.h"
#include "core/ScrollBarView.h"
#include "core/Util.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "main/CompCatSprite.h"
#include "main/CompNumberSprite.h"

#include <algorithm>
#include <cstdio>
#include <new>

const engine::Size CompTableSprite::kTableSize(320.0f, 240.0f);

namespace {

// What tells the two lists apart.
struct ListStyle {
    // Base name of the plist; getFileNameForLanguage turns it into the file that is read.
    const char* file;
    const char* header;
    engine::Color3B backTint;
    engine::Color3B titleTint;
    engine::Color3B barTint;
    float cellHeight;
};

const ListStyle kPhraseList = {"shop_word", "shop_info00", {119, 208, 115}, engine::Color3B::YELLOW,
                               engine::Color3B::GREEN, 50.0f};
const ListStyle kDogList = {"shop_dog", "shop_info02", {115, 190, 208}, {115, 190, 208}, {115, 190, 208}, 100.0f};

// Three-digit keys reach this far.
constexpr int kMaxLastEntry = 999;

// The table's lower left corner. At 320 by 240 it spans x -160 to 160 and y -130 to 110 around
// this node's origin, with the header hanging from y 150 above it.
const engine::Vec2 kTableAt(-160.0f, -130.0f);
constexpr float kBackScaleX = 3.3f;
constexpr float kBackScaleY = 2.6f;
constexpr float kHeaderTop = 150.0f;
constexpr float kTitleX = 50.0f;
constexpr float kTitleScale = 0.4f;
constexpr float kRatioInset = 30.0f;
constexpr float kRatioScale = 0.4f;
constexpr uint8_t kBarOpacity = 192;

// Within a row.
constexpr float kDividerScaleX = 3.2f;
// The divider is the backdrop's own sprite squashed to a hundredth of its height, which makes it a
// thin line.
constexpr float kDividerScaleY = 0.01f;
const engine::Vec2 kPhraseAt(310.0f, 5.0f);
constexpr float kPhraseScale = 0.29f;
const engine::Vec2 kDogNameAt(300.0f, 5.0f);
constexpr float kDogNameScale = 0.42f;
constexpr float kDogScale = 0.36f;

constexpr int kBackZ = 1;
constexpr int kTableZ = 5;
constexpr int kHeaderZ = 6;

// Prefix "exp" and 7 look up "exp007". A missing key gives an empty string instead of skipping the
// row, so names, values, displays and flags keep the same index.
std::string entry(const engine::ValueMap& data, const char* prefix, int i) {
    char key[32];
    std::snprintf(key, sizeof(key), "%s%03d", prefix, i);
    const auto found = data.find(key);
    return found == data.end() ? std::string() : found->second.asString();
}

void placeDog(CompCatSprite* dog) {
    dog->setScale(kDogScale);
    dog->setAnchorPoint(engine::Vec2::ANCHOR_BOTTOM_LEFT);
    dog->setPosition(engine::Vec2::ZERO);
}

} // namespace

CompTableSprite* CompTableSprite::create(int kind) {
    auto* list = new (std::nothrow) CompTableSprite();
    // If either step fails the half-built list is deleted here, because it has not been handed to
    // the autorelease pool yet.
    if (list && list->init() && list->setInit(kind)) {
        return engine::autoreleased(list);
    }
    delete list;
    return nullptr;
}

bool CompTableSprite::setInit(int listKind) {
    // Kind and cell height must be set before addTable, whose reloadData can already ask for cells
    // that depend on them.
    kind = listKind == kDogs ? kDogs : kPhrases;
    const ListStyle& style = kind == kDogs ? kDogList : kPhraseList;
    setContentSize(kTableSize);
    cellHeight = style.cellHeight;
    readEntries(GameSettings::sharedSettings()->getFileNameForLanguage(style.file, "plist"),
                kind == kDogs ? FileController::getCompCatList() : FileController::getCompWordList());

    if (engine::Sprite* back = engine::Sprite::createWithSpriteFrameName("work_back_white")) {
        back->setScale(kBackScaleX, kBackScaleY);
        back->setColor(style.backTint);
        addChild(back, kBackZ);
    }
    addHeader(style.header, style.titleTint);
    addTable(style.barTint);
    return true;
}

void CompTableSprite::readEntries(const std::string& file, std::vector<int> collected) {
    const engine::ValueMap data = engine::FileUtils::getInstance()->getValueMapFromFile(file);
    const auto maxCount = data.find("maxCount");
    // maxCount is the last index, not the number of rows: 29 gives rows 0 to 29, thirty in all.
    // Without the key last is -1 and the list is empty.
    const int last = maxCount == data.end() ? -1 : std::min(maxCount->second.asInt(), kMaxLastEntry);
    // Rows past the save file's flags were never collected.
    collected.resize(static_cast<size_t>(std::max(last + 1, 0)), 0);
    for (int i = 0; i <= last; ++i) {
        names.push_back(entry(data, "exp", i));
        values.push_back(entry(data, "value", i));
        displays.push_back(entry(data, "display", i));
        flags.push_back(collected[static_cast<size_t>(i)]);
    }
    // Flags 0, 1, 2, 1 count as 2 here, while isCollected holds for three of those rows.
    counted = static_cast<int>(std::count(flags.begin(), flags.end(), 1));
}

void CompTableSprite::addHeader(const std::string& frame, const engine::Color3B& titleTint) {
    engine::Sprite* header = engine::Sprite::createWithSpriteFrameName(frame);
    // Title and ratio are children of the header, so without its frame neither is made and ratio
    // stays null.
    if (header == nullptr) {
        return;
    }
    header->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    header->setPosition(0.0f, kHeaderTop);
    addChild(header, kHeaderZ);
    const engine::Size size = header->getContentSize();
    if (engine::Sprite* title = LanguageFrame::sprite("font_compratio")) {
        title->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        title->setPosition(kTitleX, size.height * 0.5f);
        title->setScale(kTitleScale);
        title->setColor(titleTint);
        header->addChild(title, 1);
    }
    ratio = CompNumberSprite::create();
    if (ratio) {
        // Set in from the right edge, because the fraction grows leftwards from its origin. Its
        // numbers are ready, as readEntries has already run.
        ratio->setPosition(size.width - kRatioInset, size.height * 0.5f);
        ratio->setScale(kRatioScale);
        ratio->setNumber(counted, getRowCount());
        header->addChild(ratio, 1);
    }
}

void CompTableSprite::addTable(const engine::Color3B& barTint) {
    table = engine::TableView::create(this, kTableSize);
    if (table == nullptr) {
        return;
    }
    table->setPosition(kTableAt);
    table->setDirection(engine::ScrollView::Direction::VERTICAL);
    table->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
    table->setDelegate(this);
    addChild(table, kTableZ);
    scrollBar = ScrollBarView::create(table, ScrollBarView::VerticalInside);
    if (scrollBar) {
        scrollBar->getBar()->setOpacity(kBarOpacity);
        scrollBar->getBar()->setColor(barTint);
    }
    // Comes last, when fill order, delegate and scroll bar are in place, since it makes the table
    // query this node.
    table->reloadData();
}

bool CompTableSprite::isCollected(int row) const {
    // A row outside the list counts as not collected instead of reading past the vector.
    return row >= 0 && row < static_cast<int>(flags.size()) && flags[static_cast<size_t>(row)] != 0;
}

engine::Size CompTableSprite::cellSizeForTable(engine::TableView*) {
    return engine::Size(getContentSize().width, cellHeight);
}

ssize_t CompTableSprite::numberOfCellsInTableView(engine::TableView*) {
    return getRowCount();
}

engine::TableViewCell* CompTableSprite::tableCellAtIndex(engine::TableView* view, ssize_t idx) {
    // Null until the table has a cell to reuse; only then are the divider, picture and label
    // built. Their tags let fillCell find them again later.
    engine::TableViewCell* cell = view->dequeueCell();
    if (cell == nullptr) {
        cell = engine::TableViewCell::create();
        if (engine::Sprite* divider = engine::Sprite::createWithSpriteFrameName("work_back_white")) {
            divider->setAnchorPoint(engine::Vec2::ANCHOR_BOTTOM_LEFT);
            divider->setScale(kDividerScaleX, kDividerScaleY);
            cell->addChild(divider, 0);
        }
        if (kind == kDogs) {
            // Pictures are numbered from 1, rows from 0, so row 0 shows dog 1; fillCell adds the
            // same 1.
            if (CompCatSprite* dog = CompCatSprite::create(static_cast<int>(idx) + 1)) {
                placeDog(dog);
                cell->addChild(dog, 1, kPictureTag);
            }
        }
        if (engine::Label* label = engine::Label::createWithBMFont(kFont, "")) {
            // Anchored at the lower right, so the text ends at a fixed x and longer text grows to
            // the left.
            label->setAnchorPoint(engine::Vec2(1.0f, 0.0f));
            label->setPosition(kind == kDogs ? kDogNameAt : kPhraseAt);
            label->setScale(kind == kDogs ? kDogNameScale : kPhraseScale);
            cell->addChild(label, 1, kLabelTag);
        }
    }
    fillCell(cell, static_cast<int>(idx));
    return cell;
}

// A reused cell keeps the last row's label colour and picture: both are set again.
void CompTableSprite::fillCell(engine::TableViewCell* cell, int row) {
    const bool collected = isCollected(row);
    if (auto* label = cell->getChildByTag<engine::Label*>(kLabelTag)) {
        label->setColor(engine::Color3B::WHITE);
        // The two lists read different columns: a dog row shows its name, a phrase row its value.
        const std::string& text = kind == kDogs ? getName(row) : getValue(row);
        label->setString(collected ? text : kUnknown);
    }
    if (auto* dog = cell->getChildByTag<CompCatSprite*>(kPictureTag)) {
        dog->setCatSprite(row + 1);
        // Repeated after the picture change, so scale, anchor and position hold whatever
        // setCatSprite did to them.
        placeDog(dog);
        dog->setBlackColor(!collected);
    }
}

void CompTableSprite::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    const ssize_t row = cell->getIdx();
    if (row >= 0 && row < getRowCount()) {
        rowTapped(static_cast<int>(row));
    }
}

void CompTableSprite::rowTapped(int row) {
    // The list must be a direct child of its owner. With any other parent, or none, the cast gives
    // null and the tap is ignored.
    auto* owner = dynamic_cast<CompTableOwner*>(getParent());
    if (owner == nullptr) {
        return;
    }
    const bool collected = isCollected(row);
    if (kind == kPhrases) {
        owner->quesTapped(collected ? getValue(row) : kUnknown, collected ? getDisplay(row) : kUnknown);
        return;
    }
    // A dog not caught yet is reported too, so the dialog opens on a silhouette without giving its
    // name or value away.
    if (!collected) {
        owner->itemTapped(kind, row, kUnknown, "", kUnknown, true);
        return;
    }
    Util* util = Util::sharedUtil();
    owner->itemTapped(kind, row, getName(row), "@" + util->formatString(getValue(row)),
                      util->replaceString(getDisplay(row), ','), false);
}

void CompTableSprite::scrollViewDidScroll(engine::ScrollView*) {
    // The delegate is set before the bar is created, and creation can fail, so a scroll may arrive
    // without one.
    if (scrollBar) {
        scrollBar->refresh();
    }
}

void CompTableSprite::scrollViewDidZoom(engine::ScrollView*) {}
