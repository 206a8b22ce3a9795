/*
 * Draws a rectangle of a texture as one quad held inside the node. The factories all pass through
 * an init that sets the texture and the rectangle, and the setters then rebuild only the parts of
 * the quad they affect: positions, texture coordinates or colours. Frames from the cache add an
 * offset and an untrimmed size, so a trimmed picture keeps its place in the full content area.
 * Drawing just hands the prepared quad to the renderer.
 */
#include "engine/Sprite.h"

#include "engine/PremultipliedAlpha.h"
#include "engine/Renderer.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

#include <new>
#include <utility>

namespace engine {

namespace {
// Returns an autoreleased sprite, or null when allocation or init fails; a caller that wants to
// keep the sprite must retain it or add it to a parent.
template <typename F> Sprite* make(F init) {
    // Sprite's constructor is protected; a local subclass reaches it.
    struct Made : Sprite {};
    Sprite* sprite = new (std::nothrow) Made();
    if (sprite && init(sprite)) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}
} // namespace

Sprite* Sprite::create() {
    // A sprite made this way has no texture and an empty rectangle, so it draws nothing until a
    // rectangle is set.
    return make([](Sprite* s) { return s->init(); });
}

Sprite* Sprite::create(const std::string& filename) {
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    return texture ? createWithTexture(texture) : nullptr;
}

Sprite* Sprite::create(const std::string& filename, const Rect& rect) {
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    return texture ? createWithTexture(texture, rect) : nullptr;
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    if (!texture)
        return nullptr;
    return createWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()));
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    if (!texture)
        return nullptr;
    return make([&](Sprite* s) { return s->initWithTexture(texture, rect, rotated); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (!frame)
        return nullptr;
    return make([&](Sprite* s) { return s->initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    // An unknown name that yields a null frame gives a null sprite, through the check in
    // createWithSpriteFrame.
    return createWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(name));
}

Sprite::~Sprite() {
    if (texture_)
        texture_->release();
}

bool Sprite::init() {
    return initWithTexture(nullptr, Rect::ZERO, false);
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    if (!Node::init())
        return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    flippedX_ = flippedY_ = false;
    blend_ = BlendFunc::ALPHA_PREMULTIPLIED;
    setTexture(texture);
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame || !initWithTexture(frame->getTexture(), frame->getRect(), frame->isRotated()))
        return false;
    // The init above used the trimmed size as content size; this second pass brings in the frame's
    // offset and original size.
    setSpriteFrame(frame);
    return true;
}

// Holds one reference to the current texture. The rectangle is left as it was, but the texture
// coordinates are recomputed because they are fractions of the new texture's pixel size.
void Sprite::setTexture(Texture2D* texture) {
    if (texture == texture_)
        return;
    if (texture)
        texture->retain();
    if (texture_)
        texture_->release();
    texture_ = texture;
    updateTexCoords();
}

void Sprite::setTextureRect(const Rect& rect) {
    setTextureRect(rect, false, rect.size);
}

// The size of rect is that of the upright picture, even when it is stored rotated. The content
// size and rectangle must be set before the updates, which read both.
void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    rectRotated_ = rotated;
    setContentSize(untrimmedSize);
    setVertexRect(rect);
    updateTexCoords();
    updateVertices();
    updateColor();
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame)
        return;
    // Set before the rectangle, since setTextureRect places the vertices using this offset.
    unflippedOffset_ = frame->getOffset();
    setTexture(frame->getTexture());
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
}

void Sprite::setSpriteFrame(const std::string& name) {
    setSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(name));
}

SpriteFrame* Sprite::getSpriteFrame() const {
    // Builds a frame from the current state on each call, so compare with isFrameDisplayed rather
    // than by pointer.
    return SpriteFrame::createWithTexture(texture_, rect_, rectRotated_, unflippedOffset_, getContentSize());
}

bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
    return frame && frame->getTexture() == texture_ && frame->getRect() == rect_ &&
           frame->isRotated() == rectRotated_ && frame->getOffset() == unflippedOffset_;
}

void Sprite::setFlippedX(bool flipped) {
    if (flipped == flippedX_)
        return;
    flippedX_ = flipped;
    updateTexCoords();
    updateVertices();
}

