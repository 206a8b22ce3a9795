#pragma once
// A party member's body picture ("rpg_player_back%03d") with its face (`BattlePlayerFaceSprite`)
// on top, on the map, in the shop, in battle and on the battle result. It shows hits and cures
// and takes touches:
//   on the map (the running scene's child tagged 999 is a MemberStatusOwner): a tap opens the
//   member's status (statusTapped);
//   otherwise it belongs to an actor (PlayerBodyOwner): a tap on a living member opens its menu
//   (moveLeftAnimation), refused while the battle is busy or the touch lock is set.
// A finger on the body dims it (and its face) to 70 %; the colours come back when the finger
// slides off or lifts, except on a dead member, which stays dim.
//
// The hit box is the body's size times its own scale, centred on the base position (the actor's
// place in the owner's coordinates), tested against the touch in world coordinates.

#include "engine/Color.h"
#include "engine/Sprite.h"
#include "engine/Vec2.h"

#include <string>

class BattlePlayerFaceSprite;
class PlayerBodyOwner;

namespace engine {
class EventListenerTouchOneByOne;
class Touch;
} // namespace engine

class BattlePlayerSprite : public engine::Sprite {
public:
    // How long a hit shows the hurt face, and the body's shake.
    static constexpr float kHurtTime = 1.0f;
    static constexpr float kShakeTime = 0.5f;
    static constexpr float kShakeStrength = 3.0f;
    // Pressed and dead bodies are drawn at this share of their colours.
    static constexpr float kDimFactor = 0.7f;

    // Null when the body's frame is missing; a missing face leaves the face out.
    static BattlePlayerSprite* create(int member, int face);
    static std::string frameName(int member);
    static engine::Color3B dimmed(const engine::Color3B& colour);

    void addTouch();
    void removeTouch();
    // Stops the body's (and its face's) actions and timers and removes its listener.
    void end();

    // A hit: the hurt face for 1 s (then, when `dead`, damageAnimationDone()), the hurt voice
    // (the second variant one time in three while alive), a 0.5-s shake, then the owner's
    // damageAnimationDone().
    void damage(float amount, bool dead);
    // The hurt face of a fatal hit is over: the body and face dim, the dying voice.
    void damageAnimationDone();
    // The normal face and colours again; the cure voice when `voice`.
    void cure(float amount, bool voice);

    void setBasePosition(const engine::Vec2& position) { basePosition = position; }
    const engine::Vec2& getBasePosition() const { return basePosition; }
    // Set by the battle while a member's menu is open.
    void setTouchLock(bool lock) { touchLock = lock; }
    bool isTouchLock() const { return touchLock; }

    int getMember() const { return member; }
    int getFace() const { return face; }
    bool isPressed() const { return pressed; }
    BattlePlayerFaceSprite* getFaceSprite() const { return faceSprite; }

protected:
    BattlePlayerSprite() = default;

private:
    bool onTouchBegan(engine::Touch* touch);
    void onTouchMoved(engine::Touch* touch);
    void onTouchEnded(engine::Touch* touch);
    void onTouchCancelled();

    PlayerBodyOwner* owner() const;
    // Busy battle or touch lock, outside the map.
    bool refusesTouch(const PlayerBodyOwner* actor) const;
    bool inHitBox(const engine::Touch* touch) const;
    void dim();
    void restoreColours();

    int member = 0;
    int face = 0;
    bool pressed = false;
    bool touchLock = false;
    engine::Color3B bodyBaseColour = engine::Color3B::WHITE;
    engine::Color3B faceBaseColour = engine::Color3B::WHITE;
    engine::Vec2 basePosition;
    BattlePlayerFaceSprite* faceSprite = nullptr;
    engine::EventListenerTouchOneByOne* listener = nullptr;
};
