/*
 * Builds a card from the skin's title frame with a centred label on it, then drives the card with
 * one action sequence whose last step starts the story. The story layer is looked up only when the
 * fade-out has ended, not when the card is built.
 */
#include "story/StoryTitleCard.h"

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/FadeTo.h"
#include "engine/Label.h"
#include "engine/Sequence.h"
#include "engine/SpriteFrameCache.h"
#include "story/StoryPlayer.h"
#include "story/StorySkin.h"

namespace {
constexpr int kTitleZ = 5;
} // namespace

StoryTitleCard::StoryTitleCard(const StorySkin& skin) : skin(skin) {}

bool StoryTitleCard::initCard(const std::string& title, const std::string& font) {
    if (!initWithSpriteFrame(
            engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(skin.titleFrame))) {
        return false;
    }
    // The fades act on the card alone; cascading carries its opacity to the label, which would
    // otherwise stay opaque.
    setCascadeOpacityEnabled(true);
    titleLabel = engine::Label::createWithBMFont(font, title, engine::TextHAlignment::LEFT);
    if (titleLabel) {
        const engine::Size size = getContentSize();
        titleLabel->setScale(kTitleScale);
        titleLabel->setPosition(size.width * 0.5f, size.height * 0.5f);
        addChild(titleLabel, kTitleZ);
    }
    return true;
}

void StoryTitleCard::startAnimation() {
    setVisible(true);
    // The callback comes about 4 seconds after the start: 1 + 2 + 1.
    runAction(engine::Sequence::create(engine::FadeIn::create(kFadeIn), engine::DelayTime::create(kHold),
                                       engine::FadeOut::create(kFadeOut), engine::CallFunc::create([this] {
                                           if (StoryPlayer* player = StoryPlayer::ownerOf(this, &skin)) {
                                               player->startStory();
                                           }
                                       }),
                                       nullptr));
}
