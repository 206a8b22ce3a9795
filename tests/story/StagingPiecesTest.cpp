// The staging pieces on a story layer: backgrounds, main-story characters and their faces, and
// the RPG party members. Each timed effect lasts its length and then unlocks the talk window of
// a story layer of its own skin, and of no other parent.

#include "StoryDriver.h"
#include "TestChapter.h"

#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/SpriteFrameCache.h"
#include "story/NovelCharaSprite.h"
#include "story/NovelFaceSprite.h"
#include "story/RPGStoryCharaFace.h"
#include "story/RPGStoryCharaSprite.h"
#include "story/StoryBackSprite.h"
#include "story/StoryPlayer.h"

#include <functional>

namespace {

// The step in which lock times are measured; the tests allow one and a half steps of error.
constexpr float kFrame = 1.0f / 60.0f;

// Compares widths only, so it can tell two frames apart only while their widths differ:
// ooya_face000 is 120 wide and ooya_face003 is 124. A null sprite or a frame that is not in the
// cache counts as not shown.
bool shows(const engine::Sprite* sprite, const char* frame) {
    engine::SpriteFrame* f = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
    return sprite && f && sprite->getContentSize().width == f->getOriginalSize().width;
}

// The kind of parent a piece stands on: a story layer of one of the two skins, or a layer that has
// no talk window.
enum class Stage { Novel, RPG, Plain };

// A test first calls stage() for the parent, then puts a piece on it and either steps the time
// itself or has lockedFor() measure the lock. lockedFor() works on the story player, so it belongs
// with the two story stages and not with the plain one.
class StagingPiecesTest : public StoryDriver {
protected:
    // Frames of distinct sizes, so that the one a sprite shows can be told by its size.
    const std::vector<Frame> kFrames = {
        {"back000", 320, 480},          {"back010", 322, 480},          {"ooya_body", 400, 800},
        {"ooya_face000", 120, 120},     {"ooya_face003", 124, 120},     {"minigame_back000", 760, 960},
        {"minigame_back001", 762, 960}, {"minigame_000_000", 200, 200}, {"minigame_000_002", 202, 200},
        {"minigame_001_000", 204, 200}, {"minigame_001_003", 206, 200},
    };

