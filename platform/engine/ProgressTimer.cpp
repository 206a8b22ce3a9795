/*
 * Draws a cut-out of a sprite's quad to show progress. The percentage, midpoint and change rate
 * are clamped as they are set; getShownFraction() turns them into a rectangle of fractions, and
 * draw() maps its corners onto the sprite's current quad. The sprite is held by reference count
 * and read afresh at each draw, so changes to its colour, texture or blend function show up. The
 * quad and command are members, so the pointers given to the renderer outlive the draw() call.
 */
#include "engine/ProgressTimer.h"

#include "engine/PremultipliedAlpha.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"

#include <algorithm>
#include <new>

namespace engine {

namespace {
float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// A point of the quad's picture at fractions (fx, fy) of its width and height: position,
// texture coordinates and colour interpolated between the corners.
V3F_C4B_T2F at(const V3F_C4B_T2F_Quad& q, float fx, float fy) {
    auto mix = [](float a, float b, float t) { return a + (b - a) * t; };
    auto bilinear = [&](float bl, float br, float tl, float tr) {
        // Mixes along the bottom and top edges first, then between the two results. Using all four
        // corners keeps this right for a quad whose texture coordinates are turned.
        return mix(mix(bl, br, fx), mix(tl, tr, fx), fy);
    };
    // Whatever is not mixed below, colour included, comes from the bottom-left corner; draw()
    // overwrites the colour afterwards.
    V3F_C4B_T2F v = q.bl;
    v.x = bilinear(q.bl.x, q.br.x, q.tl.x, q.tr.x);
    v.y = bilinear(q.bl.y, q.br.y, q.tl.y, q.tr.y);
    v.u = bilinear(q.bl.u, q.br.u, q.tl.u, q.tr.u);
    v.v = bilinear(q.bl.v, q.br.v, q.tl.v, q.tr.v);
    return v;
}
} // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    if (!sprite)
        return nullptr;
    auto* timer = new (std::nothrow) ProgressTimer();
    if (timer && timer->initWithSprite(sprite)) {
        timer->autorelease();
        return timer;
    }
    delete timer;
    return nullptr;
}

bool ProgressTimer::initWithSprite(Sprite* sprite) {
    if (!Node::init())
        return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setSprite(sprite);
    return true;
}

ProgressTimer::~ProgressTimer() {
    if (sprite_)
        sprite_->release();
}

void ProgressTimer::setSprite(Sprite* sprite) {
    setRetained(sprite_, sprite);
    // The size is taken once, here; a sprite resized later needs setSprite() again. Without a
    // sprite the size is zero and draw() does nothing.
    setContentSize(sprite_ ? sprite_->getContentSize() : Size());
}

void ProgressTimer::setPercentage(float percentage) {
    percentage_ = std::clamp(percentage, 0.0f, 100.0f);
}

void ProgressTimer::setMidpoint(const Vec2& midpoint) {
    midpoint_ = Vec2(clamp01(midpoint.x), clamp01(midpoint.y));
}

void ProgressTimer::setBarChangeRate(const Vec2& rate) {
    barChangeRate_ = Vec2(clamp01(rate.x), clamp01(rate.y));
}

Rect ProgressTimer::getShownFraction() const {
    const float alpha = percentage_ / 100.0f;
    // An axis with rate r shows 1 − r·(1 − alpha) of its length, placed about the midpoint.
    const float w = 1.0f - barChangeRate_.x * (1.0f - alpha);
    const float h = 1.0f - barChangeRate_.y * (1.0f - alpha);
    // At 25 % with rate (1, 0) and midpoint (0.5, 0.5), w is 0.25 and h is 1, so x is 0.375 and
    // the middle quarter shows at full height. Midpoint x of 0 would give x = 0, and 1 would give
    // 0.75.
    return Rect(midpoint_.x * (1.0f - w), midpoint_.y * (1.0f - h), w, h);
}

void ProgressTimer::draw(Renderer* renderer, const Mat4& transform, uint32_t) {
    if (!renderer || !sprite_)
        return;
    const Rect shown = getShownFraction();
    // Reached at 0 % when an axis has rate 1. With rate 0.5 half the length still shows at 0 %.
    if (shown.size.width <= 0.0f || shown.size.height <= 0.0f)
        return;
    const V3F_C4B_T2F_Quad& picture = sprite_->getQuad();
    const float x0 = shown.origin.x, y0 = shown.origin.y;
    const float x1 = x0 + shown.size.width, y1 = y0 + shown.size.height;
    quad_.bl = at(picture, x0, y0);
    quad_.br = at(picture, x1, y0);
    quad_.tl = at(picture, x0, y1);
    quad_.tr = at(picture, x1, y1);
    // The sprite's own colour, tinted by this node's displayed colour and opacity.
    const Color3B& c = getDisplayedColor();
    const Color3B& s = sprite_->getColor();
    const Color3B tint(static_cast<uint8_t>(c.r * s.r / 255), static_cast<uint8_t>(c.g * s.g / 255),
                       static_cast<uint8_t>(c.b * s.b / 255));
    // This replaces the corner colours with the premultiplied tint. Opacities multiply like the
    // colour channels: 128 and 128 give 64.
    setQuadColor(&quad_, 1, tint, static_cast<uint8_t>(getDisplayedOpacity() * sprite_->getOpacity() / 255));
    Texture2D* texture = sprite_->getTexture();
    command_.init(getGlobalZOrder(), texture ? texture->getName() : 0, sprite_->getBlendFunc(), &quad_, 1,
                  transform);
    renderer->addCommand(&command_);
}

} // namespace engine
