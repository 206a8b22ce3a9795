// The home screen's first-visit tutorial: its set-up, pointers and exercises.
#include "main/GameLayer.h"

#include "core/FileController.h"
#include "core/GameSettings.h"
#include "core/ProgressSprite.h"
#include "core/Util.h"
#include "engine/Director.h"
#include "main/TouchTimeSprite.h"
#include "main/TutorialHandSprite.h"
#include "main/TutorialRectSprite.h"

namespace {

constexpr int kPointerZ = 19;
constexpr float kHandScale = 0.5f;

// Where a page's highlight rectangle goes.
enum class Place { OverGauge, OverFace, TopRight, TopLeft, BottomRight };

// Both page bounds are inclusive. The kind is handed to TutorialRectSprite::createPulsing as it
// stands.
struct Pointer {
    int firstPage;
    int lastPage;
    int kind;
    Place place;
};

// The ranges must not overlap: the search in setTutorialSprite runs to the end, so a later match
// would win. Pages in none of them, such as 15 to 24, show no rectangle.
const Pointer kPointers[] = {
    {2, 2, 1, Place::OverGauge},  {3, 6, 7, Place::OverFace},      {7, 9, 2, Place::TopRight},
    {10, 14, 0, Place::TopLeft}, {25, 25, 8, Place::BottomRight},
};

// Pages that take the hand away: the stroking exercise is over; the last page, which points
// at the slide-menu button and moves the dialog to the middle.
constexpr int kHandGonePage = 22;
constexpr int kMenuPage = 25;

} // namespace

// Read from the settings at each call, so the mode ends as soon as tutorialDone stores its flag.
bool GameLayer::isTutorialMode() const {
    return !GameSettings::sharedSettings()->isTutorialMainDone();
}

// Puts the screen in a known state: a fixed number of touches and an empty gauge. The heroine's
// events are removed, and tutorialTouchStart adds them back when the stroke exercise begins.
void GameLayer::setUpTutorial() {
    GameSettings* settings = GameSettings::sharedSettings();
    Util::sharedUtil()->addTutorialFrame();
    if (human) {
        human->removeEvents();
    }
    settings->setLeftTouches(kTutorialTouches);
    settings->setTmpCurrExp(0.0);
    if (touchTime) {
        touchTime->updateLabel();
    }
    FileController::setWant(settings->getStoryLevel(), 0);
    if (feel) {
        if (ProgressSprite* bar = feel->getBar()) {
            // Matches the experience set to 0 above, so the bar does not keep showing an earlier
            // value.
            bar->setPercent(0.0f);
        }
        feel->initLabel();
    }
    tutorialDialog = TutorialDialog::addTo(this, TutorialDialog::kHome);
}

// Clears the previous page's rectangle first, also when the new page has none. Going from page 14
// to 15, for example, just removes the one at the top left.
void GameLayer::setTutorialSprite(int page) {
    removeTutorialSprite();
    if (page == kHandGonePage || page == kMenuPage) {
        removeTutorialTouchSprite();
    }
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    if (page == kMenuPage && tutorialDialog) {
        tutorialDialog->setPosition(win.width * 0.5f, win.height * 0.5f);
    }
    const Pointer* pointer = nullptr;
    for (const Pointer& p : kPointers) {
        if (page >= p.firstPage && page <= p.lastPage) {
            pointer = &p;
        }
    }
    if (pointer == nullptr) {
        return;
    }
    TutorialRectSprite* rect = TutorialRectSprite::createPulsing(pointer->kind, kTutorialRectTag);
    if (rect == nullptr) {
        return;
    }
    const engine::Size size = rect->getContentSize();
    // Without a gauge a fixed share of the width stands in: in a window 320 wide that is 172.8,
    // and the rectangle goes to 162.8.
    const float gaugeX = feel ? feel->getPositionX() : win.width * 0.54f;
    switch (pointer->place) {
    case Place::OverGauge:
        rect->setPosition(gaugeX - 10, win.height - size.height / 2);
        break;
    case Place::OverFace:
        rect->setPosition(win.width * 0.5f, win.height * 0.79f);
        break;
    case Place::TopRight:
        // Half the rectangle's size is taken off each side: 100 wide in a window 320 wide, it is
        // placed at x 270.
        rect->setPosition(win.width - size.width / 2, win.height - size.height / 2);
        break;
    case Place::TopLeft:
        rect->setPosition(size.width / 2, win.height - size.height / 2);
        break;
    case Place::BottomRight:
        rect->setPosition(win.width - size.width / 2, 50 + size.height / 2);
        break;
    }
    addChild(rect, kPointerZ);
}

