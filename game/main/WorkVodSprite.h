#pragma once
// The heroine running across the work scene in a bonus visit: she waits eleven one-second
// ticks off-screen, then runs across in 4 s from a side drawn at random, and waits again. The
// scene marks her stopped for a fever (no new wait starts) and unmarks her after its result.

#include "engine/Sprite.h"

class WorkVodSprite : public engine::Sprite {
public:
    static constexpr int kPoses = 8;
    static constexpr int kPoseLoops = 5;
    static constexpr float kPoseDelay = 0.1f;
    static constexpr float kRunTime = 4.0f;
    // Ticks counted before a run: she runs on the tick after this many.
    static constexpr int kWaitTicks = 10;

    // Null when the sheet lacks her first pose.
    CREATE_FUNC(WorkVodSprite);
    bool init() override;

    // A new wait (unless stopped), replacing one that runs.
    void startAnimation();
    // Off-screen on the side her last run came from; nothing runs.
    void stopAnimation();
    void startLeftAnimation();
    void startRightAnimation();
    // Pause and resume.
    void startTimer();
    void stopTimer();
    // Stopped for good.
    void end();

    bool isStopped() const { return stopped; }
    void setStopped(bool on) { stopped = on; }
    bool isLastRunFromRight() const { return lastRunFromRight; }
    int getSecondsCounted() const { return secondsCounted; }

private:
    WorkVodSprite() = default;

    void tick(float dt);
    void run(bool fromRight);
    // x just off the left or the right edge.
    float offScreenX(bool left) const;

    bool lastRunFromRight = false;
    int secondsCounted = 0;
    int secondsToWait = kWaitTicks;
    bool stopped = false;
};
