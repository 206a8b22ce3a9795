/*
 * Shows one face from the sheet and swaps it by a number padded to two digits: 1 gives "sd_zud01".
 */
#include "main/TutorialZudSprite.h"

#include "engine/SpriteFrameCache.h"

#include <cstdio>

bool TutorialZudSprite::init() {
    return initWithSpriteFrame(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(kFirstFrame));
}

void TutorialZudSprite::changeSprite(int n) {
    char name[32];
    std::snprintf(name, sizeof(name), "sd_zud%02d", n);
    setSpriteFrame(name);
}
