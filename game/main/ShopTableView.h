#pragma once
// One of the shop's two lists of rows (main/ShopList.h): the key items (kind 1) or the items
// for coins (kind 2), read from the language variant of "shop_keyitem" or "shop_item". A row
// shows the entry's name frame and its price: hearts for a key item, coins for an item, or the
// bought mark once a key item was exchanged. A key item's name stays a question mark until the
// heroine has released it. A touched row goes to the shop (ShopTableOwner).

#include "engine/Color.h"
#include "main/ShopList.h"

#include <new>
#include <string>
#include <vector>

class ScrollBarView;

// What a list asks of the shop.
class ShopTableOwner {
public:
    virtual ~ShopTableOwner() = default;
    // Row `index` of list `kind` was touched: its name frame, its price line ("*" or "@" and
    // the value with commas), its description, its flags (both 1 for an item), its value and
    // its name's tint.
    virtual void itemTapped(int kind, int index, const std::string& nameFrame, const std::string& priceText,
                            const std::string& description, int exchanged, const std::string& value,
                            int released, const engine::Color3B& tint) = 0;
};

class ShopTableView : public ShopList {
public:
    enum Kind : int { kKeyItems = 1, kItems = 2 };
    static constexpr float kCellHeight = 50.0f;
    static constexpr int kPriceTag = 100;
    static constexpr int kNameTag = 200;

    // Null when the engine makes no table.
    static ShopTableView* create(int kind);
    bool setInit(int kind);

    int getUnique() const { return kind; }
    void setUnique(int k) { kind = k; }
    // An item's name tint by its index.
    static engine::Color3B checkColor(int index);
    // As if row i was touched.
    void cellTouched(int index);
    // Empties the lists; the table reports no more touches.
    void end();

    int getRowCount() const { return static_cast<int>(values.size()); }
    // The row's name frame and price line as the row shows them.
    std::string nameFrameOf(int index) const;
    std::string priceTextOf(int index) const;
    ScrollBarView* getScrollBar() const { return scrollBar; }

    engine::Size cellSizeForTable(engine::TableView* view) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* view, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* view) override;
    void tableCellTouched(engine::TableView* view, engine::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;

private:
    ShopTableView() = default;

    void readRows();
    bool isKeyItems() const { return kind == kKeyItems; }
    // The save file's flags of a key item; 0 past the 21 it keeps.
    int exchangedOf(int index) const;
    int releasedOf(int index) const;

    int kind = kKeyItems;
    ScrollBarView* scrollBar = nullptr;
    std::vector<std::string> values;
    std::vector<std::string> displays;
    std::vector<int> exchanged;
    std::vector<int> released;
};
