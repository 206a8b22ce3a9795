#pragma once
// The fever button in the work scene's top-right corner. It counts the fever wait down once a
// second (the in-memory wait of GameSettings, so it counts live); one second after it shows
// 0 the wait is over and a blinking "tap" caption shows that the button is ready. A tap on the
// ready button asks the scene to start a fever; once its banner is over the scene starts the
// button's count of the fever's 30 seconds, which ends the fever on the 31st tick.

#include "engine/Sprite.h"

namespace engine {
class EventListenerTouchOneByOne;
}
class TimerSprite;

// What the fever button calls on the scene that holds it (the work scene).
class WorkFeverSpriteOwner {
public:
    virtual ~WorkFeverSpriteOwner() = default;
    virtual void startFeverTime() = 0;
    virtual void endFeverTime() = 0;
    // While the settings dialog is open the ready button takes no tap.
    virtual bool isMenuDialogShowing() const = 0;
};

class WorkFeverSprite : public engine::Sprite {
public:
    static constexpr float kScale = 0.86f;
    static constexpr int kFeverSeconds = 30;
    // The wait display blinks over the fever's last seconds from this one on.
    static constexpr int kHurrySeconds = 5;

    // Null when the sheet lacks the button.
    CREATE_FUNC(WorkFeverSprite);
    bool init() override;
    // Counts the stored wait down, or is ready at once when none is left.
    void setInit();

    // The seconds on the wait display.
    void updateLabel(int seconds);
    // The wait display instead of the tap caption, and the wait counting.
    void startTimer();
    void stopTimer();
    bool isWaiting() const;
    // Ready: the tap caption blinks and the button takes a tap.
    void updateLabelForFever();
    bool isReady() const { return listener != nullptr; }
    void startFever();
    void stopFever();
    bool isFeverCounting() const;
    int getFeverSeconds() const { return feverSeconds; }
    // Pause and resume the button and its caption (settings dialog, tutorial).
    void startTimerForSNS();
    void stopTimerForSNS();
    void addTouch();
    void removeTouch();
    void end();

    // Null when the sheet lacks them.
    engine::Sprite* getTapCaption() const { return tapCaption; }
    TimerSprite* getWaitDisplay() const { return waitDisplay; }

private:
    WorkFeverSprite() = default;

    void timeTick(float dt);
    void feverTick(float dt);
    WorkFeverSpriteOwner* owner() const;

    engine::Sprite* tapCaption = nullptr;
    TimerSprite* waitDisplay = nullptr;
    int feverSeconds = kFeverSeconds;
    engine::EventListenerTouchOneByOne* listener = nullptr;
};
