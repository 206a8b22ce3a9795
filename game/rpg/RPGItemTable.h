#pragma once
// The RPG mode's item lists: every item of "rpg_shop_item.plist", owned or not, with the count
// held, in a scrolling table over a panel with a close button. The battle's list
// (`BattleItemTable`) hands a touched item to the battle to use, the shop's
// (`RPGShopTableView`) to the shop to buy, with its price on the row. While shown a list holds
// every touch below it (core/ModalDialog.h); its table and close button still take theirs. The
// counts come from the save file's 101 entries and go back to it at end() (and when the owner
// saves).
//
// A list names where it stands when shown and how its rows are laid out; it reads the keys of
// its own items and adds its own pieces to the rows through the hooks below.

#include "core/ModalDialog.h"
#include "engine/TableView.h"
#include "engine/Value.h"

#include <string>
#include <vector>

class ScrollBarView;

class RPGItemTable : public ModalDialog, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static constexpr const char* kItemFile = "rpg_shop_item.plist";
    static constexpr const char* kFont = "shop.fnt";
    // The save file holds this many counts; the list shows no more items than that.
    static constexpr int kMaxItems = 101;
    // Child tags of a cell.
    static constexpr int kNameTag = 200;
    static constexpr int kLineTag = 210;
    static constexpr int kCountTag = 230;

    // What sets one list apart.
    struct Layout {
        // Where the shown list stands.
        engine::Vec2 shownAt;
        // The key of the owner dialog's line ("dialog_use", "dialog_exp"; "_en" in English).
        const char* explanationKey;
        bool bounceable;
        // Within a row: the name, and the scale of the count and its icon.
        engine::Vec2 nameAt;
        float countScale;
    };

    bool init() override;

    // At the shown position, visible, with a fresh listener.
    void showDialog();
    // Listener removed, hidden, parked at x -320 at the shown height.
    void closeDialog();
    // The close button: the select sound, then closed.
    virtual void closeTapped(engine::Ref* sender);

    // The counts to the save file.
    void updateItemList();
    // Stops, removes the listener, saves the counts and detaches the table.
    void end();

    int getItemCount() const { return static_cast<int>(names.size()); }
    const std::string& getName(int i) const { return names[i]; }
    const std::string& getText(int i) const { return texts[i]; }
    int getCount(int i) const { return counts[i]; }
    // The list's line of the owner's dialog, in the current language, one line per
    // comma-separated piece.
    const std::string& getExplanation() const { return explanation; }
    engine::TableView* getTable() const { return table; }

    // Table view answers.
    engine::Size cellSizeForTable(engine::TableView* view) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* view, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* view) override;
    void tableCellTouched(engine::TableView* view, engine::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;

protected:
    explicit RPGItemTable(const Layout& layout) : layout(layout) {}

    // What the list keeps of item i besides its name and text.
    virtual void readItem(const engine::ValueMap& data, int i) = 0;
    // A row of item i was touched.
    virtual void itemTouched(int i) = 0;
    // The list's own pieces of a new row, and their texts for item i.
    virtual void buildCell(engine::TableViewCell* cell) = 0;
    virtual void fillCell(engine::TableViewCell* cell, int i) = 0;

    // Count i for the table to show; false (and nothing changed) for an index past the counts.
    bool setCount(int i, int count);

private:
    void readItems();
    void setInit();
    void buildRow(engine::TableViewCell* cell);
    void fillRow(engine::TableViewCell* cell, int i);

    const Layout layout;
    ScrollBarView* scrollBar = nullptr;
    engine::TableView* table = nullptr;
    std::vector<std::string> names;
    std::vector<std::string> texts;
    std::vector<int> counts;
    std::string countFrame;
    std::string explanation;
};
