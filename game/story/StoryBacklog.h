#pragma once
// The backlog, written once for both skins (LogDialog, RPGLogDialog): a scrolling list of every
// line shown so far in the chapter, oldest at the bottom, the newest in white and the older
// ones in green. It is the data source and the delegate of its table; its close button calls
// up only into a story layer of its own skin.

#include "engine/Sprite.h"
#include "engine/TableView.h"

#include <string>
#include <vector>

class ScrollBarView;
class StoryPlayer;
struct StorySkin;

namespace engine {
class MenuItem;
}

class StoryBacklog : public engine::Sprite,
                     public engine::TableViewDataSource,
                     public engine::TableViewDelegate {
public:
    static constexpr float kCellWidth = 300.0f;
    static constexpr float kCellHeight = 80.0f;
    static constexpr int kLineTag = 210;
    static constexpr int kLabelTag = 200;
    static constexpr float kLabelScale = 0.24f;
    static constexpr uint8_t kBarOpacity = 192;
    static constexpr float kBarScaleX = 0.8f;
    static constexpr float kCloseScale = 0.5f;
    static constexpr engine::Color3B kOlderLine{0, 255, 0};

    void addHistory(const std::string& text);
    // Shows or hides the table and the backlog together.
    void setHistoryView(bool shown);
    // Stops its actions and timers, leaves its table and forgets its lines.
    void end();
    // Removed with cleanup without end() (chapters that skip the base teardown): the table
    // keeps no pointer to it.
    void cleanup() override;

    void closeTapped();

    const std::vector<std::string>& getLines() const { return lines; }
    engine::TableView* getTable() const { return table; }
    ScrollBarView* getScrollBar() const { return scrollBar; }
    engine::MenuItem* getCloseButton() const { return closeButton; }
    const StorySkin& getSkin() const { return skin; }

    // Table data source and delegate.
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;

protected:
    explicit StoryBacklog(const StorySkin& skin);
    template <class Backlog> static Backlog* build(Backlog* backlog, const std::string& font) {
        if (backlog && backlog->initBacklog(font)) {
            return engine::autoreleased(backlog);
        }
        delete backlog;
        return nullptr;
    }

private:
    bool initBacklog(const std::string& font);
    void detachTable();

    const StorySkin& skin;
    ScrollBarView* scrollBar = nullptr;
    engine::TableView* table = nullptr;
    std::vector<std::string> lines;
    std::string font;
    engine::MenuItem* closeButton = nullptr;
};
