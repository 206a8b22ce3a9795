/*
 * Checks the cut-in pictures shown over a battle: what each member's is built from, how its parts
 * move and when it reports that it is done. cutinOf builds one and adds it, normally to the fake
 * battle, where it stays hidden until startParticles sets its children going. The battle records
 * the closing report, and the tests step the engine frame by frame to compare times and positions.
 * Children are reached by their place in the build order through child(), so the indices used here
 * depend on the composition in the first test's table.
 */
#include "EffectFixture.h"

#include "rpg/CutinBase.h"
#include "rpg/CutinCharaShadow.h"
#include "rpg/CutinMagic.h"
#include "rpg/CutinParticle.h"

#include <map>

namespace rpgtest {
namespace {

using engine::Color3B;
using engine::Vec2;

constexpr double kFrame = 1.0 / 60.0;
// Adds the picture's colour to what is already on the screen, so overlapping parts grow brighter.
const engine::BlendFunc kOneOne{GL_ONE, GL_ONE};

class CutinParticleTest : public EffectFixture {
protected:
    void SetUp() override {
        EffectFixture::SetUp();
        battle_ = FakeBattle::create();
        engine::test::runScene(battle_);
        engine::test::step(); // the battle's scene takes over
    }

    // The parent matters to the result: a cut-in reports its end to a battle and to nothing else.
    CutinParticle* cutinOf(int member, engine::Node* parent = nullptr) {
        CutinParticle* cutin = CutinParticle::create(member);
        (parent ? parent : battle_)->addChild(cutin, 7);
        return cutin;
    }

    // Tags run from 100 in build order, so index 0 is tag 100. The result is null if the child is
    // of another class, which lets callers ask for each class in turn.
    template <class T> static T* child(const CutinParticle* cutin, int index) {
        return dynamic_cast<T*>(cutin->getChildByTag(100 + index));
    }

    // Children by class and code.
    static std::map<std::string, int> census(const CutinParticle* cutin) {
        // A child of none of the three classes, or a gap in the tags, ends up under "?". The
        // comparison with the table then fails instead of passing over it.
        std::map<std::string, int> counts;
        for (int i = 0; i < cutin->getChildCount(); ++i) {
            if (auto* s = child<CutinBase>(cutin, i)) {
                ++counts["base " + std::to_string(s->getUnique())];
            } else if (auto* m = child<CutinMagic>(cutin, i)) {
                ++counts["magic " + std::to_string(m->getUnique())];
            } else if (auto* a = child<CutinCharaShadow>(cutin, i)) {
                ++counts["shadow " + std::to_string(a->getUnique())];
            } else {
                ++counts["?"];
            }
        }
        return counts;
    }

    static int stillMoving(const CutinParticle* cutin) {
        int moving = 0;
        for (engine::Node* c : cutin->getChildren()) {
            moving += c->getNumberOfRunningActions() > 0;
        }
        return moving;
    }

