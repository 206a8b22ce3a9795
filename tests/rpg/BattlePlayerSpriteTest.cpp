/*
 * Drives the body of one battle member through hits, cures and touches, and checks the colours and
 * face it shows, the voices played and the calls its actor or the map hears. Each test gets its
 * body from bodyOf, which runs a new scene, puts a new actor in its layer and the body under the
 * actor. The tests then move time or a finger and look at the result. The actor and map pointers
 * are shared between the helper and the tests, and the actor pointer refers to the latest body's
 * actor.
 */
#include "RPGWidgetFixture.h"

#include "core/SceneServices.h"
#include "core/Util.h"
#include "engine/SpriteFrameCache.h"
#include "rpg/BattlePlayerBack.h"
#include "rpg/BattlePlayerFaceSprite.h"
#include "rpg/BattlePlayerSprite.h"

#include <optional>

namespace rpgwidget {
namespace {

const engine::Color3B kWhite = engine::Color3B::WHITE;
// White at seven tenths: 255 x 0.7 is 178.5, cut to 178.
const engine::Color3B kDim(178, 178, 178);

// A member as an actor places it: the actor at (100, 100), the body at its origin at scale 0.5
// (80 x 100 on screen), the base position the actor's.
const engine::Vec2 kOn(100, 100);
// The body is 80 wide round x 100 and ends at x 140, so this point is 60 clear of it.
const engine::Vec2 kOff(200, 100);

class BattlePlayerSpriteTest : public RPGWidgetFixture {
protected:
    // The member's actor and body in a battle, or on the map (the scene's layer tagged 999).
    BattlePlayerSprite* bodyOf(int member, bool onMap = false) {
        // A test that loops gets a new scene and a new actor from each call, so settings made on
        // the previous actor are gone. The map pointer is written on the map path only: after a
        // battle call it still holds whatever it held before.
        engine::Layer* layer = nullptr;
        if (onMap) {
            map = runOwner<FakeMap>(SceneTag::RPGMap);
            layer = map;
        } else {
            layer = runOwner<FakeBattle>(SceneTag::Battle);
        }
        actor = FakeActor::create();
        actor->setPosition(kOn);
        layer->addChild(actor, 3);
        BattlePlayerSprite* body = BattlePlayerSprite::create(member, 0);
        body->setScale(0.5f);
        // The body lies at its actor's origin, so its own position says nothing about the screen.
        // The hit box is centred on this base position instead.
        body->setBasePosition(kOn);
        body->addTouch();
        actor->addChild(body, 1);
        // Sounds made while the scene was set up are dropped, because the tests compare exact
        // lists and counts of effects.
        audio()->clearCalls();
        return body;
    }

    // True when body and face both have the given colour, which may be white as well as dim. It
    // reads the face without a check, so it can't be used on a body without one.
    static bool dimmed(const BattlePlayerSprite* body, const engine::Color3B& colour) {
        return body->getColor() == colour && body->getFaceSprite()->getColor() == colour;
    }

    FakeActor* actor = nullptr;
    FakeMap* map = nullptr;
};

TEST_F(BattlePlayerSpriteTest, ABodyCarriesItsFaceAndTheBackdropItsMembersColours) {
    BattlePlayerSprite* body = bodyOf(1);
    // The content size ignores the scale of 0.5 that bodyOf sets. The face's position of (80, 100)
    // below is the middle of this unscaled size.
    EXPECT_EQ(body->getContentSize(), engine::Size(160, 200));
    BattlePlayerFaceSprite* face = body->getFaceSprite();
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->getPosition(), engine::Vec2(80, 100));
    EXPECT_EQ(face->getLocalZOrder(), 1);
    EXPECT_EQ(face->getMember(), 1);
    EXPECT_TRUE(body->isCascadeOpacityEnabled());
    EXPECT_EQ(BattlePlayerSprite::create(5, 0), nullptr) << "no frame, no body";

