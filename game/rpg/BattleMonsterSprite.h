#pragma once
// The monster's picture ("enemy%03d" of its id). It breathes while idle (every 3 s two slow
// squashes), blinks and shakes when hit, and on its death shrinks away shaking, once; each
// animation ends by telling the monster actor that holds it (`BattleMonsterController`).

#include "engine/Sprite.h"
#include "engine/Vec2.h"

#include <cstdint>
#include <string>

class BattleMonsterSprite : public engine::Sprite {
public:
    // Idle: a pause, then twice squash to (1.1, 0.9) and back to 1, each way in 0.5 s.
    static constexpr float kBreathPause = 3.0f;
    static constexpr float kBreathTime = 0.5f;
    static constexpr float kBreathScaleX = 1.1f;
    static constexpr float kBreathScaleY = 0.9f;
    // A hit: two blinks and a shake of 10.
    static constexpr float kHitTime = 0.5f;
    static constexpr int kHitBlinks = 2;
    static constexpr float kHitShake = 10.0f;
    // The death: flattened to (0, 1.5) while shaking by 5.
    static constexpr float kDeathTime = 1.0f;
    static constexpr float kDeathShake = 5.0f;
    static constexpr float kDeathScaleY = 1.5f;

    // Null when the picture is missing. The HP is not used.
    static BattleMonsterSprite* create(int id, uint64_t hp);
    static std::string frameName(int id);

    virtual int getUnique() const { return unique; }
    virtual void setUnique(int id) { unique = id; }

    // The current position and scale become the base; then the breathing, forever.
    void startWaitAnimation();
    // A hit of a normal attack; then the actor's damageAnimationDone().
    void startDamageAnimation();
    // A hit of a special; then the actor's damageOugiAnimationDone().
    void startDamageOugiAnimation();
    // Once: everything stops, the base comes back, the death sound; the picture shrinks away,
    // hides and the actor's deadAnimationDone() follows.
    void startDeathAnimation();
    // Dead; stops its actions and timers.
    void end();

    bool isDead() const { return dead; }
    const engine::Vec2& getBasePosition() const { return basePosition; }
    float getBaseScaleX() const { return baseScaleX; }
    float getBaseScaleY() const { return baseScaleY; }

protected:
    BattleMonsterSprite() = default;

private:
    void hit(bool normal);

    int unique = 0;
    engine::Vec2 basePosition;
    float baseScaleX = 1.0f;
    float baseScaleY = 1.0f;
    bool dead = false;
};
