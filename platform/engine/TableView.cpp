/*
 * Keeps a scrolling list filled with just the cells in sight. reloadData() measures the cells into
 * positions_, sizes the content and sets the offset; scroll callbacks then lead to layoutCells(),
 * which recycles cells out of range and asks the data source for missing ones. Cells pass between
 * used_, whose pointers are borrowed from the container's children, and freed_, which owns a
 * reference to each. The touch handlers follow one highlighted cell, which recycle() lets go of.
 * Nothing is laid out until the first reloadData(), since positions_ is empty before it.
 */
#include "engine/TableView.h"

#include "engine/Touch.h"

#include <algorithm>
#include <new>

namespace engine {

TableView* TableView::create(TableViewDataSource* dataSource, const Size& size, Node* container) {
    auto* table = new (std::nothrow) TableView();
    if (table && table->initWithViewSize(size, container)) {
        table->setDataSource(dataSource);
        table->autorelease();
        return table;
    }
    delete table;
    return nullptr;
}

bool TableView::initWithViewSize(const Size& size, Node* container) {
    if (!ScrollView::initWithViewSize(size, container))
        return false;
    // The scroll view reports to the table itself; the outside delegate sits in tableDelegate_ and
    // hears of it from there. The qualified name is needed because the table's own setDelegate()
    // hides this one.
    ScrollView::setDelegate(this);
    setDirection(Direction::VERTICAL);
    return true;
}

TableView::~TableView() {
    // Cells in used_ are left alone: the container owns them as its children.
    for (TableViewCell* cell : freed_)
        cell->release();
}

void TableView::setVerticalFillOrder(VerticalFillOrder order) {
    if (order == fillOrder_)
        return;
    fillOrder_ = order;
    // Before the first load there is nothing to redo; that load will use the new order.
    if (loaded_)
        reloadData();
}

void TableView::updateCellPositions() {
    // Running sums from 0: heights 40, 60 and 50 give {0, 40, 100, 150}, the last being the total.
    // Negative counts and sizes become 0, which keeps the list sorted for the binary searches.
    positions_.assign(1, 0.0f);
    const ssize_t count = dataSource_ ? std::max<ssize_t>(0, dataSource_->numberOfCellsInTableView(this)) : 0;
    positions_.reserve(static_cast<size_t>(count) + 1);
    for (ssize_t i = 0; i < count; ++i) {
        const Size size = dataSource_->tableCellSizeForIndex(this, i);
        positions_.push_back(positions_.back() + std::max(0.0f, vertical() ? size.height : size.width));
    }
}

void TableView::updateContentSize() {
    // Needs updateCellPositions() first, as positions_ must not be empty here.
    const float total = positions_.back();
    const Size& view = getViewSize();
    if (vertical())
        ScrollView::setContentSize(Size(view.width, std::max(total, view.height)));
    else
        ScrollView::setContentSize(Size(std::max(total, view.width), view.height));
}

Vec2 TableView::offsetFromIndex(ssize_t idx) const {
    if (idx < 0 || static_cast<size_t>(idx) + 1 >= positions_.size())
        return Vec2::ZERO;
    const size_t i = static_cast<size_t>(idx);
    if (!vertical())
        return Vec2(positions_[i], 0.0f);
    if (fillOrder_ == VerticalFillOrder::BOTTOM_UP)
        return Vec2(0.0f, positions_[i]);
    // Top-down positions count from the top while y runs up. With content 200 high, a first cell
    // of 40 has its lower edge at 200 - 40 = 160.
    return Vec2(0.0f, getContentSize().height - positions_[i + 1]);
}

ssize_t TableView::indexFromOffset(const Vec2& offset) const {
    float along = offset.x;
    if (vertical())
        along = fillOrder_ == VerticalFillOrder::BOTTOM_UP ? offset.y : getContentSize().height - offset.y;
    // The blank stretch after the last cell of a short list belongs to no index.
    if (positions_.size() < 2 || along < 0.0f || along >= positions_.back())
        return TableViewCell::INVALID_INDEX;
    // The first start beyond the point, less one, is the cell holding it: in {0, 40, 100, 150}, 40
    // finds the 100 at place 2 and gives cell 1. Cells of zero size are never hit.
    const auto it = std::upper_bound(positions_.begin(), positions_.end(), along);
    return static_cast<ssize_t>(it - positions_.begin()) - 1;
}

TableViewCell* TableView::cellAtIndex(ssize_t idx) const {
    const auto it = used_.find(idx);
    return it == used_.end() ? nullptr : it->second;
}

TableViewCell* TableView::dequeueCell() {
    if (freed_.empty())
        return nullptr;
    TableViewCell* cell = freed_.back();
    freed_.pop_back();
    cell->autorelease(); // our reference goes to the pool; the caller hands the cell back
    return cell;
}

void TableView::recycle(TableViewCell* cell) {
    // Called while the cell still has its index and parent. Callers have already taken it out of
    // used_.
    if (tableDelegate_)
        tableDelegate_->tableCellWillRecycle(this, cell);
    if (cell == touchedCell_)
        releaseTouchedCell(true);
    // Retained before it leaves its parent, which may hold the last reference.
    cell->retain();
    freed_.push_back(cell);
    cell->reset();
    cell->removeFromParentAndCleanup(true);
}

void TableView::placeCell(TableViewCell* cell, ssize_t idx) {
    // A data source that hands out one cell for two indices moves it.
    for (auto it = used_.begin(); it != used_.end(); ++it)
        if (it->second == cell) {
            used_.erase(it);
            break;
        }
    // A data source may return a waiting cell without dequeueing it; it leaves freed_ so that it
    // can't be handed out twice.
    auto freed = std::find(freed_.begin(), freed_.end(), cell);
    if (freed != freed_.end()) {
        freed_.erase(freed);
        cell->autorelease();
    }
    cell->setIdx(idx);
    cell->setPosition(offsetFromIndex(idx));
    Node* container = getContainer();
    if (cell->getParent() != container) {
        // Holds the cell between leaving one parent and joining the next.
        cell->retain();
        if (cell->getParent())
            cell->removeFromParentAndCleanup(false);
        container->addChild(cell);
        cell->release();
    }
    used_[idx] = cell;
}

void TableView::layoutCells() {
    // A nested call, say from a data source callback that scrolls, returns at once so that used_
    // isn't changed by two passes.
    if (laying_ || positions_.size() < 2 || !dataSource_ || !getContainer())
        return;
    laying_ = true;
    // The part of the content in sight, along the scroll direction from index 0's end.
    const Vec2 offset = getContentOffset();
    const Size& view = getViewSize();
    float a, b;
    // With view 100, content 300 and offset -200, lo is 200 and hi 300; top-down this turns into 0
    // to 100, the first cells.
    if (vertical()) {
        const float lo = -offset.y, hi = lo + view.height;
        const float height = getContentSize().height;
        a = fillOrder_ == VerticalFillOrder::BOTTOM_UP ? lo : height - hi;
        b = fillOrder_ == VerticalFillOrder::BOTTOM_UP ? hi : height - lo;
    } else {
        a = -offset.x;
        b = a + view.width;
    }
    const ssize_t count = static_cast<ssize_t>(positions_.size()) - 1;
    // The two searches differ so that cells merely touching an edge stay out: for {0, 40, 100,
    // 150} and a range of 40 to 100, both give cell 1.
    ssize_t first =
        static_cast<ssize_t>(std::upper_bound(positions_.begin(), positions_.end(), a) - positions_.begin()) -
        1;
    ssize_t last =
        static_cast<ssize_t>(std::lower_bound(positions_.begin(), positions_.end(), b) - positions_.begin()) -
        1;
    // Dragging past either end gives -1 or count, which is no cell.
    first = std::max<ssize_t>(first, 0);
    last = std::min(last, count - 1);

    // Gathered first, since erasing from used_ would upset the loop over it.
    std::vector<TableViewCell*> gone;
    for (const auto& entry : used_)
        if (entry.first < first || entry.first > last)
            gone.push_back(entry.second);
    for (TableViewCell* cell : gone) {
        // The index must be read before recycle() clears it.
        used_.erase(cell->getIdx());
        recycle(cell);
    }
    for (ssize_t idx = first; idx <= last; ++idx) {
        if (used_.count(idx))
            continue;
        // A null cell leaves a gap, and the next layout asks again.
        if (TableViewCell* cell = dataSource_->tableCellAtIndex(this, idx))
            placeCell(cell, idx);
    }
    laying_ = false;
}

void TableView::updateCellAtIndex(ssize_t idx) {
    if (!dataSource_ || idx < 0 || static_cast<size_t>(idx) + 1 >= positions_.size())
        return;
    // The cell's size is not measured again; a changed size needs reloadData().
    if (TableViewCell* old = cellAtIndex(idx)) {
        used_.erase(idx);
        recycle(old);
    }
    // Only cells in sight exist; layout asks for it when it is.
    layoutCells();
}

void TableView::reloadData() {
    const bool vert = vertical();
    const Vec2 before = getContentOffset();
    // The content's top edge as seen from the view. Content 300 at offset -200 gives 100; if it
    // grows to 500 the offset becomes -400, and the same top stays in sight.
    const float topBefore = before.y + getContentSize().height;

    std::vector<TableViewCell*> cells;
    for (const auto& entry : used_)
        cells.push_back(entry.second);
    // Cleared before recycling, so delegate callbacks don't find outgoing cells through
    // cellAtIndex().
    used_.clear();
    for (TableViewCell* cell : cells)
        recycle(cell);

    updateCellPositions();
    updateContentSize();
    Vec2 offset;
    if (!loaded_) {
        // First load: the top end of a vertical table, the left end of a horizontal one.
        offset = vert ? Vec2(0.0f, minContainerOffset().y) : Vec2::ZERO;
        loaded_ = true;
    } else {
        offset = vert ? Vec2(0.0f, topBefore - getContentSize().height) : Vec2(before.x, 0.0f);
    }
    const Vec2 lo = minContainerOffset(), hi = maxContainerOffset();
    // If the lower bound exceeds the upper one, the upper one wins.
    offset.x = std::max(std::min(lo.x, hi.x), std::min(offset.x, hi.x));
    offset.y = std::max(std::min(lo.y, hi.y), std::min(offset.y, hi.y));
    setContentOffset(offset); // lays the cells out through the scroll callback
    // Covers an offset change that brings no callback; cells already placed are skipped.
    layoutCells();
}

void TableView::scrollViewDidScroll(ScrollView*) {
    // Laid out first, so the delegate sees the cells for the new offset.
    layoutCells();
    if (tableDelegate_)
        tableDelegate_->scrollViewDidScroll(this);
}

void TableView::scrollViewDidZoom(ScrollView*) {
    if (tableDelegate_)
        tableDelegate_->scrollViewDidZoom(this);
}

void TableView::releaseTouchedCell(bool unhighlight) {
    TableViewCell* cell = touchedCell_;
    // Cleared before the callback, so the delegate can't set off a second unhighlight of the same
    // cell.
    touchedCell_ = nullptr;
    if (cell && unhighlight && tableDelegate_)
        tableDelegate_->tableCellUnhighlight(this, cell);
}

bool TableView::onTouchBegan(Touch* touch, Event* event) {
    if (!ScrollView::onTouchBegan(touch, event))
        return false;
    touchedCell_ = nullptr;
    touchStart_ = touch->getLocation();
    // Converting to container space takes the scroll offset into account.
    const ssize_t idx = indexFromOffset(getContainer()->convertToNodeSpace(touch->getLocation()));
    if (TableViewCell* cell = cellAtIndex(idx)) {
        touchedCell_ = cell;
        if (tableDelegate_)
            tableDelegate_->tableCellHighlight(this, cell);
    }
    return true;
}

void TableView::onTouchMoved(Touch* touch, Event* event) {
    ScrollView::onTouchMoved(touch, event);
    // Measured in a straight line from the start; once let go, the cell isn't picked up again by
    // moving back.
    if (touchedCell_ && touch->getLocation().distance(touchStart_) > TAP_SLOP)
        releaseTouchedCell(true);
}

void TableView::onTouchEnded(Touch* touch, Event* event) {
    const bool inside = getViewRect().containsPoint(touch->getLocation());
    ScrollView::onTouchEnded(touch, event);
    // Read after the base call, where scrolling may recycle the cell and clear this.
    TableViewCell* cell = touchedCell_;
    if (!cell)
        return;
    touchedCell_ = nullptr;
    // The delegate may remove the table or reload it from its callbacks.
    retain();
    cell->retain();
    if (tableDelegate_)
        tableDelegate_->tableCellUnhighlight(this, cell);
    if (inside && tableDelegate_)
        tableDelegate_->tableCellTouched(this, cell);
    cell->release();
    // Last, because it may free the table.
    release();
}

void TableView::onTouchCancelled(Touch* touch, Event* event) {
    releaseTouchedCell(true);
    ScrollView::onTouchCancelled(touch, event);
}

} // namespace engine
