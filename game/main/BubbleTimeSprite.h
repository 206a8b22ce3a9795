#pragma once
// The bubble button of the heads-up display: the seconds left until the next bubble, counted
// down once a second in GameSettings (so the core's catch-up shows at once). On the tick after
// 00:00 it asks the home screen for a bubble and starts again at 3600 s, however far below zero
// the wait went. Every 16 ticks the button pulses.

#include "engine/Sprite.h"

class TimerSprite;

// What the bubble countdown calls on the home screen.
class BubbleTimeSpriteOwner {
public:
    virtual ~BubbleTimeSpriteOwner() = default;
    // The countdown ran out: one more bubble, unless five wait.
    virtual void makeBubble() = 0;
};

class BubbleTimeSprite : public engine::Sprite {
public:
    static constexpr float kScale = 0.7f;
    static constexpr float kPulseScale = 0.8f;
    // Seconds of one pulse step (up, then down), twice.
    static constexpr float kPulseStep = 0.5f;
    static constexpr int kPulseRepeats = 2;
    // Ticks counted before a pulse: it comes on the tick after.
    static constexpr int kPulseTicks = 15;

    // Null when the sheet lacks the button. Shows the stored wait; the timers do not run yet.
    CREATE_FUNC(BubbleTimeSprite);
    bool init() override;
    void setInit();

    void updateLabel(int seconds);
    // Unless ended: the countdown and the pulse.
    void startTimer();
    void stopTimer();
    void startHeartTimer();
    void stopHeartTimer();
    bool isTimerRunning() const { return running; }
    void timeTick(float dt);
    void heartTick(float dt);
    // Final: writes the seconds left back.
    void end();

    int getSecondsLeft() const { return secondsLeft; }
    // Null when the sheet lacks the digits.
    TimerSprite* getCountdown() const { return countdown; }

private:
    BubbleTimeSprite() = default;

    TimerSprite* countdown = nullptr;
    int secondsLeft = 0;
    int pulseTicks = 0;
    bool stopped = false;
    // Between startTimer and stopTimer; a pulse that ends in between does not restart its timer.
    bool running = false;
};
