#pragma once
// A running dog of the work scene. An ordinary dog takes one of eight lanes and one of four
// runs: straight across from the left or the right, or stopping once on the way for a few
// seconds. A fever dog runs straight across in the fever's direction. A tap on the dog catches
// it: the scene pays its bounty, the dog stands, says "woof" (rare dogs do not) and fades away.
//
// A straight run's animation (2 × int(5 d) frames of d/10 s) outlasts its move of d seconds,
// so the dog finishes off-screen: it stays d × d seconds in all.

#include "engine/Sprite.h"
#include "engine/Vec2.h"

#include <string>

namespace engine {
class Animate;
class EventListenerTouchOneByOne;
} // namespace engine
class WorkRareSprite;

// What a dog calls on the scene that holds it (the work scene).
class CatSpriteOwner {
public:
    virtual ~CatSpriteOwner() = default;
    // From the end of the fever's 30 s until its result is closed: a tap hits a dog but
    // catches nothing.
    virtual bool isFeverFinished() const = 0;
    virtual void catTouched(const engine::Vec2& location, int bounty, int kind) = 0;
};

class CatSprite : public engine::Sprite {
public:
    enum Pattern : int { kFromLeft = 0, kFromLeftWaitHalf = 1, kFromRight = 2, kFromRightWaitHalf = 3 };

    static constexpr float kScale = 0.32f;
    static constexpr int kLanes = 8;
    static constexpr int kLaneGap = 20;
    // An ordinary dog is added at this z plus its lane.
    static constexpr int kBaseZ = 10;
    static constexpr int kFirstRareKind = 14;
    // Running frames of a stopping run's each part.
    static constexpr int kPartFrames = 10;
    // A caught dog stands this long, then fades out.
    static constexpr float kCaughtStand = 1.0f;
    static constexpr float kCaughtFade = 0.2f;
    static constexpr float kWoofFade = 0.7f;
    static constexpr float kWoofScale = 0.8f;

    // "dog_%02d_01" and "_02" are the running poses, "_03" the standing one.
    static std::string frameName(int kind, int pose);

    // Null when the sheet lacks the kind's standing pose.
    static CatSprite* create(int kind);
    bool setInit();

    virtual int getUnique() const { return kind; }
    virtual void setUnique(int k) { kind = k; }
    int getBounty() const { return bounty; }
    void setBounty(int coins) { bounty = coins; }
    float getRunTime() const { return runTime; }
    int getPattern() const { return pattern; }

    // An ordinary run in a random lane; the z the scene adds the dog with.
    int startAction();
    // A straight run across in d seconds at height y: from the right when direction is not 0.
    void startFeverTime(float d, int y, int direction);
    void startFromLeft(int y);
    void startFromRight(int y);
    // Runs to part × the window's width in part × d, stands, and runs on in rest × d.
    void startFromLeftWaitHalf(int y, float part, float rest);
    void startFromRightWaitHalf(int y, float part, float rest);

    // A catch at the touch point.
    void touchCommon(const engine::Vec2& location);
    bool isCaught() const { return caught; }

    // Pause and resume: its moves, its poses and its touch.
    void stopTimer();
    void startTimer();
    // Stops its actions, its arrow and its touch.
    void end();
    // end(), and the dog leaves its parent.
    void finishGame();

    // Null when the sheet lacks them.
    WorkRareSprite* getRareArrow() const { return rareArrow; }
    engine::Sprite* getWoofMark() const { return woofMark; }

private:
    CatSprite() = default;

    // The running poses in turn, `frames` of them, `delay` seconds each.
    engine::Animate* runAnimation(int frames, float delay) const;
    // Scaled, flipped to face right when coming from the left, just off that edge at height y.
    void placeAtEdge(bool fromLeft, int y);
    // Straight across: 2 × int(5 d) poses of d/10 s each beside a move of d seconds.
    void runStraight(bool fromLeft, int y);
    // Ten poses beside each of the two moves, and a stand of 1 to 3 s between them.
    void runWithStop(bool fromLeft, int y, float part, float rest);
    // x just off the left or the right edge.
    float offScreenX(bool left) const;
    void standStill(bool facingRight);
    CatSpriteOwner* owner() const;

    engine::Sprite* woofMark = nullptr;
    WorkRareSprite* rareArrow = nullptr;
    int kind = 1;
    int bounty = 0;
    float runTime = 5.0f;
    int pattern = kFromLeft;
    bool caught = false;
    engine::EventListenerTouchOneByOne* listener = nullptr;
};
