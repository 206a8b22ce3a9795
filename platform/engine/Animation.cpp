/*
 * Builds the frame list that Animate plays, from ready frames, cached frame names or image files.
 * The three ways of adding meet in addSpriteFrame(), which takes one reference per entry, and the
 * destructor gives those references back.
 */
#include "engine/Animation.h"

#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

#include <new>

namespace engine {

Animation* Animation::create() {
    return autoreleased(new (std::nothrow) Animation());
}

// Goes through the setters so that a negative delay becomes 0 and a loop count of 0 becomes 1.
Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned int loops) {
    Animation* animation = create();
    if (!animation)
        return nullptr;
    for (SpriteFrame* frame : frames)
        animation->addSpriteFrame(frame);
    animation->setDelayPerUnit(delayPerUnit);
    animation->setLoops(loops);
    return animation;
}

Animation::~Animation() {
    for (SpriteFrame* frame : frames_)
        frame->release();
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    if (!frame)
        return;
    // A frame listed twice is retained twice, matching the destructor's release per entry.
    frame->retain();
    frames_.push_back(frame);
}

void Animation::addSpriteFrameWithName(const std::string& name) {
    addSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(name));
}

void Animation::addSpriteFrameWithFile(const std::string& filename) {
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    if (texture)
        addSpriteFrame(SpriteFrame::createWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize())));
}

} // namespace engine