    // A story layer of that skin at its first line (or a plain layer), with the pieces' frames.
    engine::Node* stage(Stage kind) {
        if (kind == Stage::Plain) {
            runScene(engine::Scene::create());
            engine::Layer* layer = engine::Layer::create();
            engine::Director::getInstance()->getRunningScene()->addChild(layer);
            // Added before the layer is returned, since the pieces look their frames up in the
            // cache as they are created.
            addFrames(kFrames);
            return layer;
        }
        const char* script = kind == Stage::Novel ? "novel03" : "rpg_novel03";
        writeScript(script, sampleScript(script, 3));
        startStory(kind == Stage::Novel ? NovelChapter::createScene(script) : RPGChapter::createScene(script));
        // Added only after the story has started: building a chapter can empty the frame cache,
        // which would take these frames with it.
        addFrames(kFrames);
        return player();
    }
    // Locks the window, starts `effect` and returns how long the window stayed locked (-1: it
    // did not unlock within 10 s).
    float lockedFor(const std::function<void()>& effect) {
        // The lock is set by hand, so any unlock seen below comes from the effect and not from the
        // script.
        player()->setLocks(true);
        effect();
        // 600 steps of 1/60 s make the 10 s limit.
        for (int frame = 0; frame < 600; ++frame) {
            // Checked before the time moves, so an effect that unlocks at once gives 0, and one of
            // 0.25 s gives 15 steps, which is 0.25. Both locks must be open.
            if (!inputLocked() && !windowLocked()) {
                return static_cast<float>(frame) * kFrame;
            }
            advance(kFrame);
        }
        // Negative, so that it cannot be mistaken for a measured time; tests for "stays locked"
        // check for a value below 0.
        return -1.0f;
    }
};

// One timed effect with its expected length. Each row is run on its own skin, on the other skin
// and on a plain layer, so start must not count on the parent being a story layer.
struct Timed {
    const char* name;
    Stage skin;
    float seconds;
    // A background tells a story layer of either skin.
    bool eitherSkin;
    // Builds the piece on `layer` and starts its effect; returns the piece.
    std::function<engine::Node*(engine::Node* layer)> start;
};

// googletest finds this by the argument's namespace, so it must stay in the same one as Timed.
// Without it a failure would print the struct's raw bytes.
void PrintTo(const Timed& timed, std::ostream* out) {
    *out << timed.name;
}

// The piece gets its parent before its effect starts, because the notice at the end goes to that
// parent. Null is passed through for the caller to check.
engine::Node* onLayer(engine::Node* layer, engine::Node* piece) {
    if (piece) {
        layer->addChild(piece);
    }
    return piece;
}

// The cast back from Node is sound because the piece was created as this very type on the same
// line; a null stays null.
NovelCharaSprite* landlady(engine::Node* layer) {
    return static_cast<NovelCharaSprite*>(onLayer(layer, NovelCharaSprite::create("ooya_body", "ooya_face000")));
}

// Member 0 at the middle of the 320 wide screen, on its bottom edge, so slides to either side have
// a distance to cover.
RPGStoryCharaSprite* zud(engine::Node* layer) {
    auto* member = static_cast<RPGStoryCharaSprite*>(onLayer(layer, RPGStoryCharaSprite::create(0)));
    if (member) {
        member->setPosition(160, 0);
    }
    return member;
}

const Timed kTimed[] = {
    {"BackgroundCrossFade", Stage::Novel, 1.0f, true,
     [](engine::Node* layer) {
         auto* back = static_cast<StoryBackSprite*>(onLayer(layer, StoryBackSprite::create("back000")));
         back->setCrossFade("back000", "back010");
         return back;
     }},
    {"FaceFade", Stage::Novel, 0.25f, false,
     [](engine::Node* layer) {
         NovelCharaSprite* chara = landlady(layer);
         chara->changeFaceWithFade("ooya_face003");
         return chara;
     }},
    {"FaceFadeToTheFaceShown", Stage::Novel, 0.25f, false,
     [](engine::Node* layer) {
         NovelCharaSprite* chara = landlady(layer);
         // The face asked for is the one already shown. The fade still has to take its full length
         // and send its notice, or a line waiting for it would stay locked.
         chara->changeFaceWithFade("ooya_face000");
         return chara;
     }},
    {"CharaFadeIn", Stage::Novel, 0.5f, false,
     [](engine::Node* layer) {
         NovelCharaSprite* chara = landlady(layer);
         chara->makeFadeIn();
         return chara;
     }},
    {"CharaFadeOut", Stage::Novel, 0.5f, false,
     [](engine::Node* layer) {
         NovelCharaSprite* chara = landlady(layer);
         chara->makeFadeOut();
         return chara;
     }},
    {"CharaZoom", Stage::Novel, 1.0f, false,
     [](engine::Node* layer) {
         NovelCharaSprite* chara = landlady(layer);
         // Starts from the built scale of 0.5, so both scale and place change.
         chara->setZoom(0.8f, engine::Vec2(100, 300));
         return chara;
     }},
    {"MemberFaceFade", Stage::RPG, 0.2f, false,
     [](engine::Node* layer) {
         RPGStoryCharaSprite* member = zud(layer);
         member->changeFaceWithFade(2);
         return member;
     }},
    {"MemberSlideLeft", Stage::RPG, 0.25f, false,
     [](engine::Node* layer) {
         RPGStoryCharaSprite* member = zud(layer);
         member->startLeftSideAnimation();
         return member;
     }},
    {"MemberSlideRight", Stage::RPG, 0.25f, false,
     [](engine::Node* layer) {
         RPGStoryCharaSprite* member = zud(layer);
         member->startRightSideAnimation();
         return member;
     }},
};

// Three tests over the nine rows of kTimed; a new row there is covered by all of them.
class TimedPieceTest : public StagingPiecesTest, public ::testing::WithParamInterface<Timed> {};

INSTANTIATE_TEST_SUITE_P(Pieces, TimedPieceTest, ::testing::ValuesIn(kTimed),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(TimedPieceTest, UnlocksTheWindowOfItsSkinWhenItEnds) {
    engine::Node* layer = stage(GetParam().skin);
    // A fatal assertion returns only from the function it stands in, and that function must return
    // void. Here it leaves the lambda, so lockedFor() still runs its loop to the end.
    const float locked = lockedFor([&] { ASSERT_NE(GetParam().start(layer), nullptr); });
    EXPECT_NEAR(locked, GetParam().seconds, 1.5f * kFrame);
}

TEST_P(TimedPieceTest, UnlocksAStoryLayerOfTheOtherSkinOnlyWhenItServesBoth) {
    // The skin is swapped: a Novel row runs on the RPG layer and an RPG row on the Novel one.
    engine::Node* layer = stage(GetParam().skin == Stage::Novel ? Stage::RPG : Stage::Novel);
    const float locked = lockedFor([&] { ASSERT_NE(GetParam().start(layer), nullptr); });
    if (GetParam().eitherSkin) {
        EXPECT_NEAR(locked, GetParam().seconds, 1.5f * kFrame);
    } else {
        // The effect ran on a story layer, but its notice did not reach that layer's window, so
        // all 10 s passed.
        EXPECT_LT(locked, 0.0f);
    }
}

TEST_P(TimedPieceTest, RunsToItsEndUnderAPlainParent) {
    engine::Node* layer = stage(Stage::Plain);
    engine::Node* piece = GetParam().start(layer);
    ASSERT_NE(piece, nullptr);
    // The extra 0.1 s is about six frames, enough for the last step to land after the nominal end.
    advance(GetParam().seconds + 0.1);
    EXPECT_EQ(piece->getNumberOfRunningActions(), 0u);
}

// The sprite itself takes the new picture at once, and the old one lies over it as a tagged child
// that fades out. Nothing has to be swapped at the end; the child only has to go.
TEST_F(StagingPiecesTest, CrossFadeShowsTheNewBackgroundUnderTheFadingOld) {
    engine::Node* layer = stage(Stage::Novel);
    auto* back = StoryBackSprite::create("back000");
    ASSERT_NE(back, nullptr);
    layer->addChild(back);
    back->setCrossFade("back000", "back010");
    EXPECT_TRUE(shows(back, "back010"));
    auto* old = static_cast<engine::Sprite*>(back->getChildByTag(StoryBackSprite::kFadingTag));
    ASSERT_NE(old, nullptr);
    EXPECT_TRUE(shows(old, "back000"));
    // A child's position is in its parent's space: (161, 240) is the centre of the new 322 by 480
    // background, not of the old 320 wide one.
    EXPECT_EQ(old->getPosition(), engine::Vec2(161, 240));
    advance(0.5);
    // Half of the 1 s fade leaves 255 * 0.5 = 127.5; one frame changes it by about 4, which the
    // tolerance covers.
    EXPECT_NEAR(old->getOpacity(), 128, 6);
    // Brings the total to 1.05 s, just past the end, when the old picture must be gone.
    advance(0.55);
    EXPECT_EQ(back->getChildByTag(StoryBackSprite::kFadingTag), nullptr);
    EXPECT_TRUE(shows(back, "back010"));
}

// Here the new face is the tagged child and the old one stays on the sprite until the end, the
// reverse of the background's cross-fade.
TEST_F(StagingPiecesTest, FaceCrossFadeEndsOnTheNewFaceAtFullOpacity) {
    NovelCharaSprite* chara = landlady(stage(Stage::Novel));
    NovelFaceSprite* face = chara->getFace();
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->getCurrentFace(), "");
    // With cascading on, the incoming child would be dimmed by its fading parent as well: about
    // 128 * 128 / 255 = 64 halfway instead of 128. The character does cascade, so its own fades
    // take the face along.
    EXPECT_FALSE(face->isCascadeOpacityEnabled());
    EXPECT_TRUE(chara->isCascadeOpacityEnabled());
    EXPECT_EQ(chara->getScale(), 0.5f);
    chara->changeFaceWithFade("ooya_face003");
    auto* incoming = static_cast<engine::Sprite*>(face->getChildByTag(NovelFaceSprite::kIncomingTag));
    ASSERT_NE(incoming, nullptr);
    advance(0.125);
    // Halfway: the old face half gone, the new one half there, each on its own.
    EXPECT_NEAR(face->getOpacity(), 128, 12);
    EXPECT_NEAR(incoming->getDisplayedOpacity(), 128, 12);
    advance(0.15);
    // At the end the sprite takes over the new picture, returns to full opacity and drops the
    // child, ready for the next change.
    EXPECT_TRUE(shows(face, "ooya_face003"));
    EXPECT_EQ(face->getOpacity(), 255);
    EXPECT_EQ(face->getCurrentFace(), "ooya_face003");
    EXPECT_EQ(face->getChildByTag(NovelFaceSprite::kIncomingTag), nullptr);

    // Without a fade the change is complete when the call returns; no time is advanced before the
    // checks.
    chara->changeFace("ooya_face000");
    EXPECT_TRUE(shows(face, "ooya_face000"));
    EXPECT_EQ(face->getCurrentFace(), "ooya_face000");
}

TEST_F(StagingPiecesTest, MissingFramesMakeNoPiece) {
    stage(Stage::Novel);
    EXPECT_EQ(StoryBackSprite::create("back999"), nullptr);
    EXPECT_EQ(NovelCharaSprite::create("nobody", "ooya_face000"), nullptr);
    EXPECT_EQ(RPGStoryCharaSprite::create(2), nullptr);
    // Member 0 has a frame for face 0 but none for face 9, so a known member is not enough.
    EXPECT_EQ(RPGStoryCharaFace::create(0, 9), nullptr);
    // A body without its face frame still stands, faceless.
    NovelCharaSprite* faceless = NovelCharaSprite::create("ooya_body", "ooya_face999");
    ASSERT_NE(faceless, nullptr);
    // Code that uses getFace() therefore has to allow for null.
    EXPECT_EQ(faceless->getFace(), nullptr);
}

TEST_F(StagingPiecesTest, ZoomInEntranceEndsCentredAtItsScaleAfterFiveAndAHalfSeconds) {
    NovelCharaSprite* chara = landlady(stage(Stage::Novel));
    chara->setScale(0.6f);
    // Watches for the full 10 s, longer than the animation, so it has ended and put the scale back
    // to 0.6 before the second run starts from it.
    const float locked = lockedFor([&] { chara->setZoomInAnimation(0.0f); });
    // It sends no notice: the window stays locked throughout.
    EXPECT_LT(locked, 0.0f);
    // Opened by hand, as nothing else will do it; the last check then shows that the animation
    // does not lock the input itself.
    player()->setLocks(false);

    chara->setZoomInAnimation(3.0f);
    // Starts at twice the scale it was given: 0.6 becomes 1.2.
    EXPECT_EQ(chara->getScale(), 1.2f);
    EXPECT_EQ(chara->getAnchorPoint(), engine::Vec2(0.5f, 0.0f));
    EXPECT_EQ(chara->getPosition(), engine::Vec2(160, 0));
    advance(4.0);
    // By now it has moved down by the screen height times the given scale, 480 * 0.6 = 288, still
    // at double size.
    EXPECT_NEAR(chara->getPositionY(), -480 * 0.6f, 0.5f);
    EXPECT_NEAR(chara->getScale(), 1.2f, 1e-4f);
    advance(1.45);
    // At 5.45 s the anchor is still at the feet and at 5.55 s it is at the centre, which brackets
    // the end at 5.5 s. Anchor and position change together, or the picture would jump.
    EXPECT_EQ(chara->getAnchorPoint(), engine::Vec2(0.5f, 0.0f));
    advance(0.1);
    EXPECT_EQ(chara->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(chara->getPosition(), engine::Vec2(160, 240));
    EXPECT_NEAR(chara->getScale(), 0.6f, 1e-4f);
    EXPECT_FALSE(inputLocked());
}

TEST_F(StagingPiecesTest, ZoomScalesAndMovesTogether) {
    NovelCharaSprite* chara = landlady(stage(Stage::Novel));
    chara->setPosition(160, 240);
    chara->setZoom(1.0f, engine::Vec2(100, 300));
    advance(0.5);
    // Halfway from the built 0.5 to 1.0 is 0.75, and halfway from x 160 to 100 is 130.
    EXPECT_NEAR(chara->getScale(), 0.75f, 0.02f);
    EXPECT_NEAR(chara->getPositionX(), 130, 2);
    advance(0.55);
    // Compared exactly: the end must land on the target values and not merely near them.
    EXPECT_EQ(chara->getScale(), 1.0f);
    EXPECT_EQ(chara->getPosition(), engine::Vec2(100, 300));
}

// The sprites are checked without being added to a layer, so everything here comes from create()
// alone.
TEST_F(StagingPiecesTest, MemberIsBuiltAtHalfScaleWithFaceZeroInItsPlace) {
    stage(Stage::RPG);
    for (int member : {0, 1}) {
        RPGStoryCharaSprite* sprite = RPGStoryCharaSprite::create(member);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getUnique(), member);
        EXPECT_EQ(sprite->getScale(), 0.5f);
        EXPECT_TRUE(sprite->isNotify());
        EXPECT_TRUE(sprite->isCascadeColorEnabled());
        EXPECT_TRUE(sprite->isCascadeOpacityEnabled());
        RPGStoryCharaFace* face = sprite->getFace();
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->getFaceNumber(), 0);
        EXPECT_EQ(face->getCharaNumber(), member);
        EXPECT_EQ(face->getLocalZOrder(), 1);
        EXPECT_EQ(face->getPosition(), member == 0 ? engine::Vec2(403, 640) : engine::Vec2(381, 640));
    }
    // A place can be asked for without building the member, which has no body frame here.
    EXPECT_EQ(RPGStoryCharaSprite::facePosition(2), engine::Vec2(370, 670));
}

