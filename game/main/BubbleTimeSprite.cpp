/*
 * Counts down the wait for the next bubble in GameSettings and mirrors it in a digit child. After
 * startTimer two one-second schedules run side by side: timeTick takes a second off and asks the
 * parent for a bubble once none is left, while heartTick counts towards a pulse. The flag running
 * tells a pulse that ends whether to resume its count, and stopped, set by end, keeps both
 * schedules from starting again.
 */
#include "main/BubbleTimeSprite.h"

#include "core/GameSettings.h"
#include "core/LanguageFrame.h"
#include "engine/ActionInstant.h"
#include "engine/Repeat.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"
#include "engine/SpriteFrameCache.h"
#include "main/TimerSprite.h"

namespace {

constexpr const char* kFrame = "btnBubble";
constexpr const char* kCaption = "font_tbubble";
constexpr float kCaptionScale = 0.34f;
constexpr float kCountdownScale = 0.4f;
constexpr float kTick = 1.0f;

} // namespace

bool BubbleTimeSprite::init() {
    if (!initWithSpriteFrame(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(kFrame))) {
        return false;
    }
    setScale(kScale);
    setInit();
    return true;
}

void BubbleTimeSprite::setInit() {
    pulseTicks = 0;
    stopped = false;
    const engine::Size size = getContentSize();
    if (engine::Sprite* caption = LanguageFrame::sprite(kCaption)) {
        caption->setPosition(size.width / 2, size.height + 10);
        caption->setScale(kCaptionScale);
        addChild(caption, 1);
    }
    countdown = TimerSprite::create(0);
    if (countdown) {
        countdown->setScale(kCountdownScale);
        countdown->setPosition(size.width * 0.2f, size.height * 0.5f);
        addChild(countdown, 1);
    }
    secondsLeft = GameSettings::sharedSettings()->getTmpBubbleTime();
    updateLabel(secondsLeft);
}

void BubbleTimeSprite::updateLabel(int seconds) {
    if (countdown) {
        countdown->setTimeNumber(seconds);
    }
}

void BubbleTimeSprite::startTimer() {
    if (stopped) {
        return;
    }
    // Clears both schedules first, so a call while they run starts them afresh; pulseTicks is
    // kept, so the count towards the pulse goes on.
    stopTimer();
    running = true;
    schedule(schedule_selector(BubbleTimeSprite::timeTick), kTick);
    startHeartTimer();
}

void BubbleTimeSprite::stopTimer() {
    running = false;
    unschedule(schedule_selector(BubbleTimeSprite::timeTick));
    stopHeartTimer();
}

void BubbleTimeSprite::startHeartTimer() {
    if (!stopped) {
        schedule(schedule_selector(BubbleTimeSprite::heartTick), kTick);
    }
}

void BubbleTimeSprite::stopHeartTimer() {
    unschedule(schedule_selector(BubbleTimeSprite::heartTick));
}

// Works from the stored wait, not from secondsLeft, so a change made to it elsewhere counts. A
// stored 1 becomes 0 and is shown; the next tick gets -1 and falls through to the bubble.
void BubbleTimeSprite::timeTick(float) {
    GameSettings* settings = GameSettings::sharedSettings();
    const int left = settings->getTmpBubbleTime() - 1;
    if (left >= 0) {
        secondsLeft = left;
        updateLabel(left);
        settings->setTmpBubbleTime(left);
        return;
    }
    stopTimer();
    // Set before makeBubble: if end were called from there, it would store the full period, and
    // startTimer below would do nothing.
    secondsLeft = GameSettings::kBubblePeriod;
    if (auto* home = dynamic_cast<BubbleTimeSpriteOwner*>(getParent())) {
        home->makeBubble();
    }
    updateLabel(secondsLeft);
    settings->setTmpBubbleTime(secondsLeft);
    startTimer();
}

void BubbleTimeSprite::heartTick(float) {
    // Ticks 1 to 15 only count and the 16th pulses. The schedule is off during the pulse, 2 × (0.5
    // + 0.5) = 2 s, so that time is not counted.
    if (++pulseTicks <= kPulseTicks) {
        return;
    }
    pulseTicks = 0;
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

void BubbleTimeSprite::end() {
    stopped = true;
    stopAllActions();
    unscheduleAllCallbacks();
    stopTimer();
    GameSettings::sharedSettings()->setTmpBubbleTime(secondsLeft);
}
