#pragma once
// A node that is either the flat magic circle under the monster (Zud's special) or one green
// swirl of the wind attack: a puff that draws a widening, rising loop and then a second, faster
// partial loop while it fades.

#include "engine/Color.h"
#include "engine/Node.h"
#include "engine/Vec2.h"

#include <string>

class BattleParticle;

class BattleCircleParticle : public engine::Node {
public:
    static BattleCircleParticle* create();
    void setInit();

    static constexpr int kOuterTag = 100;
    static constexpr int kGlowTag = 200;
    // A swirl's ticker; it fires at most once a frame, the one tick per call its shape assumes.
    static constexpr float kWindTickInterval = 0.01f;

    // ---- Magic circle ----
    void setMagicCircle(const std::string& outerFrame, const std::string& innerFrame);
    // Spreads into a flat ellipse with the outer ring turning, holds, and vanishes after 4.1 s.
    void startMagicCircleAnimation(bool remove);

    // ---- Wind swirl ----
    void makeCircle(const std::string& frame, const engine::Color3B& colour);
    void startWindMove();
    // One step of the swirl's path; the elapsed time is not used.
    void windTick(float seconds);

    virtual int getUnique() const { return unique_; }
    virtual BattleCircleParticle* setUnique(int code);

    int getAngle() const { return angle_; }
    bool isSecondLoop() const { return phase_; }
    float getDelay() const { return delay_; }
    const engine::Vec2& getStartPosition() const { return startPosition_; }

private:
    // The effect composer writes a swirl's delay and start position when it builds it.
    friend class BattleParticle;

    BattleCircleParticle() = default;

    int unique_ = 0;
    int angle_ = 0;
    bool phase_ = false;
    int limit_ = 360;
    float delay_ = 0.0f;
    engine::Vec2 startPosition_;
};
