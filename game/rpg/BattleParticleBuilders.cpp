// The compositions of the effect kinds. Each sprite is added in the listed order with its look,
// its start and end state, its times and its motion code; random values are drawn once, here,
// one statement per draw so that their order is the listed one.

#include "rpg/BattleParticle.h"

#include "rpg/BattleAttackBase.h"
#include "rpg/BattleCircleParticle.h"


#include <cmath>

using effect::at;
using effect::Look;
using effect::Pose;
using effect::roll;
using effect::Timing;
using engine::Color3B;
using engine::Vec2;

namespace {

// Each channel is drawn in its own statement because C++ leaves the order of evaluation of
// function arguments open: with the three rolls inside the constructor call, red and blue could
// swap draws. The 0 to 255 range fits uint8_t, so the casts lose nothing.
Color3B drawColour() {
    const int red = roll(0, 255);
    const int green = roll(0, 255);
    const int blue = roll(0, 255);
    return Color3B(static_cast<uint8_t>(red), static_cast<uint8_t>(green), static_cast<uint8_t>(blue));
}

} // namespace

// Nothing moves yet: the sprite gets its look, its two states and its times, and the code under
// which run() later finds its motion. Calls that leave out z or rotation use the declared
// defaults. The sprite is returned so that a builder can adjust it further, as the slash, the
// hammer and the mirrored crosses do.
BattleAttackBase* BattleParticle::add(const Look& look, const Pose& start, const Pose& end, const Timing& timing,
                                      int code, int z, int rotation) {
    BattleAttackBase* sprite =
        BattleAttackBase::create(look.frame, look.colour, look.tinted, look.additive, look.innerFrame, look.hasInner,
                                 look.innerColour, look.innerTinted, look.innerAdditive, look.innerOpacity,
                                 look.innerScale, look.innerZ);
    // A sprite that can't be made is left out and the rest of the effect is still built, so a
    // builder that uses the result has to test it for null.
    if (!sprite) {
        return nullptr;
    }
    sprite->setParticleParameter(start.position, start.scale.x, start.scale.y, start.opacity, end.position,
                                 end.scale.x, end.scale.y, end.opacity, timing.delay, timing.duration1,
                                 timing.duration2, rotation);
    sprite->setUnique(code);
    adopt(sprite, z);
    return sprite;
}

// Kind 0: a magic circle, then stars, the first ten each followed by a ball.
void BattleParticle::makeZudAttack() {
    const Look circle = Look::of("particle_magic_out")
                            .tint({0, 78, 142})
                            .withInner("particle_magic_in")
                            .innerTint({193, 255, 255});
    // The circle's times add up to 0.5 s, so it has run its course before the stars' delay of 1 s
    // is over.
    add(circle, {at(0, 0), 0.0f, 255}, {at(0, 0), 0.5f, 255}, {0.0f, 0.25f, 0.25f}, 200);
    makeStars();
}

// A star takes seven draws (size, three channels, two offsets, angle) and a ball six, so one call
// uses 20 * 7 + 10 * 6 = 200 rolls. Adding or dropping a roll shifts the values of everything
// drawn after it.
void BattleParticle::makeStars() {
    constexpr int kStars = 20;
    constexpr int kStarsWithBall = 10;
    // Stars and balls share these times. The 1 s delay matches the sound cue in kZudAttack, and
    // the sum of 1.4 s stays inside that starter's end at 1.6 s.
    const Timing flight{1.0f, 0.2f, 0.2f};
    for (int i = 0; i < kStars; ++i) {
        const int size = roll(20, 80);
        const Color3B colour = drawColour();
        const int dx = roll(-10, 10);
        const int dy = roll(-10, 10);
        const int angle = roll(0, 360);
        // The roll is a percentage: 20 to 80 becomes a scale of 0.2 to 0.8, used at both ends so
        // that the star keeps its size.
        const float s = size / 100.0f;
        // The offsets go in steps of ten: dx = 7 and dy = -3 send the star to (70, -30), and the
        // farthest end is 100 away on either axis. The rolled angle is passed as the rotation.
        add(Look::of("Star_03").tint(colour), {at(0, 0), s, 255}, {at(10.0f * dx, 10.0f * dy), s, 255}, flight,
            210, 1, angle);
        // The ball is drawn inside the star's own pass, so the rolls of stars and balls alternate.
        // A separate loop for the balls would hand out the same random sequence differently.
        if (i < kStarsWithBall) {
            const int ballSize = roll(5, 20);
            const Color3B ballColour = drawColour();
            const int bx = roll(-10, 10);
            const int by = roll(-10, 10);
            // Unlike the star, the ball changes size, from 0.05 to 0.2 at the start up to full
            // scale at its end.
            add(Look::of("particle_ball").tint(ballColour), {at(0, 0), ballSize / 100.0f, 255},
                {at(10.0f * bx, 10.0f * by), 1.0f, 255}, flight, 220);
        }
    }
}