void Sprite::setFlippedY(bool flipped) {
    if (flipped == flippedY_)
        return;
    flippedY_ = flipped;
    updateTexCoords();
    updateVertices();
}

void Sprite::updateVertices() {
    // The trimmed rectangle sits at its offset inside the untrimmed content; a flip mirrors it.
    Vec2 offset = unflippedOffset_;
    if (flippedX_)
        offset.x = -offset.x;
    if (flippedY_)
        offset.y = -offset.y;
    const Size& content = getContentSize();
    // The offset is measured between centres. For content 14 wide, a rectangle 10 wide and an
    // offset of 1, x runs from 3 to 13; flipped, from 1 to 11, its mirror image.
    const float x1 = offset.x + (content.width - rect_.size.width) / 2.0f;
    const float y1 = offset.y + (content.height - rect_.size.height) / 2.0f;
    const float x2 = x1 + rect_.size.width;
    const float y2 = y1 + rect_.size.height;
    quad_.bl.x = x1;
    quad_.bl.y = y1;
    quad_.br.x = x2;
    quad_.br.y = y1;
    quad_.tl.x = x1;
    quad_.tl.y = y2;
    quad_.tr.x = x2;
    quad_.tr.y = y2;
    quad_.bl.z = quad_.br.z = quad_.tl.z = quad_.tr.z = 0.0f;
}

void Sprite::updateTexCoords() {
    // Without a usable texture size the division below would be by zero, so all coordinates become
    // 0.
    if (!texture_ || texture_->getPixelsWide() <= 0 || texture_->getPixelsHigh() <= 0) {
        quad_.tl.u = quad_.tl.v = quad_.bl.u = quad_.bl.v = 0.0f;
        quad_.tr.u = quad_.tr.v = quad_.br.u = quad_.br.v = 0.0f;
        return;
    }
    const float w = static_cast<float>(texture_->getPixelsWide());
    const float h = static_cast<float>(texture_->getPixelsHigh());
    // v runs down the image (its first row is at v = 0).
    const float rw = rectRotated_ ? rect_.size.height : rect_.size.width;
    // A rotated picture of 30 by 10 covers 10 by 30 pixels in the texture; at (20, 40) in a 100 by
    // 100 texture, u runs from 0.2 to 0.3 and v from 0.4 to 0.7.
    const float rh = rectRotated_ ? rect_.size.width : rect_.size.height;
    float left = rect_.origin.x / w;
    float right = (rect_.origin.x + rw) / w;
    float top = rect_.origin.y / h;
    float bottom = (rect_.origin.y + rh) / h;
    if (!rectRotated_) {
        if (flippedX_)
            std::swap(left, right);
        if (flippedY_)
            std::swap(top, bottom);
        quad_.tl.u = left;
        quad_.tl.v = top;
        quad_.bl.u = left;
        quad_.bl.v = bottom;
        quad_.tr.u = right;
        quad_.tr.v = top;
        quad_.br.u = right;
        quad_.br.v = bottom;
    } else {
        // Stored turned a quarter clockwise: the picture's top edge is the region's right edge.
        if (flippedX_)
            std::swap(top, bottom);
        if (flippedY_)
            std::swap(left, right);
        // The picture's horizontal axis runs along v here, which is why a horizontal flip swaps
        // top and bottom instead of left and right.
        quad_.tl.u = right;
        quad_.tl.v = top;
        quad_.bl.u = left;
        quad_.bl.v = top;
        quad_.tr.u = right;
        quad_.tr.v = bottom;
        quad_.br.u = left;
        quad_.br.v = bottom;
    }
}

void Sprite::updateColor() {
    setQuadColor(&quad_, 1, getDisplayedColor(), getDisplayedOpacity());
}

void Sprite::draw(Renderer* renderer, const Mat4& transform, uint32_t) {
    if (!renderer || rect_.size.width <= 0.0f || rect_.size.height <= 0.0f)
        return;
    // The command and the quad are members passed by address, so the sprite has to stay alive and
    // unchanged until the renderer has used them. Texture name 0 stands for no texture.
    command_.init(getGlobalZOrder(), texture_ ? texture_->getName() : 0, blend_, &quad_, 1, transform);
    renderer->addCommand(&command_);
}

} // namespace engine
