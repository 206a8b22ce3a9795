#pragma once
// The home screen's touch counter: the touches left, and the countdown to the next one. Each
// second of running time the countdown goes down by one; on the tick after 00:00 a touch is
// granted (at most 99) and the countdown starts again from 20:00, so a touch comes every
// 1,201 ticks. The seconds left live in GameSettings, read at every tick, so the core's
// catch-up after a time away shows at once. Every 21 ticks the counter pulses.

#include "engine/Sprite.h"

class NumberSprite;
class TimerSprite;

class TouchTimeSprite : public engine::Sprite {
public:
    static constexpr float kScale = 0.54f;
    static constexpr float kPulseScale = 0.64f;
    // Seconds of one pulse step (up, then down), twice.
    static constexpr float kPulseStep = 0.5f;
    static constexpr int kPulseRepeats = 2;
    // Ticks counted before a pulse.
    static constexpr int kPulseTicks = 20;
    // A granted touch blinks the count this often over this long.
    static constexpr float kGrantBlink = 1.0f;
    static constexpr int kGrantBlinks = 2;

    // Null when the sheet has no "hand" frame. Shows the stored touches and the seconds left;
    // the timers do not run yet.
    CREATE_FUNC(TouchTimeSprite);
    bool init() override;

    // Unless ended: the countdown and the pulse.
    void startTimer();
    void stopTimer();
    void startHeartTimer();
    void stopHeartTimer();
    bool isTimerRunning() const;

    // The count shows the stored touches left.
    void updateLabel();
    void updateTimeLabel(int seconds);
    // Final: no timer starts again.
    void end();
    bool isEnded() const { return ended; }

    NumberSprite* getCount() const { return count; }
    // Null when the sheet lacks the countdown's plate.
    TimerSprite* getCountdown() const { return countdown; }
    int getSecondsLeft() const { return secondsLeft; }

private:
    TouchTimeSprite() = default;

    void countdownTick(float dt);
    void pulseTick(float dt);
    void grantTouch();

    NumberSprite* count = nullptr;
    TimerSprite* countdown = nullptr;
    int secondsLeft = 0;
    int pulseTicks = 0;
    bool ended = false;
    // Between startTimer and stopTimer; a pulse that ends in between does not restart its timer.
    bool running = false;
};
