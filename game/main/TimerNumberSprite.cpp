/*
 * Turns a digit and the chosen set into a frame name and shows that frame.
 */
#include "main/TimerNumberSprite.h"

#include "engine/SpriteFrameCache.h"

#include <cstdio>
#include <new>

TimerNumberSprite* TimerNumberSprite::create(const std::string& frame) {
    // Looked up first, so an unknown name ends before a sprite is allocated.
    engine::SpriteFrame* picture = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
    if (picture == nullptr) {
        return nullptr;
    }
    auto* sprite = new (std::nothrow) TimerNumberSprite();
    if (sprite && sprite->initWithSpriteFrame(picture)) {
        return engine::autoreleased(sprite);
    }
    delete sprite;
    return nullptr;
}

std::string TimerNumberSprite::frameName(int d, bool white) {
    char name[32];
    std::snprintf(name, sizeof(name), white ? "wnumber_spr%02d" : "number_spr%02d", d);
    return name;
}

void TimerNumberSprite::updateLabel(int d) {
    digit = d;
    // Set unique beforehand: 7 gives "number_spr07" at 0, otherwise "wnumber_spr07".
    setSpriteFrame(frameName(d, unique != 0));
}
