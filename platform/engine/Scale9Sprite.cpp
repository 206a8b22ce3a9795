/*
 * Draws a frame as a grid of nine quads kept in the sprite. The factories meet in
 * createWithSpriteFrame(), and a change of insets or content size runs layout(), which rebuilds
 * positions and texture coordinates and then refreshes the colours. draw() only hands the stored
 * quads to the renderer, so nothing is computed there.
 */
#include "engine/Scale9Sprite.h"

#include "engine/PremultipliedAlpha.h"
#include "engine/Renderer.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

#include <algorithm>
#include <new>

namespace engine {

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name, const Rect& capInsets) {
    return createWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(name), capInsets);
}

// The null test also serves the lookup by name, whose result is passed in unchecked.
Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (!frame)
        return nullptr;
    auto* sprite = new (std::nothrow) Scale9Sprite();
    if (sprite && sprite->initWithFrame(frame, capInsets)) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& capInsets) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (!texture)
        return nullptr;
    return createWithSpriteFrame(
        SpriteFrame::createWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize())), capInsets);
}

Scale9Sprite::~Scale9Sprite() {
    if (frame_)
        frame_->release();
}

bool Scale9Sprite::initWithFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (!Node::init())
        return false;
    // The frame is set and retained before the setters below, because layout() does nothing
    // without one. The destructor gives this reference back.
    frame_ = frame;
    frame_->retain();
    // Needed before setCapInsets(), which derives the default centre from it.
    original_ = frame->getRect().size;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setCapInsets(capInsets);
    setContentSize(original_);
    return true;
}

void Scale9Sprite::setCapInsets(const Rect& capInsets) {
    insets_ = capInsets;
    // An empty centre becomes the middle third: a 90 by 60 frame gets the rectangle (30, 20, 30,
    // 20).
    if (insets_.size.width <= 0 || insets_.size.height <= 0)
        insets_ = Rect(original_.width / 3, original_.height / 3, original_.width / 3, original_.height / 3);
    layout();
}

void Scale9Sprite::setContentSize(const Size& size) {
    Node::setContentSize(size);
    layout();
}

void Scale9Sprite::layout() {
    if (!frame_)
        return;
    const Rect& r = frame_->getRect();
    Texture2D* texture = frame_->getTexture();
    const float tw = texture ? static_cast<float>(texture->getPixelsWide()) : 1.0f;
    const float th = texture ? static_cast<float>(texture->getPixelsHigh()) : 1.0f;
    // Column and row edges in the frame (x right, y down from the frame's top) ...
    const float left = std::clamp(insets_.getMinX(), 0.0f, r.size.width);
    // The lower bound is left, not 0, so the centre cannot get a negative width. In a frame 30
    // wide, insets from 10 to 50 give left 10 and right 30.
    const float right = std::clamp(insets_.getMaxX(), left, r.size.width);
    const float top = std::clamp(insets_.getMinY(), 0.0f, r.size.height);
    const float bottom = std::clamp(insets_.getMaxY(), top, r.size.height);
    const float srcX[4] = {0, left, right, r.size.width};
    const float srcY[4] = {0, top, bottom, r.size.height};
    // ... and on screen (y up), the corners kept while they fit.
    const Size& size = getContentSize();
    const float capL = left, capR = r.size.width - right, capT = top, capB = r.size.height - bottom;
    // Corners that no longer fit shrink in proportion. Two caps of 10 in a width of 15 give 0.75,
    // so the columns lie at 0, 7.5, 7.5 and 15 and the centre vanishes. The second test keeps a
    // zero cap sum out of the division.
    const float sx = capL + capR > size.width && capL + capR > 0 ? size.width / (capL + capR) : 1.0f;
    const float sy = capT + capB > size.height && capT + capB > 0 ? size.height / (capT + capB) : 1.0f;
    const float dstX[4] = {0, capL * sx, size.width - capR * sx, size.width};
    // Runs downwards from the full height, so that row 0 is the top row here as it is in srcY.
    const float dstY[4] = {size.height, size.height - capT * sy, capB * sy, 0};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            V3F_C4B_T2F_Quad& q = quads_[row * 3 + col];
            const float u1 = texture ? (r.origin.x + srcX[col]) / tw : 0.0f;
            const float u2 = texture ? (r.origin.x + srcX[col + 1]) / tw : 0.0f;
            const float v1 = texture ? (r.origin.y + srcY[row]) / th : 0.0f;
            const float v2 = texture ? (r.origin.y + srcY[row + 1]) / th : 0.0f;
            auto set = [](V3F_C4B_T2F& v, float x, float y, float u, float t) {
                v.x = x;
                v.y = y;
                v.z = 0;
                v.u = u;
                v.v = t;
            };
            set(q.tl, dstX[col], dstY[row], u1, v1);
            set(q.tr, dstX[col + 1], dstY[row], u2, v1);
            set(q.bl, dstX[col], dstY[row + 1], u1, v2);
            set(q.br, dstX[col + 1], dstY[row + 1], u2, v2);
        }
    // The loop writes no colours, so they are filled in here.
    updateColor();
}

void Scale9Sprite::updateColor() {
    setQuadColor(quads_, 9, getDisplayedColor(), getDisplayedOpacity());
}

void Scale9Sprite::draw(Renderer* renderer, const Mat4& transform, uint32_t) {
    if (!renderer || !frame_)
        return;
    Texture2D* texture = frame_->getTexture();
    command_.init(getGlobalZOrder(), texture ? texture->getName() : 0, blend_, quads_, 9, transform);
    renderer->addCommand(&command_);
}

} // namespace engine
