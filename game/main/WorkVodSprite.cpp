/*
 * Runs a cycle of waiting and running: startAnimation() schedules tick(), tick() counts and draws
 * a side, and run() ends with a callback into startAnimation(). The stopped flag breaks the cycle
 * at the next tick or the next start, while a run under way still plays to its end. Once the cycle
 * has broken, clearing the flag does not revive it; startAnimation() has to be called.
 */
#include "main/WorkVodSprite.h"

#include "core/Util.h"
#include "engine/ActionInstant.h"
#include "engine/Animate.h"
#include "engine/Director.h"
#include "engine/MoveBy.h"
#include "engine/Sequence.h"
#include "engine/Spawn.h"
#include "engine/SpriteFrameCache.h"

#include <cstdio>
#include <string>

namespace {

constexpr float kTick = 1.0f;

std::string poseName(int pose) {
    char name[32];
    std::snprintf(name, sizeof(name), "vod_anime_%02d", pose);
    return name;
}

engine::Size winSize() {
    return engine::Director::getInstance()->getWinSize();
}

} // namespace

bool WorkVodSprite::init() {
    if (!initWithSpriteFrame(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(poseName(1)))) {
        return false;
    }
    lastRunFromRight = false;
    stopped = false;
    return true;
}

void WorkVodSprite::startAnimation() {
    if (stopped) {
        return;
    }
    secondsCounted = 0;
    secondsToWait = kWaitTicks;
    schedule(schedule_selector(WorkVodSprite::tick), kTick);
}

void WorkVodSprite::tick(float) {
    if (stopped) {
        unschedule(schedule_selector(WorkVodSprite::tick));
        return;
    }
    // With a wait of 10, ticks 1 to 10 return here and the 11th starts the run.
    if (++secondsCounted <= secondsToWait) {
        return;
    }
    unschedule(schedule_selector(WorkVodSprite::tick));
    secondsCounted = 0;
    if (Util::sharedUtil()->getRandInt(0, 1) == 1) {
        startRightAnimation();
    } else {
        startLeftAnimation();
    }
}

// Keeps a full scaled width beyond the edge: a sprite 60 wide on a 480 wide screen stands at -60
// or 540.
float WorkVodSprite::offScreenX(bool left) const {
    const float width = getContentSize().width * getScaleX();
    return left ? -width : winSize().width + width;
}

void WorkVodSprite::startLeftAnimation() {
    run(false);
}

void WorkVodSprite::startRightAnimation() {
    run(true);
}

void WorkVodSprite::run(bool fromRight) {
    lastRunFromRight = fromRight;
    const float y = static_cast<int>(winSize().height / 2);
    // She starts beyond the side she comes from, and the move below ends beyond the opposite one.
    setPosition(offScreenX(!fromRight), y);
    // Her poses face left: flipped to run to the right.
    setFlippedX(!fromRight);
    auto* poses = engine::Animation::create();
    for (int pose = 1; pose <= kPoses; ++pose) {
        poses->addSpriteFrameWithName(poseName(pose));
    }
    poses->setDelayPerUnit(kPoseDelay);
    // 8 poses of 0.1 s played 5 times last 4 s, the same as kRunTime, so the steps and the move
    // end together; change these values as a set.
    poses->setLoops(kPoseLoops);
    runAction(engine::Sequence::create(
        engine::Spawn::create(engine::Animate::create(poses),
                              engine::MoveTo::create(kRunTime, engine::Vec2(offScreenX(fromRight), y)), nullptr),
        engine::CallFunc::create([this] { startAnimation(); }), nullptr));
}

// Stopping the actions also drops the run's closing callback, so no new wait follows by itself.
// The stopped flag stays as it is.
void WorkVodSprite::stopAnimation() {
    secondsCounted = 0;
    stopAllActions();
    unscheduleAllCallbacks();
    setPosition(offScreenX(!lastRunFromRight), getPositionY());
}

// Pausing keeps the tick count and the run's progress, so she goes on from where she was held.
void WorkVodSprite::startTimer() {
    resume();
}

void WorkVodSprite::stopTimer() {
    pause();
}

void WorkVodSprite::end() {
    stopped = true;
    stopAllActions();
    unscheduleAllCallbacks();
}
