// Table views: cells only for what is in sight and reused, fill orders, reloads, tap versus drag.
#include "EngineHarness.h"

#include "engine/Layer.h"
#include "engine/TableView.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace engine;
using engine::test::step;

namespace {

// Rows of a fixed size; counts the cells it had to make and logs the delegate's calls.
struct Rows : TableViewDataSource, TableViewDelegate {
    // Read again at each load, so a test changes the row count by setting this and calling
    // reloadData().
    ssize_t count = 50;
    // At 40 high, five rows fill the 200 high table of makeTable(), and fifty rows make 2000 of
    // content.
    Size size{320, 40};
    int made = 0;
    // A set, so a row asked for again as it scrolls back counts once; its size is the number of
    // different rows shown.
    std::set<ssize_t> asked;
    std::vector<std::string> log;
    int scrolls = 0;

    Size cellSizeForTable(TableView*) override { return size; }
    ssize_t numberOfCellsInTableView(TableView*) override { return count; }
    TableViewCell* tableCellAtIndex(TableView* table, ssize_t idx) override {
        asked.insert(idx);
        // dequeueCell() gives null when there is no cell to reuse. Only that branch makes one, so
        // `made` is the number of cells in existence and not the number of rows served.
        TableViewCell* cell = table->dequeueCell();
        if (!cell) {
            cell = TableViewCell::create();
            ++made;
        }
        cell->setTag(int(idx)); // what a game cell would refill
        return cell;
    }
    void tableCellTouched(TableView*, TableViewCell* cell) override { note("touched", cell); }
    void tableCellHighlight(TableView*, TableViewCell* cell) override { note("highlight", cell); }
    void tableCellUnhighlight(TableView*, TableViewCell* cell) override { note("unhighlight", cell); }
    void scrollViewDidScroll(ScrollView*) override { ++scrolls; }
    // Joins the event and the cell's index into one word, such as "touched0", so a whole gesture
    // compares as a list of strings.
    void note(const char* what, TableViewCell* cell) { log.push_back(what + std::to_string(cell->getIdx())); }
};

class TableViewTest : public test::EngineTest {
protected:
    // A 320 × 200 table at the origin of a running scene.
    TableView* makeTable(TableView::VerticalFillOrder order = TableView::VerticalFillOrder::TOP_DOWN,
                         Rows* source = nullptr) {
        if (!source)
            source = &rows_;
        TableView* table = TableView::create(source, Size(320, 200));
        table->setVerticalFillOrder(order);
        table->setDelegate(source);
        Layer* layer = Layer::create();
        layer->addChild(table);
        test::runScene(layer);
        step();
        // The load comes last, with the table already in a running scene and its fill order set,
        // so the cells it places follow that order.
        table->reloadData();
        return table;
    }
    // Reads the indices off the cells that are children of the container, so a cell taken out of
    // sight has to leave the container to drop from the result. Children that are not cells are
    // skipped. The indices are sorted because the order of children need not follow the rows once
    // cells are reused.
    static std::vector<ssize_t> inSight(TableView* table) {
        std::vector<ssize_t> out;
        for (Node* child : table->getContainer()->getChildren())
            if (auto* cell = dynamic_cast<TableViewCell*>(child))
                out.push_back(cell->getIdx());
        std::sort(out.begin(), out.end());
        return out;
    }
    Rows rows_; // outlives the scene the table is in
};

TEST_F(TableViewTest, ScrollingThroughFiftyRowsReusesAScreenfulOfCells) {
    TableView* table = makeTable();
    EXPECT_EQ(inSight(table), (std::vector<ssize_t>{0, 1, 2, 3, 4})) << "the first load shows the top";
    EXPECT_EQ(table->getContentSize(), Size(320, 2000));
    // The top of a top-down table is its lowest offset: view height less content height, 200 -
    // 2000 = -1800. Row 0 sits at content y 1960 and so shows at 160, just under the top edge.
    EXPECT_EQ(table->getContentOffset(), Vec2(0, -1800));
    // Quarter-row steps visit both offsets that line up with rows and offsets that cut them.
    // Multiples of 10 are exact in a float, so the loop does reach 0.
    for (float y = -1800; y <= 0; y += 10) {
        table->setContentOffset(Vec2(0, y));
        for (ssize_t idx : inSight(table)) {
            TableViewCell* cell = table->cellAtIndex(idx);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->getTag(), idx) << "a reused cell is refilled for its new row";
            EXPECT_EQ(cell->getPosition(), table->offsetFromIndex(idx));
        }
        // Six is the most a 200 high view can touch: at offset -1790 it spans content y 1790 to
        // 1990, which cuts rows 0 and 5 and holds rows 1 to 4 whole.
        EXPECT_LE(table->getContainer()->getChildrenCount(), 6u);
    }
    EXPECT_EQ(rows_.asked.size(), 50u) << "every row was shown";
    EXPECT_LE(rows_.made, 6) << "far fewer cells than rows";
    // At offset 0 the view spans content y 0 to 200. Row 44 starts at exactly 200 and must not
    // count as in sight.
    EXPECT_EQ(inSight(table), (std::vector<ssize_t>{45, 46, 47, 48, 49}));
    EXPECT_EQ(table->cellAtIndex(0), nullptr);
    // The loop sets 181 offsets; the loose bound leaves open how many calls each one causes.
    EXPECT_GT(rows_.scrolls, 100) << "the delegate hears every scroll";

