#pragma once
// The shop's level list (main/ShopList.h): two rows, the touch power and the question power,
// each with its current level ("L" and the level counted from 1). A touched row goes to the
// shop (ShopLevelOwner).

#include "main/ShopList.h"

#include <new>

// What the level list asks of the shop.
class ShopLevelOwner {
public:
    virtual ~ShopLevelOwner() = default;
    // Row `kind` (0 touch power, 1 question power) at its current `level`.
    virtual void levelItemTapped(int kind, int level) = 0;
};

class ShopLevelScroll : public ShopList {
public:
    static constexpr int kRows = 2;
    static constexpr float kCellHeight = 80.0f;
    static constexpr int kLevelTag = 100;
    static constexpr int kNameTag = 200;

    // Null when the engine makes no table.
    static ShopLevelScroll* create();
    bool setInit();
    // The rows again (after a level was bought).
    void reloatTableData();
    void end();

    // The stored level of a row.
    static int levelOf(int row);

    engine::Size cellSizeForTable(engine::TableView* view) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* view, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* view) override;
    void tableCellTouched(engine::TableView* view, engine::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView*) override {}

private:
    ShopLevelScroll() = default;
};
