/*
 * Plays effects of the kinds 0 to 16 on a test clock and checks their children, sounds, length and
 * single end report, then tries wrong parents, restarts and kinds outside that range. An effect is
 * built hidden under a fake owner and started, the clock is stepped, and the owner's list of
 * reports is read back. The clock runs on from one effect to the next, so times are taken as
 * differences from a noted start. The second fixture seeds the random generator, builds an effect,
 * seeds again and repeats the draws, so its tests depend on the exact order of the builder's
 * draws.
 */
#include "EffectFixture.h"

#include "rpg/BattleAttackBase.h"
#include "rpg/BattleCircleParticle.h"
#include "rpg/BattleParticle.h"

#include "core/Util.h"
#include "engine/SpriteFrameCache.h"

#include <cmath>

namespace rpgtest {
namespace {

using engine::Color3B;
using engine::Vec2;

// The clock moves in whole steps, so something due at time t may be seen up to one frame later.
// The checks accept the range from t to t + kFrame.
constexpr double kFrame = 1.0 / 60.0;
// Takes up the rounding left when many frame times are added together.
constexpr double kTolerance = 1e-6;

class BattleParticleTest : public EffectFixture {
protected:
    // The base set-up runs first because layer_ comes from it and is used here.
    void SetUp() override {
        EffectFixture::SetUp();
        monster_ = FakeMonster::create();
        member_ = FakeMember::create();
        layer_->addChild(monster_);
        layer_->addChild(member_);
    }

    // A new hidden effect of `kind` under `owner`, as the owners keep theirs.
    static BattleParticle* effectUnder(engine::Node* owner, int kind) {
        // Hidden before the start, so that a visible effect afterwards shows that startPartcile()
        // revealed it. The parent matters too: the end report goes to it, and a parent of the
        // wrong sort gets none.
        BattleParticle* effect = BattleParticle::create(kind);
        effect->setVisible(false);
        owner->addChild(effect, 5);
        return effect;
    }

    // Frames of 1/60 s until `reports` has an entry or `limit` seconds have passed.
    static void runUntilReported(const std::vector<Report>& reports, double limit) {
        // The limit stops the loop without failing the test, so callers check the number of
        // reports themselves. Entries left from an earlier effect would end the loop before its
        // first step, hence the clearing by callers that reuse a list.
        const double until = now() + limit;
        while (reports.empty() && now() < until) {
            engine::test::step();
        }
    }

    // Children still moving: actions left, or a swirl still ticking.
    static int stillMoving(const BattleParticle* effect) {
        int moving = 0;
        for (engine::Node* child : effect->getChildren()) {
            // Swirls are moved by a scheduled tick and not by actions, so counting actions alone
            // would miss them. A child with both still counts once, since the two tests are joined
            // before the addition.
            const bool ticking =
                child->isScheduled(static_cast<engine::SEL_SCHEDULE>(&BattleCircleParticle::windTick));
            moving += child->getNumberOfRunningActions() > 0 || ticking;
        }
        return moving;
    }

    // Entry i is the child tagged 100 + i, which gives building order. An entry is null when no
    // child has that tag or the child is of another type.
    static std::vector<BattleAttackBase*> sprites(const BattleParticle* effect) {
        std::vector<BattleAttackBase*> out;
        for (int i = 0; i < effect->getChildCount(); ++i) {
            out.push_back(dynamic_cast<BattleAttackBase*>(effect->getChildByTag(100 + i)));
        }
        return out;
    }