    // The list shrinks while scrolled to its far end, so the old offset lies outside the new
    // content of 80.
    rows_.count = 2;
    table->reloadData();
    EXPECT_EQ(inSight(table), (std::vector<ssize_t>{0, 1}));
    EXPECT_LE(rows_.made, 6) << "a reload takes its cells back for reuse";
}

TEST_F(TableViewTest, FillOrdersPlaceIndexZeroAtTheirEdge) {
    struct Case {
        const char* name;
        TableView::VerticalFillOrder order;
        bool horizontal;
        Vec2 first, third;
    };
    // Three cells of 40 in a view of 200. Top down counts from the view's top although the cells
    // need only 120: row 0 at 200 - 40 = 160, row 2 at 200 - 120 = 80. The other two count up from
    // zero, so index 2 is at 2 * 40 = 80 along its axis.
    const Case cases[] = {
        {"top down", TableView::VerticalFillOrder::TOP_DOWN, false, {0, 160}, {0, 80}},
        {"bottom up", TableView::VerticalFillOrder::BOTTOM_UP, false, {0, 0}, {0, 80}},
        {"horizontal", TableView::VerticalFillOrder::TOP_DOWN, true, {0, 0}, {80, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rows_.count = 3;
        rows_.size = Size(40, 40);
        // This table joins no scene and gets no delegate: reloadData() alone has to lay out the
        // cells.
        TableView* table = TableView::create(&rows_, Size(320, 200));
        if (c.horizontal)
            table->setDirection(ScrollView::Direction::HORIZONTAL);
        table->setVerticalFillOrder(c.order);
        table->reloadData();
        ASSERT_EQ(inSight(table).size(), 3u);
        EXPECT_EQ(table->cellAtIndex(0)->getPosition(), c.first);
        EXPECT_EQ(table->cellAtIndex(2)->getPosition(), c.third);
        EXPECT_EQ(table->getContentOffset(), Vec2::ZERO) << "a short list fills the view from its edge";
        // One point inside the cell, because its corner lies on an edge shared with a neighbour: y
        // 160 is both the bottom of row 0 and the top of row 1.
        EXPECT_EQ(table->indexFromOffset(c.first + Vec2(1, 1)), 0);
        EXPECT_EQ(table->indexFromOffset(c.third + Vec2(1, 1)), 2);
    }
}

TEST_F(TableViewTest, BottomUpShowsTheNewestRowsAndAReloadKeepsThemInSight) {
    rows_.count = 10;
    TableView* table = makeTable(TableView::VerticalFillOrder::BOTTOM_UP);
    EXPECT_EQ(inSight(table), (std::vector<ssize_t>{5, 6, 7, 8, 9}));
    // Bottom up, row n sits at n * 40, so later rows are higher. Ten rows make 400 of content, and
    // its upper half starts with row 5 at 200.
    EXPECT_EQ(table->cellAtIndex(5)->getPosition(), Vec2(0, 200));
    rows_.count = 11; // a line added, as a backlog does
    table->reloadData();
    // The content is now 440 high and the view has moved up with it, to y 240 through 440; keeping
    // the old offset would leave row 10 out of sight.
    EXPECT_EQ(inSight(table), (std::vector<ssize_t>{6, 7, 8, 9, 10}));
    EXPECT_EQ(table->cellAtIndex(10)->getPosition(), Vec2(0, 400));
}

TEST_F(TableViewTest, ATapTouchesItsCellADragDoesNot) {
    TableView* table = makeTable();
    struct Case {
        const char* name;
        Vec2 begin, end; // design points; row 0 spans y 160 … 200, row 1 y 120 … 160
        std::vector<std::string> log;
    };
    // The jitter moves 3 points each way and still counts as a tap. The drag moves 80 points: its
    // cell is highlighted at first, then unhighlighted with no "touched" to follow.
    const Case cases[] = {
        {"tap", {50, 180}, {50, 180}, {"highlight0", "unhighlight0", "touched0"}},
        {"tap with a little jitter", {50, 140}, {53, 137}, {"highlight1", "unhighlight1", "touched1"}},
        {"drag", {50, 180}, {50, 100}, {"highlight0", "unhighlight0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Back to the top before each case, since the drag scrolls the table and the row spans
        // given above hold only at that offset.
        table->setContentOffset(table->minContainerOffset());
        step();
        rows_.log.clear();
        test::touchBegan(test::viewPoint(c.begin));
        step();
        test::touchMoved(test::viewPoint(c.end));
        step();
        test::touchEnded(test::viewPoint(c.end));
        step();
        EXPECT_EQ(rows_.log, c.log);
        step(60); // let a glide settle
    }

    table->setDelegate(nullptr); // detached: taps reach no one
    rows_.log.clear();
    test::tapDesign(Vec2(50, 180));
    EXPECT_TRUE(rows_.log.empty());
}

TEST_F(TableViewTest, ACellTapMayReloadTheTable) {
    struct Reloading : Rows {
        void tableCellTouched(TableView* table, TableViewCell* cell) override {
            // Noted before the reload, which may take back the very cell whose index is read here.
            note("touched", cell);
            count = 1;
            table->reloadData();
        }
    } source;
    TableView* table = makeTable(TableView::VerticalFillOrder::TOP_DOWN, &source);
    test::tapDesign(Vec2(50, 180));
    EXPECT_EQ(source.log, (std::vector<std::string>{"highlight0", "unhighlight0", "touched0"}));
    EXPECT_EQ(inSight(table), (std::vector<ssize_t>{0}));
    // `source` is a local and ends with this test body, while the table is still in the running
    // scene; the table must not keep it as delegate.
    table->setDelegate(nullptr);
}

} // namespace
