/*
 * Builds the background from its home frame as an autoreleased sprite, or gives null if that
 * fails, and swaps the frame on request.
 */
#include "main/GameBackSprite.h"

#include "engine/SpriteFrameCache.h"

GameBackSprite* GameBackSprite::create() {
    auto* back = new (std::nothrow) GameBackSprite();
    if (back && back->initWithSpriteFrame(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(kHomeFrame))) {
        back->autorelease();
        return back;
    }
    delete back;
    return nullptr;
}

void GameBackSprite::setBackground(const std::string& frame) {
    setSpriteFrame(frame);
}
