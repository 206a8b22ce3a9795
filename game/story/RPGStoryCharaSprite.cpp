/*
 * Joins a body picture and a face child so that both move, dim and fade as one. The face runs its
 * own fades and then calls sendMessage() on its parent, while slides call it from here. The notify
 * flag is read only at that last step, so clearing it during an effect also silences that effect's
 * notice.
 */
#include "story/RPGStoryCharaSprite.h"

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/MoveBy.h"
#include "engine/Sequence.h"
#include "story/RPGNovelBaseLayer.h"
#include "story/RPGStoryCharaFace.h"
#include "story/StagingSprite.h"

#include <cstdio>
#include <new>

namespace {

std::string bodyFrame(int member) {
    char name[40];
    std::snprintf(name, sizeof name, "minigame_back%03d", member);
    return name;
}

// The cast drops the fraction: a channel of 255 gives 178.5 and is stored as 178.
uint8_t dim(uint8_t channel) {
    return static_cast<uint8_t>(static_cast<float>(channel) * RPGStoryCharaSprite::kDimming);
}

} // namespace

RPGStoryCharaSprite* RPGStoryCharaSprite::create(int member) {
    RPGStoryCharaSprite* sprite = staging::initWithFrame(new (std::nothrow) RPGStoryCharaSprite(), bodyFrame(member));
    if (sprite == nullptr) {
        return nullptr;
    }
    sprite->member = member;
    sprite->normalColor = sprite->getColor();
    sprite->dimmedColor = engine::Color3B(dim(sprite->normalColor.r), dim(sprite->normalColor.g), dim(sprite->normalColor.b));
    sprite->face = RPGStoryCharaFace::create(member, 0);
    if (sprite->face) {
        sprite->face->setPosition(facePosition(member));
        sprite->addChild(sprite->face, 1);
    }
    sprite->setCascadeColorEnabled(true);
    sprite->setCascadeOpacityEnabled(true);
    sprite->setScale(kScale);
    return sprite;
}

engine::Vec2 RPGStoryCharaSprite::facePosition(int member) {
    switch (member) {
    case 0:
        return {403.0f, 640.0f};
    case 1:
        return {381.0f, 640.0f};
    default:
        return {370.0f, 670.0f};
    }
}

void RPGStoryCharaSprite::changeFace(int number) {
    if (face) {
        face->changeFace(number);
    }
}

void RPGStoryCharaSprite::changeFaceWithFade(int number) {
    if (face) {
        face->changeFaceWithFade(number);
        return;
    }
    // A body without a face waits as long as a fade would, so the notice comes at the same time.
    staging::runThen(this, engine::DelayTime::create(RPGStoryCharaFace::kFaceFade), [this] { sendMessage(); });
}

void RPGStoryCharaSprite::startLeftSideAnimation() {
    slideTo(kLeftSide);
}

void RPGStoryCharaSprite::startRightSideAnimation() {
    slideTo(kRightSide);
}

// The target is absolute, whatever place the member starts from: on a screen 640 wide the left
// side is x 128 and the right side x 448.
void RPGStoryCharaSprite::slideTo(float part) {
    const float width = engine::Director::getInstance()->getWinSize().width;
    staging::runThen(this, engine::MoveTo::create(kSlide, engine::Vec2(width * part, getPositionY())),
                     [this] { sendMessage(); });
}

void RPGStoryCharaSprite::setBlackOut(bool dimmed) {
    // Both colours were fixed in create(), so dimming twice does not darken the member further.
    setColor(dimmed ? dimmedColor : normalColor);
}

void RPGStoryCharaSprite::sendMessage() {
    if (notify) {
        RPGNovelBaseLayer::sendNotice(this);
    }
}