// Kind 1: four crows stacked downwards, each a little later and further back.
void BattleParticle::makeDarurAttack() {
    // One row per crow; y is used for both the start and the end, so a crow grows on the spot.
    struct Crow {
        float y;
        float delay;
        int z;
    };
    // Along the rows y drops by 20, the delay grows by 0.05 s and z falls by one, so an earlier
    // crow is drawn over the later ones. The last one's times add up to 0.15 + 0.1 + 0.1 = 0.35 s.
    constexpr Crow kCrows[] = {{40, 0.0f, 10}, {20, 0.05f, 9}, {0, 0.1f, 8}, {-20, 0.15f, 7}};
    const Look crow = Look::of("particle_crow").tint(Color3B::RED).withInner();
    for (const Crow& c : kCrows) {
        add(crow, {at(0, c.y), 0.0f, 255}, {at(0, c.y), 0.6f, 255}, {c.delay, 0.1f, 0.1f}, 300, c.z, 5);
    }
}

// Kind 2: the paw, its ring and the ground it throws up.
void BattleParticle::makeVodAttack() {
    // The paw shrinks from full size to 0.2 with no delay and is through after 0.2 s. That is the
    // delay of the ring and of the clods, and the sound in kVodAttack follows at 0.21 s, so these
    // times belong together.
    add(Look::of("particle_nikukyu").tint(Color3B::YELLOW).withInner().innerAlpha(196), {at(0, 0), 1.0f, 255},
        {at(0, 0), 0.2f, 255}, {0.0f, 0.0f, 0.2f}, 400);
    add(Look::of("particle_ring").tint(Color3B::YELLOW).withInner(), {at(0, 0), 0.0f, 255}, {at(0, 0), 1.2f, 255},
        {0.2f, 1.0f, 0.25f}, 410);
    makeHit();
}

// The clods keep their scale and half opacity from start to end; only the position differs, by up
// to 100 on each axis in steps of ten.
void BattleParticle::makeHit() {
    constexpr int kClods = 10;
    const Look clod = Look::of("particle_ground").tint(Color3B::YELLOW).withInner();
    for (int i = 0; i < kClods; ++i) {
        const int dx = roll(-10, 10);
        const int dy = roll(-10, 10);
        add(clod, {at(0, 0), 1.0f, 128}, {at(10.0f * dx, 10.0f * dy), 1.0f, 128}, {0.2f, 0.2f, 0.2f}, 420);
    }
}

// Kind 3: one slash, corner first.
void BattleParticle::makeSlashAttack() {
    constexpr float kNodeShift = 50.0f;
    if (BattleAttackBase* slash = add(Look::of("particle_hardslash").tint(Color3B::BLUE).withInner(),
                                      {at(10, 10), 0.0f, 255}, {at(-10, -10), 0.0f, 255}, {0.2f, 0.0f, 0.0f}, 4000)) {
        // With the anchor in the top right corner, the sprite's position is that of this corner,
        // and scaling or turning works from there.
        slash->setAnchorPoint(Vec2(1.0f, 1.0f));
        slash->setXX2(-90)->setYY2(-90);
    }
    // The shift moves the effect node, not the sprite, so it happens even when the slash could not
    // be made. It adds to the position held at build time; an owner that calls setPosition()
    // afterwards replaces it and has to include the shift itself, as BattlePlayerController does.
    setPosition(getPosition() + Vec2(kNodeShift, kNodeShift));
}

// Kind 4: three lance thrusts side by side.
void BattleParticle::makeRanceAttack() {
    const Look lance = Look::of("particle_rance").tint(Color3B::BLUE).withInner();
    // The three lances share one delay and so thrust together. Start and end are equal, with
    // opacity 0 at both, so these states describe no change by themselves; what is seen depends on
    // the motion of code 4010.
    for (float x : {-75.0f, -50.0f, -25.0f}) {
        add(lance, {at(x, 0), {0.8f, 1.0f}, 0}, {at(x, 0), {0.8f, 1.0f}, 0}, {0.2f, 0.5f, 0.5f}, 4010);
    }
}