// The face number and picture change as the fade starts, so getFaceNumber() gives the new face
// while the old one is still fading above it as the only child.
TEST_F(StagingPiecesTest, MemberFacesChangeAtOnceOrUnderTheFadingOldFace) {
    RPGStoryCharaSprite* member = zud(stage(Stage::RPG));
    RPGStoryCharaFace* face = member->getFace();
    member->changeFaceWithFade(2);
    EXPECT_EQ(face->getFaceNumber(), 2);
    EXPECT_TRUE(shows(face, "minigame_000_002"));
    ASSERT_EQ(face->getChildrenCount(), 1u);
    auto* old = static_cast<engine::Sprite*>(face->getChildren().front());
    EXPECT_TRUE(shows(old, "minigame_000_000"));
    advance(0.25);
    EXPECT_EQ(face->getChildrenCount(), 0u);

    member->changeFace(0);
    EXPECT_EQ(face->getFaceNumber(), 0);
    EXPECT_TRUE(shows(face, "minigame_000_000"));
}

TEST_F(StagingPiecesTest, MemberSlidesToItsSideKeepingItsHeight) {
    RPGStoryCharaSprite* member = zud(stage(Stage::RPG));
    member->setPositionY(12);
    member->startLeftSideAnimation();
    advance(0.3);
    // 0.2 of the width is x 64 and, further down, 0.7 is x 224; the height set above is kept both
    // times.
    EXPECT_EQ(member->getPosition(), engine::Vec2(320 * 0.2f, 12));
    member->startRightSideAnimation();
    advance(0.3);
    EXPECT_EQ(member->getPosition(), engine::Vec2(320 * 0.7f, 12));
}

