/*
 * Stacks the parts the shop's lists share on one node: the tinted panel at the back, the table
 * over it and the header in front. A subclass calls buildList while it sets itself up, answers the
 * table's questions as its data source and delegate, gives new cells their line with addDivider
 * and finishes with endList. Only a missing table makes the build fail; a missing panel, header or
 * caption is left out.
 */
#include "main/ShopList.h"

#include "core/GameSettings.h"
#include "core/LanguageFrame.h"
#include "engine/Sprite.h"
#include "engine/TableViewCell.h"

namespace {

constexpr float kPanelScaleX = 3.3f;
constexpr float kPanelScaleY = 2.5f;
const engine::Vec2 kPanelAt(0.0f, 5.0f);
const engine::Vec2 kHeaderAt(0.0f, 150.0f);
constexpr float kTitleScaleJapanese = 0.54f;
constexpr float kTitleScaleEnglish = 0.4f;
constexpr float kDividerScaleX = 3.2f;
constexpr float kDividerScaleY = 0.01f;
constexpr int kPanelZ = 1;
constexpr int kTableZ = 5;
constexpr int kHeaderZ = 6;

} // namespace

bool ShopList::buildList(const engine::Color3B& tint, const engine::Size& tableSize,
                         const std::string& header, const std::string& title,
                         const engine::Color3B* titleTint) {
    if (engine::Sprite* panel = engine::Sprite::createWithSpriteFrameName(kWhite)) {
        panel->setScale(kPanelScaleX, kPanelScaleY);
        panel->setPosition(kPanelAt);
        panel->setColor(tint);
        addChild(panel, kPanelZ);
    }
    table = engine::TableView::create(this, tableSize);
    if (table == nullptr) {
        return false;
    }
    table->setDirection(engine::ScrollView::Direction::VERTICAL);
    table->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
    // Half the size to the left and down puts the table's middle on the node's origin: 320 by 230
    // goes to (-160, -115).
    table->setPosition(-tableSize.width / 2, -tableSize.height / 2);
    table->setDelegate(this);
    addChild(table, kTableZ);

    if (engine::Sprite* frame = engine::Sprite::createWithSpriteFrameName(header)) {
        // Anchored at its top edge, so a taller header grows downwards and its top stays at 150.
        frame->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
        frame->setPosition(kHeaderAt);
        addChild(frame, kHeaderZ);
        if (engine::Sprite* caption = LanguageFrame::sprite(title)) {
            const bool japanese = GameSettings::sharedSettings()->getLanguageNumber() == 0;
            caption->setScale(japanese ? kTitleScaleJapanese : kTitleScaleEnglish);
            const engine::Size size = frame->getContentSize();
            caption->setPosition(size.width / 2, size.height / 2);
            if (titleTint) {
                caption->setColor(*titleTint);
            }
            frame->addChild(caption);
        }
    }
    return true;
}

void ShopList::addDivider(engine::TableViewCell* cell) {
    if (engine::Sprite* line = engine::Sprite::createWithSpriteFrameName(kWhite)) {
        // With the lower left corner as anchor, the scale stretches the line from the cell's
        // corner and not from its middle.
        line->setAnchorPoint(engine::Vec2::ZERO);
        line->setScale(kDividerScaleX, kDividerScaleY);
        cell->addChild(line);
    }
}

void ShopList::endList() {
    stopAllActions();
    unscheduleAllCallbacks();
    // Null when buildList was not run or failed.
    if (table) {
        table->setDelegate(nullptr);
    }
}
