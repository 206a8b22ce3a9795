// The three cut-ins, in the 320 x 480 design space of the battle layer. Sprites are added in the
// listed order; random values are drawn once, here, one statement per draw so that their order
// is the listed one.

#include "rpg/CutinParticle.h"

#include "rpg/CutinBase.h"
#include "rpg/CutinMagic.h"

#include "engine/SpriteFrameCache.h"

#include <cmath>
#include <cstdio>
#include <string>

using effect::at;
using effect::Look;
using effect::Pose;
using effect::roll;
using effect::Timing;
using engine::Color3B;
using engine::Vec2;

namespace {

constexpr int kZud = 0;
constexpr int kDarur = 1;
constexpr int kVod = 2;
constexpr float kShadowOpacity = 128.0f;
constexpr float kShadowFade = 1.0f;
constexpr int kPictureZ = 3;
constexpr int kShockZ = 4;
// The colour draw for the balls indexes this table with roll(0, 3), so it must keep at least four
// entries, or that range must change with it.
const Color3B kBallPinks[] = {effect::kPink, {255, 182, 193}, {255, 192, 203}, Color3B::WHITE};

// The pattern must hold exactly one integer conversion, because the member number is the only
// argument. "rpg_cutin%03d" with member 1 gives "rpg_cutin001". snprintf cuts a longer result at
// 47 characters instead of overrunning the buffer.
std::string numbered(const char* pattern, int member) {
    char name[48];
    std::snprintf(name, sizeof(name), pattern, member);
    return name;
}

// The size a sprite of `frame` will have (zero when the frame is missing).
engine::Size frameSize(const std::string& frame) {
    // The builders read this before their arrow loops, so it must cope with a missing frame. They
    // then compute with zero while add leaves out the arrows themselves.
    engine::SpriteFrame* f = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
    return f ? f->getOriginalSize() : engine::Size::ZERO;
}

// Arrows and balls are additive over an additive inner sprite of the same frame.
Look glowing(const char* frame, const Color3B& colour, const Color3B& innerColour) {
    return Look::of(frame).tint(colour).glow().withInner().innerTint(innerColour).innerGlow();
}

} // namespace

CutinBase* CutinParticle::add(const Look& look, const Pose& start, const Pose& end, const Timing& timing, int code,
                              int z) {
    CutinBase* sprite = CutinBase::create(look.frame, look.colour, look.tinted, look.additive, look.innerFrame,
                                          look.innerColour, look.innerTinted, look.innerAdditive, look.innerOpacity,
                                          look.innerScale, look.innerZ);
    // A caller that turns or re-anchors the sprite has to check for null. The callers make their
    // random draws before this call, so a missing frame does not shift the draws of the sprites
    // that follow.
    if (!sprite) {
        return nullptr;
    }
    sprite->setParticleParameter(start.position, start.scale.x, start.scale.y, start.opacity, end.position,
                                 end.scale.x, end.scale.y, end.opacity, timing.delay, timing.duration1,
                                 timing.duration2);
    sprite->setUnique(code);
    // Only a sprite that exists reaches this point, which keeps the tags free of gaps for code
    // that looks children up by tag.
    adopt(sprite, z);
    return sprite;
}

// The three copies share one spot and differ in end width and delay. With firstEndScaleX and
// firstDelay both 0.3, as for Zud, the end widths are 0.3, 0.5 and 0.7 and the delays 0.3, 0.5 and
// 0.7, while the end height stays 0.5.
void CutinParticle::addPictures(int member, const Color3B& back, const Vec2& position, float firstEndScaleX,
                                float firstDelay, int code) {
    const Look picture = Look::of(numbered("rpg_cutin%03d", member))
                             .withInner(numbered("rpg_cutin_back%03d", member))
                             .innerTint(back)
                             .innerSized(2.0f)
                             .innerAt(-1);
    for (int i = 0; i < 3; ++i) {
        add(picture, {position, 1.0f, 0}, {position, {firstEndScaleX + 0.2f * i, 0.5f}, 0},
            {firstDelay + 0.2f * i, 0.3f, 0.3f}, code, kPictureZ);
    }
}

void CutinParticle::addShadow(int member, int x, int y, float delay, int code) {
    // The tag comes from the count before it grows, and tickShadow adds the child itself, so the
    // count is raised here and only on success. If everything before Zud's after-images was made
    // (80 children), the first of them gets tag 180.
    if (tickShadow(member, x, y, delay, kShadowOpacity, kShadowFade, effect::kFirstChildTag + childCount_, code)) {
        ++childCount_;
    }
}

