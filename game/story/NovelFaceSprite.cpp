/*
 * Changes a face at once or by a cross-fade, in which a temporary child carries the new picture
 * until the face takes it over.
 */
#include "story/NovelFaceSprite.h"

#include "engine/ActionInstant.h"
#include "engine/FadeTo.h"
#include "engine/Sequence.h"
#include "story/NovelCharaSprite.h"
#include "story/StagingSprite.h"

#include <new>

NovelFaceSprite* NovelFaceSprite::create(const std::string& frame) {
    return staging::initWithFrame(new (std::nothrow) NovelFaceSprite(), frame);
}

void NovelFaceSprite::changeFace(const std::string& frame) {
    currentFace = frame;
    setSpriteFrame(frame);
}

void NovelFaceSprite::changeFaceWithFade(const std::string& frame) {
    if (engine::Sprite* incoming = engine::Sprite::createWithSpriteFrameName(frame)) {
        const engine::Size size = getContentSize();
        incoming->setPosition(size.width / 2, size.height / 2);
        incoming->setOpacity(0);
        addChild(incoming, 1, kIncomingTag);
        incoming->runAction(engine::FadeIn::create(kFaceFade));
    }
    // A missing frame only leaves out the incoming picture; the fade and the notice still run.
    staging::runThen(this, engine::FadeOut::create(kFaceFade), [this, frame] {
        changeFace(frame);
        // The face turns opaque with the new frame before the overlay goes, so no gap shows.
        setOpacity(255);
        removeChildByTag(kIncomingTag);
        if (auto* chara = dynamic_cast<NovelCharaSprite*>(getParent())) {
            chara->sendMessage();
        }
    });
}
