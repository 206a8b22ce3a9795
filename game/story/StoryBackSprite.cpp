/*
 * Shows a chapter's background and fades from one picture to the next. The sprite itself takes the
 * new picture at once, and a child holding the old one fades out above it; either way the notice
 * goes out after kCrossFade.
 */
#include "story/StoryBackSprite.h"

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/FadeTo.h"
#include "engine/Sequence.h"
#include "story/StagingSprite.h"
#include "story/StoryPlayer.h"

#include <new>

StoryBackSprite* StoryBackSprite::create(const std::string& frame) {
    return staging::initWithFrame(new (std::nothrow) StoryBackSprite(), frame);
}

void StoryBackSprite::setBackground(const std::string& frame) {
    setSpriteFrame(frame);
}

void StoryBackSprite::setCrossFade(const std::string& from, const std::string& to) {
    setBackground(to);
    engine::Sprite* old = engine::Sprite::createWithSpriteFrameName(from);
    if (old == nullptr) {
        // Nothing to fade: the new picture is simply there, and the effect still takes its time.
        staging::runThen(this, engine::DelayTime::create(kCrossFade), [this] { StoryPlayer::noticeFrom(this); });
        return;
    }
    // This is the new picture's size, as the frame was changed above. A child is placed from its
    // parent's lower left corner, so half the size centres the old picture: 640 x 960 gives (320,
    // 480).
    const engine::Size size = getContentSize();
    old->setPosition(size.width / 2, size.height / 2);
    addChild(old, 1, kFadingTag);
    // The copy is removed by pointer and not by tag, so if two fades overlap, each takes away its
    // own.
    staging::runThen(old, engine::FadeOut::create(kCrossFade), [this, old] {
        old->removeFromParent();
        StoryPlayer::noticeFrom(this);
    });
}
