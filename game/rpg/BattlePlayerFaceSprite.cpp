/*
 * Keeps the number and the picture of a member's face together, and times a hit with one action
 * sequence whose end either restores a face or notifies the parent body.
 */
#include "rpg/BattlePlayerFaceSprite.h"

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Sequence.h"
#include "engine/SpriteFrameCache.h"
#include "rpg/BattlePlayerSprite.h"

#include <cstdio>
#include <new>

BattlePlayerFaceSprite* BattlePlayerFaceSprite::create(int member, int face) {
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName(member, face));
    BattlePlayerFaceSprite* sprite = new (std::nothrow) BattlePlayerFaceSprite();
    if (sprite && frame && sprite->initWithSpriteFrame(frame)) {
        sprite->member = member;
        sprite->face = face;
        sprite->setCascadeOpacityEnabled(true);
        return engine::autoreleased(sprite);
    }
    delete sprite;
    return nullptr;
}

// Numbers are padded to three digits: member 1 with face 1 gives "rpg_player_face001_001".
std::string BattlePlayerFaceSprite::frameName(int member, int face) {
    char name[40];
    std::snprintf(name, sizeof name, "rpg_player_face%03d_%03d", member, face);
    return name;
}

void BattlePlayerFaceSprite::changeFaceSprite(int newFace) {
    face = newFace;
    setSpriteFrame(frameName(member, face));
}

// The dead branch changes no picture, so the hurt face stays until the body's cure() resets it.
// The parent is looked up when the delay ends, and under a parent that is not a BattlePlayerSprite
// a fatal hit ends without a report.
void BattlePlayerFaceSprite::damage(int backFace, int hurtFace, float delay, bool dead) {
    changeFaceSprite(hurtFace);
    runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::CallFunc::create([this, backFace, dead] {
                                           if (!dead) {
                                               changeFaceSprite(backFace);
                                           } else if (auto* body = dynamic_cast<BattlePlayerSprite*>(getParent())) {
                                               body->damageAnimationDone();
                                           }
                                       }),
                                       nullptr));
}
