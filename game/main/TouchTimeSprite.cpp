/*
 * Runs two one-second timers on one sprite: countdownTick lowers the stored seconds and grants
 * touches, while pulseTick counts towards a short scaling beat. init builds the picture from the
 * stored values and starts neither; startTimer and stopTimer switch both, and end refuses later
 * starts. GameSettings holds the seconds that count, and secondsLeft is only a copy of the last
 * value shown. The running flag tells a beat that has just finished whether to start the pulse
 * timer again.
 */
#include "main/TouchTimeSprite.h"

#include "core/GameSettings.h"
#include "core/LanguageFrame.h"
#include "engine/ActionInstant.h"
#include "engine/Blink.h"
#include "engine/Repeat.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"
#include "engine/SpriteFrameCache.h"
#include "main/NumberSprite.h"
#include "main/TimerSprite.h"

#include <algorithm>

namespace {

constexpr const char* kFrame = "hand";
constexpr const char* kCaption = "font_fleft";
constexpr const char* kPlate = "btnFtime_ON";
constexpr float kCountScale = 0.7f;
constexpr float kCaptionScale = 0.4f;
constexpr float kPlateScale = 1.2f;
constexpr float kCountdownScale = 0.4f;
constexpr int kCountZ = 5;
constexpr int kPlateZ = 1;
// Marks the grant blink on the count, so a new one can replace it without touching other actions.
constexpr int kBlinkTag = 1;
constexpr float kTick = 1.0f;

} // namespace

bool TouchTimeSprite::init() {
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(kFrame);
    // The hand frame is the one required part; count, caption and plate are each left out when
    // they cannot be made.
    if (frame == nullptr || !initWithSpriteFrame(frame)) {
        return false;
    }
    setScale(kScale);
    const engine::Size size = getContentSize();

    count = NumberSprite::create();
    if (count) {
        count->setScale(kCountScale);
        count->setPosition(4 + size.width * 0.4f, size.height * 0.4f);
        addChild(count, kCountZ);
    }
    if (engine::Sprite* caption = LanguageFrame::sprite(kCaption)) {
        caption->setScale(kCaptionScale);
        caption->setPosition(4 + size.width * 0.5f, size.height - 20);
        addChild(caption, 1);
    }
    // The countdown sits on its plate, which hangs under the hand.
    if (engine::Sprite* plate = engine::Sprite::createWithSpriteFrameName(kPlate)) {
        const engine::Size plateSize = plate->getContentSize();
        plate->setScale(kPlateScale);
        // In the hand's units, with y = 0 at its lower edge. A plate 60 high has its centre at -25
        // and, at scale 1.2, its top at -25 + 36 = 11, so it overlaps the hand a little.
        plate->setPosition(size.width * 0.6f, -(plateSize.height * 0.5f - 5));
        addChild(plate, kPlateZ);
        // The 0 is a placeholder until updateTimeLabel sets the stored time below.
        countdown = TimerSprite::create(0);
        if (countdown) {
            countdown->setScale(kCountdownScale);
            countdown->setPosition(plateSize.width * 0.2f, plateSize.height * 0.5f);
            plate->addChild(countdown, 1);
        }
    }

    secondsLeft = GameSettings::sharedSettings()->getTmpTouchTime();
    updateTimeLabel(secondsLeft);
    updateLabel();
    return true;
}

void TouchTimeSprite::startTimer() {
    if (ended) {
        return;
    }
    // Clearing the old timers first makes a repeated start begin a fresh second. pulseTicks is
    // kept, so the count towards the next beat goes on after a pause.
    stopTimer();
    running = true;
    schedule(schedule_selector(TouchTimeSprite::countdownTick), kTick);
    startHeartTimer();
}

// A beat already under way plays to its end; with running false it does not start the pulse timer
// again.
void TouchTimeSprite::stopTimer() {
    running = false;
    unschedule(schedule_selector(TouchTimeSprite::countdownTick));
    stopHeartTimer();
}

void TouchTimeSprite::startHeartTimer() {
    if (!ended) {
        schedule(schedule_selector(TouchTimeSprite::pulseTick), kTick);
    }
}

void TouchTimeSprite::stopHeartTimer() {
    unschedule(schedule_selector(TouchTimeSprite::pulseTick));
}

bool TouchTimeSprite::isTimerRunning() const {
    return running;
}

void TouchTimeSprite::updateLabel() {
    if (count) {
        count->setNumber(GameSettings::sharedSettings()->getLeftTouches());
    }
}

void TouchTimeSprite::updateTimeLabel(int seconds) {
    if (countdown) {
        countdown->setTimeNumber(seconds);
    }
}

// Stopping the actions also drops a beat's closing callback, which would otherwise use this
// sprite.
void TouchTimeSprite::end() {
    ended = true;
    running = false;
    stopAllActions();
    unscheduleAllCallbacks();
}

void TouchTimeSprite::countdownTick(float) {
    GameSettings* settings = GameSettings::sharedSettings();
    // Starts from the stored value, not from secondsLeft, so a change made elsewhere is picked up.
    // Stored 5 gives 4; stored 0 gives -1, which grants a touch and goes back to kTouchPeriod.
    secondsLeft = settings->getTmpTouchTime() - 1;
    if (secondsLeft < 0) {
        grantTouch();
        secondsLeft = GameSettings::kTouchPeriod;
        // Rescheduling starts a fresh second.
        schedule(schedule_selector(TouchTimeSprite::countdownTick), kTick);
    }
    updateTimeLabel(secondsLeft);
    // Saved after the wrap, so -1 is neither stored nor shown.
    settings->setTmpTouchTime(secondsLeft);
}

void TouchTimeSprite::grantTouch() {
    GameSettings* settings = GameSettings::sharedSettings();
    // At kMaxTouches the number stays, while the countdown still starts again.
    settings->setLeftTouches(std::min(settings->getLeftTouches() + 1, GameSettings::kMaxTouches));
    updateLabel();
    if (count == nullptr) {
        return;
    }
    count->stopActionByTag(kBlinkTag);
    NumberSprite* shown = count;
    engine::Action* blink = engine::Sequence::create(engine::Blink::create(kGrantBlink, kGrantBlinks),
                                                     engine::CallFunc::create([shown] {
                                                         shown->setVisible(true);
                                                         shown->setOpacity(255);
                                                     }),
                                                     nullptr);
    blink->setTag(kBlinkTag);
    count->runAction(blink);
}

void TouchTimeSprite::pulseTick(float) {
    // Tested before counting: twenty ticks raise the counter from 0 to 20, and the 21st resets it
    // and beats.
    if (pulseTicks < kPulseTicks) {
        ++pulseTicks;
        return;
    }
    pulseTicks = 0;
    // The timer rests during the beat, which lasts (0.5 + 0.5) * 2 = 2 s, so beats start about 21
    // + 2 = 23 s apart.
    stopHeartTimer();
    auto* beat = engine::Sequence::create(engine::ScaleTo::create(kPulseStep, kPulseScale),
                                          engine::ScaleTo::create(kPulseStep, kScale), nullptr);
    runAction(engine::Sequence::create(engine::Repeat::create(beat, kPulseRepeats), engine::CallFunc::create([this] {
                                           if (running) {
                                               startHeartTimer();
                                           }
                                       }),
                                       nullptr));
}
