// The motions of an effect sprite. Each is a short script of engine actions read from the
// stored record when it starts; the seconds written in a script are that motion's own. A part
// begun with then() reads the record again when it starts.

#include "rpg/BattleAttackBase.h"

#include <utility>

using namespace effect;

namespace {

const engine::Color3B kEmberColour{188, 79, 0};

// Grows to half size, then bursts to 1.2 while fading, each part `seconds` long.
Steps burst(float seconds) {
    // Two steps run one after the other, so the whole burst lasts twice `seconds`: burst(0.1f)
    // takes 0.2 s. Growth and fade share one length, so the sprite reaches 1.2 just as it turns
    // invisible.
    return {scaleTo(seconds, 0.5f), together({scaleTo(seconds, 1.2f), fadeOut(seconds)})};
}

// `first` is taken by value and extended, so the steps of `rest` run after it and the caller's own
// list is left unchanged.
Steps followedBy(Steps first, const Steps& rest) {
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
}

} // namespace

// Looks a stored motion code up by a plain walk through the table. An unknown code gives a null
// member pointer, which has to be tested before it is called through. startGigantHummerCircle has
// no entry, so no code leads to it.
BattleAttackBase::Motion BattleAttackBase::motionForCode(int code) {
    static const std::pair<int, Motion> kMotions[] = {
        {200, &BattleAttackBase::startMagicParticle},
        {210, &BattleAttackBase::startMagicStar},
        {220, &BattleAttackBase::startMagicBall},
        {300, &BattleAttackBase::startDarurCrowParticle},
        {400, &BattleAttackBase::startVodHammerParticle},
        {410, &BattleAttackBase::startVodRing},
        {420, &BattleAttackBase::startVodStar},
        {4000, &BattleAttackBase::startSlashAttack},
        {4010, &BattleAttackBase::startRanceAttack},
        {4020, &BattleAttackBase::startShockAttack},
        {4030, &BattleAttackBase::startRingAttack},
        {4040, &BattleAttackBase::startEnemyMagicAttack},
        {4050, &BattleAttackBase::startEnemyRing},
        {4060, &BattleAttackBase::startEnemyShock},
        {4070, &BattleAttackBase::startCureAttack},
        {4080, &BattleAttackBase::startCureBall},
        {4100, &BattleAttackBase::startStoneAttack},
        {4110, &BattleAttackBase::startStoneGround},
        {4120, &BattleAttackBase::startFireAttack},
        {4130, &BattleAttackBase::startVoiceAttack},
        {4140, &BattleAttackBase::startBubbleAttack},
        {1040, &BattleAttackBase::startBigbunBall},
        {1030, &BattleAttackBase::startBigbunFireBall},
        {1010, &BattleAttackBase::startBigbunSpread},
        {1020, &BattleAttackBase::startBigbunExplosion},
        {3010, &BattleAttackBase::startGigantHummerHummer},
        {3000, &BattleAttackBase::startGigantHummerHit},
        {3030, &BattleAttackBase::startGigantHummerExplosion},
        {3040, &BattleAttackBase::startGigantHummerArrow},
        {5000, &BattleAttackBase::startRaijinCross},
        {5020, &BattleAttackBase::startRaijinImpact},
        {5010, &BattleAttackBase::startRaijinShortCross},
    };
    for (const auto& [motionCode, motion] : kMotions) {
        if (motionCode == code) {
            return motion;
        }
    }
    return nullptr;
}

// The first step of the motions here. Actions are stopped before the parameters are reset, which
// also drops a then() still waiting from an earlier motion; left alone, it would start its second
// part in the middle of the new one.
void BattleAttackBase::restart() {
    stopAllActions();
    resetParameters();
}

// Only ever turns the flip on; with `flip_` false the sprite keeps the state it has. The inner
// sprite gets its own call, and a child that is absent or not a Sprite fails the cast and is
// passed over.
void BattleAttackBase::applyFlip() {
    if (!flip_) {
        return;
    }
    setFlippedX(true);
    if (auto* inner = dynamic_cast<engine::Sprite*>(getChildByTag(kInnerTag))) {
        inner->setFlippedX(true);
    }
}

