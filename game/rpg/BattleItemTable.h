#pragma once
// The battle's item list: every item of "rpg_shop_item.plist", owned or not, with the count
// held, in a scrolling table over a panel. A touched row hands the item to the owner
// (ItemListOwner: the battle), which asks before using it. While shown it holds every touch
// below it (core/ModalDialog.h); its table and close button still take theirs. The counts come
// from the save file and go back to it at end() (and when the owner saves).

#include "core/ModalDialog.h"
#include "engine/TableView.h"

#include <new>
#include <string>
#include <vector>

class ScrollBarView;

class BattleItemTable : public ModalDialog, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static constexpr const char* kItemFile = "rpg_shop_item.plist";
    static constexpr const char* kFont = "shop.fnt";
    // The save file holds this many counts.
    static constexpr int kMaxItems = 101;
    // Child tags of a cell.
    static constexpr int kNameTag = 200;
    static constexpr int kLineTag = 210;
    static constexpr int kCountTag = 230;

    CREATE_FUNC(BattleItemTable);
    bool init() override;

    // At (10, 80), shown, with a fresh listener.
    void showDialog();
    // Listener removed, hidden, at (-320, 80).
    void closeDialog();
    void initDialog() { closeDialog(); }
    void closeTapped(engine::Ref* sender);

    void setItemNum(int index, int count);
    // The counts to the save file.
    void updateItemList();
    // Stops, removes the listener, saves the counts and detaches the table.
    void end();

    int getItemCount() const { return static_cast<int>(names.size()); }
    const std::string& getName(int i) const { return names[i]; }
    const std::string& getText(int i) const { return texts[i]; }
    int getType(int i) const { return types[i]; }
    int getEffect(int i) const { return effects[i]; }
    int getCount(int i) const { return counts[i]; }
    // The "dialog_use" line of the current language, one line per comma-separated piece: the
    // item-use dialog's second text.
    const std::string& getUseText() const { return useText; }
    engine::TableView* getTable() const { return table; }

    // Table view answers.
    engine::Size cellSizeForTable(engine::TableView* view) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* view, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* view) override;
    void tableCellTouched(engine::TableView* view, engine::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;

protected:
    BattleItemTable() = default;

private:
    void setInit();
    void readItems();
    void fillCell(engine::TableViewCell* cell, int index, bool fresh);

    ScrollBarView* scrollBar = nullptr;
    engine::TableView* table = nullptr;
    std::vector<std::string> names;
    std::vector<std::string> texts;
    std::vector<int> types;
    std::vector<int> effects;
    std::vector<int> counts;
    std::string countFrame;
    std::string useText;
};