// Kind 5: a shock and two rings.
void BattleParticle::makeHitAttack() {
    // One point serves the shock and both rings, which keeps them centred on each other.
    const Vec2 spot = at(-50, 0);
    add(Look::of("particle_shock01").tint(Color3B::YELLOW).withInner(), {spot, 0.0f, 255}, {spot, 0.0f, 255},
        {0.0f, 0.0f, 0.0f}, 4020);
    // The second ring trails the first by 0.1 s, so their times run out at 0.2 s and 0.3 s.
    for (float delay : {0.0f, 0.1f}) {
        add(Look::of("particle_bubble").tint(Color3B::YELLOW), {spot, 0.0f, 255}, {spot, 1.0f, 255},
            {delay, 0.1f, 0.1f}, 4030);
    }
}

// Kind 6: a spinning sign, then a ring and a shock.
void BattleParticle::makeMagicAttack() {
    const Vec2 spot = at(-50, 0);
    // The sign's times add up to 0.5 + 0.25 + 0.25 = 1 s, which is the delay of the ring and the
    // shock below and the time of the sound in kMagicAttack. Change them together.
    add(Look::of("particle_magic").tint(Color3B::GREEN).withInner(), {spot, 0.0f, 255}, {spot, 1.0f, 255},
        {0.5f, 0.25f, 0.25f}, 4040);
    add(Look::of("particle_bubble").tint(Color3B::GREEN), {spot, 0.0f, 255}, {spot, 0.5f, 255}, {1.0f, 1.0f, 1.0f},
        4050);
    add(Look::of("particle_shock01").tint(Color3B::GREEN).withInner(), {spot, 0.0f, 255}, {spot, 1.0f, 255},
        {1.0f, 0.1f, 0.1f}, 4060);
}

// Kinds 7 and 15: a closing ring and rising balls of the cure's colour.
void BattleParticle::makeCureAttack(const Color3B& colour) {
    constexpr int kBalls = 50;
    add(Look::of("particle_bubble").tint(colour), {at(-50, 0), 1.0f, 0}, {at(-50, 0), 1.0f, 0}, {0.2f, 0.2f, 0.2f},
        4070);
    const Look ball = Look::of("particle_ball").tint(colour).withInner();
    for (int i = 0; i < kBalls; ++i) {
        // Five draws per ball: e sets the scale, f the column, m the start height, g the speed and
        // h the end height. With e = 40, f = 20, m = 10, g = 3 and h = 80 the ball has scale 0.04
        // and goes from (-30, -20) to (-30, 80) in two parts of 0.3 s.
        const int e = roll(10, 100);
        const int f = roll(-50, 50);
        const int m = roll(-50, 50);
        const int g = roll(1, 5);
        const int h = roll(50, 100);
        const float scale = e / 1000.0f;
        const float rise = g / 10.0f;
        // f is in both x values, so a ball rises straight. Its start lies between -80 and 20 and
        // its end between 50 and 100, so it can't go downwards.
        add(ball, {at(-50.0f + f, -30.0f + m), scale, 0}, {at(-50.0f + f, static_cast<float>(h)), scale, 0},
            {0.2f, rise, rise}, 4080);
    }
}

// Kind 8: twenty swirls from one spot, 0.05 s apart.
void BattleParticle::makeWindAttack() {
    constexpr int kSwirls = 20;
    // run() compares this code with its own kWindCode before it starts a swirl; the two constants
    // are separate and must stay equal.
    constexpr int kWindCode = 4090;
    constexpr float kSwirlGap = 0.05f;
    const Vec2 spot = at(-65, -60);
    float delay = 0.0f;
    for (int i = 0; i < kSwirls; ++i) {
        // Swirls are of another class than the other sprites, so they bypass add() and are set up
        // by hand: look, place, scale, delay, code, then adoption.
        BattleCircleParticle* swirl = BattleCircleParticle::create();
        swirl->makeCircle("particle_bubble", Color3B::GREEN);
        swirl->setPosition(spot);
        // The spot is kept in startPosition_ as well as in the node's position; both are set from
        // one constant so that they agree.
        swirl->startPosition_ = spot;
        // At scale 0 nothing of the swirl shows while it waits for its motion.
        swirl->setScale(0.0f);
        swirl->delay_ = delay;
        swirl->setUnique(kWindCode);
        adopt(swirl, 1);
        // The delay grows after use: the first swirl gets 0 s, the second 0.05 s and the twentieth
        // 0.95 s.
        delay += kSwirlGap;
    }
}

