#include "engine/PageView.h"

#include "engine/Touch.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace engine {

bool PageView::init() {
    if (!ScrollView::initWithViewSize(Size()))
        return false;
    setIgnoreAnchorPointForPosition(false);
    setDirection(Direction::HORIZONTAL);
    ScrollView::setDelegate(this);
    return true;
}

PageView::~PageView() {
    for (Node* page : pages_)
        page->release();
}

void PageView::setContentSize(const Size& size) {
    setViewSize(size);
    layoutPages();
}

ssize_t PageView::clampIndex(ssize_t idx) const {
    if (pages_.empty())
        return 0;
    return std::clamp<ssize_t>(idx, 0, static_cast<ssize_t>(pages_.size()) - 1);
}

Vec2 PageView::offsetOf(ssize_t idx) const {
    return Vec2(-static_cast<float>(idx) * getViewSize().width, 0.0f);
}

Node* PageView::getPage(ssize_t idx) const {
    if (idx < 0 || static_cast<size_t>(idx) >= pages_.size())
        return nullptr;
    return pages_[static_cast<size_t>(idx)];
}

void PageView::layoutPages() {
    const Size& view = getViewSize();
    ScrollView::setContentSize(
        Size(view.width * static_cast<float>(std::max<size_t>(1, pages_.size())), view.height));
    for (size_t i = 0; i < pages_.size(); ++i) {
        Node* page = pages_[i];
        page->setContentSize(view);
        // The page's lower-left corner at its slot, whatever its anchor.
        page->setPosition(
            Vec2(view.width * static_cast<float>(i), 0.0f) +
            (page->isIgnoreAnchorPointForPosition() ? Vec2::ZERO : page->getAnchorPointInPoints()));
    }
    current_ = clampIndex(current_);
    announced_ = clampIndex(announced_);
    if (!gliding_ && !isDragging())
        setContentOffset(offsetOf(current_));
}

void PageView::addPage(Node* page) {
    insertPage(page, static_cast<ssize_t>(pages_.size()));
}

void PageView::insertPage(Node* page, ssize_t idx) {
    if (!page || std::find(pages_.begin(), pages_.end(), page) != pages_.end())
        return;
    idx = std::clamp<ssize_t>(idx, 0, static_cast<ssize_t>(pages_.size()));
    page->retain();
    pages_.insert(pages_.begin() + idx, page);
    getContainer()->addChild(page);
    layoutPages();
}

void PageView::removePageAtIndex(ssize_t idx) {
    Node* page = getPage(idx);
    if (!page)
        return;
    pages_.erase(pages_.begin() + idx);
    page->removeFromParentAndCleanup(true);
    page->release();
    layoutPages();
}

void PageView::removeAllPages() {
    while (!pages_.empty())
        removePageAtIndex(static_cast<ssize_t>(pages_.size()) - 1);
}

void PageView::setCurrentPageIndex(ssize_t idx) {
    current_ = announced_ = clampIndex(idx);
    gliding_ = false;
    setContentOffset(offsetOf(current_));
}

void PageView::scrollToPage(ssize_t idx) {
    scrollToPage(idx, SCROLL_TIME);
}

void PageView::scrollToPage(ssize_t idx, float seconds) {
    current_ = clampIndex(idx);
    glideTarget_ = offsetOf(current_);
    gliding_ = true;
    if (getContentOffset().equals(glideTarget_, 0.01f) || seconds <= 0.0f) {
        setContentOffsetInDuration(glideTarget_, 0.0f);
        settle();
        return;
    }
    setContentOffsetInDuration(glideTarget_, seconds);
}

void PageView::settle() {
    if (!gliding_)
        return;
    gliding_ = false;
    if (current_ == announced_)
        return;
    announced_ = current_;
    if (listener_) {
        retain(); // the listener may remove the view
        listener_(this, EventType::TURNING);
        release();
    }
}

void PageView::scrollViewDidScroll(ScrollView*) {
    if (gliding_ && !isDragging() && getContentOffset().equals(glideTarget_, 0.01f))
        settle();
}

bool PageView::onTouchBegan(Touch* touch, Event* event) {
    if (pages_.empty() || !ScrollView::onTouchBegan(touch, event))
        return false;
    gliding_ = false;
    dragStartPage_ = announced_;
    current_ = announced_;
    dragStartX_ = convertToNodeSpace(touch->getLocation()).x;
    return true;
}

void PageView::onTouchEnded(Touch* touch, Event* event) {
    ScrollView::onTouchEnded(touch, event);
    const float width = getViewSize().width;
    if (width <= 0.0f)
        return;
    // The nearest page; a drag that went far enough but not halfway still turns one page.
    ssize_t target = static_cast<ssize_t>(std::lround(-getContentOffset().x / width));
    const float drag = convertToNodeSpace(touch->getLocation()).x - dragStartX_;
    if (target == dragStartPage_ && std::fabs(drag) > width * TURN_SHARE)
        target += drag < 0.0f ? 1 : -1;
    scrollToPage(target);
}

void PageView::onTouchCancelled(Touch* touch, Event* event) {
    ScrollView::onTouchCancelled(touch, event);
    scrollToPage(dragStartPage_);
}

} // namespace engine