    // Each dim colour is the bright one at seven tenths, cut to whole numbers: 182 gives 127 and
    // 193 gives 135. Member 7 expects the same pair as member 2.
    const struct {
        int member;
        engine::Color3B bright, dim;
    } cases[] = {
        {0, {255, 182, 193}, {178, 127, 135}},
        {1, {255, 0, 0}, {178, 0, 0}},
        {2, {255, 255, 0}, {178, 178, 0}},
        {7, {255, 255, 0}, {178, 178, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.member);
        BattlePlayerBack* back = BattlePlayerBack::create(c.member);
        actor->addChild(back, -5);
        EXPECT_EQ(back->getColor(), c.dim) << "built dim";
        EXPECT_EQ(back->getScaleY(), 1.25f);
        // One tint period goes from dim to bright and the next goes back, so two make a cycle.
        back->startTintAnimation();
        advance(BattlePlayerBack::kTintTime);
        EXPECT_EQ(back->getColor(), c.bright);
        advance(BattlePlayerBack::kTintTime);
        EXPECT_EQ(back->getColor(), c.dim);
        advance(BattlePlayerBack::kTintTime);
        // Stopped one period into the second cycle; the bright colour must stay and no action may
        // be left running.
        back->stopTintAnimation();
        EXPECT_EQ(back->getColor(), c.bright);
        EXPECT_EQ(back->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(BattlePlayerSpriteTest, AHitShowsTheHurtFaceForASecondAndAFatalOneDimsTheBody) {
    // Seeds whose first draw of 0..2 is 2 (the second hurt voice) and is not.
    std::optional<uint32_t> seedOf2, seedOfOther;
    // Each seed gets one draw, which files it under one of the two results. A later seed may
    // replace an earlier one until both are found: if 1 and 2 give another number and 3 gives 2,
    // the pair is 3 and 2.
    for (uint32_t seed = 1; seed < 100 && !(seedOf2 && seedOfOther); ++seed) {
        sys::test::fixSeed(seed);
        reseed();
        (Util::sharedUtil()->getRandInt(0, 2) == 2 ? seedOf2 : seedOfOther) = seed;
    }
    // Stops the test here, since the table below dereferences both.
    ASSERT_TRUE(seedOf2 && seedOfOther);
    const struct {
        const char* situation;
        uint32_t seed;
        bool dead;
        const char* voice;
    } cases[] = {
        {"alive, the draw gives 2", *seedOf2, false, "rpg_damage002_001.mp3"},
        {"alive, another draw", *seedOfOther, false, "rpg_damage002_000.mp3"},
        {"dead: no draw", *seedOf2, true, "rpg_damage002_000.mp3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.situation);
        BattlePlayerSprite* body = bodyOf(2);
        // Seeded only after the body is built, so that nothing drawn during the set-up can use up
        // the first draw, which the expected voice depends on.
        sys::test::fixSeed(c.seed);
        reseed();
        body->damage(30, c.dead);
        EXPECT_EQ(body->getFaceSprite()->getFace(), BattlePlayerFaceSprite::kHurtFace);
        EXPECT_EQ(effects(), (std::vector<std::string>{c.voice}));
        if (c.dead) {
            EXPECT_EQ(Util::sharedUtil()->getRandInt(0, 2), 2) << "the seed's first draw is still to come";
        }

        advance(BattlePlayerSprite::kShakeTime);
        EXPECT_EQ(actor->calls, (Calls{"damageAnimationDone"})) << "after the 0.5-s shake";
        // The shake moves the body about, and it must end exactly where it began.
        EXPECT_EQ(body->getPosition(), engine::Vec2::ZERO);
        // The shake time is already spent, so this stops two frames before the hurt time is over,
        // counted from the hit. The hurt face and the white colour must last until then; the two
        // frames further down reach the end.
        advance(BattlePlayerSprite::kHurtTime - BattlePlayerSprite::kShakeTime - 2.0 / 60);
        EXPECT_EQ(body->getFaceSprite()->getFace(), BattlePlayerFaceSprite::kHurtFace);
        EXPECT_TRUE(dimmed(body, kWhite));
        advance(2.0 / 60);
        EXPECT_EQ(body->getFaceSprite()->getFace(),
                  c.dead ? BattlePlayerFaceSprite::kHurtFace : BattlePlayerFaceSprite::kNormalFace);
        EXPECT_TRUE(dimmed(body, c.dead ? kDim : kWhite));
        // The list held one voice right after the hit. A fatal hit has added the death voice by
        // the end of the hurt time, along with the dimming.
        EXPECT_EQ(effects().size(), c.dead ? 2u : 1u);
        if (c.dead) {
            EXPECT_EQ(effects().back(), "rpg_dead002_000.mp3");
        }
    }
}

TEST_F(BattlePlayerSpriteTest, AFatalHitEndsOnTimeWithoutAFace) {
    // Removed before the body is built, because the body looks for its face frame then; with none
    // it goes without a face.
    engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName(BattlePlayerFaceSprite::frameName(0, 0));
    BattlePlayerSprite* body = bodyOf(0);
    ASSERT_EQ(body->getFaceSprite(), nullptr);
    body->damage(99, true);
    advance(BattlePlayerSprite::kHurtTime + 1.0 / 60);
    EXPECT_EQ(actor->calls, (Calls{"damageAnimationDone"}));
    // Read from the body directly, as dimmed() would need the face.
    EXPECT_EQ(body->getColor(), kDim);
    EXPECT_EQ(effects().back(), "rpg_dead000_000.mp3");
}

TEST_F(BattlePlayerSpriteTest, ACureBringsBackTheFaceAndTheColours) {
    BattlePlayerSprite* body = bodyOf(1);
    body->damage(50, true);
    // The dimming comes only at the end of the hurt time, so the test has to pass it before there
    // is anything to cure.
    advance(BattlePlayerSprite::kHurtTime + 0.1);
    ASSERT_TRUE(dimmed(body, kDim));
    // No time passes before the checks, so face and colours must return within the call. The two
    // voices counted are those of the hit and the death.
    body->cure(50, false);
    EXPECT_TRUE(dimmed(body, kWhite));
    EXPECT_EQ(body->getFaceSprite()->getFace(), BattlePlayerFaceSprite::kNormalFace);
    EXPECT_EQ(effects().size(), 2u) << "no cure voice";
    body->cure(10, true);
    EXPECT_EQ(effects().back(), "rpg_cure001_000.mp3");
}

TEST_F(BattlePlayerSpriteTest, TouchesOnTheBody) {
    enum class Where { Battle, Map };
    enum class Touch { Tap, SlideOff, Cancel };
    // A refused touch never presses the body, while a dead member's touch does press it but tells
    // nobody. The map row sets busy and locked together to show that neither matters there.
    const struct {
        const char* situation;
        Where where;
        bool busy, locked, dead;
        Touch touch;
        Calls actorHeard, mapHeard;
        bool pressedDown;         // dimmed and pressed while the finger is down
        engine::Color3B after;    // the colours once the finger is gone
    } cases[] = {
        {"a tap opens the member's menu", Where::Battle, false, false, false, Touch::Tap, {"moveLeftAnimation"}, {}, true, kWhite},
        {"sliding off opens nothing", Where::Battle, false, false, false, Touch::SlideOff, {}, {}, true, kWhite},
        {"a cancel restores", Where::Battle, false, false, false, Touch::Cancel, {}, {}, true, kWhite},
        {"a busy battle refuses", Where::Battle, true, false, false, Touch::Tap, {}, {}, false, kWhite},
        {"the lock refuses", Where::Battle, false, true, false, Touch::Tap, {}, {}, false, kWhite},
        {"a dead member opens nothing", Where::Battle, false, false, true, Touch::Tap, {}, {}, true, kDim},
        {"a dead member's cancel stays dim", Where::Battle, false, false, true, Touch::Cancel, {}, {}, true, kDim},
        {"a dead member's slide-off stays dim", Where::Battle, false, false, true, Touch::SlideOff, {}, {}, true, kDim},
        {"the map opens the status", Where::Map, true, true, false, Touch::Tap, {}, {"statusTapped(2)"}, true, kWhite},
        {"sliding off on the map", Where::Map, false, false, false, Touch::SlideOff, {}, {}, true, kWhite},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.situation);
        BattlePlayerSprite* body = bodyOf(2, c.where == Where::Map);
        actor->attacking = c.busy;
        // The body takes no hit, so it starts white in the dead rows too. That they end dim comes
        // from this flag: letting go picks the colour by whether the member is dead.
        actor->gaugeDead = c.dead;
        body->setTouchLock(c.locked);

        touchDown(kOn.x, kOn.y);
        EXPECT_EQ(body->isPressed(), c.pressedDown);
        EXPECT_TRUE(dimmed(body, c.pressedDown ? kDim : kWhite));
        switch (c.touch) {
        case Touch::Tap:
            touchUp(kOn.x, kOn.y);
            break;
        case Touch::SlideOff:
            touchMove(kOff.x, kOff.y);
            touchUp(kOff.x, kOff.y);
            break;
        case Touch::Cancel:
            engine::test::touchCancelled(engine::test::viewPoint(kOn));
            // This cancel bypasses the fixture's finger helpers, so the test runs a frame itself
            // before it looks.
            advance(1.0 / 60);
            break;
        }
        EXPECT_FALSE(body->isPressed());
        EXPECT_TRUE(dimmed(body, c.after));
        EXPECT_EQ(actor->calls, c.actorHeard);
        EXPECT_EQ(map ? map->calls : Calls{}, c.mapHeard);
        // Otherwise a battle row after a map row would read the calls of the old map.
        map = nullptr;
    }
}

TEST_F(BattlePlayerSpriteTest, TheHitBoxIsTheScaledBodyOnTheBasePosition) {
    BattlePlayerSprite* body = bodyOf(0);
    // 80 x 100 round (100, 100): x 60..140, y 50..150.
    for (const engine::Vec2& inside : {engine::Vec2(61, 51), engine::Vec2(139, 149)}) {
        // Each point lies 1 inside two edges, so the two taps together cover all four sides.
        tap(inside.x, inside.y);
    }
    // Each point misses on one axis only: x 58 is 2 left of the edge at 60, and y 152 is 2 above
    // the edge at 150.
    for (const engine::Vec2& outside : {engine::Vec2(58, 100), engine::Vec2(100, 152)}) {
        tap(outside.x, outside.y);
    }
    EXPECT_EQ(actor->calls, (Calls{"moveLeftAnimation", "moveLeftAnimation"}));
    body->removeTouch();
    tap(kOn.x, kOn.y);
    // Still the two calls from before: the last tap hit the centre, but the body no longer
    // listens.
    EXPECT_EQ(actor->calls.size(), 2u);
}

} // namespace
} // namespace rpgwidget