// Zud: a rising bar under a magic circle, arrows and balls flying up, her pictures, after-images.
void CutinParticle::makeZudParticles() {
    if (CutinBase* bar = add(Look::of("particle_bar").tint(effect::kPink).withInner().innerTint(Color3B::WHITE).innerAlpha(164),
                             {at(160, 0), {0.0f, 8.0f}, 255}, {at(0, 0), {1.0f, 8.0f}, 255}, {1.0f, 0.75f, 0.75f},
                             200, 2)) {
        // The bar is scaled to 8 times its height, so it is anchored at its bottom edge to stand
        // up from y = 0. Centred, half of it would lie below the screen.
        bar->setAnchorPoint(Vec2(0.5f, 0.0f));
        bar->resetParameters();
    }
    if (CutinMagic* magic = CutinMagic::create(effect::kPink)) {
        magic->setPosition(160, 0);
        magic->setUnique(240);
        // The circle is not a CutinBase and cannot go through add, so it is adopted directly and
        // takes its tag that way.
        adopt(magic, 1);
    }

    constexpr int kArrows = 50;
    // x spans -40 to 360, a little past both sides of the screen. The integer draws become
    // fractions: d = 5 to 20 gives flights of 0.5 to 2.0 s, and sx = 60 to 80 gives widths of 0.6
    // to 0.8 that end 0.1 narrower. One pick in four is pink.
    for (int i = 0; i < kArrows; ++i) {
        const int x = roll(-200, 200);
        const int sx = roll(60, 80);
        const int sy = roll(5, 20);
        const int pick = roll(0, 3);
        const int d = roll(5, 20);
        const int y = roll(100, 300);
        const Color3B colour = pick == 0 ? effect::kPink : Color3B::WHITE;
        const float flight = d / 10.0f;
        if (CutinBase* arrow = add(glowing("particle_magicarrow", colour, colour),
                                   {at(160.0f + x, 0), {sx / 100.0f, sy / 10.0f}, 255},
                                   {at(160.0f + x, 360.0f + y), {sx / 100.0f - 0.1f, sy / 10.0f}, 255},
                                   {1.0f, flight, flight}, 220)) {
            // Anchored at its top, the arrow hangs below its position and so starts wholly under
            // the bottom edge.
            arrow->setAnchorPoint(Vec2(0.5f, 1.0f));
        }
    }

    constexpr int kBalls = 25;
    // The scale runs from 0.2 to 0.4 and ends 0.1 smaller. A lower bound of 10 or less for s would
    // let the end scale reach zero or turn negative.
    for (int i = 0; i < kBalls; ++i) {
        const int x = roll(-200, 200);
        const int s = roll(20, 40);
        const int pick = roll(0, 3);
        const int d = roll(10, 20);
        const int y = roll(10, 25);
        const Color3B colour = kBallPinks[pick];
        const float flight = d / 10.0f;
        if (CutinBase* ball =
                add(glowing("particle_ball", colour, colour), {at(160.0f + x, 0), s / 100.0f, 255},
                    {at(160.0f + x, 360.0f + 10.0f * y), s / 100.0f - 0.1f, 255}, {1.1f, flight, flight}, 210)) {
            ball->setAnchorPoint(Vec2(0.5f, 1.0f));
        }
    }

    // The pictures are made before the after-images but stay in front of them, since kPictureZ is
    // 3 and after-images are added at 2. The order here decides the tags.
    addPictures(kZud, effect::kPink, at(160, 160), 0.3f, 0.3f, 230);
    makeZudShadow();
}

void CutinParticle::makeZudShadow() {
    constexpr int kCode = 250;
    // Two rows close in on the middle, one pair for each delay: from (-80, 360) and (400, 360) at
    // 0 s to (120, 210) and (200, 210) at 0.2 s. The last image at (160, 180) continues the 0.04 s
    // step at 0.24 s.
    for (int k = 0; k < 6; ++k) {
        addShadow(kZud, -80 + 40 * k, 360 - 30 * k, 0.04f * k, kCode);
        addShadow(kZud, 400 - 40 * k, 360 - 30 * k, 0.04f * k, kCode);
    }
    addShadow(kZud, 160, 180, 0.24f, kCode);
}

// Darur: a slanted bar, a rain of arrows slanting down, after-images, her pictures, a shock.
void CutinParticle::makeDarurParticles() {
    if (CutinBase* bar = add(Look::of("particle_bar").tint(Color3B::RED).withInner().innerTint(Color3B::WHITE),
                             {at(160, 210), {4.0f, 0.0f}, 255}, {at(160, 210), 2.0f, 255}, {0.0f, 0.0f, 0.0f}, 300)) {
        bar->setRotation(45.0f);
    }

    constexpr int kArrows = 200;
    const float arrowHeight = frameSize("particle_magicarrow").height;
    float offset = 0.0f;
    for (int i = 0; i < kArrows; ++i) {
        const int x = roll(0, 640);
        const int sx = roll(30, 40);
        const int sy = roll(5, 20);
        const int pick = roll(0, 1);
        const int w = roll(50, 60);
        const int t = roll(1, 10);
        const effect::Scale scale{sx / 100.0f - 0.1f, sy / 10.0f};
        // The start lies one full scaled height below the bottom edge: a frame 100 high with sy =
        // 20 is drawn 200 high and starts at y = -200. Each arrow ends 320 to the left of its
        // start, so all paths lean the same way. The wave offset is handed over as duration1 here,
        // whereas Vod's arrows add it to the delay.
        if (CutinBase* arrow =
                add(glowing("particle_magicarrow", pick == 1 ? Color3B::WHITE : Color3B::RED, Color3B::WHITE),
                    {at(static_cast<float>(x), -arrowHeight * sy / 10.0f), scale, 255},
                    {at(x - 320.0f, 820), scale, 255}, {t / 10.0f, offset, w / 100.0f}, 310, -1)) {
            arrow->setRotation(-45.0f);
        }
        // This stands outside the null check so that the waves depend on the index alone. Arrows 1
        // to 20 get 0.12 s and arrows 181 to 199 get 1.2 s.
        offset = effect::nextWaveOffset(i, offset);
    }

    makeDarurShadow();
    // z-order 4 puts the shock in front of the pictures at 3.
    add(glowing("particle_shock", Color3B::RED, Color3B::WHITE), {at(160, 240), 0.0f, 255}, {at(160, 240), 8.0f, 255},
        {1.1f, 0.2f, 0.2f}, 340, kShockZ);
}