// Kind 9: a stone that shrinks away and clods of earth in three shades.
void BattleParticle::makeStoneAttack() {
    constexpr int kClods = 10;
    // The roll for shade gives an index into this table, so its upper bound of 2 has to follow the
    // last row when shades are added or removed.
    constexpr Color3B kShades[] = {{61, 41, 21}, {79, 54, 27}, {169, 131, 72}};
    const Vec2 spot = at(-50, 0);
    // The 0.5 s delay is shared with the clods and with the sound cue in kStoneAttack, so stone,
    // earth and sound begin together.
    add(Look::of("particle_stone"), {spot, 1.4f, 0}, {spot, 1.4f, 0}, {0.5f, 0.5f, 0.5f}, 4100);
    for (int i = 0; i < kClods; ++i) {
        const int size = roll(50, 100);
        const int shade = roll(0, 2);
        const int dx = roll(-10, 10);
        const int dy = roll(-10, 10);
        const float scale = size / 100.0f;
        // The ends are spread round the node's origin, not round the stone's spot: a clod with dx
        // = -5 and dy = 0 ends at (-50, 0), where it began.
        add(Look::of("particle_ground").tint(kShades[shade]), {spot, scale, 0},
            {at(10.0f * dx, 10.0f * dy), scale, 0}, {0.5f, 0.2f, 0.05f}, 4110);
    }
}

// Kind 10: two hundred flames rising over a second.
void BattleParticle::makeFireAttack() {
    constexpr int kFlames = 200;
    // All flames look alike, so the look is put together once: red outside, yellow inside, both
    // glowing.
    const Look flame =
        Look::of("particle_ball").tint(Color3B::RED).glow().withInner().innerTint(Color3B::YELLOW).innerGlow();
    for (int i = 0; i < kFlames; ++i) {
        const int c = roll(-50, 50);
        const int d = roll(75, 100);
        const int e = roll(0, 100);
        // All flames leave (-50, -50) and end with x from -100 to 0 and y from 25 to 50. The
        // rolled delay is at most 1 s, so the latest flame is through at 1 + 0.5 + 0.5 = 2 s, the
        // end set in kFireAttack.
        add(flame, {at(-50, -50), 0.2f, 0}, {at(-50.0f + c, -50.0f + d), 0.4f, 0}, {e / 100.0f, 0.5f, 0.5f}, 4120);
    }
}

// Kind 11: four rings of sound, 0.2 s apart.
void BattleParticle::makeVoiceAttack() {
    const Look ring = Look::of("particle_bubble").tint(Color3B::YELLOW).withInner();
    for (float delay : {0.0f, 0.2f, 0.4f, 0.6f}) {
        // The last ring's times add up to 0.6 + 0.6 + 0.6 = 1.8 s, just inside the 2 s of
        // kVoiceAttack.
        add(ring, {at(-50, 0), 0.0f, 255}, {at(-50, 0), 1.0f, 255}, {delay, 0.6f, 0.6f}, 4130);
    }
}

// Kind 12: eighty bubbles rising.
void BattleParticle::makeBubbleAttack() {
    constexpr int kBubbles = 80;
    const Look bubble = Look::of("particle_bubble").tint(Color3B::BLUE).glow().withInner().innerGlow();
    for (int i = 0; i < kBubbles; ++i) {
        const int c = roll(1, 20);
        const int d = roll(-50, 50);
        const int e = roll(10, 50);
        const float scale = c / 100.0f;
        // The column d is the same at both ends, so a bubble climbs 120 straight up. c = 15 gives
        // scale 0.15 and e = 30 a delay of 0.3 s; the latest bubble is through after 0.5 + 0.2 +
        // 0.2 = 0.9 s.
        add(bubble, {at(-50.0f + d, -50), scale, 0}, {at(-50.0f + d, 70), scale, 0}, {e / 100.0f, 0.2f, 0.2f}, 4140);
    }
}

