/*
 * Supplies the parts that battle effects are put together from, and keeps no state between calls.
 * A Look is built up by value and its fields are then applied to sprites, with dress for the host
 * and addInner for the sprite inside it. Motions are lists of finite actions made by the small
 * factories, nested with inOrder and together, and started on a node by play. Children tagged from
 * kFirstChildTag can later be fetched in the order they were made, whatever their z-order.
 */
#include "rpg/EffectKit.h"

#include "core/Util.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/FadeTo.h"
#include "engine/MoveBy.h"
#include "engine/RotateBy.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"
#include "engine/Spawn.h"
#include "engine/Sprite.h"
#include "engine/TintTo.h"

#include <algorithm>
#include <utility>

namespace effect {

namespace {
constexpr uint8_t kInnerRingOpacity = 192;
constexpr float kGlowScale = 4.0f;
constexpr int kArrowWave = 20;
constexpr float kArrowWaveDelay = 0.12f;
} // namespace

Look Look::of(std::string frame) {
    Look look;
    look.frame = std::move(frame);
    return look;
}

// Each step changes a copy and returns it, so a shared base look can be varied without harm, but a
// call whose result is dropped has no effect. The flag is kept apart from the colour so that a
// sprite left untinted differs from one tinted white.
Look Look::tint(const engine::Color3B& c) const {
    Look look = *this;
    look.colour = c;
    look.tinted = true;
    return look;
}

Look Look::glow() const {
    Look look = *this;
    look.additive = true;
    return look;
}

Look Look::withInner() const {
    return withInner(frame);
}

// Only the frame and the flag are set. Inner tint, blend, opacity, scale and z-order keep their
// present values, so the inner steps may come in any order.
Look Look::withInner(std::string inner) const {
    Look look = *this;
    look.hasInner = true;
    look.innerFrame = std::move(inner);
    return look;
}

Look Look::innerTint(const engine::Color3B& c) const {
    Look look = *this;
    look.innerColour = c;
    look.innerTinted = true;
    return look;
}

Look Look::innerGlow() const {
    Look look = *this;
    look.innerAdditive = true;
    return look;
}

Look Look::innerAlpha(float opacity) const {
    Look look = *this;
    look.innerOpacity = opacity;
    return look;
}

Look Look::innerSized(float scale) const {
    Look look = *this;
    look.innerScale = scale;
    return look;
}

Look Look::innerAt(int z) const {
    Look look = *this;
    look.innerZ = z;
    return look;
}

// The clamp has to come before the cast, since converting a float outside the byte's range is
// undefined. 300 gives 255, -5 gives 0, and 127.9 is cut to 127.
uint8_t opacityByte(float opacity) {
    return static_cast<uint8_t>(std::clamp(opacity, 0.0f, 255.0f));
}

void dress(engine::Sprite* sprite, const engine::Color3B& colour, bool tinted, bool additive) {
    // Without the cascade a fade on the sprite would leave its inner sprite at full strength.
    sprite->setCascadeOpacityEnabled(true);
    if (additive) {
        sprite->setBlendFunc(kAdditive);
    }
    if (tinted) {
        sprite->setColor(colour);
    }
}

void addInner(engine::Sprite* host, const std::string& frame, const engine::Color3B& colour, bool tinted,
              bool additive, float opacity, float scale, int z, int tag) {
    engine::Sprite* inner = engine::Sprite::createWithSpriteFrameName(frame);
    if (!inner) {
        return;
    }
    // A child is placed in its host's own unscaled space, measured from the lower left corner, so
    // half the content size is the centre at any scale of the host.
    const engine::Size size = host->getContentSize();
    inner->setPosition(size.width / 2, size.height / 2);
    if (tinted) {
        inner->setColor(colour);
    }
    if (additive) {
        inner->setBlendFunc(kAdditive);
    }
    // This multiplies with the host's scale: an inner scale of 2 in a host at 0.5 shows at 1.
    inner->setScale(scale);
    inner->setOpacity(opacityByte(opacity));
    host->addChild(inner, z, tag);
}

std::vector<engine::Node*> childrenInCreationOrder(const engine::Node* parent, int count) {
    // A negative count is raised to zero first, because converted to size_t it would ask for an
    // enormous vector.
    std::vector<engine::Node*> byTag(static_cast<size_t>(std::max(count, 0)), nullptr);
    for (engine::Node* child : parent->getChildren()) {
        const int index = child->getTag() - kFirstChildTag;
        // Children with other tags are passed over, and if two share a tag the first one met is
        // kept. With a count of 3, tag 101 fills slot 1 and tag 950 is ignored.
        if (index >= 0 && index < count && byTag[index] == nullptr) {
            byTag[index] = child;
        }
    }
    return byTag;
}

engine::Sprite* addMagicCircle(engine::Node* parent, const std::string& outerFrame,
                               const std::string& innerFrame, const engine::Color3B& colour,
                               int outerTag, int glowTag, int glowZ) {
    engine::Sprite* outer = engine::Sprite::createWithSpriteFrameName(outerFrame);
    if (outer) {
        outer->setPosition(engine::Vec2::ZERO);
        dress(outer, colour, true, true);
        // A missing inner frame leaves the outer ring without its centre, and the ring is still
        // added and returned.
        if (engine::Sprite* inner = engine::Sprite::createWithSpriteFrameName(innerFrame)) {
            const engine::Size size = outer->getContentSize();
            inner->setPosition(size.width / 2, size.height / 2);
            inner->setOpacity(kInnerRingOpacity);
            inner->setBlendFunc(kAdditive);
            outer->addChild(inner, 1);
        }
        parent->addChild(outer, 1, outerTag);
    }
    // The glow is a child of the parent, not of the ring, so turning or scaling the returned ring
    // leaves it alone. Its position is not set, which keeps it at the parent's origin where the
    // ring is. The caller's glowZ must be below 1 for it to lie under the ring.
    if (engine::Sprite* glow = engine::Sprite::createWithSpriteFrameName("particle_ball")) {
        dress(glow, kGlowPink, true, true);
        glow->setScale(kGlowScale);
        parent->addChild(glow, glowZ, glowTag);
    }
    return outer;
}

int roll(int low, int high) {
    return Util::sharedUtil()->getRandInt(low, high);
}

// The caller feeds each result into the next call. Starting from 0, arrow 0 returns 0.12, arrows 1
// to 19 return it unchanged, and arrow 20 returns 0.24.
float nextWaveOffset(int arrow, float offset) {
    return arrow % kArrowWave == 0 ? offset + kArrowWaveDelay : offset;
}

engine::FiniteTimeAction* wait(float seconds) {
    return engine::DelayTime::create(seconds);
}

engine::FiniteTimeAction* scaleTo(float seconds, float scale) {
    return engine::ScaleTo::create(seconds, scale);
}

engine::FiniteTimeAction* scaleTo(float seconds, float scaleX, float scaleY) {
    return engine::ScaleTo::create(seconds, scaleX, scaleY);
}

engine::FiniteTimeAction* moveTo(float seconds, const engine::Vec2& position) {
    return engine::MoveTo::create(seconds, position);
}

engine::FiniteTimeAction* rotateTo(float seconds, float degrees) {
    return engine::RotateTo::create(seconds, degrees);
}

engine::FiniteTimeAction* rotateBy(float seconds, float degrees) {
    return engine::RotateBy::create(seconds, degrees);
}

engine::FiniteTimeAction* fadeIn(float seconds) {
    return engine::FadeIn::create(seconds);
}

engine::FiniteTimeAction* fadeOut(float seconds) {
    return engine::FadeOut::create(seconds);
}

engine::FiniteTimeAction* tintTo(float seconds, const engine::Color3B& colour) {
    return engine::TintTo::create(seconds, colour);
}

// An action of zero length can stand in a list of steps like the others and takes effect when
// reached, not when the list is built.
engine::FiniteTimeAction* scaleNow(float scale) {
    return engine::ScaleTo::create(0.0f, scale);
}

engine::FiniteTimeAction* opacityNow(uint8_t opacity) {
    return engine::FadeTo::create(0.0f, opacity);
}

engine::FiniteTimeAction* inOrder(const Steps& steps) {
    return engine::Sequence::create(steps);
}

engine::FiniteTimeAction* together(const Steps& steps) {
    return engine::Spawn::create(steps);
}

engine::FiniteTimeAction* then(const std::function<void()>& next) {
    return engine::CallFunc::create(next);
}

// The steps are taken by value, so the removal added here does not end up in the caller's list. It
// has to be last, since removing the node with cleanup stops whatever would still be running on
// it.
void play(engine::Node* node, Steps steps, bool remove) {
    if (remove) {
        steps.push_back(engine::RemoveSelf::create(true));
    }
    node->runAction(engine::Sequence::create(steps));
}

} // namespace effect
