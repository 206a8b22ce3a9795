/*
 * Takes a button through three states: waiting, ready and counting a fever. timeTick() counts down
 * the wait held in GameSettings, then updateLabelForFever() adds the touch listener, whose
 * presence is what makes the button ready. A tap only tells the scene, found as the parent node;
 * startFever() is left for the scene to call and sets feverTick() going. When that count runs out,
 * a full wait is stored again and the scene is told, but the wait is not counted until
 * startTimer() or setInit() runs.
 */
#include "main/WorkFeverSprite.h"

#include "core/GameSettings.h"
#include "core/LanguageFrame.h"
#include "engine/Blink.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Repeat.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "main/TimerSprite.h"

namespace {

constexpr const char* kFrame = "btnFever_ON";
constexpr float kCaptionScale = 0.5f;
constexpr float kTapScale = 0.6f;
constexpr float kDisplayScale = 0.4f;
constexpr float kTick = 1.0f;
// The tap caption and the fever's last seconds blink twice a second.
constexpr float kBlink = 1.0f;
constexpr int kBlinks = 2;

engine::Action* blinkForEver() {
    return engine::RepeatForever::create(engine::Blink::create(kBlink, kBlinks));
}

// Sets visibility and opacity together, which also undoes what a blink cut off midway may have
// left. A null part is passed over.
void showPart(engine::Node* part, bool shown) {
    if (part) {
        part->setVisible(shown);
        part->setOpacity(shown ? 255 : 0);
    }
}

} // namespace

bool WorkFeverSprite::init() {
    if (!initWithSpriteFrame(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(kFrame))) {
        return false;
    }
    setScale(kScale);
    const engine::Size size = getContentSize();
    if (engine::Sprite* caption = LanguageFrame::sprite("font_catfever")) {
        caption->setScale(kCaptionScale);
        caption->setPosition(size.width / 2, 0);
        addChild(caption, 1);
    }
    tapCaption = LanguageFrame::sprite("font_tap");
    if (tapCaption) {
        tapCaption->setScale(kTapScale);
        tapCaption->setPosition(size.width / 2, size.height * 0.52f);
        tapCaption->setVisible(false);
        addChild(tapCaption, 1);
    }
    waitDisplay = TimerSprite::create(0);
    if (waitDisplay) {
        waitDisplay->setScale(kDisplayScale);
        waitDisplay->setPosition(size.width * 0.2f, size.height * 0.5f);
        addChild(waitDisplay, 1);
    }
    // Comes last because it shows, hides and fills the caption and the display made above.
    setInit();
    return true;
}

void WorkFeverSprite::setInit() {
    feverSeconds = kFeverSeconds;
    const int wait = GameSettings::sharedSettings()->getTmpFeverTime();
    if (wait > 0) {
        updateLabel(wait);
        startTimer();
    } else {
        updateLabelForFever();
    }
}

void WorkFeverSprite::updateLabel(int seconds) {
    if (waitDisplay) {
        waitDisplay->setTimeNumber(seconds);
    }
}

void WorkFeverSprite::startTimer() {
    showPart(waitDisplay, true);
    showPart(tapCaption, false);
    schedule(schedule_selector(WorkFeverSprite::timeTick), kTick);
}

void WorkFeverSprite::stopTimer() {
    unschedule(schedule_selector(WorkFeverSprite::timeTick));
}

bool WorkFeverSprite::isWaiting() const {
    return isScheduled(schedule_selector(WorkFeverSprite::timeTick));
}

void WorkFeverSprite::timeTick(float) {
    GameSettings* settings = GameSettings::sharedSettings();
    // With 2 stored, the ticks show 1, then 0, and the third gets -1 and makes the button ready.
    const int wait = settings->getTmpFeverTime() - 1;
    // 0 stays on the display for a second before the button is ready.
    if (wait < 0) {
        stopTimer();
        settings->setTmpFeverTime(0);
        updateLabelForFever();
        return;
    }
    updateLabel(wait);
    // Written back on each tick, so the stored wait keeps step with the display and a button made
    // later goes on from there.
    settings->setTmpFeverTime(wait);
}

void WorkFeverSprite::updateLabelForFever() {
    showPart(tapCaption, true);
    showPart(waitDisplay, false);
    if (tapCaption) {
        // Calling this on a button that is already ready must not stack a second blink on the
        // first.
        tapCaption->stopAllActions();
        tapCaption->runAction(blinkForEver());
    }
    addTouch();
}

void WorkFeverSprite::addTouch() {
    removeTouch();
    listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
        WorkFeverSpriteOwner* scene = owner();
        const engine::Node* parent = getParent();
        // Without a parent, scene is null as well, so the test stops before parent is used.
        if (scene == nullptr || scene->isMenuDialogShowing() ||
            !getBoundingBox().containsPoint(parent->convertToNodeSpace(touch->getLocation()))) {
            // The touch is not claimed here, so it can still reach other listeners.
            return false;
        }
        scene->startFeverTime();
        return true;
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void WorkFeverSprite::removeTouch() {
    if (listener) {
        getEventDispatcher()->removeEventListener(listener);
        listener = nullptr;
    }
}

void WorkFeverSprite::startFever() {
    feverSeconds = kFeverSeconds;
    updateLabel(kFeverSeconds);
    showPart(waitDisplay, true);
    if (tapCaption) {
        tapCaption->stopAllActions();
    }
    showPart(tapCaption, false);
    // From here isReady() is false, so the button takes no tap while the fever counts.
    removeTouch();
    schedule(schedule_selector(WorkFeverSprite::feverTick), kTick);
}

void WorkFeverSprite::feverTick(float) {
    --feverSeconds;
    // The end is at -1, not at 0: the 30th tick shows 0, which stays up for a second.
    if (feverSeconds < 0) {
        stopFever();
        if (waitDisplay) {
            // Ends the blink of the last seconds; showPart() then makes the display visible
            // whichever half of the blink it was in.
            waitDisplay->stopAllActions();
        }
        showPart(waitDisplay, true);
        // Stored before the scene is told, so endFeverTime() already finds the new wait.
        GameSettings::sharedSettings()->setTmpFeverTime(GameSettings::kFeverPeriod);
        if (WorkFeverSpriteOwner* scene = owner()) {
            scene->endFeverTime();
        }
        return;
    }
    updateLabel(feverSeconds);
    // Tested for equality, so the blink is added on one tick only and not again at 4, 3, 2, 1 and
    // 0.
    if (feverSeconds == kHurrySeconds && waitDisplay) {
        waitDisplay->runAction(blinkForEver());
    }
}

void WorkFeverSprite::stopFever() {
    unschedule(schedule_selector(WorkFeverSprite::feverTick));
}

bool WorkFeverSprite::isFeverCounting() const {
    return isScheduled(schedule_selector(WorkFeverSprite::feverTick));
}

void WorkFeverSprite::startTimerForSNS() {
    resume();
    // The caption's blink runs on the caption's own node, so pausing or resuming the button alone
    // would not reach it.
    if (tapCaption) {
        tapCaption->resume();
    }
}

void WorkFeverSprite::stopTimerForSNS() {
    pause();
    if (tapCaption) {
        tapCaption->pause();
    }
}

WorkFeverSpriteOwner* WorkFeverSprite::owner() const {
    return dynamic_cast<WorkFeverSpriteOwner*>(getParent());
}

void WorkFeverSprite::end() {
    stopAllActions();
    unscheduleAllCallbacks();
    stopTimer();
    removeTouch();
}
