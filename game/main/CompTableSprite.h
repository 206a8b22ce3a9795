#pragma once
// One list of the collection in a scrolling table under its header: the phrases of question
// time (kind 4, "shop_word"), shown once learned, or the dogs of the work mini-game (kind 5,
// "shop_dog"), in colour with their names once caught and as black silhouettes before. The
// header counts the entries collected out of all. A tapped dog row opens the collection's dog
// dialog (CompTableOwner).

#include "engine/Color.h"
#include "engine/Node.h"
#include "engine/TableView.h"

#include <string>
#include <vector>

class CompNumberSprite;
class ScrollBarView;

// What a list calls on the scene that holds it (the collection).
class CompTableOwner {
public:
    virtual ~CompTableOwner() = default;
    // A dog row: its name, "@" and its bounty, its description; all "？？？" and no bounty,
    // drawn as a silhouette, before it was caught.
    virtual void itemTapped(int kind, int index, const std::string& name, const std::string& valueText,
                            const std::string& description, bool silhouette) = 0;
    // A phrase row.
    virtual void quesTapped(const std::string& text, const std::string& description) = 0;
};

class CompTableSprite : public engine::Node, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    enum Kind : int { kPhrases = 4, kDogs = 5 };
    static constexpr const char* kFont = "shop.fnt";
    // What an entry not collected yet shows.
    static constexpr const char* kUnknown = "？？？";
    static constexpr int kLabelTag = 220;
    static constexpr int kPictureTag = 230;
    static const engine::Size kTableSize;

    // Kinds other than 5 are phrase lists.
    static CompTableSprite* create(int kind);
    bool setInit(int kind);

    virtual int getUnique() const { return kind; }
    virtual void setUnique(int value) { kind = value; }

    int getRowCount() const { return static_cast<int>(names.size()); }
    // Flagged at all (any value but 0), which is what a row shows.
    bool isCollected(int row) const;
    // Flags of exactly 1, which is what the header counts.
    int getCountedEntries() const { return counted; }
    const std::string& getName(int row) const { return names[static_cast<size_t>(row)]; }
    const std::string& getValue(int row) const { return values[static_cast<size_t>(row)]; }
    const std::string& getDisplay(int row) const { return displays[static_cast<size_t>(row)]; }
    engine::TableView* getTable() const { return table; }
    CompNumberSprite* getRatio() const { return ratio; }
    ScrollBarView* getScrollBar() const { return scrollBar; }

    // Table view answers.
    engine::Size cellSizeForTable(engine::TableView* view) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* view, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* view) override;
    void tableCellTouched(engine::TableView* view, engine::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;

private:
    CompTableSprite() = default;
    void readEntries(const std::string& file, std::vector<int> collected);
    void addHeader(const std::string& frame, const engine::Color3B& titleTint);
    void addTable(const engine::Color3B& barTint);
    void fillCell(engine::TableViewCell* cell, int row);
    void rowTapped(int row);

    ScrollBarView* scrollBar = nullptr;
    engine::TableView* table = nullptr;
    CompNumberSprite* ratio = nullptr;
    std::vector<std::string> names;
    std::vector<std::string> values;
    std::vector<int> flags;
    std::vector<std::string> displays;
    int counted = 0;
    float cellHeight = 0.0f;
    int kind = kPhrases;
};
