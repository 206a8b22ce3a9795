#pragma once
// A floating word bubble. It pops in, drifts at a few pixels a frame, bouncing off the window's
// edges, for 61 s (the tutorial's bubble for as long as it takes) and fades away; a tap on it
// opens question time. Each bubble that goes, tapped or not, takes one from the count of
// waiting bubbles. While the home screen's timers are stopped it neither moves, ages nor takes
// taps.

#include "engine/Sprite.h"

namespace engine {
class EventListenerTouchOneByOne;
}

// What a bubble calls on, and reads from, the home screen.
class BubbleSpriteOwner {
public:
    virtual ~BubbleSpriteOwner() = default;
    virtual void bubbleTapped() = 0;
    // The tutorial's bubble exercise.
    virtual void tutorialBubbleTapped() = 0;
    // While a balloon shows a tap on a bubble does nothing.
    virtual bool isAnswerBalloonVisible() const = 0;
    virtual bool isIdleBalloonVisible() const = 0;
};

class BubbleSprite : public engine::Sprite {
public:
    static constexpr int kLife = 60;
    static constexpr float kAppear = 0.5f;
    static constexpr float kScale = 0.6f;
    static constexpr float kFade = 0.5f;
    // Pixels a frame on either axis: 1 to 3, either way.
    static constexpr int kMinStep = 1;
    static constexpr int kMaxStep = 3;

    // Null when the sheet lacks the bubble of the stored language.
    CREATE_FUNC(BubbleSprite);
    bool init() override;
    void setInit();

    // Pops in, then drifts and ages (the tutorial's bubble does not age).
    void startAnimation();
    void startTutorialAnimation();
    // The life tick, the drift and the touch listener; a bubble that is going stays going.
    void startTimer();
    void stopTimer();
    // Whether its life is ticking, and whether it drifts.
    bool isTimerRunning() const;
    bool isDrifting() const;

    void timeTick(float dt);
    void update(float dt) override;
    // One axis of the drift: the next coordinate, bouncing off the edges.
    int checkX(int x);
    int checkY(int y);
    // Fades out and goes, once (taps then do nothing).
    void endAnimation();
    void addTouch();
    void removeTouch();
    void end();

    int getLife() const { return life; }
    float getStepX() const { return stepX; }
    float getStepY() const { return stepY; }
    void setSteps(float x, float y) {
        stepX = x;
        stepY = y;
    }
    bool isTappable() const { return tappable; }

private:
    BubbleSprite() = default;

    // `next` = position + step on one axis, reflected at the edges (the step turns there).
    static int bounce(float next, int minimum, int maximum, float* step);
    void appear(bool ages);
    void startDrift();
    bool onTouchBegan(const engine::Vec2& location);

    int minX = 0;
    int minY = 0;
    int maxX = 0;
    int maxY = 0;
    float stepX = 0.0f;
    float stepY = 0.0f;
    int life = kLife;
    bool tappable = false;
    engine::EventListenerTouchOneByOne* listener = nullptr;
};
