/*
 * Builds a face from its frame name and later swaps that frame, either at once or beneath a fading
 * copy of the old picture. The two numbers stored at creation are what later changes rebuild the
 * name from. Both paths of a fade end in tellMember(), which hands the finish to the parent
 * sprite.
 */
#include "story/RPGStoryCharaFace.h"

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/FadeTo.h"
#include "engine/Sequence.h"
#include "story/RPGStoryCharaSprite.h"
#include "story/StagingSprite.h"

#include <cstdio>
#include <new>

RPGStoryCharaFace* RPGStoryCharaFace::create(int member, int face) {
    RPGStoryCharaFace* sprite = staging::initWithFrame(new (std::nothrow) RPGStoryCharaFace(), frameName(member, face));
    if (sprite) {
        sprite->faceNumber = face;
        sprite->charaNumber = member;
        // The old picture of a cross-fade is dimmed and faded with the member, like the face.
        sprite->setCascadeColorEnabled(true);
        sprite->setCascadeOpacityEnabled(true);
    }
    return sprite;
}

std::string RPGStoryCharaFace::frameName(int member, int face) {
    char name[40];
    std::snprintf(name, sizeof name, "minigame_%03d_%03d", member, face);
    return name;
}

void RPGStoryCharaFace::changeFace(int face) {
    faceNumber = face;
    setSpriteFrame(frameName(charaNumber, face));
}

void RPGStoryCharaFace::changeFaceWithFade(int face) {
    // The copy's name comes from faceNumber, so it has to be made before changeFace() overwrites
    // that number.
    engine::Sprite* old = engine::Sprite::createWithSpriteFrameName(frameName(charaNumber, faceNumber));
    changeFace(face);
    // Without an old picture nothing fades, but the member still hears after the same 0.2 s.
    if (old == nullptr) {
        staging::runThen(this, engine::DelayTime::create(kFaceFade), [this] { tellMember(); });
        return;
    }
    const engine::Size size = getContentSize();
    old->setPosition(size.width / 2, size.height / 2);
    addChild(old, 1);
    staging::runThen(old, engine::FadeOut::create(kFaceFade), [this, old] {
        old->removeFromParent();
        tellMember();
    });
}

void RPGStoryCharaFace::tellMember() {
    if (auto* member = dynamic_cast<RPGStoryCharaSprite*>(getParent())) {
        member->sendMessage();
    }
}
