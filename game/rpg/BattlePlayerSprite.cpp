/*
 * Draws a member's body with its face, plays hits and cures on both, and turns touches into taps.
 * A hit starts two independent timelines: the face times the hurt look and, for a fatal hit, calls
 * back to dim the body, while the shake tells the owner when it ends. The touch handlers share
 * `pressed` and look up the running map first, because there the tap goes to the map and the
 * owner's state does not matter. The hit box depends on the base position, so that must be set
 * before touches can land.
 */
#include "rpg/BattlePlayerSprite.h"

#include "core/SceneServices.h"
#include "core/Shake.h"
#include "core/Util.h"
#include "core/VoiceController.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Rect.h"
#include "engine/Sequence.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "rpg/BattlePlayerFaceSprite.h"
#include "rpg/MemberStatusOwner.h"
#include "rpg/PlayerBodyOwner.h"

#include <cstdio>
#include <new>

namespace {

// The second hurt voice plays when a draw of 0..2 gives 2.
constexpr int kHurtVoiceDraw = 2;

MemberStatusOwner* runningMap() {
    return runningLayer<MemberStatusOwner>(SceneTag::RPGMap);
}

} // namespace

BattlePlayerSprite* BattlePlayerSprite::create(int member, int face) {
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName(member));
    BattlePlayerSprite* body = new (std::nothrow) BattlePlayerSprite();
    if (body == nullptr || frame == nullptr || !body->initWithSpriteFrame(frame)) {
        delete body;
        return nullptr;
    }
    body->setCascadeOpacityEnabled(true);
    body->face = face;
    body->member = member;
    // The face is a child, so it shakes, moves and scales with the body. Its position is in the
    // body's own unscaled coordinates, hence half the content size.
    body->faceSprite = BattlePlayerFaceSprite::create(member, face);
    if (body->faceSprite) {
        const engine::Size size = body->getContentSize();
        body->faceSprite->setPosition(size.width * 0.5f, size.height * 0.5f);
        body->addChild(body->faceSprite, 1);
        body->faceBaseColour = body->faceSprite->getColor();
    }
    // Taken before any dimming. dim() and restoreColours() both start from these stored colours,
    // so dimming twice does not darken the body further.
    body->bodyBaseColour = body->getColor();
    return engine::autoreleased(body);
}

std::string BattlePlayerSprite::frameName(int member) {
    char name[32];
    std::snprintf(name, sizeof name, "rpg_player_back%03d", member);
    return name;
}

// Each channel is cut to a whole number: 255 * 0.7 is 178.5 and becomes 178.
engine::Color3B BattlePlayerSprite::dimmed(const engine::Color3B& colour) {
    auto channel = [](uint8_t c) { return static_cast<uint8_t>(c * kDimFactor); };
    return engine::Color3B(channel(colour.r), channel(colour.g), channel(colour.b));
}

