// Page views: page layout, scrolling to a page, drag paging and the turning event.
#include "EngineHarness.h"

#include "engine/Layer.h"
#include "engine/Layout.h"
#include "engine/PageView.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;
using engine::test::step;

namespace {

// The middle anchor at (160, 240) makes the view cover the 320 x 480 window exactly, so design
// points are also points in the view. The listener notes the current page at the moment of each
// event, so turns_ is the history of pages turned to.
class PageViewTest : public test::EngineTest {
protected:
    // Three window-sized pages, placed as the album places its page view.
    void SetUp() override {
        view_ = PageView::create();
        view_->setContentSize(Size(320, 480));
        view_->setAnchorPoint(Vec2(0.5f, 0.5f));
        view_->setPosition(Vec2(160, 240));
        for (int i = 0; i < 3; ++i) {
            Layout* page = Layout::create();
            page->setContentSize(Size(320, 480));
            view_->addPage(page);
        }
        view_->addEventListener([this](Ref* sender, PageView::EventType type) {
            EXPECT_EQ(sender, view_);
            EXPECT_EQ(type, PageView::EventType::TURNING);
            turns_.push_back(view_->getCurrentPageIndex());
        });
        Layer* layer = Layer::create();
        layer->addChild(view_);
        test::runScene(layer);
        step();
    }
    // A level drag at half height, one frame for each phase. The half second at the end lets the
    // glide finish, so callers see the page at rest.
    void drag(float fromX, float toX) {
        test::touchBegan(test::viewPoint(Vec2(fromX, 240)));
        step();
        test::touchMoved(test::viewPoint(Vec2(toX, 240)));
        step();
        test::touchEnded(test::viewPoint(Vec2(toX, 240)));
        step();
        test::advance(0.5);
    }
    std::vector<ssize_t> turns_; // outlives the scene
    PageView* view_ = nullptr;
};

TEST_F(PageViewTest, PagesSitSideBySideTheSizeOfTheView) {
    EXPECT_EQ(view_->getContentSize(), Size(320, 480));
    // The container is as wide as all pages together, 3 * 320 = 960, and page 2 starts at 2 * 320
    // = 640.
    EXPECT_EQ(view_->getContainer()->getContentSize(), Size(960, 480));
    ASSERT_EQ(view_->getPages().size(), 3u);
    EXPECT_EQ(view_->getPage(2)->getPosition(), Vec2(640, 0));
    EXPECT_EQ(view_->getBoundingBox().origin, Vec2::ZERO) << "the anchor point is kept";
    EXPECT_EQ(view_->getCurrentPageIndex(), 0);
}

TEST_F(PageViewTest, ScrollToPageGlidesThenReportsTheTurnOnce) {
    view_->scrollToPage(1);
    // Five frames are enough to start the glide but not to end it. The container moves left to
    // show a later page, so its offset is already negative.
    step(5);
    EXPECT_TRUE(turns_.empty()) << "still gliding";
    EXPECT_LT(view_->getContentOffset().x, 0.0f);
    test::advance(0.5);
    EXPECT_EQ(turns_, (std::vector<ssize_t>{1}));
    EXPECT_TRUE(view_->getContentOffset().equals(Vec2(-320, 0), 0.01f));

    struct Case {
        ssize_t asked, shown;
        size_t turns;
    };
    // The cases follow on from page 1. Index 99 is clamped to 2 and turns, 2 is already shown, and
    // -4 is clamped to 0 and turns again, which makes three turns in all.
    const Case cases[] = {{99, 2, 2}, {2, 2, 2}, {-4, 0, 3}};
    for (const Case& c : cases) {
        view_->scrollToPage(c.asked);
        test::advance(0.5);
        EXPECT_EQ(view_->getCurrentPageIndex(), c.shown) << c.asked;
        EXPECT_EQ(turns_.size(), c.turns) << "only a change of page is a turn";
    }
    // Jumps at once to -2 * 320 = -640 without a glide and without an event.
    view_->setCurrentPageIndex(2);
    EXPECT_EQ(view_->getContentOffset(), Vec2(-640, 0));
    EXPECT_EQ(turns_.size(), 3u) << "setting the page is no turn";
}

// The cases run one after another on the same view, so each starts from the page the last one
// left, and the expected turns list is the whole history so far.
TEST_F(PageViewTest, DragsTurnOnePageOrSpringBack) {
    struct Case {
        const char* name;
        float from, to;
        ssize_t page;
        std::vector<ssize_t> turns;
    };
    // On the 320-wide page a drag of 20 is too short and one of 70 turns the page. A drag of 200
    // still moves on by a single page, and on the last page even 150 to the left comes back.
    const Case cases[] = {
        {"a short drag springs back", 200, 180, 0, {}},
        {"a drag to the left turns to the next page", 250, 180, 1, {1}},
        {"past half a page as well", 300, 100, 2, {1, 2}},
        {"nothing after the last page", 250, 100, 2, {1, 2}},
        {"back to the right", 100, 200, 1, {1, 2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        drag(c.from, c.to);
        EXPECT_EQ(view_->getCurrentPageIndex(), c.page);
        EXPECT_TRUE(view_->getContentOffset().equals(Vec2(-320.0f * float(c.page), 0), 0.01f));
        EXPECT_EQ(turns_, c.turns);
    }
}

// Taking away the last page while it is shown moves the index to the new last one, and an empty
// view reports 0. An index outside the range and a null page are both ignored.
TEST_F(PageViewTest, RemovingPagesKeepsTheIndexInRange) {
    view_->setCurrentPageIndex(2);
    view_->removePageAtIndex(2);
    EXPECT_EQ(view_->getCurrentPageIndex(), 1);
    view_->removePageAtIndex(7); // harmless
    view_->removeAllPages();
    EXPECT_EQ(view_->getCurrentPageIndex(), 0);
    drag(250, 100); // no pages: nothing to drag
    // Neither setting the index nor removing the shown page counts as a turn.
    EXPECT_TRUE(turns_.empty());
    view_->addPage(nullptr);
    EXPECT_TRUE(view_->getPages().empty());
}

} // namespace