TEST_F(StagingPiecesTest, MemberWithoutNotifySlidesWithoutUnlocking) {
    RPGStoryCharaSprite* member = zud(stage(Stage::RPG));
    member->setNotify(false);
    // Only the notice is missing. The slide itself still runs to its end, as the position check
    // after it shows.
    EXPECT_LT(lockedFor([&] { member->startLeftSideAnimation(); }), 0.0f);
    EXPECT_EQ(member->getPositionX(), 320 * 0.2f);
    EXPECT_LT(lockedFor([&] { member->changeFaceWithFade(2); }), 0.0f);
}

TEST_F(StagingPiecesTest, MemberOnAStatusScreenSlidesAndChangesFaces) {
    RPGStoryCharaSprite* member = zud(stage(Stage::Plain));
    member->startRightSideAnimation();
    member->changeFaceWithFade(2);
    // Both effects run side by side; 0.3 s covers the 0.2 s fade and the 0.25 s slide.
    advance(0.3);
    EXPECT_EQ(member->getPositionX(), 320 * 0.7f);
    EXPECT_EQ(member->getFace()->getFaceNumber(), 2);
}

TEST_F(StagingPiecesTest, BlackOutTwiceThenOffRestoresTheColourItWasBuiltWith) {
    engine::Node* layer = stage(Stage::RPG);
    auto* member = RPGStoryCharaSprite::create(1);
    ASSERT_NE(member, nullptr);
    layer->addChild(member);
    const engine::Color3B built = member->getColor();
    member->setBlackOut(true);
    // The second call must start from the built colour and not from the dimmed one: a channel of
    // 255 has to stay at 178, where dimming twice would give 124.
    member->setBlackOut(true);
    // The casts cut off the fraction, so 255 * 0.7 = 178.5 gives 178; the comparison is exact and
    // rounding up would fail it.
    const engine::Color3B dark(static_cast<uint8_t>(built.r * 0.7f), static_cast<uint8_t>(built.g * 0.7f),
                               static_cast<uint8_t>(built.b * 0.7f));
    EXPECT_EQ(member->getColor(), dark);
    // The colour cascades: the face is dimmed too.
    EXPECT_EQ(member->getFace()->getDisplayedColor(), dark);
    member->setBlackOut(false);
    EXPECT_EQ(member->getColor(), built);
    EXPECT_EQ(member->getFace()->getDisplayedColor(), built);
}

} // namespace
