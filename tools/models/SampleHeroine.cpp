/*
 * Builds a small animated figure entirely in code, from five soft-edged ellipses, and writes it
 * out as a model file. baseMotion() hangs the ellipses in a layer tree whose moving parts follow
 * four variables, timelines() keys those variables over time, and metadata() tells the player
 * which variables blink, talk and bounce. The three are tied together by plain strings and list
 * positions, so a variable, layer or motion renamed in one place has to be renamed in the others.
 * sampleHeroineModel() assembles everything for a framing and an outfit, and sampleHeroineFile()
 * turns the result into bytes through a seeded filter.
 */
#include "SampleHeroine.h"

#include "expression/StructCryptFilter.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <utility>

namespace samples {

namespace {

// Her clothes' colours: the dress and its bust, the uniform and its scarf.
constexpr uint32_t kDressColour = 0x5A7BD0;
constexpr uint32_t kBustColour = 0x6D8DE0;
constexpr uint32_t kUniformColour = 0x26305A;
constexpr uint32_t kScarfColour = 0xD0384C;

using psbtest::array;
using psbtest::FrameContent;
using psbtest::Layer;
using psbtest::Motion;
using psbtest::object;

// A writer value of one number, text or flag.
template <class T> PSBWriterValue val(T v) {
    PSBWriterValue w;
    w = v;
    return w;
}

// Converts its argument to float first, so num(1) reaches the writer as 1.0f. Fields meant to hold
// whole numbers, such as layer masks and frame types, use PSBWriterValue() = n instead, which
// hands over an int.
PSBWriterValue num(float f) {
    return val(f);
}

PSBWriterValue vec(float x, float y) {
    return object({{"x", num(x)}, {"y", num(y)}, {"z", num(0)}});
}

// An ellipse of one colour filling a w x h texture, with a one-pixel soft edge and an optional
// darker rim so that the parts read apart on screen.
PSBWriterValue ellipseTexture(unsigned w, unsigned h, uint32_t rgb, float rim) {
    std::vector<uint32_t> pixels(static_cast<size_t>(w) * h);
    const float cx = w * 0.5f, cy = h * 0.5f;
    for (unsigned y = 0; y < h; ++y) {
        for (unsigned x = 0; x < w; ++x) {
            // Samples at the pixel's centre and scales by the half-axes, so d is 0 in the middle
            // and 1 on the outline whatever the proportions. In a texture 200 wide, x = 0 gives dx
            // = (0.5 - 100) / 100 = -0.995.
            float dx = (x + 0.5f - cx) / cx, dy = (y + 0.5f - cy) / cy;
            float d = std::sqrt(dx * dx + dy * dy);
            // Turns the distance from the outline back into pixels, using the shorter half-axis.
            // In a 40 x 16 texture that is 8, so d = 0.95 gives 0.05 * 8 = 0.4, an alpha of 0.4.
            // Along the longer axis the same fade spreads over 20 / 8 = 2.5 pixels.
            float edge = (1.0f - d) * std::fmin(cx, cy);
            float a = edge <= 0 ? 0 : edge >= 1 ? 1 : edge;
            // The rim is a fraction of the radius, not a pixel count: 0.2 darkens everything
            // beyond d = 0.8 to 70 percent.
            float shade = d > 1.0f - rim ? 0.7f : 1.0f;
            uint32_t r = static_cast<uint32_t>(((rgb >> 16) & 0xFF) * shade);
            uint32_t g = static_cast<uint32_t>(((rgb >> 8) & 0xFF) * shade);
            uint32_t b = static_cast<uint32_t>((rgb & 0xFF) * shade);
            // Red is in the top byte and alpha in the lowest. The colour is not multiplied by
            // alpha, so the corners outside the ellipse keep the rim's colour at alpha 0.
            pixels[static_cast<size_t>(y) * w + x] =
                r << 24 | g << 16 | b << 8 | static_cast<uint32_t>(a * 255);
        }
    }
    return psbtest::rgba8Texture(w, h, pixels);
}

// Texture and icon are stored under one name, which is why baseMotion() gives each name twice, as
// in source("head", "head").
void part(psbtest::ModelBuilder& model, const char* name, unsigned width, unsigned height, uint32_t rgb, float rim,
          float scale) {
    // The rounded size serves both the texture and its icon, so the two agree at fractional
    // scales: an eye of 30 x 22 at scale 0.25 becomes 8 x 6, from 7.5 and 5.5.
    const unsigned w = static_cast<unsigned>(std::lround(width * scale));
    const unsigned h = static_cast<unsigned>(std::lround(height * scale));
    model.source(name, ellipseTexture(w, h, rgb, rim));
    model.icon(name, name, 0, 0, static_cast<int>(w), static_cast<int>(h), w * 0.5f, h * 0.5f);
}

// The division matches the span that driven() gets for the same variable, so that the range's ends
// fall on the layer's first and last frame. For head_lr, -10 to 10 in 20 divisions puts the value
// 0 at frame 10.
PSBWriterValue parameter(const char* id, float begin, float end, float division) {
    return object({{"id", val(id)},
                   {"rangeBegin", num(begin)},
                   {"rangeEnd", num(end)},
                   {"division", num(division)},
                   {"discretization", val(false)}});
}

// Full inheritance of the parent's transform and opacity.
constexpr int kInherit = 0x1fc | 0x400;

// A layer whose time is the value of parameter `index`: a tween from `from` at time 0 to `to` at
// time `span`.
Layer driven(const char* label, int index, float span, const FrameContent& from, const FrameContent& to) {
    Layer layer(label);
    layer.set("inheritMask", PSBWriterValue() = kInherit);
    layer.set("parameterize", PSBWriterValue() = index);
    layer.frame(0, psbtest::FRAME_TWEEN, from);
    layer.frame(span, psbtest::FRAME_KEY, to);
    return layer;
}

// Positions in the "parameter" array at the end of baseMotion(). The two orders must stay the
// same, or a layer would follow another layer's variable.
enum Parameter { P_HEAD = 0, P_EYE = 1, P_TALK = 2, P_BUST = 3 };

// Builds the one motion of the model. The tree is body, with bust_anchor, bust and head under it,
// and the eyes and mouth under the head; positions are relative to the parent, so breathing
// carries the whole figure and a tilt of the head takes the face along. Each offset is multiplied
// by the framing's scale to fit the scaled textures, while angles and zooms need no scaling.
Motion baseMotion(const Framing& f) {
    const float k = f.scale;
    Motion motion;
    // Breathing: the whole figure bobs by four units over two seconds, looping.
    Layer body("body");
    body.set("inheritMask", PSBWriterValue() = kInherit);
    body.frame(0, psbtest::FRAME_TWEEN, FrameContent().source("body", "body").coord(0, f.bodyY));
    body.frame(60, psbtest::FRAME_TWEEN, FrameContent().source("body", "body").coord(0, f.bodyY - 6 * k));
    // Repeats the position of frame 0, so that the loop closes without a jump.
    body.frame(120, psbtest::FRAME_KEY, FrameContent().source("body", "body").coord(0, f.bodyY));

    // Has no source and so shows no picture; it is the layer that bustControl names as its
    // "baseLayer". Its offset of -40 lies midway between the bust's two ends, -52 and -28, which
    // is where the bust rests when bust_ud is 0.
    body.child(Layer("bust_anchor", psbtest::LAYER_SHAPE)
                   .set("shape", PSBWriterValue() = 0)
                   .set("inheritMask", PSBWriterValue() = kInherit)
                   .frame(0, psbtest::FRAME_KEY, FrameContent().coord(0, -40 * k)));
    body.child(driven("bust", P_BUST, 20, FrameContent().source("bust", "bust").coord(0, -52 * k),
                      FrameContent().source("bust", "bust").coord(0, -28 * k)));

    // Only the angle differs between the two ends, from -12 at head_lr = -10 to 12 at head_lr =
    // 10, so the head is upright at 0.
    Layer head = driven("head", P_HEAD, 20, FrameContent().source("head", "head").coord(0, -205 * k).angle(-12),
                        FrameContent().source("head", "head").coord(0, -205 * k).angle(12));
    FrameContent open = FrameContent().zoom(1, 1);
    // A shut eye is the same picture squashed to 12 percent of its height, so a thin line remains
    // instead of nothing.
    FrameContent shut = FrameContent().zoom(1, 0.12f);
    head.child(driven("eye_l", P_EYE, 6, FrameContent(open).source("eye", "eye").coord(-32 * k, -6 * k),
                      FrameContent(shut).source("eye", "eye").coord(-32 * k, -6 * k)));
    head.child(driven("eye_r", P_EYE, 6, FrameContent(open).source("eye", "eye").coord(32 * k, -6 * k),
                      FrameContent(shut).source("eye", "eye").coord(32 * k, -6 * k)));
    // The variable runs from 0 to 1 but is spread over 10 frames. At 0 the mouth is still a
    // quarter of its height, a closed line; at 1 it is stretched to 1.3.
    head.child(driven("mouth", P_TALK, 10,
                      FrameContent().source("mouth", "mouth").coord(0, 44 * k).zoom(1, 0.25f),
                      FrameContent().source("mouth", "mouth").coord(0, 44 * k).zoom(1, 1.3f)));
    body.child(head);

    motion.layer(body);
    motion.lastTime(120);
    motion.loopTime(0);
    // Front first: face parts over the head, the head and bust over the body.
    const std::vector<unsigned> order = {6, 5, 4, 3, 2, 1, 0};
    // The numbers count the layers depth first in the order they were added: 0 body, 1
    // bust_anchor, 2 bust, 3 head, 4 eye_l, 5 eye_r, 6 mouth. Inserting or moving a layer shifts
    // them, and the list has to follow. The same order at both ends keeps the stacking constant
    // through the loop.
    motion.priorityFrame(0, order).priorityFrame(120, order);
    // Listed in the order of the Parameter enum, since layers refer to these entries by index.
    motion.set("parameter", array({parameter("head_lr", -10, 10, 20), parameter("eye", 0, 6, 6),
                                   parameter("mouth_talk", 0, 1, 10), parameter("bust_ud", -10, 10, 20)}));
    return motion;
}

PSBWriterValue key(float time, float value, float easing = 0) {
    return object({{"time", num(time)},
                   {"type", PSBWriterValue() = 1},
                   {"content", object({{"value", num(value)}, {"easing", num(easing)}})}});
}

// Type 0 marks a frame without content, unlike the type 1 frames made by key().
PSBWriterValue gap(float time) {
    return object({{"time", num(time)}, {"type", PSBWriterValue() = 0}});
}

// The value is in the variable's own units, not in layer frames: head_lr and bust_ud take -10 to
// 10, eye 0 (open) to 6 (shut), mouth_talk 0 to 1.
struct Key {
    float time, value;
};

// One variable track: keys in time order, closed by an empty frame at `end`.
PSBWriterValue track(const char* label, std::initializer_list<Key> keys, float end) {
    PSBWriterValue frames;
    frames.toArray();
    for (const Key& k : keys)
        frames.append(key(k.time, k.value, 0.5f));
    // Appended last, so it follows a key at the same time: ki02's head_lr has its final key at 90
    // and its closing frame at 90 too. The end given is the lastTime of the enclosing timeline.
    frames.append(gap(end));
    return object({{"label", val(label)}, {"frameList", frames}});
}

// A looping timeline repeats its full length, and -1 at both ends stands for no loop: raku05 gets
// 0 and 240, ki00 gets -1 and -1.
PSBWriterValue timeline(const char* label, float lastTime, bool loop,
                        std::initializer_list<PSBWriterValue> tracks) {
    PSBWriterValue list;
    list.toArray();
    for (const auto& t : tracks)
        list.append(t);
    return object({{"label", val(label)},
                   {"loopBegin", num(loop ? 0 : -1)},
                   {"loopEnd", num(loop ? lastTime : -1)},
                   {"lastTime", num(lastTime)},
                   {"variableList", list}});
}

// Only the raku entries loop; the others play once. A timeline keys just the variables it needs,
// and one that plays once need not return to rest: ai01 leaves the head at -7. A label added or
// removed here must also be changed in sampleHeroineTimelines().
PSBWriterValue timelines() {
    return array({
        timeline("raku05", 240, true,
                 {track("head_lr", {{0, 0}, {60, 5}, {120, 0}, {180, -5}}, 240),
                  track("mouth_talk", {{0, 0}}, 240)}),
        timeline("raku02", 180, true, {track("head_lr", {{0, -2}, {90, 2}}, 180)}),
        timeline("ki00", 60, false,
                 {track("head_lr", {{0, 10}, {30, 0}}, 60), track("eye", {{0, 6}, {30, 0}}, 60),
                  track("mouth_talk", {{0, 1}, {30, 0}}, 60)}),
        timeline("ki01", 60, false,
                 {track("head_lr", {{0, -6}, {40, 0}}, 60), track("mouth_talk", {{0, 0.6f}, {30, 0}}, 60)}),
        timeline("ki04", 90, false,
                 {track("head_lr", {{0, 8}, {30, -8}, {60, 0}}, 90), track("eye", {{0, 4}, {60, 0}}, 90)}),
        timeline("ai00", 90, false,
                 {track("head_lr", {{0, -4}, {60, 0}}, 90), track("eye", {{0, 3}, {70, 0}}, 90),
                  track("mouth_talk", {{0, 0.4f}, {50, 0}}, 90)}),
        timeline("odoroki03", 60, false,
                 {track("head_lr", {{0, 0}}, 60), track("mouth_talk", {{0, 1}, {45, 0}}, 60)}),
        // The story scenes' moods: glad (ki), sad (ai), cross (do), startled (odoroki), at ease
        // (raku), a hop (jump) and the prologue's poses (sample).
        timeline("ki02", 90, false,
                 {track("head_lr", {{0, 0}, {20, 7}, {70, 7}, {90, 0}}, 90),
                  track("mouth_talk", {{0, 0}, {15, 1}, {60, 0.5f}, {90, 0}}, 90)}),
        timeline("ki03", 120, false,
                 {track("head_lr", {{0, 0}, {20, 8}, {40, -8}, {60, 8}, {90, 0}}, 120),
                  track("eye", {{0, 0}, {20, 5}, {100, 5}, {120, 0}}, 120),
                  track("bust_ud", {{0, 0}, {20, 8}, {40, -8}, {60, 8}, {90, 0}}, 120),
                  track("mouth_talk", {{0, 1}, {90, 0.6f}, {120, 0}}, 120)}),
        timeline("ai01", 90, false,
                 {track("head_lr", {{0, 0}, {40, -7}, {90, -7}}, 90), track("eye", {{0, 0}, {40, 4}}, 90)}),
        timeline("ai03", 120, false,
                 {track("head_lr", {{0, 0}, {50, -9}, {120, -9}}, 120), track("eye", {{0, 0}, {50, 5}}, 120),
                  track("mouth_talk", {{0, 0.3f}, {60, 0}}, 120)}),
        timeline("ai04", 150, false,
                 {track("head_lr", {{0, 0}, {60, -10}, {150, -10}}, 150), track("eye", {{0, 0}, {40, 6}}, 150),
                  track("bust_ud", {{0, 0}, {60, -6}}, 150)}),
        timeline("do03", 120, false,
                 {track("head_lr", {{0, 0}, {15, 10}, {30, -10}, {45, 10}, {60, 0}}, 120),
                  track("mouth_talk", {{0, 1}, {100, 0.8f}, {120, 0}}, 120)}),
        timeline("odoroki00", 60, false,
                 {track("eye", {{0, 0}}, 60), track("bust_ud", {{0, 10}, {30, 0}}, 60),
                  track("mouth_talk", {{0, 1}, {50, 0}}, 60)}),
        timeline("odoroki01", 60, false,
                 {track("head_lr", {{0, -10}, {40, 0}}, 60), track("mouth_talk", {{0, 1}, {50, 0}}, 60)}),
        timeline("raku01", 200, true,
                 {track("head_lr", {{0, 3}, {100, -3}}, 200), track("bust_ud", {{0, 0}, {100, 3}}, 200)}),
        timeline("raku04", 160, true,
                 {track("head_lr", {{0, -6}, {80, -2}}, 160), track("eye", {{0, 2}, {80, 3}}, 160)}),
        timeline("jump00", 60, false,
                 {track("bust_ud", {{0, 0}, {10, -10}, {25, 10}, {40, -10}, {60, 0}}, 60),
                  track("head_lr", {{0, 0}, {25, 4}, {60, 0}}, 60)}),
        timeline("sample_00", 120, false,
                 {track("head_lr", {{0, -8}, {60, 8}, {120, 0}}, 120), track("eye", {{0, 3}, {60, 0}}, 120)}),
        timeline("sample_01", 120, false,
                 {track("head_lr", {{0, 6}, {60, 6}, {120, 0}}, 120), track("mouth_talk", {{0, 0.5f}, {90, 0}}, 120)}),
        timeline("sample_02", 120, false,
                 {track("eye", {{0, 6}, {20, 0}, {40, 6}, {60, 0}}, 120),
                  track("head_lr", {{0, 0}, {30, -5}, {90, 5}, {120, 0}}, 120)}),
        timeline("sample_04", 120, false,
                 {track("bust_ud", {{0, -8}, {60, 8}, {120, 0}}, 120), track("mouth_talk", {{0, 1}, {80, 0}}, 120)}),
        timeline("sample_ai00", 150, false,
                 {track("head_lr", {{0, 0}, {60, -8}, {150, -4}}, 150), track("eye", {{0, 0}, {60, 5}, {150, 3}}, 150),
                  track("mouth_talk", {{0, 0.2f}, {90, 0}}, 150)}),
        // The reactions to a tap on her bust: shy, laughing, sulking, cross. Each ends before
        // its reaction's time is up, so she is seen back in her waiting pose.
        timeline("sample_05", 150, false,
                 {track("head_lr", {{0, 0}, {20, -9}, {110, -9}, {150, 0}}, 150),
                  track("eye", {{0, 0}, {20, 4}, {110, 4}, {150, 0}}, 150),
                  track("mouth_talk", {{0, 0}, {30, 0.5f}, {90, 0.2f}, {130, 0}}, 150)}),
        timeline("sample_03", 210, false,
                 {track("head_lr", {{0, 0}, {30, 6}, {60, -6}, {90, 6}, {120, -6}, {180, 0}}, 210),
                  track("mouth_talk", {{0, 0}, {15, 1}, {45, 0.3f}, {75, 1}, {105, 0.3f}, {180, 0}}, 210)}),
        timeline("do00", 180, false,
                 {track("head_lr", {{0, 0}, {25, 10}, {140, 10}, {180, 0}}, 180),
                  track("eye", {{0, 0}, {25, 3}, {140, 3}, {180, 0}}, 180)}),
        timeline("do02", 220, false,
                 {track("head_lr", {{0, 0}, {10, -10}, {20, 10}, {30, -10}, {40, 10}, {60, 0}}, 220),
                  track("eye", {{0, 0}, {10, 5}, {170, 5}, {220, 0}}, 220),
                  track("mouth_talk", {{0, 1}, {60, 0.6f}, {120, 1}, {200, 0}}, 220)}),
    });
}

PSBWriterValue metadata() {
    PSBWriterValue m;
    // Must name the motion that sampleHeroineModel() registers, "vod" and "base".
    m["base"] = object({{"chara", val("vod")}, {"motion", val("base")}});
    // Stays at 1 because the framing's scale is already in the texture sizes and layer offsets.
    m["scale"] = 1.0f;
    m["format"] = object({{"version", num(1)}});
    // Frames 0 to 6 are the full range of the "eye" parameter, so a blink goes from open to shut.
    // At the 60 frames a second of the breathing loop, the interval of 120 to 300 frames is two to
    // five seconds.
    m["eyeControl"] = array({object({{"enabled", val(true)},
                                     {"label", val("eye")},
                                     {"beginFrame", PSBWriterValue() = 0},
                                     {"endFrame", PSBWriterValue() = 6},
                                     {"blinkIntervalMin", num(120)},
                                     {"blinkIntervalMax", num(300)},
                                     {"blinkFrameCount", num(8)},
                                     {"blinkEnabled", val(true)},
                                     {"edge", array({array({PSBWriterValue() = 0, PSBWriterValue() = 6})})},
                                     {"node", array({})}})});
    // toArray() on a new key stores an empty list, so the control is present without entries; the
    // other bare toArray() calls below do the same.
    m["eyebrowControl"].toArray();
    m["mouthControl"] = array({object({{"enabled", val(true)},
                                       {"beginFrame", PSBWriterValue() = 0},
                                       {"label", val("mouth")},
                                       {"talkLabel", val("mouth_talk")}})});
    // The result moves the figure through bust_ud, the variable the bust layer follows. The motion
    // has no bust_lr parameter, so no layer answers to the sideways part.
    m["bustControl"] = array(
        {object({{"enabled", val(true)},
                 {"gravity", num(0.5f)},
                 {"spring", num(0.1f)},
                 {"friction", num(0.2f)},
                 {"scale_x", num(1)},
                 {"scale_y", num(1)},
                 {"param", object({{"op", vec(0, 0)}, {"p", vec(0, 5)}, {"pv", vec(0, 0)}, {"ofs", num(5)}})},
                 {"baseLayer", val("bust_anchor")},
                 {"var_lr", val("bust_lr")},
                 {"var_ud", val("bust_ud")}})});
    m["hairControl"].toArray();
    m["partsControl"].toArray();
    m["transitionControl"] = array({object({{"enabled", val(true)}, {"label", val("head_lr")}})});
    m["clampControl"].toArray();
    m["loopControl"].toArray();
    m["mirrorControl"] = object({{"variableMatchList", array({})}});
    m["timelineControl"] = timelines();
    return m;
}

} // namespace

// Repeats the labels of timelines() by hand, in the same order. The list is built on the first
// call and lives until the program ends, so the reference stays valid.
const std::vector<std::string>& sampleHeroineTimelines() {
    static const std::vector<std::string> labels = {
        "raku05",    "raku02",    "ki00",      "ki01",   "ki04",   "ai00",     "odoroki03", "ki02",
        "ki03",      "ai01",      "ai03",      "ai04",   "do03",   "odoroki00", "odoroki01", "raku01",
        "raku04",    "jump00",    "sample_00", "sample_01", "sample_02", "sample_04", "sample_ai00",
        "sample_05", "sample_03", "do00",      "do02"};
    return labels;
}

// The outfit changes only the colours of body and bust; shapes, motion and timelines are shared,
// so a timeline plays alike on both.
psbtest::ModelBuilder sampleHeroineModel(const Framing& framing, Outfit outfit) {
    const float k = framing.scale;
    const bool uniform = outfit == Outfit::Uniform;
    psbtest::ModelBuilder model;
    model.label("vod");
    // 320 and 480 are half of 640 and 960, the middle of the screen.
    model.screenSize(640, 960, 320, 480);
    // Sizes here are before scaling. The names are the ones baseMotion() uses as sources.
    part(model, "body", 200, 360, uniform ? kUniformColour : kDressColour, 0.04f, k);
    part(model, "bust", 150, 70, uniform ? kScarfColour : kBustColour, 0.1f, k);
    part(model, "head", 170, 190, 0xF6D7C3, 0.03f, k);
    part(model, "eye", 30, 22, 0x40306A, 0.2f, k);
    part(model, "mouth", 40, 16, 0xC04050, 0.2f, k);
    model.motion("vod", "base", baseMotion(framing));
    model.metadata() = metadata();
    return model;
}

// Builds the model anew on each call. The filter is local and seeded before image() uses it, so no
// filter state carries over from one file to the next.
std::vector<unsigned char> sampleHeroineFile(const Framing& framing, Outfit outfit) {
    StructCryptFilter filter;
    filter.Seed();
    return sampleHeroineModel(framing, outfit).image(&filter, 3);
}

} // namespace samples