// Lasts 1 s: 0.25 growing, 0.5 holding, 0.25 shrinking. The first turn goes to an absolute angle,
// the second is relative to wherever the first ended.
void BattleAttackBase::startMagicParticle(bool remove) {
    restart();
    play(this,
         {together({scaleTo(0.25f, 0.5f), rotateTo(0.25f, -270.0f)}), wait(0.5f),
          together({scaleTo(0.25f, 0.0f), rotateBy(0.25f, 270.0f)})},
         remove);
}

// The pattern for a delayed motion: the outer play() gets `false`, because removing the sprite
// when the wait ends would lose the part begun by then(). The caller's `remove` goes to the inner
// play(), the one that really finishes the motion. The sprite stays hidden while it waits.
void BattleAttackBase::startMagicStar(bool remove) {
    restart();
    setVisible(false);
    play(this,
         {wait(timing_.delay), then([this, remove] {
              setVisible(true);
              // Read here and not before the wait, so the target and angle are those held when the
              // delay is over. The flight and turn take 0.2 s, and the fade adds 0.05 s after
              // arrival.
              play(this,
                   {together({moveTo(0.2f, end_.position), rotateTo(0.2f, static_cast<float>(rotation_))}),
                    fadeOut(0.05f)},
                   remove);
          })},
         false);
}

// Delayed in the same way as startMagicStar, but flies without turning.
void BattleAttackBase::startMagicBall(bool remove) {
    restart();
    setVisible(false);
    play(this, {wait(timing_.delay), then([this, remove] {
                    setVisible(true);
                    play(this, {moveTo(0.2f, end_.position), fadeOut(0.05f)}, remove);
                })},
         false);
}

// Holds its full 0.6 size for 0.4 s, so the motion ends 0.5 s after the delay.
void BattleAttackBase::startDarurCrowParticle(bool remove) {
    restart();
    play(this, {wait(timing_.delay), scaleTo(0.1f, 0.6f), wait(0.4f)}, remove);
}

// Shrinks at once from the scale the reset leaves; the record's delay plays no part here.
void BattleAttackBase::startVodHammerParticle(bool remove) {
    restart();
    play(this, {scaleTo(timing_.duration2, 0.0f)}, remove);
}

void BattleAttackBase::startVodRing(bool remove) {
    restart();
    const float d2 = timing_.duration2;
    play(this, {wait(timing_.delay), together({scaleTo(d2, 1.2f), fadeOut(d2)})}, remove);
}

// Shares the ball's motion whole, so a change to startMagicBall changes this one too.
void BattleAttackBase::startVodStar(bool remove) {
    startMagicBall(remove);
}

// `delay` is no wait here but the length of each half: with 0.2 the sprite grows on its way to the
// end position for 0.2 s, then shrinks on its way to the second point for another 0.2 s.
void BattleAttackBase::startSlashAttack(bool remove) {
    restart();
    const float d = timing_.delay;
    const engine::Vec2 second(static_cast<float>(xx2_), static_cast<float>(yy2_));
    play(this,
         {together({moveTo(d, end_.position), scaleTo(d, 1.0f)}),
          together({moveTo(d, second), scaleTo(d, 0.0f)})},
         remove);
}

void BattleAttackBase::startRanceAttack(bool remove) {
    restart();
    // Set after restart(), so that the fade starts from full opacity whatever the reset left.
    setOpacity(255);
    play(this, {fadeOut(0.5f), wait(0.2f)}, remove);
}

void BattleAttackBase::startShockAttack(bool remove) {
    restart();
    play(this, burst(0.1f), remove);
}

void BattleAttackBase::startRingAttack(bool remove) {
    restart();
    play(this, followedBy({wait(timing_.delay)}, burst(timing_.duration1)), remove);
}

