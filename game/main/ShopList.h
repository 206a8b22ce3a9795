#pragma once
// What the shop's three lists share: a tinted panel under a table of rows, and a header with
// the list's title above it, all centred on the list's node. The key item and item lists
// (ShopTableView) and the level list (ShopLevelScroll) fill the rows.

#include "engine/Node.h"
#include "engine/TableView.h"

#include <string>

namespace engine {
class TableViewCell;
}

class ShopList : public engine::Node, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static constexpr const char* kWhite = "work_back_white";

    engine::TableView* getTable() const { return table; }

    // The table's answers that no list needs.
    void tableCellHighlight(engine::TableView*, engine::TableViewCell*) override {}
    void tableCellUnhighlight(engine::TableView*, engine::TableViewCell*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

protected:
    ShopList() = default;

    // The panel tinted `tint`, a table of `tableSize` centred at the node's origin, and the
    // header frame with the language frame of `title` at its centre (tinted when `titleTint`
    // is given). Returns false when the engine makes no table.
    bool buildList(const engine::Color3B& tint, const engine::Size& tableSize, const std::string& header,
                   const std::string& title, const engine::Color3B* titleTint);
    // The thin line along the bottom of a row.
    static void addDivider(engine::TableViewCell* cell);
    // Stops the list's actions and timers; the table reports no more touches.
    void endList();

    engine::TableView* table = nullptr;
};
