#pragma once
// Chapters as data. A chapter is two tables in its source, run by its skin's interpreter
// (ChapterInterpreter):
//
//   - a scenery table: the nodes it builds, in creation order, each with its kind, frames,
//     position, z and initial state;
//   - a hook table: line(s) -> steps, in row order. The hook of line N runs just before line N
//     is shown, and again when a step back shows it again.
//
// Nodes are named by slot: kBackground and kHeroine for every chapter, the chapter's own from
// kFirstSlot on. The steps are the notation of the staging tables:
//
//   const chapter::SceneryTable StoryLayer00::kScenery = {
//       background("back000").z(-10),
//       heroine().z(1).opacity(0),
//       sprite(CG, "vod_cg_picture02").placed(0.5f, 0.7f).z(2).scale(0).cascade(),
//   };
//   const chapter::HookTable StoryLayer00::kHooks = {
//       {{14}, {call(&StoryLayer00::stopSakura), L, bgTo("back000", "back010")}},
//       {{44, 45}, {once("ki04")}},
//       {{46}, {L, on(CG), out(CG).noU(), heroIn("sample_00")}},
//   };
//
// L (the input and window locks) is set before any other step of its row, wherever the row
// names it. A step that ends a timed effect clears both locks at its end (U) unless marked
// noU(); the first such effect to end unlocks. A step on a node that was not built does nothing,
// but a U it owed still comes after the effect's length, so no line stays locked. A step marked
// after(d) runs once the chapter layer has waited d seconds. A row with holdLine shows no line:
// the chapter's effect shows it when it ends (StoryPlayer::updateLabel()). What does not fit a
// step is call(&Chapter::function), which may run steps of its own (runSteps).
//
// Shared by both story skins; the main skin's steps (heroine, characters) are run by
// NovelInterpreter. The RPG skin's nodes and steps (the party members) are a section of their
// own, written in story/RPGChapterKit.h and run by RPGInterpreter, which shares everything else.

#include "engine/Color.h"
#include "story/NovelCharaSprite.h"
#include "story/NovelExpressionRender.h"
#include "story/NovelFaceSprite.h"
#include "story/StoryBackSprite.h"

#include <vector>

class StoryPlayer;

namespace chapter {

// Node slots. Every chapter has a background; every main chapter has the heroine. The layer's
// own effects (bump, shake, pause) name no slot; a node that shakes (shakes) names its own.
enum : int { kLayer = -1, kBackground = 0, kHeroine = 1, kFirstSlot = 2, kSlots = 16 };

// The heroine's model in every main chapter, and chapter 03's second costume.
inline constexpr const char* kStandModel = "pelorin_vod_stand.psb";
inline constexpr const char* kUniformModel = "pelorin_novel_seifuku.psb";

// Lengths of the staging effects, in seconds.
inline constexpr float kFade = 0.5f;
inline constexpr float kBumpHalf = 0.1f;
inline constexpr float kBumpScale = 1.2f;
inline constexpr float kShake = 0.5f;
inline constexpr float kShakeStrength = 5.0f;

enum class Op {
    None,
    // ---- both skins ----
    Lock,        // L
    Picture,     // bg F: a background's frame at once
    CrossFade,   // bg F to G (the background's own 1 s cross-fade; U)
    Opacity,     // X on, X off
    Visible,     // X shown, X hidden
    FadeIn,      // X in: the chapter's own fade of `seconds` from the current opacity
    FadeOut,     // X out
    Scale,       // X scale s
    Grow,        // X grows to s in d
    Place,       // X at (x, y), in design units
    Centre,      // X at the centre
    Bump,        // the layer scales to 1.2 and back, 0.1 s each
    Knock,       // bump `count` times
    Shake,       // the layer (or the node of the slot) shakes for `seconds`
    Pause,       // pause d: the layer waits `seconds`
    Buzz,        // the phone vibrates
    StopEffects, // stop SE
    Sound,       // a music or sound-effect call
    Call,        // the chapter's own function
    HoldLine,    // the line step shows no line (the chapter shows it later)
    // ---- main skin (NovelInterpreter) ----
    Play,        // T: the heroine plays T and records it as current
    PlayOnce,    // T once: only when T is not current
    Idle,        // wait: the idle timeline, recorded
    HeroIn,      // hero in T: she fades in, then plays T (U)
    HeroOut,     // hero out T
    HeroFadeIn,  // hero fade-in (U)
    HeroFadeOut, // hero fade-out (U)
    Model,       // model F: her model file replaced
    Face,        // X face F: a character's face at once
    FaceFade,    // X face F fade (U)
    CharaFadeIn, // X fade-in: a character from transparent (U)
    CharaFadeOut,
    Zoom,        // X zoom s (x, y) (U)
    // ---- RPG skin (RPGInterpreter) ----
    MemberFace,     // X face n: a member's face at once
    MemberFaceFade, // X face n fade (U where the chapter's members notify)
    Dim,            // X dark, X lit
    Across,         // X at f: across the window, keeping its height
    SlideLeft,      // X slide left (U where the members notify)
    SlideRight,     // X slide right
};

using ChapterCall = void (StoryPlayer::*)();

struct Step {
    Op op = Op::None;
    int slot = kLayer;
    const char* name = nullptr;  // frame, timeline or model file
    const char* other = nullptr; // the frame a cross-fade uncovers
    float value = 0.0f;          // scale, or opacity
    float seconds = 0.0f;
    float x = 0.0f;              // position, or shake strengths
    float y = 0.0f;
    int count = 0;
    // Seconds the chapter layer waits before the step runs.
    float delay = 0.0f;
    int face = 0;                // a member's face number
    // The effect's end clears both locks (U).
    bool unlocks = false;
    void (*sound)() = nullptr;
    ChapterCall call = nullptr;

