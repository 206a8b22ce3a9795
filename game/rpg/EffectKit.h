#pragma once
// What the battle effects and the cut-ins are made of: their blend and colours, how a sprite
// looks and where its motion starts and ends, the dressing of a sprite, the few actions their
// motions are written in, and the walk over children tagged in creation order.

#include "engine/BlendFunc.h"
#include "engine/Color.h"
#include "engine/Vec2.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class FiniteTimeAction;
class Node;
class Sprite;
} // namespace engine

namespace effect {

// Source one, destination one: light adds up. Not the engine's ADDITIVE (source alpha, one).
inline const engine::BlendFunc kAdditive{GL_ONE, GL_ONE};

// Children are tagged from here on in the order they are made.
constexpr int kFirstChildTag = 100;

// The effects' colours beyond the engine's.
constexpr engine::Color3B kPink{205, 97, 155};
constexpr engine::Color3B kGlowPink{235, 127, 185};

// A scale given as one number applies to both axes.
struct Scale {
    float x = 1.0f;
    float y = 1.0f;
    Scale(float both) : x(both), y(both) {}
    Scale(float sx, float sy) : x(sx), y(sy) {}
};

// The start or the end of a sprite's motion: where it is, how large, how opaque (0-255).
struct Pose {
    engine::Vec2 position;
    Scale scale{1.0f};
    float opacity = 255.0f;
};

// The times of a motion: its first wait (some motions take it as a length) and two lengths.
struct Timing {
    float delay = 0.0f;
    float duration1 = 0.0f;
    float duration2 = 0.0f;
};

// How an effect sprite looks: its frame, tint and blend, and those of its inner sprite. Made
// with of() and dressed step by step: Look::of("particle_ball").tint(RED).glow().withInner().
struct Look {
    std::string frame;
    engine::Color3B colour;
    bool tinted = false;
    bool additive = false;
    bool hasInner = false;
    std::string innerFrame;
    engine::Color3B innerColour;
    bool innerTinted = false;
    bool innerAdditive = false;
    float innerOpacity = 255.0f;
    float innerScale = 1.0f;
    int innerZ = 1;

    // Untinted, not additive, no inner sprite.
    static Look of(std::string frame);
    Look tint(const engine::Color3B& c) const;
    Look glow() const;
    // An inner sprite of the same frame (or of `frame`): untinted, not additive, opaque, scale 1,
    // z-order 1.
    Look withInner() const;
    Look withInner(std::string frame) const;
    Look innerTint(const engine::Color3B& c) const;
    Look innerGlow() const;
    Look innerAlpha(float opacity) const;
    Look innerSized(float scale) const;
    Look innerAt(int z) const;
};

// An opacity kept as a float (0-255) as an 8-bit opacity.
uint8_t opacityByte(float opacity);

// Opacity cascading to the children, additive when asked, tinted when asked.
void dress(engine::Sprite* sprite, const engine::Color3B& colour, bool tinted, bool additive);

// Adds an inner sprite of `frame` to `host`, centred on it (half its content size, not
// truncated), tinted and additive as asked, with its scale and opacity. Nothing when the frame is
// missing.
void addInner(engine::Sprite* host, const std::string& frame, const engine::Color3B& colour, bool tinted,
              bool additive, float opacity, float scale, int z, int tag);

// `count` children tagged kFirstChildTag onwards, by tag (null where a tag is not found), in one
// pass over the children.
std::vector<engine::Node*> childrenInCreationOrder(const engine::Node* parent, int count);

// A magic circle on `parent`: the outer ring tinted `colour` with the inner ring at its centre
// (opacity 192) and a pink glow under both at scale 4, all additive. Returns the outer ring, or
// null when its frame is missing (the glow is still made).
engine::Sprite* addMagicCircle(engine::Node* parent, const std::string& outerFrame,
                               const std::string& innerFrame, const engine::Color3B& colour,
                               int outerTag, int glowTag, int glowZ);

// A random value of a build, both ends included (the game's generator).
int roll(int low, int high);
// A point of a composition.
inline engine::Vec2 at(float x, float y) {
    return engine::Vec2(x, y);
}

// Arrows fly in waves of 20: the wave offset grows by 0.12 s after arrows 0, 20, 40, ..., so
// arrow 0 alone has none. The offset for the arrow after `arrow`.
float nextWaveOffset(int arrow, float offset);

// ---- The vocabulary of the motions ----
using Steps = std::vector<engine::FiniteTimeAction*>;

engine::FiniteTimeAction* wait(float seconds);
engine::FiniteTimeAction* scaleTo(float seconds, float scale);
engine::FiniteTimeAction* scaleTo(float seconds, float scaleX, float scaleY);
engine::FiniteTimeAction* moveTo(float seconds, const engine::Vec2& position);
engine::FiniteTimeAction* rotateTo(float seconds, float degrees);
engine::FiniteTimeAction* rotateBy(float seconds, float degrees);
engine::FiniteTimeAction* fadeIn(float seconds);
engine::FiniteTimeAction* fadeOut(float seconds);
engine::FiniteTimeAction* tintTo(float seconds, const engine::Color3B& colour);
// Scale or opacity set at once, when the step's turn comes.
engine::FiniteTimeAction* scaleNow(float scale);
engine::FiniteTimeAction* opacityNow(uint8_t opacity);
// One after the other, as one step.
engine::FiniteTimeAction* inOrder(const Steps& steps);
// Side by side; as long as the longest.
engine::FiniteTimeAction* together(const Steps& steps);
// A call when the step's turn comes: the start of a motion's second part.
engine::FiniteTimeAction* then(const std::function<void()>& next);

// Runs the steps one after the other on `node`; with `remove` the node then leaves its parent,
// stopping its actions, else it stays where the steps left it.
void play(engine::Node* node, Steps steps, bool remove);

} // namespace effect
