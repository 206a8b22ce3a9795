/*
 * Shows a story character as a body sprite with an optional face on top, and animates its fades,
 * zooms and face changes. Fades and setZoom go through runThenNotice, which tells the parent story
 * layer when the action has ended; setZoomInAnimation sends no notice.
 */
#include "story/NovelCharaSprite.h"

#include "engine/ActionInstant.h"
#include "engine/Director.h"
#include "engine/FadeTo.h"
#include "engine/MoveBy.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"
#include "engine/Spawn.h"
#include "story/NovelBaseLayer.h"
#include "story/NovelFaceSprite.h"
#include "story/StagingSprite.h"

#include <new>

NovelCharaSprite* NovelCharaSprite::create(const std::string& bodyFrame, const std::string& faceFrame) {
    NovelCharaSprite* chara = staging::initWithFrame(new (std::nothrow) NovelCharaSprite(), bodyFrame);
    if (chara == nullptr) {
        return nullptr;
    }
    chara->setScale(kScale);
    chara->setCascadeOpacityEnabled(true);
    chara->face = NovelFaceSprite::create(faceFrame);
    if (chara->face) {
        const engine::Size size = chara->getContentSize();
        // Centred in the body's unscaled size, since the child inherits the body's scale.
        chara->face->setPosition(size.width / 2, size.height / 2);
        chara->addChild(chara->face, 1);
    }
    return chara;
}

void NovelCharaSprite::changeFace(const std::string& faceFrame) {
    if (face) {
        face->changeFace(faceFrame);
    }
}

void NovelCharaSprite::changeFaceWithFade(const std::string& faceFrame) {
    if (face) {
        face->changeFaceWithFade(faceFrame);
        return;
    }
    // No face to change: the effect still takes its time and tells the story.
    runThenNotice(engine::DelayTime::create(NovelFaceSprite::kFaceFade));
}

void NovelCharaSprite::makeFadeIn() {
    // Set first so the fade starts from nothing, whatever the opacity was before.
    setOpacity(0);
    runThenNotice(engine::FadeIn::create(kFade));
}

void NovelCharaSprite::makeFadeOut() {
    setOpacity(255);
    runThenNotice(engine::FadeOut::create(kFade));
}

void NovelCharaSprite::setZoom(float scale, const engine::Vec2& position) {
    runThenNotice(
        engine::Spawn::create(engine::ScaleTo::create(kZoom, scale), engine::MoveTo::create(kZoom, position), nullptr));
}

// The argument is ignored. From scale 1.0 the character jumps to 2.0 at the bottom edge, sinks
// below the screen, then rises while shrinking back to 1.0.
void NovelCharaSprite::setZoomInAnimation(float) {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const float scale = getScale();
    const engine::Vec2 bottom(win.width / 2, 0.0f);
    setScale(scale * 2.0f);
    // Anchored at the bottom so that the shrinking keeps the lower edge on the moving point; the
    // last step restores the centre anchor and puts the sprite mid-screen.
    setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    setPosition(bottom);
    auto* centre = engine::CallFunc::create([this, win] {
        setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        setPosition(win.width / 2, win.height / 2);
    });
    runAction(engine::Sequence::create(
        engine::MoveTo::create(kEntranceSink, engine::Vec2(win.width / 2, -win.height * kEntranceDepth)),
        engine::Spawn::create(engine::ScaleTo::create(kEntranceReturn, scale),
                              engine::MoveTo::create(kEntranceReturn, bottom), nullptr),
        centre, nullptr));
}

void NovelCharaSprite::sendMessage() {
    // Nothing is sent when the parent isn't a NovelBaseLayer.
    NovelBaseLayer::sendNotice(this);
}

void NovelCharaSprite::runThenNotice(engine::FiniteTimeAction* effect) {
    staging::runThen(this, effect, [this] { sendMessage(); });
}
