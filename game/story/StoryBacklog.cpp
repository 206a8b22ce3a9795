/*
 * Keeps the story lines told so far and shows them in a scrolling table with a scroll bar and a
 * close button. initBacklog() has to come first, as it builds the table and leaves the panel
 * hidden. addHistory() then stores each line and reloads the table, which asks this class for its
 * rows. A tap on the close button goes to the owning story player, and end() or cleanup() cuts the
 * table's link back to this object.
 */
#include "story/StoryBacklog.h"

#include "core/MenuButton.h"
#include "core/ScrollBarView.h"
#include "core/SoundController.h"
#include "core/Util.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Scale9Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "story/StoryPlayer.h"
#include "story/StorySkin.h"

namespace {

constexpr int kTableZ = 1;
// Above the table's z, so the rows cannot cover the close button.
constexpr int kCloseZ = 12;
constexpr float kLabelLift = 5.0f;

} // namespace

StoryBacklog::StoryBacklog(const StorySkin& skin) : skin(skin) {}

bool StoryBacklog::initBacklog(const std::string& fontFile) {
    // Without the skin's frame nothing else is built, and table stays unset; this is why other
    // methods test it.
    if (!initWithSpriteFrame(
            engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(skin.backlogFrame))) {
        return false;
    }
    font = fontFile;
    lines.clear();
    const engine::Size size = getContentSize();

    table = engine::TableView::create(this, size);
    table->setDirection(engine::ScrollView::Direction::VERTICAL);
    // Row 0, the oldest line, lies lowest, and newer lines stack above it.
    table->setVerticalFillOrder(engine::TableView::VerticalFillOrder::BOTTOM_UP);
    table->setBounceable(false);
    table->setDelegate(this);
    table->setPosition(engine::Vec2::ZERO);
    addChild(table, kTableZ);

    scrollBar = ScrollBarView::create(table, ScrollBarView::VerticalInside);
    if (scrollBar) {
        scrollBar->getBar()->setOpacity(kBarOpacity);
        scrollBar->getBar()->setColor(skin.scrollBarColour);
        scrollBar->setBarScaleX(kBarScaleX);
    }
    table->reloadData();

    closeButton = MenuButton::item("talk_dialog_close", [this](engine::Ref*) { closeTapped(); });
    if (closeButton) {
        closeButton->setScale(kCloseScale);
        engine::Menu* menu = MenuButton::menuOf(closeButton);
        // The button's centre lies on the top edge, half its scaled width in from the right: a
        // panel 600 wide and a button 40 wide after scaling give x = 580.
        menu->setPosition(size.width - closeButton->getContentSize().width * kCloseScale * 0.5f, size.height);
        addChild(menu, kCloseZ);
    }
    setHistoryView(false);
    return true;
}

void StoryBacklog::addHistory(const std::string& text) {
    lines.push_back(text);
    if (table) {
        // The whole table is reloaded because an older row changes too: when a fourth line
        // arrives, row 2 loses the newest line's white and row 3 gets it.
        table->reloadData();
    }
}

void StoryBacklog::setHistoryView(bool shown) {
    if (table) {
        // The table has a visible flag of its own, so it is switched along with the panel and the
        // two stay the same.
        table->setVisible(shown);
    }
    setVisible(shown);
}

void StoryBacklog::end() {
    stopAllActions();
    unscheduleAllCallbacks();
    // The table is not reloaded after this, so it may still count rows that lines no longer holds;
    // tableCellAtIndex() allows for that.
    detachTable();
    lines.clear();
}

void StoryBacklog::cleanup() {
    // Covers a panel that is taken down without end(). Detaching a second time only sets null
    // again.
    detachTable();
    engine::Sprite::cleanup();
}

void StoryBacklog::detachTable() {
    if (table) {
        table->setDelegate(nullptr);
    }
}

void StoryBacklog::closeTapped() {
    // Without a story player of this skin above the panel, the tap does nothing and makes no
    // sound. Otherwise the player is told, and this method does not hide the panel itself.
    StoryPlayer* player = StoryPlayer::ownerOf(this, &skin);
    if (!player) {
        return;
    }
    SoundController::selectTapped();
    player->showHistoryView();
}

ssize_t StoryBacklog::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<ssize_t>(lines.size());
}

engine::Size StoryBacklog::tableCellSizeForIndex(engine::TableView*, ssize_t) {
    // Every row has the same size, so a long text does not make its row taller.
    return engine::Size(kCellWidth, kCellHeight);
}

engine::TableViewCell* StoryBacklog::tableCellAtIndex(engine::TableView* view, ssize_t idx) {
    // A cell that has scrolled out of view is used again with its line and label still in it, so
    // the children are made only for a new cell.
    engine::TableViewCell* cell = view->dequeueCell();
    if (!cell) {
        cell = engine::TableViewCell::create();
        if (engine::Sprite* line = Util::sharedUtil()->getLineSprite()) {
            line->setAnchorPoint(engine::Vec2::ZERO);
            cell->addChild(line, 0, kLineTag);
        }
        if (engine::Label* label = engine::Label::createWithBMFont(font, "", engine::TextHAlignment::LEFT)) {
            label->setScale(kLabelScale);
            label->setAnchorPoint(engine::Vec2::ZERO);
            label->setPosition(0.0f, kLabelLift);
            cell->addChild(label, 0, kLabelTag);
        }
    }
    if (auto* label = cell->getChildByTag<engine::Label*>(kLabelTag)) {
        // An index outside lines gives an empty text instead of a read past the end.
        const bool inRange = idx >= 0 && static_cast<size_t>(idx) < lines.size();
        label->setString(inRange ? lines[static_cast<size_t>(idx)] : std::string());
        // A reused cell may have held the newest line: its colour is set again every time.
        const bool newest = static_cast<size_t>(idx) + 1 == lines.size();
        label->setColor(newest ? engine::Color3B::WHITE : kOlderLine);
    }
    return cell;
}

void StoryBacklog::tableCellTouched(engine::TableView*, engine::TableViewCell*) {}

void StoryBacklog::scrollViewDidScroll(engine::ScrollView*) {
    // The table gets its delegate before the scroll bar is made, and the bar may be null, so a
    // scroll can arrive with nothing to refresh.
    if (scrollBar) {
        scrollBar->refresh();
    }
}

void StoryBacklog::scrollViewDidZoom(engine::ScrollView*) {}