// The same timing as startMagicParticle, but growing to full size instead of half.
void BattleAttackBase::startEnemyMagicAttack(bool remove) {
    restart();
    play(this,
         {together({scaleTo(0.25f, 1.0f), rotateTo(0.25f, -270.0f)}), wait(0.5f),
          together({scaleTo(0.25f, 0.0f), rotateBy(0.25f, 270.0f)})},
         remove);
}

// Waits like startRingAttack, but its burst has a fixed length of 0.2 s.
void BattleAttackBase::startEnemyRing(bool remove) {
    restart();
    play(this, followedBy({wait(timing_.delay)}, burst(0.1f)), remove);
}

void BattleAttackBase::startEnemyShock(bool remove) {
    startRingAttack(remove);
}

void BattleAttackBase::startCureAttack(bool remove) {
    restart();
    setOpacity(255);
    play(this, {scaleTo(0.2f, 0.0f)}, remove);
}

// Opacity is raised only after the delay, so during the wait the ball keeps the opacity the reset
// gave it.
void BattleAttackBase::startCureBall(bool remove) {
    restart();
    play(this, {wait(timing_.delay), then([this, remove] {
                    setOpacity(255);
                    const float d1 = timing_.duration1;
                    play(this, {together({moveTo(d1, end_.position), fadeOut(d1)})}, remove);
                })},
         false);
}

// Here `delay` is the time the stone takes to shrink; the motion starts at once.
void BattleAttackBase::startStoneAttack(bool remove) {
    restart();
    setOpacity(255);
    play(this, {scaleTo(timing_.delay, 0.0f)}, remove);
}

void BattleAttackBase::startStoneGround(bool remove) {
    restart();
    play(this, {wait(timing_.delay), then([this, remove] {
                    setOpacity(255);
                    play(this, {moveTo(0.2f, end_.position), fadeOut(0.05f)}, remove);
                })},
         false);
}

void BattleAttackBase::startFireAttack(bool remove) {
    restart();
    play(this, {wait(timing_.delay), then([this, remove] {
                    setOpacity(255);
                    // The three parts differ in length: move and fade are done after 0.5 s, so the
                    // last 0.2 s of the scaling passes at zero opacity.
                    play(this, {together({moveTo(0.5f, end_.position), scaleTo(0.7f, 0.4f), fadeOut(0.5f)})},
                         remove);
                })},
         false);
}

// The closing scaleNow makes the sprite vanish in one step from full size, which is what hides it
// when `remove` is false.
void BattleAttackBase::startVoiceAttack(bool remove) {
    restart();
    play(this, {wait(timing_.delay), scaleTo(0.6f, 1.0f), scaleNow(0.0f)}, remove);
}

// Unlike startCureBall, this one is at full opacity during the wait too, then disappears on
// arrival without a fade.
void BattleAttackBase::startBubbleAttack(bool remove) {
    restart();
    setOpacity(255);
    play(this,
         {wait(timing_.delay),
          then([this, remove] { play(this, {moveTo(0.2f, end_.position), opacityNow(0)}, remove); })},
         false);
}

void BattleAttackBase::startBigbunBall(bool remove) {
    restart();
    play(this, {wait(timing_.delay), together({fadeIn(0.1f), moveTo(0.5f, end_.position)}), opacityNow(0)},
         remove);
}

// Runs for 4.1 s: 0.6 waiting, 1.5 growing, and 2.0 for the last part, which is as long as its
// longest member, the shrink. The target of the move is the parent's origin, not the record's end
// position.
void BattleAttackBase::startBigbunFireBall(bool remove) {
    restart();
    play(this, {wait(0.6f), scaleTo(1.5f, 3.0f), then([this, remove] {
                    // The pulse and the shrink drive the scale in the same second.
                    play(this,
                         {together({inOrder({scaleTo(0.5f, 1.8f), scaleTo(0.5f, 2.0f)}), scaleTo(2.0f, 0.0f),
                                    moveTo(1.0f, engine::Vec2::ZERO)})},
                         remove);
                })},
         false);
}

