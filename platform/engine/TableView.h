#pragma once
// A list of cells on a scroll view. The data source tells how many cells there are, how big
// each is and gives the cell for an index; only the cells in sight exist as children, and a
// cell that scrolls out is kept for the data source to take back through dequeueCell(), so a
// long list needs only a screenful of cells. Index 0 is at the top (TOP_DOWN) or the bottom
// (BOTTOM_UP) of a vertical table, at the left of a horizontal one; the content is at least
// the view's size, so a short list starts at that edge of the view.
//
// A touch that begins on a cell highlights it; a drag (a move of more than a few points)
// unhighlights it, and a touch that ends without one, inside the view, reports the cell as
// touched. The delegate also hears the scroll view's "did scroll".

#include "engine/ScrollView.h"
#include "engine/TableViewCell.h"

#include <map>
#include <vector>

namespace engine {

class TableView;

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual Size tableCellSizeForIndex(TableView* table, ssize_t idx) {
        (void)idx;
        return cellSizeForTable(table);
    }
    virtual Size cellSizeForTable(TableView* table) {
        (void)table;
        return Size();
    }
    virtual TableViewCell* tableCellAtIndex(TableView* table, ssize_t idx) = 0;
    virtual ssize_t numberOfCellsInTableView(TableView* table) = 0;
};

class TableViewDelegate : public ScrollViewDelegate {
public:
    virtual void tableCellTouched(TableView* table, TableViewCell* cell) = 0;
    virtual void tableCellHighlight(TableView* table, TableViewCell* cell) {
        (void)table;
        (void)cell;
    }
    virtual void tableCellUnhighlight(TableView* table, TableViewCell* cell) {
        (void)table;
        (void)cell;
    }
    virtual void tableCellWillRecycle(TableView* table, TableViewCell* cell) {
        (void)table;
        (void)cell;
    }
};

class TableView : public ScrollView, public ScrollViewDelegate {
public:
    enum class VerticalFillOrder { TOP_DOWN, BOTTOM_UP };
    // A touch that moves further than this (in points) from where it began is a drag.
    static constexpr float TAP_SLOP = 7.0f;

    static TableView* create(TableViewDataSource* dataSource, const Size& size, Node* container = nullptr);
    bool initWithViewSize(const Size& size, Node* container = nullptr);
    ~TableView() override;

    void setDataSource(TableViewDataSource* source) { dataSource_ = source; }
    TableViewDataSource* getDataSource() const { return dataSource_; }
    // Null detaches the delegate; the table then reports nothing.
    void setDelegate(TableViewDelegate* delegate) { tableDelegate_ = delegate; }
    TableViewDelegate* getDelegate() const { return tableDelegate_; }
    void setVerticalFillOrder(VerticalFillOrder order);
    VerticalFillOrder getVerticalFillOrder() const { return fillOrder_; }

    // Asks the data source again for everything: every cell in use goes back for reuse, the
    // content is resized and the cells in sight are asked for anew. The first load shows the
    // top (or left) end; later loads keep the distance from it (within the new bounds).
    void reloadData();
    // A cell kept for reuse, or null; it is the caller's until it hands it back as a cell.
    TableViewCell* dequeueCell();
    // The cell in sight at an index, or null.
    TableViewCell* cellAtIndex(ssize_t idx) const;
    // Asks the data source for the cell at an index again, when it is in sight.
    void updateCellAtIndex(ssize_t idx);
    // Where cell idx's lower-left corner sits in the container.
    Vec2 offsetFromIndex(ssize_t idx) const;
    // The cell index at a point of the container, or INVALID_INDEX.
    ssize_t indexFromOffset(const Vec2& offset) const;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

    void scrollViewDidScroll(ScrollView* view) override;
    void scrollViewDidZoom(ScrollView* view) override;

protected:
    TableView() = default;

private:
    bool vertical() const { return getDirection() != Direction::HORIZONTAL; }
    void updateCellPositions();
    void updateContentSize();
    void layoutCells();
    void recycle(TableViewCell* cell);
    void placeCell(TableViewCell* cell, ssize_t idx);
    void releaseTouchedCell(bool unhighlight);

    TableViewDataSource* dataSource_ = nullptr;
    TableViewDelegate* tableDelegate_ = nullptr;
    VerticalFillOrder fillOrder_ = VerticalFillOrder::TOP_DOWN;
    // Start of every cell along the scroll direction, from index 0's end; one more than cells.
    std::vector<float> positions_;
    std::map<ssize_t, TableViewCell*> used_;
    std::vector<TableViewCell*> freed_;
    TableViewCell* touchedCell_ = nullptr;
    Vec2 touchStart_;
    bool loaded_ = false;
    bool laying_ = false;
};

} // namespace engine
