/*
 * Builds one member's page by placing the story picture and the half-size status card as children
 * of a plain node. The card gets its name here, while its figures come from the owner.
 */
#include "rpg/RPGStatusDetail.h"

#include "rpg/RPGStatusSprite.h"
#include "story/RPGStoryCharaSprite.h"

#include <new>

namespace {

// Offsets reach left from the node. With the node at x 320, the picture's centre stands at 240 and
// the card's left edge at 10.
const engine::Vec2 kPictureAt(-80.0f, 0.0f);
constexpr int kPictureZ = 2;
const engine::Vec2 kCardAt(-310.0f, 250.0f);
constexpr int kCardZ = 3;

} // namespace

RPGStatusDetail* RPGStatusDetail::create(int member) {
    RPGStatusDetail* detail = new (std::nothrow) RPGStatusDetail();
    if (detail == nullptr || !detail->init()) {
        delete detail;
        return nullptr;
    }
    detail->setInit(member);
    return engine::autoreleased(detail);
}

void RPGStatusDetail::setInit(int member) {
    // Fading the page then fades picture and card with it.
    setCascadeOpacityEnabled(true);
    unique = member;
    if ((picture = RPGStoryCharaSprite::create(member))) {
        picture->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
        picture->setPosition(kPictureAt);
        addChild(picture, kPictureZ);
    }
    if ((card = RPGStatusSprite::create())) {
        card->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        card->setPosition(kCardAt);
        card->setScale(kCardScale);
        card->setNameSprite(member);
        addChild(card, kCardZ);
    }
}