    FakeBattle* battle_ = nullptr;
};

TEST_F(CutinParticleTest, EachMemberHasItsCompositionAndAnyOtherNumberIsVods) {
    using Census = std::map<std::string, int>;
    // The counts add up to the number of children: 1 + 1 + 50 + 25 + 3 + 13 = 93 for member 0, 1 +
    // 200 + 9 + 3 + 1 = 214 for member 1 and 1 + 300 + 9 + 3 + 1 = 314 for member 2.
    const struct {
        int member;
        int children;
        Census census;
    } rows[] = {
        {0, 93,
         {{"base 200", 1}, {"magic 240", 1}, {"base 220", 50}, {"base 210", 25}, {"base 230", 3}, {"shadow 250", 13}}},
        {1, 214, {{"base 300", 1}, {"base 310", 200}, {"shadow 320", 9}, {"base 330", 3}, {"base 340", 1}}},
        {2, 314, {{"base 400", 1}, {"base 410", 300}, {"shadow 440", 9}, {"base 430", 3}, {"base 420", 1}}},
        {5, 314, {{"base 400", 1}, {"base 410", 300}, {"shadow 440", 9}, {"base 430", 3}, {"base 420", 1}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.member);
        CutinParticle* cutin = cutinOf(row.member);
        EXPECT_EQ(cutin->getChildCount(), row.children);
        // The cut-in's own count must match the engine's, or walking the tags by index would miss
        // children.
        EXPECT_EQ(static_cast<int>(cutin->getChildrenCount()), row.children);
        EXPECT_EQ(census(cutin), row.census);
        EXPECT_FALSE(cutin->isVisible()) << "built hidden";
        EXPECT_EQ(cutin->getUnique(), row.member);
    }
}

TEST_F(CutinParticleTest, EveryMotionIsOverOrOffScreenBy3Point2SecondsAndVodsBarEndsExactlyThen) {
    for (int member : {0, 1, 2}) {
        SCOPED_TRACE(member);
        // The battle is shared by the three rounds, so the last round's report has to go before
        // the loop below waits for a new one.
        battle_->reports.clear();
        CutinParticle* cutin = cutinOf(member);
        CutinBase* bar = child<CutinBase>(cutin, 0);
        const double start = now();
        cutin->startParticles();
        EXPECT_TRUE(cutin->isVisible());
        bool barMovingBefore = false;
        // The bar is looked at before each step, so once the report arrives the flag tells how it
        // stood one frame earlier. The limit of 4 s ends the wait if no report comes.
        while (battle_->reports.empty() && now() - start < 4.0) {
            barMovingBefore = bar->getNumberOfRunningActions() > 0;
            engine::test::step();
        }
        ASSERT_EQ(battle_->reports.size(), 1u);
        EXPECT_EQ(battle_->reports[0].call, "cutinDone(false, " + std::to_string(member) + ")");
        EXPECT_NEAR(battle_->reports[0].time - start, 3.2, kFrame);
        EXPECT_FALSE(cutin->isVisible());
        EXPECT_EQ(bar->getNumberOfRunningActions(), 0u);
        // Vod's last wave of arrows (delay 2.8 s, flights up to 0.5 s) still flies, but beyond
        // the right edge of the screen, where the hide cuts it off unseen.
        for (engine::Node* c : cutin->getChildren()) {
            if (c->getNumberOfRunningActions() > 0) {
                auto* arrow = dynamic_cast<CutinBase*>(c);
                ASSERT_NE(arrow, nullptr);
                EXPECT_EQ(member, 2);
                EXPECT_EQ(arrow->getUnique(), 410);
                EXPECT_GT(arrow->getBoundingBox().getMinX(), 320.0f);
            }
        }
        if (member == 2) {
            // Together with the check above that the bar has stopped, this puts the end of its
            // motion in the same frame as the report.
            EXPECT_TRUE(barMovingBefore) << "Vod's bar moves up to the last frame";
        }
        cutin->removeFromParent();
    }
}

TEST_F(CutinParticleTest, DarursFirstArrowJumpsToItsEndTheOthersFly) {
    CutinParticle* cutin = cutinOf(1);
    CutinBase* first = child<CutinBase>(cutin, 1);
    CutinBase* second = child<CutinBase>(cutin, 2);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // A first stretch of no length is what makes this arrow jump; the second arrow takes 0.12 s
    // and can be seen on its way.
    EXPECT_EQ(first->getTiming().duration1, 0.0f);
    EXPECT_FLOAT_EQ(second->getTiming().duration1, 0.12f);
    EXPECT_LT(first->getStart().position.y, 0.0f) << "below the screen";
    EXPECT_EQ(first->getEnd().position.y, 820.0f) << "above it";
    EXPECT_EQ(first->getRotation(), -45.0f);

    cutin->startParticles();
    bool firstSeenBetween = false;
    bool secondSeenBetween = false;
    // At 60 frames a second this is about 3.3 s, just past the 3.2 s a cut-in lasts.
    for (int frame = 0; frame < 200; ++frame) {
        engine::test::step();
        const auto between = [](const CutinBase* arrow) {
            const Vec2 p = arrow->getPosition();
            // Compared with the exact start and end, so one frame at any point in between counts
            // as a visible flight.
            return p != arrow->getStart().position && p != arrow->getEnd().position;
        };
        firstSeenBetween = firstSeenBetween || between(first);
        secondSeenBetween = secondSeenBetween || between(second);
    }
    EXPECT_FALSE(firstSeenBetween) << "no visible flight";
    EXPECT_TRUE(secondSeenBetween);
    EXPECT_EQ(first->getPosition(), first->getEnd().position);
    EXPECT_EQ(first->getRotation(), -45.0f) << "a reset keeps the turn";
}

TEST_F(CutinParticleTest, OnlyABattleIsToldTheCutInIsDone) {
    auto* plain = engine::Layer::create();
    // The layer itself hangs in the battle, so this also shows that only the direct parent counts,
    // not one further up.
    battle_->addChild(plain);
    CutinParticle* elsewhere = cutinOf(0, plain);
    elsewhere->startParticles();
    engine::test::advance(3.5);
    EXPECT_FALSE(elsewhere->isVisible()) << "hidden all the same";
    EXPECT_TRUE(battle_->reports.empty());
}

TEST_F(CutinParticleTest, BuildersSetWhatTheMotionsDoNotReset) {
    CutinParticle* zud = cutinOf(0);
    CutinBase* bar = child<CutinBase>(zud, 0);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getPosition(), Vec2(160, 0)) << "the bar's start state is applied at once";
    EXPECT_EQ(bar->getScaleX(), 0.0f);
    EXPECT_EQ(bar->getScaleY(), 8.0f);
    EXPECT_EQ(bar->getAnchorPoint(), Vec2(0.5f, 0.0f));
    CutinBase* arrow = child<CutinBase>(zud, 2);
    // Still at the default origin: the start state of an arrow is applied when its motion begins,
    // not when it is built.
    EXPECT_EQ(arrow->getPosition(), Vec2(0, 0)) << "the others wait for their start";
    EXPECT_EQ(arrow->getAnchorPoint(), Vec2(0.5f, 1.0f));
    EXPECT_EQ(arrow->getBlendFunc(), kOneOne);
    CutinMagic* magic = child<CutinMagic>(zud, 1);
    ASSERT_NE(magic, nullptr);
    EXPECT_EQ(magic->getPosition(), Vec2(160, 0));

    // The bar, the magic, 50 arrows and 25 more take the indices 0 to 76, so the first of the
    // three pictures is at 77.
    CutinBase* picture = child<CutinBase>(zud, 77);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getUnique(), 230);
    EXPECT_EQ(picture->getLocalZOrder(), 3);
    ASSERT_EQ(picture->getChildrenCount(), 1u);
    auto* back = dynamic_cast<engine::Sprite*>(picture->getChildren()[0]);
    EXPECT_EQ(back->getColor(), Color3B(205, 97, 155));
    EXPECT_EQ(back->getScale(), 2.0f);
    EXPECT_EQ(back->getLocalZOrder(), -1);
    EXPECT_EQ(back->getPosition(), Vec2(160, 200));