void CutinParticle::makeDarurShadow() {
    constexpr int kCode = 320;
    // The images run left along y = 320 from x = 320 to x = -30, then turn back down and to the
    // right in the three calls below. Those continue the 0.04 s step up to 0.32 s, ending close to
    // the pictures at (115, 210), whose first delay is 0.4 s.
    for (int k = 0; k < 6; ++k) {
        addShadow(kDarur, 320 - 70 * k, 320, 0.04f * k, kCode);
    }
    addShadow(kDarur, 40, 280, 0.24f, kCode);
    addShadow(kDarur, 80, 240, 0.28f, kCode);
    addShadow(kDarur, 120, 200, 0.32f, kCode);
    addPictures(kDarur, Color3B::RED, at(115, 210), 0.4f, 0.4f, 330);
}

// Vod: a flashing bar, arrows flying across, after-images, her pictures, a shock.
void CutinParticle::makeVodParticles() {
    add(glowing("particle_bar", Color3B::YELLOW, Color3B::WHITE), {at(160, 240), {4.0f, 0.0f}, 255},
        {at(160, 240), 4.0f, 255}, {1.0f, 0.5f, 0.5f}, 400);

    constexpr int kArrows = 300;
    const float arrowWidth = frameSize("particle_magicarrow").width;
    float offset = 0.0f;
    for (int i = 0; i < kArrows; ++i) {
        const int r = roll(100, 200);
        const int sx = roll(30, 40);
        const int y = roll(-240, 240);
        const int sy = roll(5, 20);
        const int pick = roll(0, 1);
        const int d = roll(30, 50);
        // k is the arrow's scaled width cut to a whole number, and k / 2 is cut again. For a frame
        // 90 wide and sx = 35, 31.5 becomes 31, so the start x is -15, and with r = 150 the end x
        // is 821, well past the right edge.
        const int k = static_cast<int>(sx / 100.0f * arrowWidth);
        const float flight = d / 100.0f;
        if (CutinBase* arrow =
                add(glowing("particle_magicarrow", pick == 0 ? Color3B::YELLOW : Color3B::WHITE, Color3B::WHITE),
                    {at(static_cast<float>(-(k / 2)), 240.0f + y), {sx / 100.0f, sy / 10.0f}, 255},
                    {at(static_cast<float>(k + r + 640), 240.0f + y), {sx / 100.0f - 0.1f, sy / 10.0f}, 255},
                    {offset + 1.0f, flight, flight}, 410)) {
            arrow->setRotation(90.0f);
            arrow->setAnchorPoint(Vec2(0.5f, 1.0f));
        }
        // The offset reaches 1.8 s for arrows 281 to 299, so their delay is 2.8 s. With many more
        // arrows the last waves would be due only after kLength (3.2 s).
        offset = effect::nextWaveOffset(i, offset);
    }

    makeVodShadow();
    addPictures(kVod, Color3B::YELLOW, at(0, 220), 0.4f, 0.4f, 430);
    add(glowing("particle_shock", Color3B::YELLOW, Color3B::WHITE), {at(160, 240), 0.0f, 255},
        {at(160, 240), 8.0f, 255}, {1.1f, 0.2f, 0.2f}, 420, kShockZ);
}

void CutinParticle::makeVodShadow() {
    constexpr int kCode = 440;
    struct Spot {
        int x;
        int y;
    };
    // The path runs down and left to (-280, 60), down and right to (-40, -180), up and right to
    // (200, 180), and ends at (120, 300).
    constexpr Spot kSpots[] = {{-40, 300}, {-160, 180}, {-280, 60},  {-160, -60}, {-40, -180},
                               {40, -60},  {120, 60},   {200, 180}, {120, 300}};
    // The bound must match the number of spots. The last delay is 0.32 s, ahead of Vod's first
    // picture at 0.4 s.
    for (int i = 0; i < 9; ++i) {
        addShadow(kVod, kSpots[i].x, kSpots[i].y, 0.04f * i, kCode);
    }
}
