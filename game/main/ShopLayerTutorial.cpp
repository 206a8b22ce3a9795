// The shop's first-visit tutorial: a highlight over what each page explains, and at the end a
// highlight on the first key item that takes the tap which opens it.
#include "main/ShopLayer.h"

#include "engine/Director.h"

namespace {

constexpr int kHighlightZ = 20;
constexpr int kRowHighlightZ = 19;
constexpr int kLastHighlightZ = 9;
constexpr int kRowKind = 9;

// Where a page's highlight goes, in shares of the window unless `absolute`.
struct Highlight {
    int firstPage;
    int lastPage;
    int kind;
    float x;
    float y;
    bool absolute;
    int z;
};

const Highlight kHighlights[] = {
    {2, 3, 5, 110.0f, 465.0f, true, kHighlightZ},           // the coin box
    {4, 6, 4, 0.18f, 0.85f, false, kHighlightZ},            // tab 1
    {7, 9, 4, 0.5f, 0.85f, false, kHighlightZ},             // tab 2
    {10, 13, 4, 0.82f, 0.85f, false, kHighlightZ},          // tab 3
    {14, 15, 6, 0.5f, 0.15f, false, kHighlightZ},           // the bottom buttons
    {17, 18, kRowKind, 0.5f, 0.68f, false, kRowHighlightZ}, // the first key item
};

// The pages that move the tutorial's dialog: up to the middle over the bottom buttons, and back.
constexpr int kFirstRaisedPage = 14;
constexpr int kLastRaisedPage = 15;
constexpr int kLoweredPage = 16;
constexpr float kLoweredHeight = 0.3f;

const engine::Vec2 kFirstRow(0.5f, 0.68f);

} // namespace

TutorialRectSprite* ShopLayer::getTutorialSprite(int kind) {
    return TutorialRectSprite::createPulsing(kind, kTutorialRectTag);
}

void ShopLayer::removeTutorialSprite() {
    TutorialRectSprite::removeFrom(this, kTutorialRectTag);
}

void ShopLayer::setTutorialSprite(int page) {
    removeTutorialSprite();
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    if (tutorialDialog && page >= kFirstRaisedPage && page <= kLoweredPage) {
        const float height = page <= kLastRaisedPage ? 0.5f : kLoweredHeight;
        tutorialDialog->setPosition(win.width / 2, win.height * height);
    }
    for (const Highlight& h : kHighlights) {
        if (page < h.firstPage || page > h.lastPage) {
            continue;
        }
        if (TutorialRectSprite* rect = getTutorialSprite(h.kind)) {
            rect->setPosition(h.absolute ? engine::Vec2(h.x, h.y)
                                         : engine::Vec2(win.width * h.x, win.height * h.y));
            addChild(rect, h.z);
        }
    }
}

void ShopLayer::tutorialDone() {
    removeTutorialSprite();
    // The last highlight is the first key item's row, and the tap it takes opens it.
    if (TutorialRectSprite* rect = getTutorialSprite(kRowKind)) {
        const engine::Size win = engine::Director::getInstance()->getWinSize();
        rect->setPosition(win.width * kFirstRow.x, win.height * kFirstRow.y);
        addChild(rect, kLastHighlightZ);
        rect->addTouch();
    }
}

void ShopLayer::tutorialRectTouched() {
    if (auto* rect = dynamic_cast<TutorialRectSprite*>(getChildByTag(kTutorialRectTag))) {
        rect->removeTouch();
        rect->pause();
    }
    if (keyItemList) {
        keyItemList->cellTouched(0);
    }
}
