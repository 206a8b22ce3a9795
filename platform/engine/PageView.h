#pragma once
// Pages side by side on a horizontal scroll view, each the size of the view. A drag moves
// them with the finger; on release the view glides to the nearest page, or on to the next
// page in the drag's direction when the finger went further than a short way. When a scroll
// to another page has come to rest, listeners hear TURNING and the current index is that
// page. The node keeps its anchor point (unlike the scroll view it is built on).

#include "engine/ScrollView.h"

#include <cstddef>
#include <functional>
#include <new>
#include <vector>

namespace engine {

class PageView : public ScrollView, public ScrollViewDelegate {
public:
    enum class EventType { TURNING };
    using ccPageViewCallback = std::function<void(Ref*, EventType)>;
    // Seconds a scroll to a page takes.
    static constexpr float SCROLL_TIME = 0.3f;
    // A drag further than this share of the page width turns the page.
    static constexpr float TURN_SHARE = 0.15f;

    CREATE_FUNC(PageView)
    bool init() override;
    ~PageView() override;

    // The size of the view and of every page.
    void setContentSize(const Size& size) override;
    const Size& getContentSize() const { return getViewSize(); }

    // Pages are retained and sized to the view; null pages are ignored.
    void addPage(Node* page);
    void insertPage(Node* page, ssize_t idx);
    void removePageAtIndex(ssize_t idx);
    void removeAllPages();
    const std::vector<Node*>& getPages() const { return pages_; }
    Node* getPage(ssize_t idx) const;

    ssize_t getCurrentPageIndex() const { return current_; }
    // Shows a page at once (no event).
    void setCurrentPageIndex(ssize_t idx);
    // Glides to a page (clamped to the pages there are); TURNING follows when it arrives.
    void scrollToPage(ssize_t idx);
    void scrollToPage(ssize_t idx, float seconds);

    void addEventListener(const ccPageViewCallback& callback) { listener_ = callback; }

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;
    void scrollViewDidScroll(ScrollView* view) override;

protected:
    PageView() = default;

private:
    ssize_t clampIndex(ssize_t idx) const;
    Vec2 offsetOf(ssize_t idx) const;
    void layoutPages();
    void settle();

    std::vector<Node*> pages_;
    ssize_t current_ = 0;
    ssize_t announced_ = 0;
    bool gliding_ = false;
    Vec2 glideTarget_;
    ssize_t dragStartPage_ = 0;
    float dragStartX_ = 0.0f;
    ccPageViewCallback listener_;
};

} // namespace engine
