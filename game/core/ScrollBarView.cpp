/*
 * Keeps a bar sprite in step with a scroll view's content size and offset. init() measures the
 * view, places the bar and attaches this node to the view's parent; from then on refresh()
 * re-reads the view, moves the bar and restarts the timer that flattens it. The scroll view is
 * held as a plain pointer, so it must still exist whenever refresh() is called.
 */
#include "core/ScrollBarView.h"

#include "engine/Scale9Sprite.h"
#include "engine/ScaleTo.h"
#include "engine/ScrollView.h"
#include "engine/SpriteFrame.h"

#include <new>

ScrollBarView* ScrollBarView::create(engine::ScrollView* view, int type) {
    if (!view) {
        return nullptr;
    }
    ScrollBarView* layer = new (std::nothrow) ScrollBarView();
    if (!layer) {
        return nullptr;
    }
    layer->scrollView = view;
    layer->barType = type;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    return engine::autoreleased(layer);
}

bool ScrollBarView::init() {
    setAnchorPoint(engine::Vec2::ZERO);
    if (!Layer::init() || !scrollView) {
        return false;
    }
    const engine::Vec2 at = scrollView->getPosition();
    const engine::Size viewSize = scrollView->getViewSize();
    const engine::Size content = scrollView->getContentSize();
    if (vertical()) {
        bar =
            engine::Scale9Sprite::createWithSpriteFrameName("scrollbar_vertical", engine::Rect(1, 4, 8, 12));
        if (!bar) {
            return false;
        }
        bar->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
        bar->setPosition(bar->getContentSize().width * 0.5f, 0.0f);
        viewLength = viewSize.height;
        contentLength = barContentLength = content.height;
        setPosition(at.x + viewSize.width - (barType == VerticalInside ? 10.0f : 0.0f), at.y);
    } else {
        engine::SpriteFrame* frame =
            engine::SpriteFrame::create("scrollbar_horizontal.png", engine::Rect(0, 0, 10, 20));
        bar = frame && frame->getTexture()
                  ? engine::Scale9Sprite::createWithSpriteFrame(frame, engine::Rect(4, 1, 12, 8))
                  : nullptr;
        if (!bar) {
            return false;
        }
        bar->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        viewLength = viewSize.width;
        contentLength = barContentLength = content.width;
        const float drop = 1.0f + bar->getContentSize().height / 2.0f;
        // The bar is centred on this node's y, so one 10 units high lies 1 + 10 / 2 = 6 units
        // above or below the view's position.
        setPosition(at.x, barType == HorizontalInside ? at.y + drop : at.y - drop);
    }
    setVisible(contentLength > viewLength);
    addChild(bar);
    updateBarLength();
    placeBar(scrollOffset());
    // The bar attaches itself, so the view must already be in its parent when create() is called;
    // otherwise the caller has to add the returned node.
    if (engine::Node* parent = scrollView->getParent()) {
        parent->addChild(this, kTag, kTag);
    }
    scheduleFadeOut();
    return true;
}

float ScrollBarView::scrollOffset() const {
    const engine::Vec2 offset = scrollView->getContentOffset();
    return vertical() ? offset.y : offset.x;
}

float ScrollBarView::scrolledContentLength() const {
    const engine::Size content = scrollView->getContentSize();
    return vertical() ? content.height : content.width;
}

void ScrollBarView::updateBarLength() {
    barContentLength = contentLength;
    // A view of 300 over a content of 1200 gives 300 / 1200 * 300 = 75.
    barLength = viewLength / contentLength * viewLength;
    // Written so that an empty view or content (a NaN length) also keeps the bar's size.
    if (!(barLength >= 20.0f && barLength < viewLength)) {
        // Under 20 units, or when the content fits the view, the sprite keeps its former size,
        // while barLength still holds the computed value that placeBar() works with.
        return;
    }
    bar->setContentSize(vertical() ? engine::Size(10.0f, barLength) : engine::Size(barLength, 10.0f));
}

void ScrollBarView::placeBar(float offset) {
    // Offsets are zero or negative within the content. With a view of 300, a content of 1200 and a
    // bar of 75, offset 0 gives 75 - 300 / 1200 * 300 = 0, and offset -900 gives 75 + 600 / 1200 *
    // 300 = 225, which is the view's length less the bar's.
    const float p = barLength + ((-offset - viewLength) / contentLength) * viewLength;
    // One unit of tolerance is allowed at the far end. Positions beyond the range, as during a
    // bounce, are dropped and the bar stays where it last was.
    const float last = viewLength - barLength + 1.0f;
    if (vertical()) {
        if (p >= 0.0f && p <= last) {
            bar->setPositionY(p);
        }
    } else if (p > 0.0f && p <= last) {
        bar->setPositionX(p);
    }
}

void ScrollBarView::scheduleFadeOut() {
    scheduleOnce(
        [this](float) {
            // Only the thickness is squeezed to 0, x for a vertical bar and y for a horizontal
            // one; refresh() recognises a collapsed bar by that zero.
            bar->runAction(vertical() ? engine::ScaleTo::create(kShowHideTime, 0.0f, 1.0f)
                                      : engine::ScaleTo::create(kShowHideTime, 1.0f, 0.0f));
        },
        kFadeDelay, "fadeOut");
}

void ScrollBarView::refresh() {
    if (bar->getScaleX() == 0.0f || bar->getScaleY() == 0.0f) {
        bar->runAction(engine::ScaleTo::create(kShowHideTime, barScaleX, 1.0f));
    }
    // The pending collapse is dropped before a new one is scheduled, so a steady stream of scroll
    // events keeps postponing it.
    unscheduleAllCallbacks();
    scheduleFadeOut();
    const float offset = scrollOffset();
    contentLength = scrolledContentLength();
    setVisible(contentLength > viewLength);
    // The length is recomputed only when the content size changes; viewLength stays as init()
    // measured it.
    if (barContentLength != contentLength) {
        updateBarLength();
    }
    placeBar(offset);
}