    FakeMonster* monster_ = nullptr;
    FakeMember* member_ = nullptr;
};

TEST_F(BattleParticleTest, EveryKindHasItsChildrenSoundsEndAndOwner) {
    // Seconds after the start, and the file expected then.
    struct Sound {
        double at;
        const char* file;
    };
    // One kind with its number of children, its owner (monster or member), the report that ends
    // it, the seconds from start to end, and its sounds in playing order.
    const struct Row {
        int kind;
        int children;
        bool monster;
        const char* end;
        double endAt;
        std::vector<Sound> sounds;
    } rows[] = {
        {0, 31, true, "particleAnimationDone", 1.6, {{1.0, "se_attack000.mp3"}}},
        {1, 4, true, "particleAnimationDone", 1.0, {{0.12, "se_attack001.mp3"}}},
        {2, 12, true, "particleAnimationDone", 1.0, {{0.21, "se_attack002.mp3"}}},
        {3, 1, false, "damageParticleAnimationDone", 0.6, {{0, "se_slash000.mp3"}}},
        {4, 3, false, "damageParticleAnimationDone", 1.0, {{0, "se_slash001.mp3"}}},
        {5, 3, false, "damageParticleAnimationDone", 1.0, {{0, "se_impact000.mp3"}}},
        {6, 3, false, "damageParticleAnimationDone", 1.0, {{1.0, "se_impact000.mp3"}}},
        {7, 51, false, "cureParticleAnimationDone", 1.0, {{0, "se_cure000.mp3"}}},
        {8, 20, false, "damageParticleAnimationDone", 2.6, {{0, "se_wind000.mp3"}}},
        {9, 11, false, "damageParticleAnimationDone", 1.0, {{0.5, "se_stone000.mp3"}}},
        {10, 200, false, "damageParticleAnimationDone", 2.0, {{0, "se_fire000.mp3"}}},
        {11, 4, false, "damageParticleAnimationDone", 2.0, {{0, "se_impact001.mp3"}}},
        {12, 80, false, "damageParticleAnimationDone", 2.0, {{0, "se_bubble000.mp3"}}},
        {13, 302, true, "particleOugiAnimationDone", 5.5, {{0, "se_ougi_zud000.mp3"}, {4.2, "se_ougi_zud001.mp3"}}},
        {14,
         306,
         true,
         "particleOugiAnimationDone",
         5.3,
         {{0.1, "se_impact000.mp3"},
          {0.2, "se_impact000.mp3"},
          {0.3, "se_impact000.mp3"},
          {0.4, "se_impact000.mp3"},
          {0.5, "se_impact000.mp3"},
          {0.8, "se_ougi_vod001.mp3"},
          {2.0, "se_ougi_vod002.mp3"}}},
        {15, 51, false, "cureMPParticleAnimationDone", 1.0, {{0, "se_cure000.mp3"}}},
        {16,
         19,
         true,
         "particleOugiAnimationDone",
         2.5,
         {{0, "se_ougi_darur000.mp3"},
          {0.3, "se_ougi_darur000.mp3"},
          {0.6, "se_ougi_darur000.mp3"},
          {0.9, "se_ougi_darur000.mp3"},
          {1.2, "se_ougi_darur000.mp3"},
          {1.6, "se_ougi_darur000.mp3"},
          {1.7, "se_ougi_darur000.mp3"},
          {1.8, "se_ougi_darur000.mp3"},
          {1.9, "se_ougi_darur000.mp3"},
          {2.0, "se_ougi_darur001.mp3"}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        // The cast gives both arms of the conditional a common type, as the two fakes are
        // different classes.
        engine::Node* owner = row.monster ? static_cast<engine::Node*>(monster_) : member_;
        std::vector<Report>& reports = row.monster ? monster_->reports : member_->reports;
        reports.clear();
        BattleParticle* effect = effectUnder(owner, row.kind);
        // The effect's own count and the node's list must agree, because sprites() walks the tags
        // by the first of them.
        EXPECT_EQ(effect->getChildCount(), row.children);
        EXPECT_EQ(static_cast<int>(effect->getChildrenCount()), row.children);
        EXPECT_EQ(effect->getUnique(), row.kind);

        // Noted after building and just before the start, so that the times in the table count
        // from startPartcile().
        const double start = now();
        effect->startPartcile();
        EXPECT_TRUE(effect->isVisible());
        // 7 s is more than the longest row needs, which is kind 13 with 5.5 s.
        runUntilReported(reports, 7.0);
        // An assertion that stops the test, because reports[0] is read next.
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].call, row.end);
        // Kind 0 is due at 1.6 s, so an end between 1.6 and about 1.617 s passes.
        EXPECT_GE(reports[0].time - start, row.endAt - kTolerance);
        EXPECT_LE(reports[0].time - start, row.endAt + kFrame + kTolerance);
        EXPECT_FALSE(effect->isVisible()) << "the end hides the effect";
        // Every motion is over when the effect ends, except those of kind 6, whose ring and shock
        // the hide cuts off at 1 s.
        EXPECT_EQ(stillMoving(effect), row.kind == 6 ? 2 : 0);

        // Read after the end has come, since kind 6 has its sound and its end both at 1.0 s.
        const auto sounds = soundsSince(start);
        ASSERT_EQ(sounds.size(), row.sounds.size());
        // Order and time both count: kind 16 plays the same file nine times, and only the times
        // tell those entries apart.
        for (size_t i = 0; i < sounds.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(sounds[i].second, row.sounds[i].file);
            EXPECT_GE(sounds[i].first, row.sounds[i].at - kTolerance);
            EXPECT_LE(sounds[i].first, row.sounds[i].at + kFrame + kTolerance);
        }
        // Another second of play gives a second end the time to show up.
        engine::test::advance(1.0);
        EXPECT_EQ(reports.size(), 1u) << "one end per start";
        effect->removeFromParent();
    }
}

TEST_F(BattleParticleTest, AStartWhileOnePlaysEndsOnceForTheLastStart) {
    BattleParticle* slash = effectUnder(member_, 3);
    slash->startPartcile();
    engine::test::advance(0.3);
    const double second = now();
    slash->startPartcile();
    // If the first start's end were still pending, it would come 0.6 s after that start and the
    // second at 0.9 s, making two reports. The wait runs to 1.8 s, past both.
    engine::test::advance(1.5);
    ASSERT_EQ(member_->reports.size(), 1u);
    EXPECT_NEAR(member_->reports[0].time - second, 0.6, kFrame + kTolerance);
}

TEST_F(BattleParticleTest, EndRoutinesUnderAnotherParentDoNothingAndTheEffectStaysVisible) {
    // A special under a member, the cures under the monster, an attack under a plain layer.
    const std::pair<int, engine::Node*> rows[] = {{13, member_}, {7, monster_}, {15, monster_}, {0, layer_}};
    for (const auto& [kind, parent] : rows) {
        SCOPED_TRACE(kind);
        BattleParticle* effect = effectUnder(parent, kind);
        effect->startPartcile();
        // Kind 13 is the longest of these rows with 5.5 s, so by 6 s each end has had its turn.
        // The effect would be hidden by then under its proper owner.
        engine::test::advance(6.0);
        EXPECT_TRUE(effect->isVisible());
        effect->removeFromParent();
    }
    EXPECT_TRUE(monster_->reports.empty());
    EXPECT_TRUE(member_->reports.empty());
}

TEST_F(BattleParticleTest, AKindOutsideTheTableIsAnEmptyNodeThatAStartOnlyShows) {
    // -1 and 17 lie just outside the kinds 0 to 16, and 99 lies far outside.
    for (int kind : {-1, 17, 99}) {
        BattleParticle* effect = effectUnder(monster_, kind);
        EXPECT_EQ(effect->getChildCount(), 0);
        EXPECT_EQ(effect->getChildrenCount(), 0u);
        const double start = now();
        effect->startPartcile();
        EXPECT_TRUE(effect->isVisible());
        engine::test::advance(7.0);
        EXPECT_TRUE(effect->isVisible());
        EXPECT_TRUE(soundsSince(start).empty());
    }
    EXPECT_TRUE(monster_->reports.empty());
}

TEST_F(BattleParticleTest, TheSlashShiftsItsNodeAndCutsFromTheCorner) {
    BattleParticle* effect = BattleParticle::create(3);
    EXPECT_EQ(effect->getPosition(), Vec2(50, 50));
    // The builder has already moved the node to (50, 50). Setting the same position again must
    // leave it there and not add up to (100, 100).
    effect->setPosition(50, 50); // where its member puts it
    EXPECT_EQ(effect->getPosition(), Vec2(50, 50));
    BattleAttackBase* slash = sprites(effect)[0];
    ASSERT_NE(slash, nullptr);
    EXPECT_EQ(slash->getAnchorPoint(), Vec2(1, 1));
    EXPECT_EQ(slash->getXX2(), -90);
    EXPECT_EQ(slash->getYY2(), -90);
}

TEST_F(BattleParticleTest, SwirlsLeaveOneSpotTwentiethsOfASecondApart) {
    BattleParticle* wind = effectUnder(member_, 8);
    for (int i = 0; i < 20; ++i) {
        auto* swirl = dynamic_cast<BattleCircleParticle*>(wind->getChildByTag(100 + i));
        ASSERT_NE(swirl, nullptr);
        EXPECT_EQ(swirl->getUnique(), 4090);
        EXPECT_EQ(swirl->getStartPosition(), Vec2(-65, -60));
        EXPECT_EQ(swirl->getPosition(), Vec2(-65, -60));
        EXPECT_EQ(swirl->getScale(), 0.0f);
        // The delays run from 0 for the first swirl to 0.95 s for the last. They are stored as
        // floats, so the tolerance is wider than kTolerance.
        EXPECT_NEAR(swirl->getDelay(), 0.05 * i, 1e-5);
    }
}

// The random draws of a composition, made again from the same seed in the listed order.
class DrawsTest : public BattleParticleTest {
protected:
    // The first seeding fixes what the builder draws, and the second rewinds the generator so that
    // roll() returns the same values again. No other draw may come between the second seeding and
    // a test's first roll. Two calls with one kind give the same composition, which the missing
    // frame test relies on.
    BattleParticle* buildFromSeed(int kind) {
        reseed();
        BattleParticle* effect = effectUnder(monster_, kind);
        reseed();
        return effect;
    }
    static int roll(int low, int high) { return Util::sharedUtil()->getRandInt(low, high); }
    // Three separate statements keep the order red, green, blue. As arguments of one call the
    // draws could run in any order, because C++ leaves that order open.
    static Color3B rollColour() {
        const int r = roll(0, 255);
        const int g = roll(0, 255);
        const int b = roll(0, 255);
        return Color3B(uint8_t(r), uint8_t(g), uint8_t(b));
    }
    // Positions and opacities are compared exactly, so callers must repeat the builder's
    // arithmetic. Scales and times come from divisions and are allowed a few units of float
    // rounding.
    static void expectRecord(const BattleAttackBase* s, Vec2 start, float startScale, float startOpacity, Vec2 end,
                             float endScale, float endOpacity, float delay, float d1, float d2, int code) {
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->getUnique(), code);
        EXPECT_EQ(s->getStart().position, start);
        EXPECT_FLOAT_EQ(s->getStart().scale.x, startScale);
        EXPECT_FLOAT_EQ(s->getStart().scale.y, startScale);
        EXPECT_EQ(s->getStart().opacity, startOpacity);
        EXPECT_EQ(s->getEnd().position, end);
        EXPECT_FLOAT_EQ(s->getEnd().scale.x, endScale);
        EXPECT_EQ(s->getEnd().opacity, endOpacity);
        EXPECT_FLOAT_EQ(s->getTiming().delay, delay);
        EXPECT_FLOAT_EQ(s->getTiming().duration1, d1);
        EXPECT_FLOAT_EQ(s->getTiming().duration2, d2);
    }
};

TEST_F(DrawsTest, ZudsStarsEachDrawThenTheFirstTenBallsFollowTheirStar) {
    BattleParticle* effect = buildFromSeed(0);
    const auto s = sprites(effect);
    ASSERT_EQ(s.size(), 31u);
    expectRecord(s[0], {0, 0}, 0, 255, {0, 0}, 0.5f, 255, 0, 0.25f, 0.25f, 200);
    // Runs apart from i because balls sit between the stars: star 0 is entry 1, its ball entry 2,
    // star 1 entry 3. From star 10, entry 21, the stars follow each other directly.
    size_t next = 1;
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        // A star takes seven draws: size, three colour parts, two offsets and an angle. A size of
        // 45 means scale 0.45 from start to end, and a dx of -3 means an end 30 to the left.
        const int size = roll(20, 80);
        const Color3B colour = rollColour();
        const int dx = roll(-10, 10);
        const int dy = roll(-10, 10);
        const int angle = roll(0, 360);
        const BattleAttackBase* star = s[next++];
        expectRecord(star, {0, 0}, size / 100.0f, 255, Vec2(10.0f * dx, 10.0f * dy), size / 100.0f, 255, 1, 0.2f,
                     0.2f, 210);
        EXPECT_EQ(star->getColor(), colour);
        EXPECT_EQ(star->getRotationTarget(), angle);
        EXPECT_EQ(star->getChildrenCount(), 0u) << "no inner sprite";
        // A ball's six draws come right after those of its own star, not in a loop after all the
        // stars. Unlike a star, which keeps its size, a ball grows to scale 1.
        if (i < 10) {
            const int ballSize = roll(5, 20);
            const Color3B ballColour = rollColour();
            const int bx = roll(-10, 10);
            const int by = roll(-10, 10);
            const BattleAttackBase* ball = s[next++];
            expectRecord(ball, {0, 0}, ballSize / 100.0f, 255, Vec2(10.0f * bx, 10.0f * by), 1, 255, 1, 0.2f, 0.2f,
                         220);
            EXPECT_EQ(ball->getColor(), ballColour);
        }
    }
}

