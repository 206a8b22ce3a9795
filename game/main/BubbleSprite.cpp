/*
 * Runs a bubble that grows in, drifts about the window bouncing off its edges, and fades out when
 * it is tapped or its life runs out. appear leads to startTimer or, for the tutorial, to
 * startDrift alone, so a tutorial bubble does not age. A tap and an expired life both end in
 * endAnimation, where tappable makes sure the bubble leaves the count in GameSettings only once.
 * The parent is told of taps if it is a BubbleSpriteOwner.
 */
#include "main/BubbleSprite.h"

#include "core/GameSettings.h"
#include "core/LanguageFrame.h"
#include "core/Util.h"
#include "core/VoiceController.h"
#include "engine/ActionInstant.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/FadeTo.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"
#include "engine/Spawn.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kFrame = "bubble";
constexpr float kTick = 1.0f;

} // namespace

bool BubbleSprite::init() {
    engine::SpriteFrame* frame =
        engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(LanguageFrame::name(kFrame));
    if (!initWithSpriteFrame(frame)) {
        return false;
    }
    setCascadeOpacityEnabled(true);
    setInit();
    return true;
}

void BubbleSprite::setInit() {
    life = kLife;
    tappable = true;
    Util* util = Util::sharedUtil();
    // Whole units per update, not per second: update ignores its dt. Each axis then gets its sign
    // by an even chance.
    stepX = static_cast<float>(util->getRandInt(kMinStep, kMaxStep));
    stepY = static_cast<float>(util->getRandInt(kMinStep, kMaxStep));
    if (util->getRandInt(0, 1) == 1) {
        stepX = -stepX;
    }
    if (util->getRandInt(0, 1) == 1) {
        stepY = -stepY;
    }
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    minX = 0;
    minY = 0;
    // The limits apply to the sprite's position, not its outline, so part of the bubble can pass
    // the window's edge.
    maxX = static_cast<int>(win.width);
    maxY = static_cast<int>(win.height);
}

void BubbleSprite::startAnimation() {
    appear(true);
}

void BubbleSprite::startTutorialAnimation() {
    appear(false);
}

// Touch, drift and ageing start only in the callback, so a bubble still growing cannot be tapped.
void BubbleSprite::appear(bool ages) {
    setOpacity(0);
    setScale(0.0f);
    runAction(engine::Sequence::create(
        engine::Spawn::create(engine::FadeIn::create(kAppear), engine::ScaleTo::create(kAppear, kScale), nullptr),
        engine::CallFunc::create([this, ages] {
            if (ages) {
                startTimer();
            } else {
                startDrift();
            }
        }),
        nullptr));
}

void BubbleSprite::startTimer() {
    // A bubble on its way out keeps fading: started again it would stay for ever, uncounted.
    if (!tappable) {
        return;
    }
    // Clears a running timer and listener first, so a repeated start does not double them. life is
    // not reset and counts on from where it stood.
    stopTimer();
    schedule(schedule_selector(BubbleSprite::timeTick), kTick);
    startDrift();
}

void BubbleSprite::startDrift() {
    scheduleUpdate();
    addTouch();
}

void BubbleSprite::stopTimer() {
    unschedule(schedule_selector(BubbleSprite::timeTick));
    unscheduleUpdate();
    removeTouch();
}

// False for a drifting tutorial bubble, which has no timeTick; isDrifting covers both kinds.
bool BubbleSprite::isTimerRunning() const {
    return isScheduled(schedule_selector(BubbleSprite::timeTick));
}

bool BubbleSprite::isDrifting() const {
    return getScheduler()->isScheduledForUpdate(this);
}

void BubbleSprite::timeTick(float) {
    --life;
    // Tests below zero, so a life of 3 ends on the fourth tick: 2, 1, 0, -1.
    if (life < 0) {
        unschedule(schedule_selector(BubbleSprite::timeTick));
        endAnimation();
    }
}

void BubbleSprite::update(float) {
    const engine::Vec2 at = getPosition();
    const int x = checkX(static_cast<int>(at.x));
    const int y = checkY(static_cast<int>(at.y));
    setPosition(static_cast<float>(x), static_cast<float>(y));
}

int BubbleSprite::checkX(int x) {
    return bounce(static_cast<float>(x) + stepX, minX, maxX, &stepX);
}

int BubbleSprite::checkY(int y) {
    return bounce(static_cast<float>(y) + stepY, minY, maxY, &stepY);
}

// Reflects an overshoot back inside and reverses the step for the next update. With a maximum of
// 320, a next of 323 gives 317; with a minimum of 0, -3 gives 3. Landing exactly on a limit also
// reverses the step.
int BubbleSprite::bounce(float next, int minimum, int maximum, float* step) {
    float result = next;
    if (next >= static_cast<float>(maximum)) {
        result = static_cast<float>(maximum) - std::fabs(static_cast<float>(maximum) - next);
        *step = -*step;
    } else if (next <= static_cast<float>(minimum)) {
        result = std::fabs(static_cast<float>(minimum) - next);
        *step = -*step;
    }
    return static_cast<int>(result);
}

void BubbleSprite::endAnimation() {
    if (!tappable) {
        return;
    }
    // Set before the fade starts, so a tap or tick during the fade neither counts the bubble again
    // nor starts a second fade.
    tappable = false;
    GameSettings* settings = GameSettings::sharedSettings();
    settings->setTmpNumOfBubbles(std::max(0, settings->getTmpNumOfBubbles() - 1));
    runAction(engine::Sequence::create(engine::FadeOut::create(kFade), engine::CallFunc::create([this] {
                                           end();
                                           // Must stay last: removal can free the bubble, so no
                                           // member may be used after it.
                                           removeFromParentAndCleanup(true);
                                       }),
                                       nullptr));
}

void BubbleSprite::addTouch() {
    // Keeps to one listener per bubble, since the member can hold, and later remove, only one.
    removeTouch();
    listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
        return onTouchBegan(touch->getLocation());
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void BubbleSprite::removeTouch() {
    if (listener) {
        getEventDispatcher()->removeEventListener(listener);
        listener = nullptr;
    }
}

bool BubbleSprite::onTouchBegan(const engine::Vec2& location) {
    engine::Node* parent = getParent();
    // The bounding box is in the parent's space, so the touch is converted by the parent, not by
    // the bubble.
    if (parent == nullptr || !getBoundingBox().containsPoint(parent->convertToNodeSpace(location))) {
        return false;
    }
    auto* home = dynamic_cast<BubbleSpriteOwner*>(parent);
    // While a balloon is showing or the bubble is fading, the touch is claimed without effect, so
    // it does not reach listeners underneath.
    if ((home && (home->isAnswerBalloonVisible() || home->isIdleBalloonVisible())) || !tappable) {
        return true;
    }
    VoiceController::stopAllVoice();
    if (home) {
        if (GameSettings::sharedSettings()->isTutorialMainDone()) {
            // The parent is told before endAnimation lowers the count, so its handler still finds
            // this bubble included.
            home->bubbleTapped();
        } else {
            home->tutorialBubbleTapped();
        }
    }
    endAnimation();
    return true;
}

// Stops actions, callbacks and touch but leaves the node in its parent and the bubble count as it
// is.
void BubbleSprite::end() {
    stopAllActions();
    unscheduleAllCallbacks();
    unscheduleUpdate();
    removeTouch();
}
