/*
 * Checks scrolling of a small view over a larger container in three ways: by pixels for clipping,
 * by offsets for the bounds, and by simulated touches for dragging. All the tests build the same
 * view through the fixture, and its delegate counts the scroll notifications. Offsets are the
 * container's position inside the view, so scrolling towards the far end of the content makes them
 * negative. The drag test must run the scene, because the return to the bounds after release takes
 * place over several frames of the main loop.
 */
#include "DrawTest.h"

#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"

namespace engine {
namespace test {
namespace {

// Counts notifications only; the offsets themselves are read from the view.
struct CountingDelegate : ScrollViewDelegate {
    int scrolls = 0;
    void scrollViewDidScroll(ScrollView*) override { ++scrolls; }
};

class ScrollViewTest : public DrawTest {
protected:
    // A 10 × 10 view at (5, 5) over a 20 × 40 red container.
    ScrollView* makeView() {
        Sprite* content = Sprite::create();
        content->setTextureRect(Rect(0, 0, 20, 40));
        content->setColor(Color3B(255, 0, 0));
        ScrollView* view = ScrollView::create(Size(10, 10), content);
        view->setPosition(Vec2(5, 5));
        view->setDelegate(&delegate_);
        return view;
    }
    CountingDelegate delegate_;
};

TEST_F(ScrollViewTest, ClipsDrawingToTheViewByScissor) {
    ScrollView* view = makeView();
    scene_->addChild(view);
    Sprite* outside = Sprite::create();
    outside->setTextureRect(Rect(0, 0, 2, 2));
    outside->setColor(Color3B(0, 0, 255));
    // Centred at (30, 46), it covers (29..31, 45..47), well outside the view. Its z order of 1
    // draws it after the view, so it would vanish if the scissor were left on.
    outside->setPosition(Vec2(30, 46));
    scene_->addChild(outside, 1);
    drawFrame(scene_);
    EXPECT_TRUE(nearColour(designPixel(6, 6), 0xff0000ff));
    EXPECT_TRUE(nearColour(designPixel(14.5f, 14.5f), 0xff0000ff));
    // The container reaches from (5, 5) to (25, 45), but the view ends at 15 on both axes. This
    // point and the next are therefore on the container and black only through clipping.
    EXPECT_TRUE(nearColour(designPixel(16, 10), 0x000000ff)) << "container beyond the view's right edge";
    EXPECT_TRUE(nearColour(designPixel(10, 16), 0x000000ff)) << "container above the view";
    EXPECT_TRUE(nearColour(designPixel(4, 4), 0x000000ff));
    EXPECT_TRUE(nearColour(designPixel(30, 46), 0x0000ffff)) << "drawing after the view is not clipped";
    view->setClippingToBounds(false);
    drawFrame(scene_);
    // The same point as before turns red, which proves that the container was there all along.
    EXPECT_TRUE(nearColour(designPixel(16, 10), 0xff0000ff));
}

TEST_F(ScrollViewTest, OffsetBoundsWithoutBounceAndTheDelegate) {
    ScrollView* view = makeView();
    EXPECT_EQ(view->getContentSize(), Size(20, 40));
    // The lowest offset is the view size minus the container size: 10 - 20 = -10 across and 10 -
    // 40 = -30 up.
    EXPECT_EQ(view->minContainerOffset(), Vec2(-10, -30));
    view->setBounceable(false);
    struct Case {
        Vec2 asked, got;
    };
    // One request within the range, one above the upper bound of 0 and one below the lower bound;
    // each axis is clamped by itself.
    const Case cases[] = {{{-5, -12}, {-5, -12}}, {{3, 4}, {0, 0}}, {{-50, -50}, {-10, -30}}};
    for (const Case& c : cases) {
        view->setContentOffset(c.asked);
        EXPECT_EQ(view->getContentOffset(), c.got);
    }
    // One notification per call, the two clamped requests included.
    EXPECT_EQ(delegate_.scrolls, 3);
    view->setBounceable(true);
    view->setContentOffset(Vec2(4, 4));
    EXPECT_EQ(view->getContentOffset(), Vec2(4, 4)) << "a bounceable view may overshoot";
}

TEST_F(ScrollViewTest, DraggingScrollsAlongItsDirectionAndBouncesBack) {
    ScrollView* view = makeView();
    view->setDirection(ScrollView::Direction::VERTICAL);
    scene_->addChild(view);
    Director::getInstance()->runWithScene(scene_);
    view->setContentOffset(Vec2(0, -30));
    Touch* touch = Touch::create(1, Vec2(8, 8), Vec2::ZERO);
    EXPECT_FALSE(view->onTouchBegan(Touch::create(2, Vec2(30, 30), Vec2::ZERO), nullptr))
        << "outside the view";
    ASSERT_TRUE(view->onTouchBegan(touch, nullptr));
    EXPECT_TRUE(view->isDragging());
    // The finger moves by (3, -4). The vertical direction drops the 3, and the offset goes from
    // -30 to -34, four units past the bound, which a bounceable view allows.
    touch->setTouchInfo(Vec2(11, 4), Vec2::ZERO);
    view->onTouchMoved(touch, nullptr);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -34)) << "vertical only, past the bottom bound";
    touch->setTouchInfo(Vec2(11, 4), Vec2::ZERO);
    view->onTouchMoved(touch, nullptr); // no motion: released without glide
    view->onTouchEnded(touch, nullptr);
    EXPECT_FALSE(view->isDragging());
    // Thirty frames of 1/60 s give the view half a second to move back from -34 to -30.
    for (int i = 0; i < 30; ++i)
        Director::getInstance()->mainLoop(1.0f / 60.0f);
    EXPECT_TRUE(view->getContentOffset().equals(Vec2(0, -30)));
    // Setting the offset and the two moves make three occasions to notify; more than that means
    // the way back reports to the delegate too.
    EXPECT_GT(delegate_.scrolls, 3);
}

} // namespace
} // namespace test
} // namespace engine