TEST_F(DrawsTest, ZudsSpecialConvergesFromNineteenDirectionsInRadiansThenSparks) {
    BattleParticle* effect = buildFromSeed(13);
    const auto s = sprites(effect);
    ASSERT_EQ(s.size(), 302u);
    for (int i = 0; i < 200; ++i) {
        SCOPED_TRACE(i);
        const int a = roll(0, 18);
        const int d = roll(1, 10);
        const int e = roll(0, 100);
        // For a = 1 the angle is 10 radians, giving about (-168, -109). The sum is done in double
        // and narrowed at the end, since the position is compared exactly.
        const Vec2 from(float(200 * std::cos(10.0 * a)), float(200 * std::sin(10.0 * a)));
        // One value serves as the delay and both durations: e = 40 gives 0.9 s, and the range is
        // 0.5 to 1.5 s.
        const float t = e / 100.0f + 0.5f;
        expectRecord(s[i], from, d / 100.0f, 0, {0, 200}, d / 100.0f, 255, t, t, t, 1040);
        EXPECT_NEAR(s[i]->getStart().position.length(), 200.0f, 1e-3);
    }
    // These two sprites use no random values, so the sparks' draws follow directly on those of the
    // balls.
    expectRecord(s[200], {0, 200}, 0, 255, {0, 0}, 0.5f, 255, 0.5f, 0.5f, 0.5f, 1030);
    expectRecord(s[201], {0, 0}, 0, 255, {0, 0}, 0, 255, 0.8f, 0.8f, 0.8f, 1010);
    for (int i = 0; i < 100; ++i) {
        SCOPED_TRACE(i);
        const int o = roll(5, 20);
        const int t = roll(0, 10);
        const int x = roll(-200, 200);
        const int y = roll(-200, 200);
        // The delays fall between 4.1 and 4.2 s; a t of 7 gives 4.17 s.
        expectRecord(s[202 + i], {0, 0}, o / 100.0f, 255, Vec2(float(x), float(y)), 0, 255, t / 100.0f + 4.1f, 0.5f,
                     0.5f, 1020);
    }
    // The balls fall on the circle of radius 200 from a whole turn, not a half: 10a radians.
    bool below = false;
    // Read as degrees, 0 to 180 would keep y at zero or above. A single ball below -1 therefore
    // proves radians, with room for rounding.
    for (int i = 0; i < 200; ++i) {
        below = below || s[i]->getStart().position.y < -1.0f;
    }
    EXPECT_TRUE(below);
}