// Kind 13: balls converge above the monster into a fire ball that falls on it and bursts.
void BattleParticle::makeBigban() {
    constexpr int kBalls = 200;
    constexpr int kSparks = 100;
    constexpr float kRadius = 200.0f;
    const Look red = Look::of("particle_ball").tint(Color3B::RED).glow().withInner().innerGlow();
    // red is const, so these calls hand back a changed look and leave red as it is; the sparks at
    // the end still use it without the yellow inside.
    const Look ball = red.innerTint(Color3B::YELLOW).innerAlpha(96);
    for (int i = 0; i < kBalls; ++i) {
        const int a = roll(0, 18);
        const int d = roll(1, 10);
        const int e = roll(0, 100);
        // 10a is taken as radians: 19 directions round the whole circle.
        const double direction = 10.0 * a;
        // The start circle is centred on the node's origin, while the goal is (0, 200). For a = 1
        // the direction is 10 radians, which gives about (-168, -109).
        const Vec2 from(static_cast<float>(kRadius * std::cos(direction)),
                        static_cast<float>(kRadius * std::sin(direction)));
        const float scale = d / 100.0f;
        // One value serves as the delay and as both durations, so a ball that leaves later also
        // flies slower: e = 0 gives 0.5 s three times, 1.5 s in all, and e = 100 gives 4.5 s.
        const float t = e / 100.0f + 0.5f;
        add(ball, {from, scale, 0}, {at(0, 200), scale, 255}, {t, t, t}, 1040);
    }
    const Look core = red.innerTint(Color3B::YELLOW).innerAlpha(192);
    // The fire ball begins at (0, 200), where the balls meet, and ends at the origin, where the
    // burst and the sparks start.
    add(core, {at(0, 200), 0.0f, 255}, {at(0, 0), 0.5f, 255}, {0.5f, 0.5f, 0.5f}, 1030);
    add(core, {at(0, 0), 0.0f, 255}, {at(0, 0), 0.0f, 255}, {0.8f, 0.8f, 0.8f}, 1010);
    for (int i = 0; i < kSparks; ++i) {
        const int o = roll(5, 20);
        const int t = roll(0, 10);
        const int x = roll(-200, 200);
        const int y = roll(-200, 200);
        // Sparks wait 4.1 to 4.2 s, around the second sound of kBigban at 4.2 s, and shrink to
        // nothing. The latest is through at 5.2 s, before the effect ends at 5.5 s.
        add(red, {at(0, 0), o / 100.0f, 255}, {at(static_cast<float>(x), static_cast<float>(y)), 0.0f, 255},
            {t / 100.0f + 4.1f, 0.5f, 0.5f}, 1020);
    }
}

// Kind 14: five impacts, then the hammer falls and arrows fly up behind it.
void BattleParticle::makeGigantHummer() {
    struct Impact {
        float x;
        float y;
        float delay;
    };
    // By delay, not by row, the impacts run from left to right, 0.1 s apart, zigzagging between
    // the lower and the upper line: x = -100, -50, 0, 50, 100. The sounds in kGigantHummer follow
    // each of them by 0.1 s.
    constexpr Impact kImpacts[] = {{-100, -25, 0.0f}, {0, -25, 0.2f}, {100, -25, 0.4f}, {-50, 25, 0.1f}, {50, 25, 0.3f}};
    constexpr int kClods = 20;
    const Look hit = Look::of("particle_bubble").tint(Color3B::YELLOW).withInner().innerAlpha(128);
    const Look clod = Look::of("particle_ball").tint(Color3B::YELLOW).withInner();
    for (const Impact& impact : kImpacts) {
        const Vec2 spot = at(impact.x, impact.y);
        add(hit, {spot, 0.0f, 255}, {spot, 0.0f, 255}, {impact.delay, 0.2f, 0.2f}, 3000);
        for (int i = 0; i < kClods; ++i) {
            const int s = roll(5, 20);
            const int e = roll(0, 10);
            const int g = roll(-50, 50);
            const int h = roll(-50, 50);
            const float scale = s / 100.0f;
            // Clods scatter up to 50 round their own impact and wait for its delay plus at most
            // 0.1 s, so each burst stays with its ring.
            add(clod, {spot, scale, 255}, {at(impact.x + g, impact.y + h), scale, 255},
                {impact.delay + e / 100.0f, 0.2f, 0.2f}, 3030);
        }
    }
    startGigantHum();
    startGigantArrow();
}