    // The same effect without its U ("no U").
    constexpr Step noU() const {
        Step s = *this;
        s.unlocks = false;
        return s;
    }
    // The same step, once the chapter layer has waited `seconds`; a U it owes comes after both.
    constexpr Step after(float seconds) const {
        Step s = *this;
        s.delay = seconds;
        return s;
    }
};

struct Hook {
    std::vector<int> lines;
    std::vector<Step> steps;
};
using HookTable = std::vector<Hook>;

// ---- Scenery ----

enum class Kind {
    // both skins
    Backdrop,  // a StoryBackSprite
    Sprite,    // a plain sprite of a frame (a CG picture)
    Child,     // a plain sprite of a frame on another node, at its centre
    Black,     // Util::getBlackSprite()
    White,     // Util::getWhiteSprite()
    Flash,     // Util::getEffectSprite(), placed as built
    Particles, // a particle system from its file, which places the emitter
    // main skin
    Heroine,   // NovelExpressionRender, placed by itself
    Character, // NovelCharaSprite of a body and a face
    // RPG skin
    Member,    // RPGStoryCharaSprite of a party member, standing on the bottom edge
};

struct Scenery {
    enum class At { AsBuilt, Window, ParentCentre };

    Kind kind = Kind::Sprite;
    int slot = -1;
    const char* frame = nullptr; // frame, model or particle file
    const char* face = nullptr;  // a character's face frame
    int parent = -1;             // the slot a child sits on
    At at = At::Window;
    float fx = 0.5f;             // fractions of the window's width and height
    float fy = 0.5f;
    int zOrder = 0;
    int initialOpacity = -1;     // -1: as built
    float initialScale = -1.0f;  // -1: as built
    bool cascades = false;
    bool hides = false;
    bool tinted = false;
    engine::Color3B colour;
    bool languageFrame = false;  // the frame by the language rule ("name" / "name_en")
    bool stops = false;          // particles that stop at once
    int member = -1;             // a party member's number, and the face it shows first
    int memberFace = 0;