TEST_F(DrawsTest, VodsSpecialArrowsWaitInWavesAndOnlyTheFirstHasNoOffset) {
    BattleParticle* effect = buildFromSeed(14);
    const auto s = sprites(effect);
    ASSERT_EQ(s.size(), 306u);
    // 5 x 20 x 4 = 400 values have to be used up here, or the arrows' draws would all be shifted.
    for (int group = 0; group < 5; ++group) {
        for (int i = 0; i < 20; ++i) {
            for (int draw = 0; draw < 4; ++draw) {
                roll(0, 1); // the impacts' draws: each takes one value whatever its bounds
            }
        }
    }
    EXPECT_EQ(s[105]->getUnique(), 3010);
    EXPECT_EQ(s[105]->getAnchorPoint(), Vec2(0.5f, 0.0f));
    // Added up in float just like a running total, because the delay below is built from it.
    float offset = 0.0f;
    for (int i = 0; i < 200; ++i) {
        SCOPED_TRACE(i);
        const int x = roll(-200, 200);
        const int pick = roll(0, 1);
        const int e = roll(30, 50);
        const int f = roll(1, 10);
        const BattleAttackBase* arrow = s[106 + i];
        // An arrow keeps its x and rises from -120 to 480. With f = 3 and i = 25 its delay is 0.3
        // + 0.24 = 0.54 s.
        expectRecord(arrow, Vec2(float(x), -120), 1, 0, Vec2(float(x), 480), 1, 255, f / 10.0f + offset, e / 100.0f,
                     e / 100.0f, 3040);
        EXPECT_EQ(arrow->getColor(), pick == 1 ? Color3B::WHITE : Color3B::YELLOW);
        // Integer division makes the waves: arrows 1 to 20 wait an extra 0.12 s, 21 to 40 wait
        // 0.24 s, and the last wave, from 181, waits 1.2 s.
        const float expectedOffset = i == 0 ? 0.0f : 0.12f * ((i - 1) / 20 + 1);
        EXPECT_NEAR(offset, expectedOffset, 1e-5);
        if (i % 20 == 0) {
            offset += 0.12f;
        }
    }
}