void GameLayer::removeTutorialSprite() {
    TutorialRectSprite::removeFrom(this, kTutorialRectTag);
}

void GameLayer::addTutorialTouchSprite() {
    // Keeps a single hand on the layer. The tag lookup returns one child, so a second hand would
    // be left behind when the first is removed.
    removeTutorialTouchSprite();
    TutorialHandSprite* hand = TutorialHandSprite::create();
    if (hand == nullptr) {
        return;
    }
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    hand->setPosition(win.width * 0.5f, win.height * 0.81f);
    hand->setScale(kHandScale);
    addChild(hand, kPointerZ, kTutorialHandTag);
    hand->startAnimation();
}

void GameLayer::removeTutorialTouchSprite() {
    if (auto* hand = dynamic_cast<TutorialHandSprite*>(getChildByTag(kTutorialHandTag))) {
        // The animation is ended while the hand is still a child, since removal may destroy it.
        hand->endAnimation();
        removeChild(hand);
    }
}

// Freezes the hand and the bubbles; tutorialStartSprite resumes the same set, so the two have to
// change together.
void GameLayer::tutorialStopSprite() {
    if (engine::Node* hand = getChildByTag(kTutorialHandTag)) {
        hand->pause();
    }
    for (BubbleSprite* bubble : bubbles()) {
        bubble->pause();
    }
}

void GameLayer::tutorialStartSprite() {
    if (engine::Node* hand = getChildByTag(kTutorialHandTag)) {
        hand->resume();
    }
    for (BubbleSprite* bubble : bubbles()) {
        bubble->resume();
    }
}

void GameLayer::tutorialTouchDone() {
    if (!isTutorialMode() || tutorialDialog == nullptr) {
        return;
    }
    // Set before the dialog goes on. If the finger is still down, humanTouchEnd reads this flag
    // and does not bring the hand back.
    tutorialDialog->setStrokeDone(true);
    removeTutorialTouchSprite();
    tutorialDialog->resumeDialog();
}

void GameLayer::tutorialTouchStart() {
    if (human) {
        human->addEvents();
    }
    addTutorialTouchSprite();
}

// Places its bubble without raising the count of waiting bubbles or testing kMaxBubbles, unlike
// makeBubble.
void GameLayer::tutorialBubbleStart() {
    if (tutorialDialog) {
        tutorialDialog->setRetryMode(false);
    }
    if (BubbleSprite* bubble = placeBubble()) {
        bubble->startTutorialAnimation();
    }
}

// Called by restoreAfterAnswer once the answer's glow is over; outside the tutorial it does
// nothing.
void GameLayer::tutorialBubbleEnd() {
    if (isTutorialMode() && tutorialDialog) {
        tutorialDialog->resumeDialog();
    }
}

// Starts the bubble exercise's explanation over: the retry mode, first line and reason are set
// before updateLabel and resumeDialog. A later tutorialBubbleStart switches the mode off again.
void GameLayer::tutorialBubbleRestart(int reason) {
    if (tutorialDialog == nullptr) {
        return;
    }
    tutorialDialog->setRetryMode(true);
    tutorialDialog->setRetryLine(0);
    tutorialDialog->setRetryReason(reason);
    tutorialDialog->updateLabel();
    tutorialDialog->resumeDialog();
}

void GameLayer::tutorialDone() {
    removeTutorialSprite();
    startHomeTimers();
    Util::sharedUtil()->removeTutorialFrame();
    // Stored last, so isTutorialMode() still holds while the timers start and the frames are
    // removed.
    GameSettings::sharedSettings()->setTutorialMain(true);
}
