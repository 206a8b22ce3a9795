/*
 * Builds autoreleased frames that share a reference-counted texture. The shorter factories end in
 * the five-argument one, which goes through setTexture() so that the frame holds its own reference
 * until its destructor gives it back. A null texture passes through and makes a blank frame; only
 * the image-file factory gives up without one.
 */
#include "engine/SpriteFrame.h"

#include "engine/TextureCache.h"

#include <new>

namespace engine {

SpriteFrame* SpriteFrame::create(const std::string& imageFile, const Rect& rect) {
    Texture2D* texture = TextureCache::getInstance()->addImage(imageFile);
    if (!texture)
        return nullptr;
    return createWithTexture(texture, rect);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    // Untrimmed: no offset, and the rectangle's own size as the untrimmed size.
    return createWithTexture(texture, rect, false, Vec2::ZERO, rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated,
                                            const Vec2& offset, const Size& originalSize) {
    auto* frame = new (std::nothrow) SpriteFrame();
    if (!frame)
        return nullptr;
    frame->setTexture(texture);
    frame->rect_ = rect;
    frame->rotated_ = rotated;
    frame->offset_ = offset;
    frame->originalSize_ = originalSize;
    frame->autorelease();
    return frame;
}

SpriteFrame::~SpriteFrame() {
    if (texture_)
        texture_->release();
}

void SpriteFrame::setTexture(Texture2D* texture) {
    if (texture == texture_)
        return;
    if (texture)
        texture->retain();
    if (texture_)
        texture_->release();
    texture_ = texture;
}

SpriteFrame* SpriteFrame::clone() const {
    return createWithTexture(texture_, rect_, rotated_, offset_, originalSize_);
}

} // namespace engine