TEST_F(DrawsTest, AMissingFrameLeavesItsSpritesOutButKeepsTheDrawsAndTheTimeline) {
    // The reference is built while the star frame still exists; its balls' end poses are kept for
    // comparison.
    BattleParticle* whole = buildFromSeed(0);
    std::vector<effect::Pose> balls;
    for (BattleAttackBase* s : sprites(whole)) {
        if (s->getUnique() == 220) {
            balls.push_back(s->getEnd());
        }
    }
    ASSERT_EQ(balls.size(), 10u);

    engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName("Star_03");
    BattleParticle* starless = buildFromSeed(0);
    const auto s = sprites(starless);
    // 31 sprites less the 20 stars. The tags close up, so ball i is found at entry i + 1, after
    // the circle.
    ASSERT_EQ(s.size(), 11u) << "the circle and the ten balls, tagged 100 to 110";
    for (size_t i = 0; i < balls.size(); ++i) {
        ASSERT_NE(s[i + 1], nullptr);
        EXPECT_EQ(s[i + 1]->getUnique(), 220);
        EXPECT_EQ(s[i + 1]->getEnd().position, balls[i].position) << "the stars' draws were still made";
    }
    const double start = now();
    starless->startPartcile();
    runUntilReported(monster_->reports, 3.0);
    ASSERT_EQ(monster_->reports.size(), 1u);
    // Only the second effect was started, so the one report is its own. Its end still comes at 1.6
    // s, which shows that the timeline does not hang on the missing sprites.
    EXPECT_NEAR(monster_->reports[0].time - start, 1.6, kFrame + kTolerance);
    EXPECT_EQ(soundsSince(start).size(), 1u);
}

} // namespace
} // namespace rpgtest