// The wait equals the whole run of startBigbunFireBall (0.6 + 1.5 + 2.0), so when both start
// together the spread opens as the fire ball reaches scale 0. Change the two together.
void BattleAttackBase::startBigbunSpread(bool remove) {
    restart();
    play(this, {wait(4.1f), scaleTo(0.8f, 10.0f), fadeOut(0.2f)}, remove);
}

// Move, shrink, fade and tint share `duration1`, so they end at the same moment.
void BattleAttackBase::startBigbunExplosion(bool remove) {
    restart();
    setVisible(false);
    play(this, {wait(timing_.delay), then([this, remove] {
                    setVisible(true);
                    const float d1 = timing_.duration1;
                    play(this,
                         {together({moveTo(d1, end_.position), scaleTo(d1, 0.0f), fadeOut(d1),
                                    tintTo(d1, kEmberColour)})},
                         remove);
                })},
         false);
}

void BattleAttackBase::startGigantHummerHummer(bool remove) {
    restart();
    play(this,
         {wait(0.6f), together({scaleTo(0.15f, 2.0f, 3.0f), moveTo(0.15f, end_.position)}), wait(0.1f),
          fadeOut(0.4f)},
         remove);
}

void BattleAttackBase::startGigantHummerHit(bool remove) {
    restart();
    play(this, {wait(timing_.delay), scaleTo(0.2f, 1.0f), opacityNow(0)}, remove);
}

void BattleAttackBase::startGigantHummerExplosion(bool remove) {
    startBigbunExplosion(remove);
}

// The opening steps add up to 1.85 s, the figure startGigantHummerArrow adds to its delay. The
// circle then stays another 2.5 s and closes in 0.5 s, 4.85 s in total.
void BattleAttackBase::startGigantHummerCircle(bool remove) {
    restart();
    play(this, {wait(0.75f), fadeIn(0.1f), wait(0.3f), scaleTo(0.5f, 6.0f, 1.5f), wait(0.2f), then([this, remove] {
                    play(this, {wait(2.5f), scaleTo(0.5f, 0.0f)}, remove);
                })},
         false);
}

// Rotation is set after restart(), so the reset cannot overwrite it. The extra 1.85 s lets the
// circle open first: with a delay of 0.2 the arrow appears at 2.05 s.
void BattleAttackBase::startGigantHummerArrow(bool remove) {
    restart();
    setRotation(90.0f);
    setVisible(false);
    play(this, {wait(timing_.delay + 1.85f), then([this, remove] {
                    setVisible(true);
                    const float d1 = timing_.duration1;
                    play(this, {together({moveTo(d1, end_.position), fadeIn(d1)})}, remove);
                })},
         false);
}

void BattleAttackBase::startRaijinCross(bool remove) {
    restart();
    setVisible(true);
    // Follows restart(), so that it acts on the `flip_` the reset leaves.
    applyFlip();
    play(this,
         {wait(timing_.delay), scaleTo(0.1f, 6.0f), then([this, remove] { play(this, {fadeOut(0.5f)}, remove); })},
         false);
}

// No step shrinks or hides the sprite afterwards, so with `remove` false it stays at scale 20
// until something else changes it.
void BattleAttackBase::startRaijinImpact(bool remove) {
    restart();
    setVisible(true);
    play(this, {wait(timing_.delay), scaleTo(0.2f, 20.0f)}, remove);
}

// Differs from startRaijinCross in its smaller size, 4 instead of 6, and in closing by a 0.1 s
// shrink instead of a fade.
void BattleAttackBase::startRaijinShortCross(bool remove) {
    restart();
    setVisible(true);
    applyFlip();
    play(this,
         {wait(timing_.delay), scaleTo(0.1f, 4.0f),
          then([this, remove] { play(this, {scaleTo(0.1f, 0.0f)}, remove); })},
         false);
}