void BattlePlayerSprite::addTouch() {
    // Dropping the old listener first means a repeated call leaves one listener, not two that
    // would both report the same tap.
    removeTouch();
    listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) { return onTouchBegan(touch); };
    listener->onTouchMoved = [this](engine::Touch* touch, engine::Event*) { onTouchMoved(touch); };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event*) { onTouchEnded(touch); };
    listener->onTouchCancelled = [this](engine::Touch*, engine::Event*) { onTouchCancelled(); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void BattlePlayerSprite::removeTouch() {
    if (listener) {
        getEventDispatcher()->removeEventListener(listener);
        listener = nullptr;
    }
}

// Stopping the actions also drops their pending callbacks: neither the owner's report after the
// shake nor the dimming after a fatal hit arrives once this has run.
void BattlePlayerSprite::end() {
    stopAllActions();
    unscheduleAllCallbacks();
    if (faceSprite) {
        faceSprite->stopAllActions();
    }
    removeTouch();
}

// The amount is not used. The shake lasts 0.5 s and the hurt face 1 s, so on a fatal hit the owner
// hears of the end about half a second before the body dims.
void BattlePlayerSprite::damage(float, bool dead) {
    if (faceSprite) {
        faceSprite->damage(BattlePlayerFaceSprite::kNormalFace, BattlePlayerFaceSprite::kHurtFace, kHurtTime, dead);
    } else if (dead) {
        // Without a face the fatal hit still ends on time.
        runAction(engine::Sequence::create(engine::DelayTime::create(kHurtTime),
                                           engine::CallFunc::create([this] { damageAnimationDone(); }), nullptr));
    }
    // Records the face the member returns to, not the hurt one on show at this moment.
    face = BattlePlayerFaceSprite::kNormalFace;
    // A fatal hit makes no draw and takes variant 0.
    const int variant = !dead && Util::sharedUtil()->getRandInt(0, 2) == kHurtVoiceDraw ? 1 : 0;
    VoiceController::startBattleDamageVoice(member, variant);
    runAction(engine::Sequence::create(Shake::actionWithDuration(kShakeTime, kShakeStrength),
                                       engine::CallFunc::create([this] {
                                           if (PlayerBodyOwner* actor = owner()) {
                                               actor->damageAnimationDone();
                                           }
                                       }),
                                       nullptr));
}

void BattlePlayerSprite::damageAnimationDone() {
    dim();
    VoiceController::startBattleDeadVoice(member, 0);
}

// Restoring the colours here is what brings a member dimmed by death back to full brightness. As
// in damage(), the amount is not used.
void BattlePlayerSprite::cure(float, bool voice) {
    if (faceSprite) {
        faceSprite->changeFaceSprite(BattlePlayerFaceSprite::kNormalFace);
    }
    restoreColours();
    face = BattlePlayerFaceSprite::kNormalFace;
    if (voice) {
        VoiceController::startBattleCureVoice(member, 0);
    }
}

PlayerBodyOwner* BattlePlayerSprite::owner() const {
    return dynamic_cast<PlayerBodyOwner*>(getParent());
}

// Without an owner the touch lock alone decides.
bool BattlePlayerSprite::refusesTouch(const PlayerBodyOwner* actor) const {
    return touchLock || (actor && actor->isAttacking());
}

// A base position of (100, 200), a size of 80 x 120 and a scale of 0.5 give a 40 x 60 box from
// (80, 170) to (120, 230). The box is built from the base position, not the node's current one, so
// the shake does not move it.
bool BattlePlayerSprite::inHitBox(const engine::Touch* touch) const {
    const engine::Size size = getContentSize();
    const float width = size.width * getScaleX();
    const float height = size.height * getScaleY();
    const engine::Rect box(basePosition.x - width * 0.5f, basePosition.y - height * 0.5f, width, height);
    return box.containsPoint(touch->getLocation());
}

void BattlePlayerSprite::dim() {
    setColor(dimmed(bodyBaseColour));
    if (faceSprite) {
        faceSprite->setColor(dimmed(faceBaseColour));
    }
}

void BattlePlayerSprite::restoreColours() {
    setColor(bodyBaseColour);
    if (faceSprite) {
        faceSprite->setColor(faceBaseColour);
    }
}

bool BattlePlayerSprite::onTouchBegan(engine::Touch* touch) {
    // On the map the lock and the busy battle are not asked about, since no battle owner decides
    // there.
    if (runningMap() == nullptr && refusesTouch(owner())) {
        return false;
    }
    if (!inHitBox(touch)) {
        return false;
    }
    pressed = true;
    dim();
    return true;
}

void BattlePlayerSprite::onTouchMoved(engine::Touch* touch) {
    if (runningMap()) {
        if (!inHitBox(touch)) {
            // Nothing in this handler sets `pressed` again, so a finger that slides off and comes
            // back no longer counts as a tap.
            pressed = false;
            restoreColours();
        }
        return;
    }
    const PlayerBodyOwner* actor = owner();
    if (refusesTouch(actor) || inHitBox(touch)) {
        return;
    }
    pressed = false;
    // A dead member keeps its dimmed look when the finger leaves.
    if (!(actor && actor->isHPGaugeDead())) {
        restoreColours();
    }
}

void BattlePlayerSprite::onTouchEnded(engine::Touch* touch) {
    if (MemberStatusOwner* map = runningMap()) {
        // Read before `pressed` is cleared below. The body's own state is settled before the map
        // is told, so whatever statusTapped() does finds the body at rest.
        const bool tapped = pressed && inHitBox(touch);
        restoreColours();
        pressed = false;
        if (tapped) {
            map->statusTapped(member);
        }
        return;
    }
    PlayerBodyOwner* actor = owner();
    if (refusesTouch(actor)) {
        return;
    }
    // A dead member opens no menu, and returning here skips restoreColours(), which would make it
    // look alive.
    if (actor && actor->isHPGaugeDead()) {
        pressed = false;
        return;
    }
    if (actor && pressed && inHitBox(touch)) {
        actor->moveLeftAnimation();
    }
    restoreColours();
    pressed = false;
}

// Unlike a lifted finger, a cancelled touch is cleaned up even while the battle is busy or the
// lock is set, and it never counts as a tap.
void BattlePlayerSprite::onTouchCancelled() {
    const PlayerBodyOwner* actor = owner();
    pressed = false;
    if (!(actor && actor->isHPGaugeDead())) {
        restoreColours();
    }
}