    CutinParticle* vod = cutinOf(2);
    for (int i = 1; i <= 300; ++i) {
        CutinBase* a = child<CutinBase>(vod, i);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->getRotation(), 90.0f);
        // k = sx / 100 × 16 truncated, with sx from 30 to 40: the arrow starts just off the left.
        const float x = a->getStart().position.x;
        // For sx 30, 4.8 is cut to 4, and for sx 40, 6.4 is cut to 6. Half of a k from 4 to 6 in
        // whole numbers is 2 or 3, which gives the two positions allowed.
        EXPECT_TRUE(x == -2.0f || x == -3.0f) << x;
    }
    CutinParticle* darur = cutinOf(1);
    EXPECT_EQ(child<CutinBase>(darur, 0)->getRotation(), 45.0f);
}

TEST_F(CutinParticleTest, AfterImagesWaitTheirDelayShowAtHalfOpacityAndFadeInASecond) {
    CutinParticle* zud = cutinOf(0);
    // The three pictures end at index 79, so the 13 shadows fill 80 to 92.
    CutinCharaShadow* first = child<CutinCharaShadow>(zud, 80);
    CutinCharaShadow* last = child<CutinCharaShadow>(zud, 92);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(first->getPosition(), Vec2(-80, 360));
    EXPECT_EQ(last->getPosition(), Vec2(160, 180));
    EXPECT_FLOAT_EQ(last->getDelay(), 0.24f);
    EXPECT_EQ(first->getOpacity(), 0);
    EXPECT_EQ(first->getScale(), 0.5f);
    EXPECT_EQ(first->getBlendFunc(), kOneOne);
    EXPECT_EQ(first->getLocalZOrder(), 2);

    zud->startParticles();
    // Half of the full 255, rounded up.
    EXPECT_EQ(first->getOpacity(), 128) << "no delay: at once";
    engine::test::advance(0.2);
    // At 0.2 s the last shadow's delay of 0.24 s isn't over yet.
    EXPECT_EQ(last->getOpacity(), 0);
    engine::test::advance(0.1);
    // At 0.3 s it is about 0.06 s into its one-second fade: 128 x 0.94 is about 120, still above
    // 100.
    EXPECT_GT(last->getOpacity(), 100);
    // This reaches 1.3 s, past the last shadow's end at 0.24 + 1 = 1.24 s.
    engine::test::advance(1.0);
    EXPECT_EQ(first->getOpacity(), 0);
    EXPECT_EQ(last->getOpacity(), 0);
}

} // namespace
} // namespace rpgtest
