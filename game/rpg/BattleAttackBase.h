#pragma once
// One sprite of a battle effect: it keeps a start and an end state and plays one short scripted
// motion from them, picked by its code. Every start resets it from the stored state, so it is
// built once and replayed. It may carry an inner sprite (tag 100) drawn over its centre.

#include "rpg/EffectKit.h"

#include "engine/Sprite.h"

#include <string>

class BattleAttackBase : public engine::Sprite {
public:
    // Null when `frame` is not in the sprite-frame cache. A missing inner frame leaves the inner
    // sprite out.
    static BattleAttackBase* create(const std::string& frame, const engine::Color3B& colour, bool tinted,
                                    bool additive, const std::string& innerFrame, bool hasInner,
                                    const engine::Color3B& innerColour, bool innerTinted, bool innerAdditive,
                                    float innerOpacity, float innerScale, int innerZ);

    static constexpr int kInnerTag = 100;

    void setInit(const std::string& innerFrame, bool hasInner, const engine::Color3B& innerColour,
                 bool innerTinted, bool innerAdditive, float innerOpacity, float innerScale, int innerZ);

    // Stores the record and applies its start state.
    void setParticleParameter(const engine::Vec2& startPosition, float startScaleX, float startScaleY,
                              float startOpacity, const engine::Vec2& endPosition, float endScaleX,
                              float endScaleY, float endOpacity, float delay, float duration1,
                              float duration2, int rotation);
    // Position, scale and opacity from the start state; rotation 0.
    void resetParameters();

    const effect::Pose& getStart() const { return start_; }
    const effect::Pose& getEnd() const { return end_; }
    const effect::Timing& getTiming() const { return timing_; }
    // The target angle of the star (210), degrees.
    int getRotationTarget() const { return rotation_; }

    virtual int getUnique() const { return unique_; }
    virtual BattleAttackBase* setUnique(int code);
    virtual int getXX2() const { return xx2_; }
    virtual BattleAttackBase* setXX2(int x);
    virtual int getYY2() const { return yy2_; }
    virtual BattleAttackBase* setYY2(int y);
    virtual bool getFlip() const { return flip_; }
    virtual BattleAttackBase* setFlip(bool flip);

    // ---- Motions (BattleAttackBaseMotions.cpp) ----
    // Each resets the sprite, then plays; with `remove` the sprite leaves its parent at the end.
    using Motion = void (BattleAttackBase::*)(bool remove);
    // The motion of a code, or null for a code no motion has.
    static Motion motionForCode(int code);

    void startMagicParticle(bool remove);          // 200
    void startMagicStar(bool remove);              // 210
    void startMagicBall(bool remove);              // 220
    void startDarurCrowParticle(bool remove);      // 300
    void startVodHammerParticle(bool remove);      // 400
    void startVodRing(bool remove);                // 410
    void startVodStar(bool remove);                // 420
    void startSlashAttack(bool remove);            // 4000
    void startRanceAttack(bool remove);            // 4010
    void startShockAttack(bool remove);            // 4020
    void startRingAttack(bool remove);             // 4030
    void startEnemyMagicAttack(bool remove);       // 4040
    void startEnemyRing(bool remove);              // 4050
    void startEnemyShock(bool remove);             // 4060
    void startCureAttack(bool remove);             // 4070
    void startCureBall(bool remove);               // 4080
    void startStoneAttack(bool remove);            // 4100
    void startStoneGround(bool remove);            // 4110
    void startFireAttack(bool remove);             // 4120
    void startVoiceAttack(bool remove);            // 4130
    void startBubbleAttack(bool remove);           // 4140
    void startBigbunBall(bool remove);             // 1040
    void startBigbunFireBall(bool remove);         // 1030
    void startBigbunSpread(bool remove);           // 1010
    void startBigbunExplosion(bool remove);        // 1020
    void startGigantHummerHummer(bool remove);     // 3010
    void startGigantHummerHit(bool remove);        // 3000
    void startGigantHummerExplosion(bool remove);  // 3030
    void startGigantHummerCircle(bool remove);     // no code: the monster's hammer circle
    void startGigantHummerArrow(bool remove);      // 3040
    void startRaijinCross(bool remove);            // 5000
    void startRaijinImpact(bool remove);           // 5020
    void startRaijinShortCross(bool remove);       // 5010

private:
    BattleAttackBase() = default;
    // What every motion does first: drops what a start still running left, then resets.
    void restart();
    // Mirrors this sprite and its inner sprite when the flip is set.
    void applyFlip();

    int unique_ = 0;
    effect::Pose start_;
    effect::Pose end_;
    effect::Timing timing_;
    int rotation_ = 0;
    int xx2_ = 0;
    int yy2_ = 0;
    bool flip_ = false;
};
