// Scroll bars: placement beside the view, the length and position figures, no bar for short
// content, and the collapse half a second after the last refresh.
#include "WidgetFixture.h"

#include "GlFixture.h"
#include "core/ScrollBarView.h"
#include "engine/Scale9Sprite.h"
#include "engine/ScrollView.h"
#include "gl/Png.h"

using engine::test::advance;

namespace {

class ScrollBarViewTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        // The width of 10 decides where vertical bars are placed, and the height of 16 is the size
        // the longest content is checked against.
        addFrame("scrollbar_vertical", 10, 16);
    }
    // A view of `viewSize` at (20, 30) on the layer, with content of `content`.
    engine::ScrollView* list(const engine::Size& viewSize, const engine::Size& content) {
        engine::ScrollView* view = engine::ScrollView::create(viewSize);
        view->setContentSize(content);
        view->setPosition(20, 30);
        // The view needs a parent before a bar is made, because the bar is added to that parent
        // and not to the view.
        layer_->addChild(view);
        return view;
    }
};

TEST_F(ScrollBarViewTest, VerticalBarsSitBesideTheViewInItsParent) {
    struct Case {
        int type;
        float x;
    };
    // The view's right edge is at 20 + 280 = 300. A bar 10 wide starts at 290 to stay inside it
    // and at 300 to stand outside.
    for (const Case& c :
         {Case{ScrollBarView::VerticalInside, 290}, Case{ScrollBarView::VerticalOutside, 300}}) {
        engine::ScrollView* view = list({280, 400}, {280, 1000});
        ScrollBarView* bar = ScrollBarView::create(view, c.type);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->getParent(), layer_);
        EXPECT_EQ(bar->getLocalZOrder(), 1000);
        EXPECT_EQ(layer_->getChildByTag(ScrollBarView::kTag), bar);
        EXPECT_EQ(bar->getPosition(), engine::Vec2(c.x, 30)) << c.type;
        EXPECT_EQ(bar->getBar()->getAnchorPoint(), engine::Vec2(0.5f, 0.0f));
        // Half the bar's width of 10, which centres the image across its own node.
        EXPECT_FLOAT_EQ(bar->getBar()->getPositionX(), 5.0f);
        EXPECT_TRUE(bar->isVisible());
        // The bar is the view's sibling, so removing the view would leave it behind, and the next
        // pass would find the old bar by its tag.
        bar->removeFromParent();
        view->removeFromParent();
    }
    EXPECT_EQ(ScrollBarView::create(nullptr, ScrollBarView::VerticalInside), nullptr);
}

TEST_F(ScrollBarViewTest, LengthIsTheViewsShareAndPositionFollowsTheOffset) {
    engine::ScrollView* view = list({280, 400}, {280, 1000});
    ScrollBarView* bar = ScrollBarView::create(view, ScrollBarView::VerticalInside);
    ASSERT_NE(bar, nullptr);
    // View height squared over content height: 400 x 400 / 1000 = 160.
    EXPECT_FLOAT_EQ(bar->getBarLength(), 160.0f);
    EXPECT_EQ(bar->getBar()->getContentSize(), engine::Size(10, 160));
    // The order of the cases matters: a refused offset expects the y of the last accepted one, so
    // 50 and -700 both keep the 120 set by -300.
    struct Case {
        float offset, y;
    };
    // Over-scroll past either end (beyond one unit of slack at the top) leaves the bar where it was.
    for (const Case& c : {Case{0, 0}, Case{-600, 240}, Case{-300, 120}, Case{50, 120}, Case{-700, 120},
                          Case{-150, 60}, Case{-602, 240.8f}, Case{-603, 240.8f}}) {
        // An accepted offset gives y = -offset x 400 / 1000, so -600 gives 240. At -602 the bar's
        // top is 240.8 + 160 = 400.8, within the slack; at -603 it would be 401.2, so 240.8 stays.
        view->setContentOffset(engine::Vec2(0, c.offset));
        bar->refresh();
        EXPECT_FLOAT_EQ(bar->getBar()->getPositionY(), c.y) << c.offset;
    }
}

TEST_F(ScrollBarViewTest, ShortContentShowsNoBarAndLongContentKeepsTheBarSize) {
    // Content of exactly the view's height counts as short too.
    for (float content : {300.0f, 400.0f}) {
        engine::ScrollView* view = list({280, 400}, {280, content});
        ScrollBarView* bar = ScrollBarView::create(view, ScrollBarView::VerticalInside);
        ASSERT_NE(bar, nullptr);
        // Includes over-scroll in both directions, since a refresh must not bring the bar back
        // while the content fits.
        for (float offset : {0.0f, -100.0f, 80.0f}) {
            view->setContentOffset(engine::Vec2(0, offset));
            bar->refresh();
            EXPECT_FALSE(bar->isVisible()) << content << " " << offset;
        }
        bar->removeFromParent();
        view->removeFromParent();
    }
    engine::ScrollView* view = list({280, 400}, {280, 10000});
    ScrollBarView* bar = ScrollBarView::create(view, ScrollBarView::VerticalInside);
    // 400 x 400 / 10000 = 16, just the height of the frame.
    EXPECT_FLOAT_EQ(bar->getBarLength(), 16.0f);
    EXPECT_EQ(bar->getBar()->getContentSize(), engine::Size(10, 16)); // the frame's own size
}

