/*
 * Plays the monster's idle, hit and death animations as action sequences on one sprite.
 * startWaitAnimation() records the base position and scale, which the death restores before it
 * shrinks the picture. Hits and the death end in a callback that looks up the parent as a
 * BattleMonsterController and continues the battle's chain there. The `dead` flag lets the death
 * start once and is also set by end().
 */
#include "rpg/BattleMonsterSprite.h"

#include "core/Shake.h"
#include "core/SoundController.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Blink.h"
#include "engine/Repeat.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"
#include "engine/Spawn.h"
#include "engine/SpriteFrameCache.h"
#include "rpg/BattleMonsterController.h"

#include <cstdio>
#include <new>

namespace {

// Marks the breathing, so that a restart can replace it without stopping a running hit.
constexpr int kBreathTag = 1;

} // namespace

BattleMonsterSprite* BattleMonsterSprite::create(int id, uint64_t) {
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName(id));
    BattleMonsterSprite* picture = new (std::nothrow) BattleMonsterSprite();
    // Covers a failed allocation, a missing frame and a failed init alike; deleting a null pointer
    // does nothing.
    if (picture == nullptr || frame == nullptr || !picture->initWithSpriteFrame(frame)) {
        delete picture;
        return nullptr;
    }
    picture->unique = id;
    return engine::autoreleased(picture);
}

std::string BattleMonsterSprite::frameName(int id) {
    char name[32];
    // Pads to three digits: 7 gives "enemy007", while 1234 keeps its four as "enemy1234". The
    // buffer has room for every int.
    std::snprintf(name, sizeof name, "enemy%03d", id);
    return name;
}

void BattleMonsterSprite::startWaitAnimation() {
    basePosition = getPosition();
    baseScaleX = getScaleX();
    baseScaleY = getScaleY();
    stopActionByTag(kBreathTag);
    // A function rather than one shared action, because each place in the sequence needs its own
    // action object.
    auto squash = [] {
        return engine::Sequence::create(engine::ScaleTo::create(kBreathTime, kBreathScaleX, kBreathScaleY),
                                        engine::ScaleTo::create(kBreathTime, 1.0f), nullptr);
    };
    // One cycle lasts 5 s: a pause of 3 s, then two squashes of 0.5 s down and 0.5 s back.
    engine::Action* breath = engine::RepeatForever::create(engine::Sequence::create(
        engine::DelayTime::create(kBreathPause), squash(), squash(), nullptr));
    breath->setTag(kBreathTag);
    runAction(breath);
}

// Blink and shake run side by side for the same 0.5 s, so the report comes after 0.5 s, not 1 s.
void BattleMonsterSprite::hit(bool normal) {
    runAction(engine::Sequence::create(
        engine::Spawn::create(engine::Blink::create(kHitTime, kHitBlinks), Shake::actionWithDuration(kHitTime, kHitShake),
                              nullptr),
        engine::CallFunc::create([this, normal] {
            if (auto* actor = dynamic_cast<BattleMonsterController*>(getParent())) {
                if (normal) {
                    actor->damageAnimationDone();
                } else {
                    actor->damageOugiAnimationDone();
                }
            }
        }),
        nullptr));
}

void BattleMonsterSprite::startDamageAnimation() {
    hit(true);
}

void BattleMonsterSprite::startDamageOugiAnimation() {
    hit(false);
}

void BattleMonsterSprite::startDeathAnimation() {
    if (dead) {
        return;
    }
    dead = true;
    // Also drops a hit still playing, together with its report, and may catch the picture shaken
    // or squashed; hence the return to the base below.
    stopAllActions();
    unscheduleAllCallbacks();
    setScale(baseScaleX, baseScaleY);
    setPosition(basePosition);
    SoundController::startSeMonDead();
    runAction(engine::Sequence::create(
        engine::Spawn::create(engine::ScaleTo::create(kDeathTime, 0.0f, kDeathScaleY),
                              Shake::actionWithDuration(kDeathTime, kDeathShake), nullptr),
        engine::Hide::create(), engine::CallFunc::create([this] {
            if (auto* actor = dynamic_cast<BattleMonsterController*>(getParent())) {
                actor->deadAnimationDone();
            }
        }),
        nullptr));
}

void BattleMonsterSprite::end() {
    // Set so that a later startDeathAnimation() returns at once and starts no new actions.
    dead = true;
    stopAllActions();
    unscheduleAllCallbacks();
}