void BattleParticle::startGigantHum() {
    // Only the width grows, from 0 to 2, while the height stays at 3. The z of 2 puts the hammer
    // over the arrows, which have 1.
    if (BattleAttackBase* hammer = add(Look::of("particle_hammer01"), {at(0, 200), {0.0f, 3.0f}, 255},
                                       {at(0, -120), {2.0f, 3.0f}, 255}, {0.6f, 0.15f, 0.15f}, 3010, 2)) {
        // The anchor at the middle of the lower edge makes the fall from 200 to -120 the path of
        // the sprite's foot.
        hammer->setAnchorPoint(Vec2(0.5f, 0.0f));
    }
}

void BattleParticle::startGigantArrow() {
    constexpr int kArrows = 200;
    float offset = 0.0f;
    for (int i = 0; i < kArrows; ++i) {
        const int x = roll(-200, 200);
        const int pick = roll(0, 1);
        const int e = roll(30, 50);
        const int f = roll(1, 10);
        // The look is built anew for each arrow because its tint depends on the roll: white for 1,
        // yellow for 0.
        const Look arrow = Look::of("particle_backarrow")
                               .tint(pick == 1 ? Color3B::WHITE : Color3B::YELLOW)
                               .glow()
                               .withInner()
                               .innerTint(Color3B::WHITE)
                               .innerGlow();
        const float flight = e / 100.0f;
        // Arrows climb from -120, the height where the hammer lands, to 480 in a fixed column
        // while they fade in. Their own delay is f / 10, so 0.1 to 1 s, on top of the wave's
        // offset.
        add(arrow, {at(static_cast<float>(x), -120), 1.0f, 0}, {at(static_cast<float>(x), 480), 1.0f, 255},
            {f / 10.0f + offset, flight, flight}, 3040, 1, 90);
        // The offset for the next arrow is worked out from this one's index and offset, so it must
        // be carried through the loop in order; the first arrow uses 0.
        offset = effect::nextWaveOffset(i, offset);
    }
}

// Kind 16: crosses of lightning strike five spots, then four down the middle, then the impact.
void BattleParticle::makeRaijin() {
    constexpr Vec2 kSpots[] = {{-80, 80}, {-80, -20}, {0, 0}, {80, 80}, {80, -20}};
    constexpr float kRows[] = {140, 80, 20, -40};
    constexpr float kStrike = 0.5f;
    const Look cross = Look::of("crow00").glow().withInner().innerTint(Color3B::RED).innerGlow();
    // Two crosses at a spot, the second mirrored.
    auto addPair = [&](const Vec2& spot, float endScale, float firstDelay, float secondDelay, int code) {
        // Both crosses get the same code and differ in the delay and the flip. They shrink to no
        // opacity while they grow to endScale.
        add(cross, {spot, 0.0f, 255}, {spot, endScale, 0}, {firstDelay, kStrike, kStrike}, code);
        if (BattleAttackBase* mirrored =
                add(cross, {spot, 0.0f, 255}, {spot, endScale, 0}, {secondDelay, kStrike, kStrike}, code)) {
            mirrored->setFlip(true);
        }
    };
    for (int k = 0; k < 5; ++k) {
        // Spot k strikes at 0.3 * k, its mirrored cross 0.1 s later: k = 2 gives 0.6 s and 0.7 s.
        // The first five sounds of kRaijin lie on the first crosses.
        addPair(kSpots[k], 4.0f, 0.3f * k, 0.3f * k + 0.1f, 5010);
    }
    for (int j = 0; j < 4; ++j) {
        // The four rows strike at 1.6, 1.7, 1.8 and 1.9 s, from the top down, in time with the
        // next four sounds. Here both crosses of a pair share one delay.
        const float delay = 1.6f + 0.1f * j;
        addPair(at(0, kRows[j]), 6.0f, delay, delay, 5000);
    }
    // The impact sits on the lowest row, y = -40, and waits 2 s, the time of the last sound in
    // kRaijin.
    add(Look::of("particle_shock").glow().withInner().innerTint(Color3B::RED).innerGlow(), {at(0, -40), 0.0f, 255},
        {at(0, -40), 10.0f, 0}, {2.0f, kStrike, kStrike}, 5020);
}