TEST_F(ScrollBarViewTest, ContentThatGrowsGetsANewLengthAtTheNextRefresh) {
    engine::ScrollView* view = list({280, 400}, {280, 1000});
    ScrollBarView* bar = ScrollBarView::create(view, ScrollBarView::VerticalInside);
    view->setContentSize({280, 2000});
    // Changing the content does not reach the bar by itself; the old length stays until refresh().
    EXPECT_EQ(bar->getBar()->getContentSize(), engine::Size(10, 160));
    bar->refresh();
    // 400 x 400 / 2000 = 80.
    EXPECT_FLOAT_EQ(bar->getBarLength(), 80.0f);
    EXPECT_EQ(bar->getBar()->getContentSize(), engine::Size(10, 80));

    // From short to long: the bar appears.
    engine::ScrollView* shortView = list({280, 400}, {280, 200});
    ScrollBarView* shortBar = ScrollBarView::create(shortView, ScrollBarView::VerticalOutside);
    // Short content still yields a bar object, only hidden, so that it can appear once the content
    // has grown.
    EXPECT_FALSE(shortBar->isVisible());
    shortView->setContentSize({280, 800});
    shortBar->refresh();
    EXPECT_TRUE(shortBar->isVisible());
    EXPECT_FLOAT_EQ(shortBar->getBarLength(), 200.0f);
}

TEST_F(ScrollBarViewTest, CollapsesHalfASecondAfterTheLastRefreshAndComesBackAtItsScale) {
    engine::ScrollView* view = list({280, 400}, {280, 1000});
    ScrollBarView* bar = ScrollBarView::create(view, ScrollBarView::VerticalInside);
    bar->setBarScaleX(0.6f);
    engine::Scale9Sprite* image = bar->getBar();
    // The half second already runs from creation, with no refresh needed: the bar is open at 0.4 s
    // and collapsed at 0.6 s.
    advance(0.4);
    EXPECT_FLOAT_EQ(image->getScaleX(), 1.0f); // drawn at 1 until the first collapse
    advance(0.2);
    EXPECT_FLOAT_EQ(image->getScaleX(), 0.0f);
    EXPECT_FLOAT_EQ(image->getScaleY(), 1.0f);

    bar->refresh();
    advance(0.1);
    // The scale set earlier takes effect here, when the bar opens again.
    EXPECT_FLOAT_EQ(image->getScaleX(), 0.6f);
    // Each refresh restarts the half second.
    for (int i = 0; i < 4; ++i) {
        advance(0.3);
        bar->refresh();
    }
    // Counted from the last refresh in the loop: still open at 0.45 s, gone at 0.6 s.
    advance(0.45);
    EXPECT_FLOAT_EQ(image->getScaleX(), 0.6f);
    advance(0.15);
    EXPECT_FLOAT_EQ(image->getScaleX(), 0.0f);
}

// The horizontal bar is cut from an image file, which needs a GL context for its texture.
class HorizontalScrollBarTest : public ScrollBarViewTest {
protected:
    void SetUp() override {
        ScrollBarViewTest::SetUp();
        // The context has to exist before any bar is made, because loading the image creates a
        // texture.
        ASSERT_NE(testsupport::sharedGlContext(64, 64), nullptr);
        gl::Image image;
        image.width = 16;
        image.height = 20;
        // Four bytes for each pixel, all 255: opaque white.
        image.rgba.assign(16 * 20 * 4, 255);
        ASSERT_TRUE(gl::writePng(package + "scrollbar_horizontal.png", image));
    }
};

TEST_F(HorizontalScrollBarTest, LaysOutAlongTheBottomAndFollowsTheXOffset) {
    struct Case {
        int type;
        float y;
    };
    // The bar is 20 tall: 1 + 10 above or below the view's y.
    for (const Case& c :
         {Case{ScrollBarView::HorizontalInside, 41}, Case{ScrollBarView::HorizontalOutside, 19}}) {
        engine::ScrollView* view = list({400, 100}, {1000, 100});
        ScrollBarView* bar = ScrollBarView::create(view, c.type);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->getPosition(), engine::Vec2(20, c.y)) << c.type;
        EXPECT_EQ(bar->getBar()->getAnchorPoint(), engine::Vec2(0.0f, 0.5f));
        // The length follows the same rule as for vertical bars, 400 x 400 / 1000 = 160, and the
        // thickness is half the image's height of 20.
        EXPECT_EQ(bar->getBar()->getContentSize(), engine::Size(160, 10));
        // At offset 0 the figure is 0, which the horizontal bars do not take.
        EXPECT_FLOAT_EQ(bar->getBar()->getPositionX(), 0.0f);
        view->setContentOffset(engine::Vec2(-600, 0));
        bar->refresh();
        // 600 x 400 / 1000 = 240, and 240 + 160 = 400 puts the bar's end at the view's right edge.
        EXPECT_FLOAT_EQ(bar->getBar()->getPositionX(), 240.0f);
        view->setContentOffset(engine::Vec2(-300, 0));
        bar->refresh();
        EXPECT_FLOAT_EQ(bar->getBar()->getPositionX(), 120.0f);
        advance(0.6);
        EXPECT_FLOAT_EQ(bar->getBar()->getScaleY(), 0.0f); // collapses across the other axis
        bar->removeFromParent();
        view->removeFromParent();
    }
}

TEST_F(ScrollBarViewTest, MissingBarImagesGiveNoBar) {
    engine::ScrollView* view = list({400, 100}, {1000, 100});
    // This fixture writes no horizontal image, so the bar cannot be built.
    EXPECT_EQ(ScrollBarView::create(view, ScrollBarView::HorizontalInside), nullptr);
    // Takes away the vertical bar's frame, so that this type fails as well.
    removeFrames();
    EXPECT_EQ(ScrollBarView::create(view, ScrollBarView::VerticalInside), nullptr);
    // A failed create() leaves nothing behind in the view's parent.
    EXPECT_EQ(layer_->getChildByTag(ScrollBarView::kTag), nullptr);
}

} // namespace
