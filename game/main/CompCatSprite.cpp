/*
 * Shows one dog's standing frame and switches between silhouette and normal look by tinting the
 * sprite, without a second picture.
 */
#include "main/CompCatSprite.h"

#include "engine/SpriteFrameCache.h"

#include <cstdio>
#include <new>

std::string CompCatSprite::frameName(int kind) {
    char name[24];
    std::snprintf(name, sizeof(name), "dog_%02d_03", kind);
    return name;
}

CompCatSprite* CompCatSprite::create(int kind) {
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName(kind));
    if (frame == nullptr) {
        return nullptr;
    }
    auto* dog = new (std::nothrow) CompCatSprite();
    if (dog && dog->initWithSpriteFrame(frame) && dog->setInit()) {
        return engine::autoreleased(dog);
    }
    delete dog;
    return nullptr;
}

bool CompCatSprite::setInit() {
    // Has to be read before the first setBlackColor, or black would be remembered as the dog's own
    // colour.
    ownColor = getColor();
    return true;
}

void CompCatSprite::setCatSprite(int kind) {
    setSpriteFrame(frameName(kind));
}

void CompCatSprite::setBlackColor(bool black) {
    setColor(black ? engine::Color3B::BLACK : ownColor);
}