    constexpr Scenery placed(float x, float y) const {
        Scenery s = *this;
        s.at = At::Window;
        s.fx = x;
        s.fy = y;
        return s;
    }
    constexpr Scenery z(int order) const {
        Scenery s = *this;
        s.zOrder = order;
        return s;
    }
    constexpr Scenery opacity(int value) const {
        Scenery s = *this;
        s.initialOpacity = value;
        return s;
    }
    constexpr Scenery scale(float value) const {
        Scenery s = *this;
        s.initialScale = value;
        return s;
    }
    // Its opacity cascades to its children.
    constexpr Scenery cascade() const {
        Scenery s = *this;
        s.cascades = true;
        return s;
    }
    constexpr Scenery hidden() const {
        Scenery s = *this;
        s.hides = true;
        return s;
    }
    constexpr Scenery tint(engine::Color3B c) const {
        Scenery s = *this;
        s.tinted = true;
        s.colour = c;
        return s;
    }
    constexpr Scenery byLanguage() const {
        Scenery s = *this;
        s.languageFrame = true;
        return s;
    }
    constexpr Scenery stopped() const {
        Scenery s = *this;
        s.stops = true;
        return s;
    }
};
using SceneryTable = std::vector<Scenery>;

// ---- The vocabulary: scenery ----

namespace detail {
constexpr Scenery scenery(Kind kind, int slot, const char* frame, Scenery::At at) {
    Scenery s;
    s.kind = kind;
    s.slot = slot;
    s.frame = frame;
    s.at = at;
    return s;
}
} // namespace detail

// The chapter's background, centred.
constexpr Scenery background(const char* frame) {
    return detail::scenery(Kind::Backdrop, kBackground, frame, Scenery::At::Window);
}
// Another StoryBackSprite (a picture that cross-fades), centred.
constexpr Scenery backdrop(int slot, const char* frame) {
    return detail::scenery(Kind::Backdrop, slot, frame, Scenery::At::Window);
}
// The heroine on her standing model; she places her picture herself.
constexpr Scenery heroine(const char* model = kStandModel) {
    return detail::scenery(Kind::Heroine, kHeroine, model, Scenery::At::AsBuilt);
}
constexpr Scenery sprite(int slot, const char* frame) {
    return detail::scenery(Kind::Sprite, slot, frame, Scenery::At::Window);
}
// A sprite on the node of `parent`, at its centre; z is within the parent.
constexpr Scenery child(int slot, int parent, const char* frame) {
    Scenery s = detail::scenery(Kind::Child, slot, frame, Scenery::At::ParentCentre);
    s.parent = parent;
    return s;
}
constexpr Scenery character(int slot, const char* body, const char* face) {
    Scenery s = detail::scenery(Kind::Character, slot, body, Scenery::At::Window);
    s.face = face;
    return s;
}
constexpr Scenery black(int slot) {
    return detail::scenery(Kind::Black, slot, nullptr, Scenery::At::Window);
}
constexpr Scenery white(int slot) {
    return detail::scenery(Kind::White, slot, nullptr, Scenery::At::Window);
}
constexpr Scenery flash(int slot) {
    return detail::scenery(Kind::Flash, slot, nullptr, Scenery::At::AsBuilt);
}
constexpr Scenery particles(int slot, const char* file) {
    return detail::scenery(Kind::Particles, slot, file, Scenery::At::AsBuilt);
}

// ---- The vocabulary: steps ----

namespace detail {
constexpr Step step(Op op, int slot = kLayer, const char* name = nullptr) {
    Step s;
    s.op = op;
    s.slot = slot;
    s.name = name;
    return s;
}
constexpr Step timed(Op op, int slot, float seconds, const char* name = nullptr) {
    Step s = step(op, slot, name);
    s.seconds = seconds;
    s.unlocks = true;
    return s;
}
constexpr Step shaking(float seconds, float x, float y) {
    Step s = timed(Op::Shake, kLayer, seconds);
    s.x = x;
    s.y = y;
    return s;
}
constexpr Step opacity(int slot, float value) {
    Step s = step(Op::Opacity, slot);
    s.value = value;
    return s;
}
constexpr Step visible(int slot, bool shown) {
    Step s = step(Op::Visible, slot);
    s.value = shown ? 1.0f : 0.0f;
    return s;
}
} // namespace detail

inline constexpr Step L = detail::step(Op::Lock);

// Backgrounds.
constexpr Step bg(const char* frame) {
    return detail::step(Op::Picture, kBackground, frame);
}
constexpr Step picture(int slot, const char* frame) {
    return detail::step(Op::Picture, slot, frame);
}
constexpr Step bgTo(const char* from, const char* to, int slot = kBackground) {
    Step s = detail::timed(Op::CrossFade, slot, StoryBackSprite::kCrossFade, from);
    s.other = to;
    return s;
}
inline constexpr Step bgOn = detail::visible(kBackground, true);
inline constexpr Step bgOff = detail::visible(kBackground, false);

// Any node.
constexpr Step on(int slot) {
    return detail::opacity(slot, 255.0f);
}
constexpr Step off(int slot) {
    return detail::opacity(slot, 0.0f);
}
constexpr Step shown(int slot) {
    return detail::visible(slot, true);
}
constexpr Step hidden(int slot) {
    return detail::visible(slot, false);
}
constexpr Step in(int slot, float seconds = kFade) {
    return detail::timed(Op::FadeIn, slot, seconds);
}
constexpr Step out(int slot, float seconds = kFade) {
    return detail::timed(Op::FadeOut, slot, seconds);
}
constexpr Step scale(int slot, float value) {
    Step s = detail::step(Op::Scale, slot);
    s.value = value;
    return s;
}
constexpr Step grows(int slot, float value, float seconds) {
    Step s = detail::timed(Op::Grow, slot, seconds);
    s.value = value;
    return s;
}
constexpr Step at(int slot, float x, float y) {
    Step s = detail::step(Op::Place, slot);
    s.x = x;
    s.y = y;
    return s;
}
constexpr Step centred(int slot) {
    return detail::step(Op::Centre, slot);
}

// The chapter layer.
inline constexpr Step bump = detail::timed(Op::Bump, kLayer, 2 * kBumpHalf);
constexpr Step knock(int times) {
    Step s = detail::timed(Op::Knock, kLayer, 2 * kBumpHalf * static_cast<float>(times));
    s.count = times;
    return s;
}
constexpr Step shake() {
    return detail::shaking(kShake, kShakeStrength, kShakeStrength);
}
constexpr Step shake(float seconds, float strength) {
    return detail::shaking(seconds, strength, strength);
}
constexpr Step shake(float seconds, float strengthX, float strengthY) {
    return detail::shaking(seconds, strengthX, strengthY);
}
// X shakes: the node of `slot` shakes in place of the layer.
constexpr Step shakes(int slot, float seconds, float strength) {
    Step s = detail::shaking(seconds, strength, strength);
    s.slot = slot;
    return s;
}
// pause d (named so as not to meet the node's own pause()).
constexpr Step hold(float seconds) {
    return detail::timed(Op::Pause, kLayer, seconds);
}

// Sound, the phone, the chapter.
inline constexpr Step buzz = detail::step(Op::Buzz);
inline constexpr Step stopSE = detail::step(Op::StopEffects);
constexpr Step sound(void (*play)()) {
    Step s = detail::step(Op::Sound);
    s.sound = play;
    return s;
}
// A function of the chapter class (of any class derived from the story player).
template <class Chapter> Step call(void (Chapter::*function)()) {
    Step s = detail::step(Op::Call);
    s.call = static_cast<ChapterCall>(function);
    return s;
}

// The line step ends with the hook: the row's effect shows the line when it ends.
inline constexpr Step holdLine = detail::step(Op::HoldLine);

// The heroine (main skin).
inline constexpr Step heroOn = on(kHeroine);
inline constexpr Step heroOff = off(kHeroine);
constexpr Step play(const char* timeline) {
    return detail::step(Op::Play, kHeroine, timeline);
}
constexpr Step once(const char* timeline) {
    return detail::step(Op::PlayOnce, kHeroine, timeline);
}
inline constexpr Step idle = detail::step(Op::Idle, kHeroine);
constexpr Step heroIn(const char* timeline) {
    return detail::timed(Op::HeroIn, kHeroine, NovelExpressionRender::kFade, timeline);
}
constexpr Step heroOut(const char* timeline) {
    return detail::timed(Op::HeroOut, kHeroine, NovelExpressionRender::kFade, timeline);
}
inline constexpr Step heroFadeIn = detail::timed(Op::HeroFadeIn, kHeroine, NovelExpressionRender::kFade);
inline constexpr Step heroFadeOut = detail::timed(Op::HeroFadeOut, kHeroine, NovelExpressionRender::kFade);
constexpr Step model(const char* file) {
    return detail::step(Op::Model, kHeroine, file);
}

// Side characters (main skin).
constexpr Step face(int slot, const char* frame) {
    return detail::step(Op::Face, slot, frame);
}
constexpr Step faceFade(int slot, const char* frame) {
    return detail::timed(Op::FaceFade, slot, NovelFaceSprite::kFaceFade, frame);
}
constexpr Step fadeIn(int slot) {
    return detail::timed(Op::CharaFadeIn, slot, NovelCharaSprite::kFade);
}
constexpr Step fadeOut(int slot) {
    return detail::timed(Op::CharaFadeOut, slot, NovelCharaSprite::kFade);
}
constexpr Step zoom(int slot, float value, float x, float y) {
    Step s = detail::timed(Op::Zoom, slot, NovelCharaSprite::kZoom);
    s.value = value;
    s.x = x;
    s.y = y;
    return s;
}

} // namespace chapter
